/*
 * Shows a chooser of thirteen concepts as radio options and hands the chosen one to its
 * construction. The constructor builds the panel once. alCargar fills in the instructions, lets
 * HayConstruccion decide each option, and pushes the screen context. alActivar puts that context
 * back in force whenever the chooser returns. Every way out (a concept, Cancelar, the return menu
 * or a close request) first sets m_saliendo, so later clicks and close requests do nothing.
 */
#include "frmConceptos.h"

#include "NumerosPantalla.h"
#include "RegistroConstrucciones.h"

#include "GestorVentanas.h"
#include "HubSesion.h"
#include "Reinicio.h"
#include "SelectorConstruccion.h"

#include "Sesion.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "modTexto.h"
#include "princip.h"

#include "Usc.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Captions in option order. Index k is both the option's key in m_lista and the concept number
// given to HayConstruccion and AbreConstruccion, so the order here fixes which construction each
// option opens; the constructor's loop bound of 13 must match this size.
constexpr std::array<const char *, 13> kConceptos = {
    "Raíces", "Signo de la función", "Paridad", "Extensión", "1ª Derivada", "Puntos críticos", "Monotonía",
    "Clasificación de Puntos Críticos", "2ª Derivada", "Puntos de  Inflexión", "Concavidad", "Rango",
    "Máximos y Mínimos Absolutos"};

const std::string kTitulo = "Quorvane: Te doy conceptos y me das un polinomio";

} // namespace

// The chooser comes from the window manager and is shown, then alActivar is called directly so the
// pointer lands on Cancelar and the context is in force, as on any later activation.
void AbreSelectorConstruccion()
{
    auto &gestor = GestorVentanas::instancia();
    frmConceptos *w = gestor.ventana<frmConceptos>();
    gestor.muestra(w);
    w->alActivar();
}

frmConceptos::frmConceptos(Sesion &sesion)
    : VentanaPanel(sesion, QStringLiteral("Te doy conceptos y me das un polinomio"))
{
    QVBoxLayout *v = columna();
    // "al menú anterior" runs the Cancelar path, so it too leaves the hub without a polynomial.
    m_mnuAnterior = agregaRegreso(QStringLiteral("al menú &anterior"), [this] { cmdCancelar_Click(); });
    m_mnuInicio = agregaRegreso(QStringLiteral("al &inicio"), [this] { mnuInicio_Click(); });

    m_lblConcep = new QLabel(this);
    m_lblConcep->setWordWrap(true);
    v->addWidget(m_lblConcep);

    m_fraConceptos = new QGroupBox(this);
    auto *rejilla = new QGridLayout(m_fraConceptos);
    rejilla->addWidget(new QLabel(QStringLiteral("Elige el concepto que deseas resolver:"), m_fraConceptos), 0, 0);
    // Options fill rows 1 to 13 under the prompt in row 0; k is captured by value so each option's
    // lambda passes its own index.
    for (int k = 0; k < 13; ++k) {
        auto *o = new QRadioButton(QString::fromUtf8(kConceptos[static_cast<std::size_t>(k)]), m_fraConceptos);
        rejilla->addWidget(o, 1 + k, 0);
        m_lista.agrega(k, o);
        connect(o, &QRadioButton::clicked, this, [this, k] { OptConcepto_Click(k); });
    }
    v->addWidget(m_fraConceptos);

    m_cmdCancelar = new Usc(this);
    m_cmdCancelar->Caption(QStringLiteral("Cancelar"));
    auto *fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(m_cmdCancelar);
    fila->addStretch(1);
    v->addLayout(fila);
    v->addStretch(1);
    connect(m_cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });
}

void frmConceptos::alCargar()
{
    ocupaPanel();
    m_lblConcep->setText(QString::fromStdString(TextoInstrucciones(Instruccion::Construcciones, "")));
    // Each option k is decided afresh on every load by HayConstruccion(k), the same test
    // OptConcepto_Click repeats.
    m_lista.restablece([](int k) { return HayConstruccion(k); });
    m_cmdCancelar->show();
    // The graph's cursor read-out is off while only the chooser is open.
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->PoneRecorreGraf(false);
    if (HubSesion *hub = HubAbierto())
        hub->PoneEstadoMenus(EstadoHub::CaminoAbierto);
    m_contexto.ayuda = Ayuda::Construcciones;
    m_contexto.apoyo = Apoyo::Construcciones;
    // A copy of the session's bar state, taken now, is what the context restores.
    m_contexto.barra = sesion().EstadoBarra;
    m_contexto.titulo = kTitulo;
    m_contexto.entra();
}

void frmConceptos::alActivar()
{
    CentraCursor(*m_cmdCancelar);
    // Back in force, not pushed again: the chooser owns one level.
    m_contexto.entra();
}

void frmConceptos::OptConcepto_Click(int k)
{
    // Clicks after leaving has begun, or on a concept without a construction, are ignored.
    if (m_saliendo || !HayConstruccion(k))
        return;
    m_saliendo = true;
    // Popped first: the construction's own level goes on top of the hub's.
    m_contexto.sale();
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->MuestraGrafica();
    // The construction's way back makes a fresh chooser.
    AbreConstruccion(k, m_lista, []() -> VentanaBase * { return GestorVentanas::instancia().ventana<frmConceptos>(); });
    // The chooser closes only after the construction is open, and its way back calls the factory
    // above for a new chooser.
    descarga();
}

void frmConceptos::cmdCancelar_Click()
{
    if (m_saliendo)
        return;
    m_saliendo = true;
    m_contexto.sale();
    // Both flags are cleared so the hub holds no polynomial, given or current.
    sesion().PoliDado = false;
    sesion().PoliActual.reset();
    descarga();
    if (HubSesion *hub = HubAbierto()) {
        hub->AlFrente();
        hub->MuestraLogos();
        hub->PoneEstadoMenus(EstadoHub::Eligiendo);
    }
}

void frmConceptos::mnuInicio_Click()
{
    RegresaAlInicio(sesion());
}

// The first close request runs the Cancelar path and answers false; once m_saliendo is set,
// requests answer true.
bool frmConceptos::alPedirDescarga()
{
    if (m_saliendo)
        return true;
    cmdCancelar_Click();
    return false;
}

void frmConceptos::alDescargar()
{
    // Marks leaving so any click that arrives during unloading is ignored.
    m_saliendo = true;
    m_contexto.sale();
}
