/*
 * Builds the polynomial window in one frame: an input box with its "P(x) =" label, a locked result
 * box and six buttons. alCargar sets the buttons' visibility, caption and place for propose or
 * algebra mode. Enter in the box reads and checks the polynomial, shows it in the result box and
 * switches the buttons, and Borrar returns to input. Each load pushes the window's screen context
 * through m_contexto, and every way out pops it through sale() and descarga(). coloca records
 * button places so that ajustaResultado can push the buttons down when the result box grows.
 */
#include "frmpidepoli.h"

#include "BotonVentana.h"
#include "FilasMensajes.h"
#include "GestorVentanas.h"
#include "NumerosPantalla.h"
#include "SesionPolinomio.h"
#include "frmZoom.h"

#include "CalculoAparte.h"
#include "EntradaPolinomio.h"
#include "Sesion.h"
#include "ModCadena.h"

#include "RichTextBox.h"
#include "RichTextPolin.h"
#include "Twips.h"
#include "Usc.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <climits>

namespace {
using plataforma::TwipsAPixeles;

QLabel *Rotulo(const QString &texto, QWidget *padre, bool negrita)
{
    auto *l = new QLabel(texto, padre);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSize(11);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

Usc *Boton(const QString &caption, const QString &nombre, QWidget *padre)
{
    return BotonVentana(caption, nombre, padre, 1700, 450);
}
} // namespace

frmpidepoli::frmpidepoli(Sesion &sesion)
    : VentanaBase(sesion)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    m_fraPidePoli = new QFrame(this);
    m_fraPidePoli->setObjectName(QStringLiteral("FraPidePoli"));
    m_fraPidePoli->setFrameShape(QFrame::StyledPanel);
    m_lblpidepoli[0] = Rotulo(QStringLiteral("Escribe los factores del polinomio que deseas expandir o multiplicar"),
                              m_fraPidePoli, true);
    m_lblpidepoli[1] = Rotulo(QString(), m_fraPidePoli, true);
    m_lblAsignaPx = Rotulo(QStringLiteral("P(x) ="), m_fraPidePoli, true);
    m_lblSimplificaPx = Rotulo(QStringLiteral("P(x) ="), m_fraPidePoli, true);
    m_rtpPidepoli1 = new RichTextPolin(m_fraPidePoli);
    m_rtpPidepoli1->setObjectName(QStringLiteral("RtpPidepoli1"));
    m_rtfpidepoli2 = new RichTextBox(m_fraPidePoli);
    m_rtfpidepoli2->setObjectName(QStringLiteral("rtfpidepoli2"));
    m_rtfpidepoli2->SetLocked(true);
    m_rtfpidepoli2->SetMuestraPolinomio(true);

    m_cmdAceptar = Boton(QStringLiteral("Aceptar"), QStringLiteral("cmdAceptar"), m_fraPidePoli);
    m_cmdContinuar = Boton(QStringLiteral("Continuar"), QStringLiteral("CmdContinuar"), m_fraPidePoli);
    m_cmdCancelar = Boton(QStringLiteral("Cancelar"), QStringLiteral("cmdCancelar"), m_fraPidePoli);
    m_cmdotro = Boton(QStringLiteral("Borrar"), QStringLiteral("cmdotro"), m_fraPidePoli);
    m_cmdGraficar = Boton(QStringLiteral("Graficar"), QStringLiteral("CmdGraficar"), m_fraPidePoli);
    m_cmdCerrar = Boton(QStringLiteral("Cerrar"), QStringLiteral("CmdCerrar"), m_fraPidePoli);

    connect(m_rtpPidepoli1, &RichTextPolin::TeclaEnter, this, &frmpidepoli::RtpPidepoli1_TeclaEnter);
    AvisaPegadoRechazado(sesion, *m_rtpPidepoli1);
    connect(m_cmdAceptar, &Usc::Click, this, [this](int) { cmdAceptar_Click(); });
    connect(m_cmdContinuar, &Usc::Click, this, [this](int) { CmdContinuar_Click(); });
    connect(m_cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });
    connect(m_cmdotro, &Usc::Click, this, [this](int) { cmdotro_Click(); });
    connect(m_cmdGraficar, &Usc::Click, this, [this](int) { CmdGraficar_Click(); });
    connect(m_cmdCerrar, &Usc::Click, this, [this](int) { CmdCerrar_Click(); });
}

void frmpidepoli::coloca(Usc *boton, int izquierdaTwips, int arribaTwips)
{
    // Stores the place in pixels before moving, so ajustaResultado always measures from the
    // recorded spot and not from where an earlier growth moved the button.
    m_lugares[boton] = QPoint(TwipsAPixeles(izquierdaTwips), TwipsAPixeles(arribaTwips));
    boton->move(m_lugares[boton]);
}

// The result box grows to its lines, as far as the window lets the buttons
// stand below it; the buttons keep their places while it fits above them.
void frmpidepoli::ajustaResultado()
{
    // Until alCargar has placed buttons there is nothing to move.
    if (m_lugares.empty())
        return;
    int arribaBotones = INT_MAX, abajoBotones = 0;
    for (const auto &[boton, lugar] : m_lugares) {
        arribaBotones = std::min(arribaBotones, lugar.y());
        abajoBotones = std::max(abajoBotones, lugar.y() + boton->height());
    }
    const int separacion = TwipsAPixeles(400);
    const int bajada = [&] {
        // A hidden box moves nothing, so the buttons go back to their recorded places.
        if (m_rtfpidepoli2->isHidden())
            return 0;
        const int arriba = m_rtfpidepoli2->y();
        const int fondo = std::min(m_fraPidePoli->height(), height()) - separacion / 2;
        // The max keeps maximo at or above AltoMinimo, as std::clamp needs its lower bound not
        // above its upper. Example in pixels: box top 144, buttons from 208 to 310, separation 27,
        // frame and window 400 high. fondo is 387 and maximo is 387 - 102 - 27 - 144 = 114. A hint
        // of 150 is cut to 114 (if AltoMinimo is below that), and bajada = 144 + 114 + 27 - 208 =
        // 77 puts the block's bottom exactly at 387.
        const int maximo = std::max(RichTextBox::AltoMinimo, fondo - (abajoBotones - arribaBotones) - separacion - arriba);
        const int alto = std::clamp(m_rtfpidepoli2->sizeHint().height(), RichTextBox::AltoMinimo, maximo);
        m_rtfpidepoli2->resize(m_rtfpidepoli2->width(), alto);
        return std::max(0, arriba + alto + separacion - arribaBotones);
    }();
    for (const auto &[boton, lugar] : m_lugares)
        boton->move(lugar.x(), lugar.y() + bajada);
}

void frmpidepoli::alCargar()
{
    m_algebra = sesion().ModoAlgebra;
    int alto = sesion().AltoUtil;
    int arriba = 0;
    if (m_algebra) {
        // Algebra mode uses 7/12 of the useful height, starting a quarter of that height down.
        // With AltoUtil 1200, alto is 700 and arriba is 175.
        alto = sesion().AltoUtil * 7 / 12;
        arriba = alto * 3 / 12;
    }
    VentanaBase::coloca(0, arriba, sesion().AnchoPanel, alto);
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    const int ancho = sesion().AnchoPanel;
    m_fraPidePoli->setGeometry(0, 0, ancho, std::max(T(5000), alto));
    m_lblpidepoli[1]->hide();
    m_lblpidepoli[0]->setGeometry(T(120), T(200), ancho - T(240), T(600));
    // Both "P(x) =" labels on one line, the boxes beside the wider one.
    int anchoPx = T(700);
    for (QLabel *l : {m_lblAsignaPx, m_lblSimplificaPx}) {
        l->setWordWrap(false);
        // Each label's text width plus margins and 4 pixels is measured, with at least 700 twips
        // kept, so the input and result boxes start at the same x.
        anchoPx = std::max(anchoPx, l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 4);
    }
    m_lblAsignaPx->setGeometry(T(120), T(1080), anchoPx, T(360));
    m_rtpPidepoli1->setGeometry(m_lblAsignaPx->x() + anchoPx + T(10), T(960),
                                std::max(T(600), ancho - anchoPx - T(130) - T(120)), T(560));
    m_lblpidepoli[1]->setGeometry(T(120), T(1700), ancho - T(240), T(360));
    m_lblSimplificaPx->setGeometry(T(120), T(2280), anchoPx, T(360));
    m_rtfpidepoli2->setGeometry(m_rtpPidepoli1->x(), T(2160), m_rtpPidepoli1->width(), T(560));
    m_rtfpidepoli2->hide();
    m_lblSimplificaPx->hide();
    m_lugares.clear();

    std::array<bool, 10> barra = sesion().EstadoBarra;
    // Toolbar flag 4 is turned on both in the session and in the copy this window pushes.
    barra[4] = true;
    sesion().EstadoBarra[4] = true;
    m_contexto.barra = barra;
    m_contexto.apoyo = Apoyo::EscribirPolinomio;
    if (!m_algebra) {
        m_lblpidepoli[0]->setText(QStringLiteral("Escriba el polinomio que desea proponer"));
        m_lblpidepoli[1]->setText(QStringLiteral("Confirme el polinomio propuesto"));
        m_lblAsignaPx->setText(QStringLiteral("P(x)="));
        m_cmdCerrar->hide();
        m_cmdotro->hide();
        m_cmdContinuar->hide();
        m_cmdGraficar->hide();
        m_cmdAceptar->Caption(QStringLiteral("Aceptar"));
        // Aceptar and Continuar share one place. Only one of them is visible at a time, swapped
        // after acceptance and again on Borrar.
        coloca(m_cmdAceptar, 2760, 3480);
        coloca(m_cmdContinuar, 2760, 3480);
        coloca(m_cmdotro, 240, 3480);
        coloca(m_cmdCancelar, 240, 4200);
        m_cmdCancelar->show();
        m_contexto.ayuda = Ayuda::Polinomio;
        m_contexto.titulo = "Quorvane: Se propone un polinomio";
    } else {
        m_cmdContinuar->hide();
        m_cmdCancelar->hide();
        coloca(m_cmdGraficar, 2760, 3720);
        m_cmdGraficar->show();
        m_cmdGraficar->Enabled(false);
        m_cmdAceptar->Caption(QStringLiteral("Operar"));
        coloca(m_cmdAceptar, 2760, 3120);
        coloca(m_cmdotro, 240, 3120);
        m_cmdotro->show();
        m_cmdotro->Enabled(false);
        coloca(m_cmdCerrar, 240, 3720);
        m_cmdCerrar->show();
        setWindowTitle(QStringLiteral("ALGEBRA"));
        m_lblpidepoli[0]->setText(QStringLiteral("Escriba los factores del polinomio que desea expandir o multiplicar"));
        m_lblpidepoli[1]->setText(QStringLiteral("Polinomio expandido"));
        m_contexto.ayuda = Ayuda::DesarrollaProducto;
        m_contexto.titulo = "Quorvane: Ventana de operaciones con polinomios";
    }
    // Pushed last, once ayuda, apoyo, barra and titulo are set. A repeated load while still pushed
    // only re-applies them.
    m_contexto.entra();
}

void frmpidepoli::alActivar()
{
    // Re-applies without pushing, so activating the window again and again never grows the
    // session's stack.
    m_contexto.aplica();
    m_rtpPidepoli1->setFocus();
}

void frmpidepoli::showEvent(QShowEvent *evento)
{
    VentanaBase::showEvent(evento);
    // A locked box holds an accepted polynomial, so focus stays where the result handling put it.
    if (!m_rtpPidepoli1->Locked())
        m_rtpPidepoli1->setFocus();
}

void frmpidepoli::cmdAceptar_Click()
{
    m_rtpPidepoli1->Acepta();
}

void frmpidepoli::RtpPidepoli1_TeclaEnter()
{
    // An empty box is refused before any reading. ErrorPoli is cleared so no error carries into
    // the next try.
    if (m_rtpPidepoli1->Text().isEmpty()) {
        MuestraError(sesion(), "", FilaError::SinPolinomioAceptado);
        // The box locked itself on Enter: open it again for the student.
        m_rtpPidepoli1->Locked(false);
        m_rtpPidepoli1->setFocus();
        sesion().ErrorPoli = false;
        return;
    }
    m_poliAceptado = true;
    // What the caller will work on is what must stay within the bound.
    RebasaCota rebasa;
    // The bound check is set up only in propose mode with a linked caller. Otherwise rebasa stays
    // empty.
    if (LlamadorPolinomio *l = m_algebra ? nullptr : m_llamador.get())
        rebasa = [this, l](const PoliPtr &p) { return l->rebasaLaCota(sesion(), p); };
    LeeCajaPoli(sesion(), *m_rtpPidepoli1, m_poliEscrito, Lectura::Analizada, rebasa);
    // The code relies on LeeCajaPoli reporting failure through ErrorPoli. In propose mode a null
    // or termless result is also refused and marked as an error, which sends it down the same
    // path.
    if (!sesion().ErrorPoli && !m_algebra && (!m_poliEscrito || m_poliEscrito->Cuenta() == 0)) {
        // Nothing to analyse in the zero polynomial.
        MuestraError(sesion(), "", FilaError::PolinomioCero);
        m_poliAceptado = false;
        sesion().ErrorPoli = true;
    }
    if (sesion().ErrorPoli) {
        // m_conservaTexto makes cmdotro_Click keep the typed text, and the cursor goes back where
        // it was, so the student can correct the entry in place.
        m_conservaTexto = true;
        const long cursor = m_rtpPidepoli1->SelStart();
        cmdotro_Click();
        m_rtpPidepoli1->SelStart(cursor);
        sesion().ErrorPoli = false;
        return;
    }
    // On success the polynomial is shown and the input locked, and the result box is grown and the
    // buttons moved before the labels appear.
    m_poliEscrito->Despliega(*m_rtfpidepoli2, "");
    m_rtpPidepoli1->Locked(true);
    m_rtfpidepoli2->show();
    ajustaResultado();
    m_lblpidepoli[1]->show();
    m_lblSimplificaPx->show();
    if (m_algebra) {
        m_cmdGraficar->Enabled(true);
        m_cmdotro->Enabled(true);
    } else {
        m_cmdotro->show();
        m_cmdContinuar->show();
        m_cmdContinuar->setFocus();
        m_cmdAceptar->hide();
        // In propose mode the accepted polynomial becomes the session's proposal, which Continuar
        // then hands over.
        sesion().PoliPropuesto = m_poliEscrito;
    }
}

void frmpidepoli::cmdotro_Click()
{
    // The flag lets the error path keep the text once, and it is reset at the end of this method.
    if (!m_conservaTexto)
        m_rtpPidepoli1->Text(QString());
    m_rtpPidepoli1->show();
    m_rtpPidepoli1->Locked(false);
    m_rtpPidepoli1->setFocus();
    m_rtfpidepoli2->clear();
    m_rtfpidepoli2->hide();
    ajustaResultado();
    if (m_algebra) {
        m_cmdGraficar->Enabled(false);
        m_cmdotro->Enabled(false);
    } else {
        m_cmdAceptar->show();
        m_cmdotro->hide();
        m_cmdContinuar->hide();
    }
    m_lblSimplificaPx->hide();
    m_lblpidepoli[1]->hide();
    m_lblAsignaPx->show();
    m_conservaTexto = false;
}

frmpidepoli *frmpidepoli::AbrePara(Sesion &sesion, LlamadorPolinomio &llamador)
{
    auto &gestor = GestorVentanas::instancia();
    // Propose mode is forced before the window is fetched and shown, since alCargar reads
    // ModoAlgebra. The caller is also linked before showing.
    sesion.ModoAlgebra = false;
    frmpidepoli *w = gestor.ventana<frmpidepoli>();
    w->m_llamador = Enlace<LlamadorPolinomio>(&llamador);
    gestor.muestra(w);
    return w;
}

void frmpidepoli::CmdContinuar_Click()
{
    // Nothing is handed over unless a polynomial was accepted in propose mode and a proposal
    // exists. The window leaves either way.
    if (m_poliAceptado && !m_algebra && sesion().PoliPropuesto) {
        // The caller makes it its own; without one it simply becomes current.
        if (LlamadorPolinomio *l = m_llamador.get())
            l->recibePolinomio(sesion().PoliPropuesto);
        else
            TomaPoliActual(sesion(), sesion().PoliPropuesto);
    }
    m_contexto.sale();
    // These are set after the context is popped, and only when the window was not opened from an
    // exercise.
    if (!sesion().PidePoliDesdeEjercicio) {
        sesion().NumAyuda = Ayuda::PolinomioDado;
        sesion().NumApoyo = Apoyo::Conceptos;
    }
    sale();
}

void frmpidepoli::cmdCancelar_Click()
{
    if (LlamadorPolinomio *l = m_llamador.get())
        l->sinPolinomio();
    m_contexto.sale();
    m_poliAceptado = false;
    sesion().PoliPropuesto.reset();
    sale();
}

void frmpidepoli::CmdGraficar_Click()
{
    // Plotting needs an accepted polynomial. Without one, the same error as for an empty box is
    // shown.
    if (m_poliAceptado && m_poliEscrito)
        frmZoom::AbreAlgebra(RegistroAparte(sesion(), m_poliEscrito));
    else
        MuestraError(sesion(), "", FilaError::SinPolinomioAceptado);
}

void frmpidepoli::CmdCerrar_Click()
{
    m_poliAceptado = false;
    // Leaves algebra mode in the session and unloads the zoom dialog that Graficar may have
    // opened.
    sesion().ModoAlgebra = false;
    m_contexto.sale();
    sale();
    sesion().PoliPropuesto.reset();
    frmZoom::Descarga();
}

void frmpidepoli::sale()
{
    // Marks the exit as wanted, so alPedirDescarga lets descarga through instead of rerouting it.
    m_saliendo = true;
    descarga();
}

bool frmpidepoli::alPedirDescarga()
{
    // Closing by the frame leaves the window as its own button does.
    if (m_saliendo)
        return true;
    // Any other close request runs the mode's own leave button, which calls sale() and so
    // descarga(). The frame's request itself is refused by returning false.
    if (m_algebra)
        CmdCerrar_Click();
    else
        cmdCancelar_Click();
    return false;
}

void frmpidepoli::alDescargar()
{
    // A second sale() after a button's own does nothing, since the context pops only while pushed.
    m_contexto.sale();
}
