/*
 * Runs the hub window, where the student gets a polynomial by proposing it, typing it, or letting
 * the program choose one. After that, the student either builds its graph concept by concept or
 * views its graph and qualities. Both of those helpers work on the hub's controls and context, and
 * both call ponZoom back to keep the zoom button and any open zoom in step. Actions asked from
 * elsewhere through PideAccion run at once while the hub is the current window. Otherwise they
 * wait in AccionPendiente until alActivar. mnuRegNuevoPoli and OtroPolinomio throw the hub away
 * and build a fresh one with its polynomial state cleared.
 */
#include "frmPolical.h"

#include "CatalogoEjercicios.h"
#include "GestorVentanas.h"
#include "Reinicio.h"
#include "SesionPolinomio.h"
#include "frmDoyPoli.h"
#include "frmGrafica2.h"
#include "frmHistoria.h"
#include "frmZoom.h"
#include "frmpidepoli.h"

#include "Sesion.h"
#include "VentanaPrincipal.h"
#include "Ventanas.h"
#include "generapoli.h"

#include "Azar.h"
#include "Entero16.h"

#include "PictureEjes.h"
#include "RichTextBox.h"
#include "Usc.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>

#include <array>

namespace {
// The hub's toolbar: help, support, book, about and exit.
const std::array<bool, 10> kBarraHub = ContextoVentana::Barra({true, true, true, false, true, true, false, false});

// The graph window if one is loaded; the callers here allow for there being none.
frmGrafica2 *Grafica()
{
    return GestorVentanas::instancia().existente<frmGrafica2>();
}

} // namespace

frmPolical::frmPolical(Sesion &sesion)
    : VentanaBase(sesion),
      m_controles(*this),
      m_construccion(sesion, m_controles, m_contexto, [this](bool b) { ponZoom(b); }),
      m_graficaYCualidades(sesion, m_controles.menus(), m_contexto, [this](bool b) { ponZoom(b); })
{
    setWindowTitle(QStringLiteral("Quorvane"));
    // A new polynomial asks for another height.
    m_controles.fraTitulo->installEventFilter(this);

    // Each hub menu runs its own handler; the two panel buttons below go to the construction.
    const MenusHub &m = m_controles.menus();
    connect(m.mnutupropo, &QAction::triggered, this, &frmPolical::mnutupropo_Click);
    connect(m.mnuTuEliges, &QAction::triggered, this, &frmPolical::mnuTuEliges_Click);
    connect(m.mnuPolicalElige, &QAction::triggered, this, &frmPolical::mnuPolicalElige_Click);
    connect(m.mnuConsGraf, &QAction::triggered, this, &frmPolical::mnuConsGraf_Click);
    connect(m.mnuGrafyCuali, &QAction::triggered, this, &frmPolical::mnuGrafyCuali_Click);
    connect(m.mnuRegInicio, &QAction::triggered, this, &frmPolical::mnuRegInicio_Click);
    connect(m.mnuRegNuevoPoli, &QAction::triggered, this, &frmPolical::mnuRegNuevoPoli_Click);

    const PanelConceptos &panel = m_controles.panel();
    connect(panel.cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });
    connect(panel.CmdGraficar, &Usc::Click, this, [this](int) { CmdGraficar_Click(); });
}

void frmPolical::alCargar()
{
    // The hub takes the left column of the work area: the panel's width by the usable height.
    coloca(0, 0, sesion().AnchoPanel, sesion().AltoUtil);
    m_controles.distribuye();
    // Title, middle frame and concepts frame stay hidden until a polynomial or a construction
    // shows them.
    m_controles.fraTitulo->hide();
    UCMarcoMedio()->hide();
    FraConceptos()->hide();
    MenusHub::interruptor(mnuRegNuevoPoli(), false);
    sesion().EstadoBarra = kBarraHub;
    m_contexto.ayuda = Ayuda::Panel;
    m_contexto.apoyo = Apoyo::Polinomio;
    m_contexto.barra = kBarraHub;
    m_contexto.titulo = "Quorvane: Proponer una sesión";
    // Entered here and left in alDescargar, so the context is entered and left once per hub.
    m_contexto.entra();
    if (VentanaPrincipal *principal = VentanaPrincipalActual())
        principal->SesionAbierta(true);
}

void frmPolical::resizeEvent(QResizeEvent *evento)
{
    VentanaBase::resizeEvent(evento);
    m_controles.distribuye();
}

bool frmPolical::eventFilter(QObject *objeto, QEvent *evento)
{
    // A layout request on the title frame lays the hub out again; showing or hiding it moves the
    // logos.
    if (objeto == m_controles.fraTitulo && evento->type() == QEvent::LayoutRequest)
        m_controles.distribuye();
    else if (objeto == m_controles.fraTitulo && (evento->type() == QEvent::Show || evento->type() == QEvent::Hide))
        m_controles.colocaLogos();
    return VentanaBase::eventFilter(objeto, evento);
}

void frmPolical::MuestraLogos()
{
    m_controles.MuestraLogos();
}

void frmPolical::AlFrente()
{
    GestorVentanas::instancia().muestra(this);
}

void frmPolical::PoneAyuda(Ayuda::Tema ayuda, Apoyo::Fila apoyo)
{
    m_contexto.ayuda = ayuda;
    m_contexto.apoyo = apoyo;
    // Context and session are written together so the help buttons and the session agree.
    sesion().NumAyuda = ayuda;
    sesion().NumApoyo = apoyo;
}

void frmPolical::PoneTitulo(const std::string &titulo)
{
    m_contexto.titulo = titulo;
    // The new title is applied at once, not on the next activation.
    m_contexto.aplica();
}

void frmPolical::alActivar()
{
    sesion().ModoGrafCualidades = false;
    // A hidden middle frame means no construction is under way: either the given polynomial is
    // shown again or the choosing menus are turned on.
    if (UCMarcoMedio()->isHidden()) {
        if (sesion().PoliDado && sesion().PoliActual) {
            MuestraPolinomio();
        } else {
            MenusHub::interruptor(mnuSinPoli(), true);
            MenusHub::interruptor(mnuSePropoPoli(), true);
            MenusHub::interruptor(mnuProbDiver(), true);
            // No polynomial given: the main window's menus are on, whichever
            // way the hub came back to choosing one.
            HabilitaMenusPrincipal(true);
        }
    }
    // The zoom button is worked out again from the last graph state the helpers reported.
    ponZoom(m_graficaDeP);
    m_contexto.aplica();

    m_controles.panel().vuelveDelEjercicio(sesion());
    if (cmdCancelar()->isVisible())
        cmdCancelar()->setFocus();
    CompruebaTodoResuelto();

    const std::uint8_t accion = AccionPendiente;
    // Only actions 2, 3 and 4 are queued; the slot is cleared before running, so an activation the
    // action itself causes does not run it twice.
    if (accion == 2 || accion == 3 || accion == 4) {
        AccionPendiente = 0;
        ejecutaAccion(accion);
    }
}

FaltaHub frmPolical::PideAccion(std::uint8_t n)
{
    // Example: action 3 asked while another window is current and nothing is missing is kept and
    // runs on the hub's next activation.
    const FaltaHub falta = faltaPara(n);
    if (falta != FaltaHub::Nada)
        return falta;
    if (GestorVentanas::instancia().actual() == this)
        ejecutaAccion(n);
    else
        AccionPendiente = n;
    return FaltaHub::Nada;
}

void frmPolical::ejecutaAccion(std::uint8_t n)
{
    // Asked for earlier: the hub may have moved on since.
    if (!m_controles.menus().disponible(n, sesion().PoliActual != nullptr))
        return;
    if (n == 2)
        mnuTuEliges_Click();
    else if (n == 3)
        mnuConsGraf_Click();
    else if (n == 4)
        mnuGrafyCuali_Click();
}

FaltaHub frmPolical::faltaPara(std::uint8_t n) const
{
    // When the action is not available, the first matching reason is reported, in order: a
    // construction under way, an open summary, a polynomial being given, another work-area window,
    // an existing polynomial, or no polynomial.
    if (m_controles.menus().disponible(n, sesion().PoliActual != nullptr))
        return FaltaHub::Nada;
    auto &gestor = GestorVentanas::instancia();
    if (!UCMarcoMedio()->isHidden())
        return FaltaHub::Construccion;
    if (const frmHistoria *h = gestor.existente<frmHistoria>(); h && h->resumen())
        return FaltaHub::Resumen;
    if (gestor.existente<frmDoyPoli>() || gestor.existente<frmpidepoli>())
        return FaltaHub::DandoPolinomio;
    for (VentanaBase *v : gestor.cargadas())
        if (v != this && v != Grafica() && v->lugar() == Lugar::AreaTrabajo)
            return FaltaHub::Ventana;
    if (sesion().PoliDado && sesion().PoliActual)
        return FaltaHub::OtroPolinomio;
    return FaltaHub::Polinomio;
}

void frmPolical::PoneEstadoMenus(EstadoHub estado)
{
    m_controles.menus().PoneEstado(estado);
}

void frmPolical::MuestraPolinomio()
{
    // Without a current polynomial nothing is shown.
    if (!sesion().PoliActual || !sesion().PoliActual->Polin())
        return;
    m_controles.fraTitulo->show();
    m_controles.rtfDasPoli2->show();
    m_controles.lbldaspoli->show();
    MenusHub::interruptor(mnuMenuConPoli(), true);
    sesion().PoliActual->Polin()->Despliega(*m_controles.rtfDasPoli2, "");
    m_controles.rtfDasPoli2->SetSelStart(1);
    // A polynomial given: its help. The zoom waits for its graph.
    m_contexto.ayuda = Ayuda::PolinomioDado;
    m_contexto.apoyo = Apoyo::Conceptos;
}

void frmPolical::ponZoom(bool graficaDeP)
{
    m_graficaDeP = graficaDeP;
    frmGrafica2 *g = Grafica();
    // The eighth toolbar entry, the zoom button, is on only for the polynomial's own graph, with
    // the graph window loaded and its axes showing.
    m_contexto.barra[8] = graficaDeP && g && !g->picejGraf().isHidden();
    // A zoom left open goes with the graph it was opened on: once that
    // graph is the construction's secret again, or its polynomial is gone.
    const frmZoom *zoom = frmZoom::Existente();
    const PoliPtr p = sesion().PoliActual ? sesion().PoliActual->Polin() : nullptr;
    // An algebra zoom stays; any other zoom stays only while it shows the current polynomial's own
    // graph.
    if (zoom && !zoom->ZoomAlgebra && !(graficaDeP && zoom->EsDe(p)))
        frmZoom::Descarga();
}

void frmPolical::CompruebaTodoResuelto()
{
    m_construccion.compruebaTodoResuelto();
}

void frmPolical::MarcaConceptosResueltos()
{
    m_construccion.marcaConceptosResueltos();
}

void frmPolical::CmdGraficar_Click()
{
    m_construccion.grafica();
}

void frmPolical::mnutupropo_Click()
{
    PoneEstadoMenus(EstadoHub::Proponiendo);
    // The main window's menus wait until the session starts again, as for
    // a polynomial ordered by its qualities.
    HabilitaMenusPrincipal(false);
    AbrePidePoli()(*this);
}

void frmPolical::recibePolinomio(const PoliPtr &p)
{
    // Shown, with its menus, when the hub is in front again.
    TomaPoliActual(sesion(), p);
}

void frmPolical::sinPolinomio()
{
    PoneEstadoMenus(EstadoHub::Eligiendo);
}

void frmPolical::mnuTuEliges_Click()
{
    // The student gives the polynomial, as when typing it.
    HabilitaMenusPrincipal(false);
    auto &gestor = GestorVentanas::instancia();
    auto *w = gestor.ventana<frmDoyPoli>();
    gestor.muestra(w);
}

void frmPolical::mnuPolicalElige_Click()
{
    // With Rnd in [0,1) and Int truncating, a runs from 1 to 10, b is 0 or 1, and c runs from 0 to
    // 2.
    const auto a = static_cast<std::int16_t>(rt::Int(10 * rt::Rnd() + 1));
    const auto b = static_cast<std::int16_t>(rt::Int(2 * rt::Rnd()));
    const auto c = static_cast<std::int16_t>(rt::Int(3 * rt::Rnd()));
    m_controles.rtfDasPoli2->show();
    m_controles.lbldaspoli->show();
    const PoliPtr P = DamePolinomioProblema(a, b, c);
    m_controles.fraTitulo->show();
    m_controles.ocultaLogos();
    TomaPoliActual(sesion(), P);
    MuestraPolinomio();
    PoneEstadoMenus(EstadoHub::Elegido);
    PoneAyuda(Ayuda::PolinomioDado, Apoyo::Conceptos);
    PoneTitulo("Quorvane: Construir gráfica");
}

void frmPolical::mnuConsGraf_Click()
{
    m_construccion.inicia();
}

void frmPolical::cmdCancelar_Click()
{
    m_construccion.cancela();
}

void frmPolical::mnuGrafyCuali_Click()
{
    m_graficaYCualidades.muestra();
}

bool frmPolical::alPedirDescarga()
{
    // Asked to unload, the hub goes back to the start instead and answers false.
    mnuRegInicio_Click();
    return false;
}

void frmPolical::alDescargar()
{
    // Exercise windows opened from this hub's options close with it.
    CierraEjerciciosDe(opciones());
    // A report on this hub's polynomial goes with it, its context popped first.
    GestorVentanas::instancia().descarga<frmHistoria>();
    m_contexto.sale();
    if (VentanaPrincipal *principal = VentanaPrincipalActual())
        principal->SesionAbierta(false);
}

void frmPolical::mnuRegInicio_Click()
{
    RegresaAlInicio(sesion(), true);
}

void frmPolical::mnuRegNuevoPoli_Click()
{
    auto &gestor = GestorVentanas::instancia();
    frmZoom::Descarga(); // it would zoom on a polynomial that is gone
    // After this hub is unloaded, all further work goes through the manager and the session, never
    // through this hub's members.
    gestor.descarga(this);
    sesion().PoliDado = false;
    sesion().PoliActual.reset();

    frmPolical *nuevo = gestor.ventana<frmPolical>();
    gestor.muestra(nuevo);
    nuevo->alActivar();
    nuevo->m_controles.fraTitulo->hide();
    nuevo->m_controles.rtfDasPoli2->clear();
    MenusHub::interruptor(nuevo->mnuMenuConPoli(), false);
    MenusHub::interruptor(nuevo->mnuRegNuevoPoli(), false);
    nuevo->MuestraLogos();
    if (frmGrafica2 *g = Grafica())
        g->RestauraDiseno();
    // The new hub starts with no concept chosen.
    sesion().ConceptoActual = 0;
}

void frmPolical::OtroPolinomio(Sesion &sesion)
{
    auto &gestor = GestorVentanas::instancia();
    frmZoom::Descarga();
    gestor.descarga<frmPolical>();
    gestor.descarga<frmGrafica2>();
    sesion.PoliDado = false;
    sesion.PoliActual.reset();

    // The graph window is made and shown before the hub, so the hub is shown last.
    frmGrafica2 *grafica = gestor.ventana<frmGrafica2>();
    gestor.muestra(grafica);
    grafica->RestauraDiseno();
    frmPolical *hub = gestor.ventana<frmPolical>();
    gestor.muestra(hub);
    hub->alActivar();
    hub->m_controles.fraTitulo->hide();
    hub->m_controles.rtfDasPoli2->clear();
    // Unlike mnuRegNuevoPoli, the concepts frame is hidden too, and the way back to a new
    // polynomial is left on.
    hub->FraConceptos()->hide();
    hub->MuestraLogos();
    // Waiting for a polynomial, with the way back to proposing one on.
    MenusHub::interruptor(hub->mnuMenuConPoli(), false);
    MenusHub::interruptor(hub->mnuRegNuevoPoli(), true);
}
