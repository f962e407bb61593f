/*
 * Wires the program's windows into the shared provider tables and hook registries.
 * RegistraVentanasPrograma fills Ventanas() with lambdas that create the message and notice
 * windows on first use, held in QPointers. It also registers the "forget" hooks, the hub provider,
 * the ask-for-polynomial hooks, and the openers that MenusHub looks up by menu object name. Many
 * lambdas capture the session by reference, so it must outlive them. AbreSesion opens the graph
 * window and the hub, or brings an open session forward. AccionBarra dispatches toolbar keys.
 * CierraVentanasSueltas deletes the on-demand windows.
 */
#include "RegistroVentanas.h"

#include "AbridoresHub.h"
#include "AyudaLibro.h"
#include "CatalogoEjercicios.h"
#include "HubSesion.h"
#include "LlamadorPolinomio.h"
#include "SelectorConstruccion.h"
#include "VentanasGraficas.h"
#include "GestorVentanas.h"
#include "frmAnuncio.h"
#include "frmApoyoRtf.h"
#include "frmAyuda.h"
#include "frmGrafica2.h"
#include "frmHistoria.h"
#include "frmPolical.h"
#include "frmZoom.h"
#include "frmcalculadora.h"
#include "frmpidepoli.h"
#include "frmMdiCalcDife.h"
#include "frmMensaje.h"

#include "EstadoCompartido.h"
#include "Sesion.h"
#include "RutaPrograma.h"
#include "VentanaPrincipal.h"
#include "Ventanas.h"

#include <QMdiArea>
#include <QPointer>
#include <cmath>

namespace {

// QPointer turns null when its window is deleted, so the providers below recreate a window on the
// next request.
QPointer<frmMensaje> g_error;
QPointer<frmMensaje> g_exito;
QPointer<frmAnuncio> g_anuncio;
QPointer<frmMdiCalcDife> g_ventanaPrincipal;

} // namespace

void RegistraVentanasPrograma(frmMdiCalcDife &principal)
{
    Sesion &sesion = principal.sesion();
    g_ventanaPrincipal = &principal;
    ProveedoresVentanas &v = Ventanas();
    // None once the main window is gone.
    v.principal = []() -> VentanaPrincipal * { return g_ventanaPrincipal.data(); };
    // Made once and reused while it lives, parented to the main window (no parent if that is
    // already gone).
    v.error = [&sesion]() -> VentanaMensaje * {
        if (!g_error)
            g_error = new frmMensaje(sesion, frmMensaje::Tipo::Error, g_ventanaPrincipal);
        return g_error;
    };
    v.exito = [&sesion]() -> VentanaMensaje * {
        if (!g_exito)
            g_exito = new frmMensaje(sesion, frmMensaje::Tipo::Exito, g_ventanaPrincipal);
        return g_exito;
    };
    v.anuncio = [&sesion] {
        if (!g_ventanaPrincipal)
            return;
        // The notice lives inside the MDI area's viewport, not as a separate window.
        if (!g_anuncio)
            g_anuncio = new frmAnuncio(sesion, g_ventanaPrincipal->area()->viewport());
        g_anuncio->muestra();
    };
    v.grafica = []() -> VentanaDibujo * {
        return GestorVentanas::instancia().existente<frmGrafica2>();
    };
    v.escalaZoomValida = [] {
        const frmZoom *zoom = frmZoom::Existente();
        return zoom && zoom->ValidaNuevaEscala;
    };
    v.pidePolinomio = [](int izquierda) {
        auto &gestor = GestorVentanas::instancia();
        frmpidepoli *w = gestor.ventana<frmpidepoli>();
        QWidget *marco = gestor.marcoDe(w);
        // Only the horizontal position changes; the frame keeps its y.
        marco->move(izquierda, marco->y());
        gestor.muestra(w);
    };
    v.cierraPidePolinomio = [] { GestorVentanas::instancia().descarga<frmpidepoli>(); };
    // An exercise left for another polynomial: the hub and the graph
    // window come back new, the hub waiting for a polynomial.
    RegistraOlvido("ejercicios", OlvidaEjercicios);
    // Forgetting clears both hooks to empty function objects.
    RegistraOlvido("pidePoli", [] {
        AbrePidePoli() = {};
        CierraPidePoliDe() = {};
    });
    RegistraOlvido("abridoresHub", OlvidaAbridoresHub);
    RegistraOlvido("hub", [] { ProveedorHub() = {}; });
    SalidasEjercicios().otroPolinomio = [&sesion] { frmPolical::OtroPolinomio(sesion); };
    AbrePidePoli() = [&sesion](LlamadorPolinomio &llamador) { frmpidepoli::AbrePara(sesion, llamador); };
    CierraPidePoliDe() = [](LlamadorPolinomio &llamador) {
        // Cancels only if the open ask window serves this same caller; another caller's request is
        // left alone.
        if (frmpidepoli *w = GestorVentanas::instancia().existente<frmpidepoli>(); w && w->llamador() == &llamador)
            w->cmdCancelar_Click();
    };
    ProveedorHub() = []() -> HubSesion * { return GestorVentanas::instancia().existente<frmPolical>(); };
    // The key "frmHistoria" is the one MenusHub checks for the graph-and-qualities entry. The keys
    // below match MenusHub's object names, and those entries are enabled only if these
    // registrations happen before the menus are built.
    RegistraAbridorHub(QStringLiteral("frmHistoria"), [&sesion] { frmHistoria::AbreResumen(sesion); });
    RegistraEjerciciosAnalisis();
    RegistraAbridorHub(QStringLiteral("mnuConceptos"), AbreSelectorConstruccion);
    RegistraAbridorHub(QStringLiteral("mnuIdentificoGrafis"), AbreIdentifica);
    RegistraAbridorHub(QStringLiteral("mnuRectang"), AbreRectaTangente);
    RegistraAbridorHub(QStringLiteral("mnuRectaNormal"), AbreRectaNormal);
    RegistraAbridorHub(QStringLiteral("mnuDoyGrafiPoli"), AbreGrafiConcepto);
    RegistraAbridorHub(QStringLiteral("mnuGrafiDeri"), AbreGrafiDeri);
}

void AbreSesion(frmMdiCalcDife &)
{
    auto &gestor = GestorVentanas::instancia();
    // One session at a time: while one is open it comes to the front as
    // it stands (the window in front stays in front).
    if (frmPolical *abierto = gestor.existente<frmPolical>()) {
        if (frmGrafica2 *g = gestor.existente<frmGrafica2>())
            gestor.marcoDe(g)->show();
        VentanaBase *frente = gestor.actual();
        gestor.muestra(frente ? frente : abierto);
        return;
    }
    // A graph window that already existed is moved back beside the panel; a new one keeps its own
    // placement.
    const bool graficaNueva = !gestor.existente<frmGrafica2>();
    frmGrafica2 *grafica = gestor.ventana<frmGrafica2>();
    if (!graficaNueva)
        grafica->colocaJuntoAlPanel();
    gestor.muestra(grafica);
    grafica->MuestraAnuncio();

    // The hub is shown after the graph window, so it ends up in front. alActivar is called
    // explicitly after showing.
    frmPolical *hub = gestor.ventana<frmPolical>();
    gestor.muestra(hub);
    hub->MuestraLogos();
    hub->alActivar();
}

void AccionBarra(frmMdiCalcDife &principal, const QString &clave)
{
    Sesion &sesion = principal.sesion();
    // An unknown key does nothing.
    if (clave == QLatin1String("zoom")) {
        // Nothing to look at closer without a current polynomial.
        if (!sesion.PoliActual || !sesion.PoliActual->Polin())
            return;
        frmZoom::AbrePolinomios({sesion.PoliActual->Polin()});
    } else if (clave == QLatin1String("ayuda")) {
        frmAyuda::AbreTema(sesion.NumAyuda);
    } else if (clave == QLatin1String("apoyo")) {
        frmApoyoRtf::Abre(sesion, sesion.NumApoyo);
    } else if (clave == QLatin1String("pasado")) {
        frmHistoria::AbreResueltos(sesion);
    } else if (clave == QLatin1String("calculadora")) {
        frmcalculadora::Abre();
    } else if (clave == QLatin1String("texto")) {
        // The reference book's help file is set before topic 1 is shown, so the topic comes from
        // that book.
        frmHistoria::ApartaParaLibro();
        // The reference book opens at its first topic.
        PoneArchivoAyuda(sesion, LibroAyudaPrograma());
        MuestraAyuda(sesion, 1);
    }
}

void CierraVentanasSueltas()
{
    // Deleting a null QPointer does nothing. Deletion nulls the pointers, so the providers build
    // fresh windows if asked again.
    delete g_error;
    delete g_exito;
    delete g_anuncio;
}
