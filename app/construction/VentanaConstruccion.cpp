/*
 * Builds the panel shared by the construction windows and runs their stages: a request for p, the
 * yes/no question, a request for q, then a way back. inicia runs once per new window: it calls the
 * subclass's dibujaRequisito, hides every second-stage widget and enters the window's help
 * context. Each Enter or Listo goes to revisa, which checks the box of stage m_indiceCaja (0 for
 * p, 1 for q) and moves on through aceptaP, responde and aceptaQ, or shows a rejection. Regresa,
 * alPedirDescarga and alDescargar share m_saliendo so that leaving happens once.
 */
#include "VentanaConstruccion.h"

#include "CalculoAparte.h"
#include "EntradaPolinomio.h"
#include "ExpresionRtf.h"
#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "Reinicio.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"
#include "modTexto.h"
#include "princip.h"

#include "CotaTrabajo.h"
#include "PictureEjes.h"
#include "QBColor.h"
#include "RichTextBox.h"
#include "RichTextPolin.h"
#include "TextoNumero.h"
#include "Usc.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A wrapping label added at the end of the column; its text is set later, in inicia.
QLabel *Rotulo(QWidget *padre, QVBoxLayout &donde)
{
    auto *l = new QLabel(padre);
    l->setWordWrap(true);
    donde.addWidget(l);
    return l;
}

// "p(x) =" beside a box, in one row.
QLabel *Fila(QWidget *padre, QVBoxLayout &donde, const QString &letra, QWidget *caja)
{
    auto *fila = new QHBoxLayout;
    auto *l = new QLabel(letra, padre);
    fila->addWidget(l);
    fila->addWidget(caja, 1);
    donde.addLayout(fila);
    return l;
}

// The box p(x) or q(x) is typed in: one line, and a scroll bar under it
// (the box grown to hold it) when the polynomial is longer than the box, so
// that all of an accepted one can be read.
RichTextPolin *CajaTecleo(QWidget *padre)
{
    // One line of text takes 44 pixels; the box only grows by the scroll bar's thickness.
    constexpr int kAltoLinea = 44;
    auto *entrada = new RichTextPolin(padre);
    entrada->setFixedHeight(kAltoLinea);
    QTextEdit *caja = entrada->Caja();
    caja->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScrollBar *barra = caja->horizontalScrollBar();
    // A range maximum above 0 means the text is wider than the box, so the bar shows and the box
    // grows; back at 0 it shrinks to one line.
    QObject::connect(barra, &QScrollBar::rangeChanged, entrada, [entrada, caja](int, int maximo) {
        const int conBarra = kAltoLinea + caja->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, caja);
        entrada->setFixedHeight(maximo > 0 ? conBarra : kAltoLinea);
    });
    return entrada;
}

// The locked box that shows an accepted polynomial under its typing box.
RichTextBox *CajaDesarrollo(QWidget *padre)
{
    auto *c = new RichTextBox(padre);
    c->SetLocked(true);
    c->SetMuestraPolinomio(true);
    return c;
}

} // namespace

VentanaConstruccion::VentanaConstruccion(Sesion &sesion, const DatosConstruccion &datos, QWidget *parent)
    : VentanaPanel(sesion, datos.titulo, parent)
    , m_datos(datos)
{
    // nombreActivo, when set, replaces nombre in the caption from the start.
    setWindowTitle(QString::fromStdString(datos.nombreActivo.empty() ? datos.nombre : datos.nombreActivo));
    QVBoxLayout *v = columna();
    m_mnuReConceptos = agregaRegreso(QStringLiteral("al menú &anterior"), [this] { Regresa(); });
    m_mnuReinicio = agregaRegreso(QStringLiteral("al inicio"), [this] { Reinicia(); });

    auto *marcoMedio = new QFrame(this);
    marcoMedio->setFrameShape(QFrame::StyledPanel);
    auto *zona = new QVBoxLayout(marcoMedio);
    m_lblGuia = Rotulo(marcoMedio, *zona);
    m_lblGuia->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // Index 0 of each pair serves p and index 1 serves q; revisa, rechaza and the stage methods
    // rely on that order.
    for (int i = 0; i < 2; ++i) {
        m_rtp[i] = CajaTecleo(marcoMedio);
        AvisaPegadoRechazado(sesion, *m_rtp[i]);
        m_rtb[i] = CajaDesarrollo(marcoMedio);
    }
    // The layout order is the order on screen: p's request, p's box, p's heading, p's display, the
    // question, Sí and No, q's box, q's heading, q's display. Label 1 serves the question and
    // later the request for q.
    m_lblConRai[0] = Rotulo(marcoMedio, *zona);
    m_lblPx[0] = Fila(marcoMedio, *zona, QStringLiteral("p(x) ="), m_rtp[0]);
    m_lblConRai[2] = Rotulo(marcoMedio, *zona);
    m_lblPx[1] = Fila(marcoMedio, *zona, QStringLiteral("p(x) ="), m_rtb[0]);
    m_lblConRai[1] = Rotulo(marcoMedio, *zona);

    auto *filaSiNo = new QHBoxLayout;
    m_cmdSi = new Usc(marcoMedio);
    m_cmdSi->Caption(QStringLiteral("Sí"));
    m_cmdNo = new Usc(marcoMedio);
    m_cmdNo->Caption(QStringLiteral("No"));
    filaSiNo->addWidget(m_cmdSi);
    filaSiNo->addWidget(m_cmdNo);
    zona->addLayout(filaSiNo);

    m_lblQx[0] = Fila(marcoMedio, *zona, QStringLiteral("q(x) ="), m_rtp[1]);
    m_lblConRai[3] = Rotulo(marcoMedio, *zona);
    m_lblQx[1] = Fila(marcoMedio, *zona, QStringLiteral("q(x) ="), m_rtb[1]);

    // Cancelar leaves like Continuar; Continuar sits in the same row and shows only once q is
    // accepted.
    QHBoxLayout *fila = filaListoCancelar(*zona, m_cmdListo, m_cmdCancelar, [this] { Regresa(); });
    m_cmdContinuar = new Usc(marcoMedio);
    m_cmdContinuar->Caption(QStringLiteral("Continuar"));
    fila->addWidget(m_cmdContinuar);
    v->addWidget(marcoMedio);

    m_fraHerramienta = new QGroupBox(QStringLiteral("Herramienta"), this);
    m_zonaHerramienta = new QVBoxLayout(m_fraHerramienta);
    m_cmbraices = new QComboBox(m_fraHerramienta);
    m_zonaHerramienta->addWidget(m_cmbraices);
    // Without algebra no button is made and CmdExpande returns null.
    if (m_datos.algebra) {
        m_cmdExpande = new Usc(m_fraHerramienta);
        m_cmdExpande->Caption(QStringLiteral("Algebra"));
        m_zonaHerramienta->addWidget(m_cmdExpande);
        connect(m_cmdExpande, &Usc::Click, this, [this](int) { abreAlgebra(); });
    }
    m_zonaHerramienta->addStretch(1);
    v->addWidget(m_fraHerramienta, 1);

    // Either box's Enter checks the box of the current stage.
    for (RichTextPolin *caja : m_rtp)
        connect(caja, &RichTextPolin::TeclaEnter, this, [this] { revisa(); });
    // Listo acts on the typing box of the current stage.
    connect(m_cmdListo, &Usc::Click, this, [this](int) { m_rtp[static_cast<std::size_t>(m_indiceCaja)]->Acepta(); });
    connect(m_cmdContinuar, &Usc::Click, this, [this](int) { Regresa(); });
    connect(m_cmdSi, &Usc::Click, this, [this](int) { responde(true); });
    connect(m_cmdNo, &Usc::Click, this, [this](int) { responde(false); });
}

void VentanaConstruccion::inicia(AbridorEjercicio &abridor, Regreso regreso)
{
    // Only Abre calls this, and only for a window it has just made; one that already exists is
    // shown and activated again without it.
    m_abridor = Enlace<AbridorEjercicio>(&abridor);
    m_regreso = std::move(regreso);
    ocupaPanel();
    lbltitulo()->setText(m_datos.titulo);
    if (m_datos.sinRecorrido)
        if (VentanaDibujo *g = VentanaGraficaActual())
            g->PoneRecorreGraf(false);

    // The requirement is drawn before the list's visibility is decided, because drawing is what
    // fills the list.
    dibujaRequisito();
    if (!m_datos.textoLista.isEmpty()) {
        m_cmbraices->setPlaceholderText(m_datos.textoLista);
        // Index -1 leaves no item chosen, so the placeholder text shows instead of the first
        // abscissa.
        m_cmbraices->setCurrentIndex(-1);
    }
    // A requirement shown on the graph alone has no list to offer.
    m_cmbraices->setVisible(m_cmbraices->count() > 0 || !m_datos.textoLista.isEmpty());

    // Stage 0: of the request widgets only p's request and p's typing box stay visible, besides
    // the guide, Listo and Cancelar.
    m_indiceCaja = 0;
    m_lblGuia->setText(QString::fromStdString(TextoInstrucciones(m_datos.textoGuia, m_nombreGuia)));
    for (std::size_t i = 0; i < 4; ++i)
        m_lblConRai[i]->setText(m_datos.rotulos[i]);
    for (QWidget *w : std::initializer_list<QWidget *>{m_lblConRai[1], m_lblConRai[2], m_lblConRai[3], m_lblQx[0],
                                                       m_lblQx[1], m_lblPx[1], m_cmdContinuar, m_cmdSi, m_cmdNo,
                                                       m_rtb[0], m_rtb[1], m_rtp[1]})
        w->hide();
    m_cmdListo->Enabled(true);

    // The bar flag is set before the bar is copied into the context, so the context carries it.
    sesion().EstadoBarra[4] = true;
    m_contexto.ayuda = m_datos.ayuda0;
    m_contexto.apoyo = m_datos.apoyo0;
    m_contexto.barra = sesion().EstadoBarra;
    m_contexto.titulo = "Quorvane: Del concepto a la expresión analítica y visualización gráfica de un "
                        "polinomio: Concepto "
        + m_datos.nombre;
    // Matched by the sale in Regresa or alDescargar.
    m_contexto.entra();
}

void VentanaConstruccion::alActivar()
{
    // Once leaving has begun, activation changes nothing.
    if (m_saliendo)
        return;
    if (!m_datos.nombreActivo.empty())
        m_contexto.titulo = "Quorvane: Del concepto a la expresión analítica y visualización gráfica de un "
                            "polinomio: Concepto "
            + m_datos.nombreActivo;
    // Its caption and help are back in force whichever window was in front.
    if (m_datos.empujaAlActivar)
        m_contexto.entra();
    else if (m_contexto.dentro())
        m_contexto.aplica();
    // Focus always returns to p's box, even at the q stage.
    m_rtp[0]->setFocus();
}

void VentanaConstruccion::revisa()
{
    const int k = m_indiceCaja;
    RichTextPolin &caja = *m_rtp[static_cast<std::size_t>(k)];
    bool vacia = false;
    // An empty box stops the check here; the cases below run only on a typed text.
    CajaVacia(sesion(), caja, vacia);
    if (vacia)
        return;
    PoliPtr &p = m_poliAlumno[static_cast<std::size_t>(k)];
    // Each polynomial is analysed as the exercises will before it is judged,
    // so a text whose exact work would keep the student waiting is refused.
    if (CajaPoliConError(sesion(), caja, p, Lectura::Analizada))
        return;
    // A long typed polynomial takes a while to judge: the window stays drawn.
    if (const std::optional<Rechazo> r = CalculaAparte([&] { return pruebaAcotada(p); })) {
        // k tells rechaza which box to unlock and which polynomial to draw.
        rechaza(k, *r);
        return;
    }
    if (k == 0) {
        aceptaP();
        return;
    }
    bool igual = false;
    // PoliIgualError sets igual when q equals p; only a q that differs is accepted.
    PoliIgualError(sesion(), *m_poliAlumno[0], *p, caja, igual);
    if (!igual)
        aceptaQ();
}

// The test is held to the bound on the work that the analysis of the text
// kept: the clusters of zeros at the required points are found on complex
// roots, which a crowded polynomial of high degree could make slow.
std::optional<Rechazo> VentanaConstruccion::pruebaAcotada(const PoliPtr &p)
{
    CotaTrabajo cota;
    try {
        std::optional<Rechazo> r = prueba(p);
        CotaTrabajo::Comprueba();
        return r;
    } catch (const TrabajoExcedido &) {
        return Rechazo{FilaError::RaicesDemasiadoJuntas, ""};
    }
}

void VentanaConstruccion::rechaza(int k, const Rechazo &r)
{
    // The window's own curva, when given, replaces the student's polynomial, as with the
    // derivative windows.
    const Collpolinomio &p = r.curva ? *r.curva : *m_poliAlumno[static_cast<std::size_t>(k)];
    VentanaDibujo *g = r.sinCurva ? nullptr : VentanaGraficaActual();
    // Drawn twice with the exclusive-or pen: the graph comes back pixel for pixel.
    if (g)
        GraficaPolinomio(p, g->picejGraf(), rt::QBColor(5), 7);
    MuestraError(sesion(), r.prefijo, r.error);
    if (g)
        GraficaPolinomio(p, g->picejGraf(), rt::QBColor(5), 7);
    RichTextPolin &caja = *m_rtp[static_cast<std::size_t>(k)];
    // Unlocked and focused, the box can be edited and checked again.
    caja.Locked(false);
    caja.setFocus();
}

void VentanaConstruccion::aceptaP()
{
    const PoliPtr &p = m_poliAlumno[0];
    if (!m_datos.rotuloAceptado.isEmpty())
        m_lblConRai[0]->setText(m_datos.rotuloAceptado);
    m_lblConRai[2]->show();
    m_lblPx[1]->show();
    DespliegaPoliCaja(*p, *m_rtb[0]);
    dibujaP(p);
    MuestraExito(sesion(), m_datos.exitoP);
    // With preguntaOculta the question label only gets the request for q as its text; it becomes
    // visible in responde.
    if (m_datos.preguntaOculta)
        m_lblConRai[1]->setText(m_datos.rotuloSegundo);
    else
        m_lblConRai[1]->show();
    m_contexto.ayuda = m_datos.ayuda1;
    m_contexto.apoyo = m_datos.apoyo1;
    m_contexto.aplica();
    m_cmdSi->show();
    m_cmdNo->show();
    // Listo stays off until Sí or No is pressed.
    m_cmdListo->Enabled(false);
    if (!m_datos.focoQueda)
        (m_datos.focoEnNo ? m_cmdNo : m_cmdSi)->setFocus();
    // From here revisa checks q's box.
    m_indiceCaja = 1;
}

void VentanaConstruccion::responde(bool si)
{
    // Either answer moves on to q; No only brings an error message with it.
    if (si)
        MuestraExito(sesion(), FilaExito::SiHayOtros);
    else
        MuestraError(sesion(), "", m_datos.errorNo);
    if (!m_datos.rotuloRespondido.isEmpty())
        m_lblConRai[0]->setText(m_datos.rotuloRespondido);
    m_cmdSi->hide();
    m_cmdNo->hide();
    m_lblConRai[1]->show();
    m_rtp[1]->show();
    m_lblQx[0]->show();
    // After No, rotuloSegundoNo replaces rotuloSegundo when it is set.
    m_lblConRai[1]->setText(!si && !m_datos.rotuloSegundoNo.isEmpty() ? m_datos.rotuloSegundoNo
                                                                       : m_datos.rotuloSegundo);
    m_contexto.ayuda = m_datos.ayuda2;
    m_contexto.apoyo = m_datos.apoyo2;
    m_contexto.aplica();
    m_cmdListo->Enabled(true);
    m_rtp[1]->setFocus();
}

void VentanaConstruccion::aceptaQ()
{
    const PoliPtr &q = m_poliAlumno[1];
    dibujaQ(q);
    m_lblQx[1]->show();
    if (!m_datos.sinRotuloQ)
        m_lblConRai[3]->show();
    DespliegaPoliCaja(*q, *m_rtb[1]);
    if (!m_datos.rotuloFinal.isEmpty())
        m_lblConRai[1]->setText(m_datos.rotuloFinal);
    MuestraExito(sesion(), m_datos.exitoQ);
    // q may still be changed and checked again.
    m_rtp[1]->Locked(false);
    // Listo and Cancelar give way to Continuar, which leaves through Regresa.
    m_cmdListo->hide();
    m_cmdCancelar->hide();
    m_cmdContinuar->show();
    m_cmdContinuar->setFocus();
    // The stage stays 1, so a changed q is checked against p again.
    m_indiceCaja = 1;
}

void VentanaConstruccion::Regresa()
{
    if (m_saliendo)
        return;
    // Set first, so that a second call, or an unload request while leaving, does nothing.
    m_saliendo = true;
    // The algebra window closes before this window's context is left.
    cierraAlgebra();
    m_contexto.sale();
    if (AbridorEjercicio *a = m_abridor.get())
        a->DesmarcaOpcion(m_datos.concepto);
    // The graph window back to its look after loading, its notice in front.
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->RestauraDiseno();
    // A fresh chooser comes in front before this window goes, so that it
    // is the one made current.
    auto &gestor = GestorVentanas::instancia();
    VentanaBase *selector = m_regreso ? m_regreso() : nullptr;
    if (selector)
        gestor.muestra(selector);
    // The chooser is already shown; once this window has unloaded, the chooser is activated again.
    descarga();
    if (selector)
        selector->alActivar();
}

void VentanaConstruccion::Reinicia()
{
    if (m_saliendo)
        return;
    RegresaAlInicio(sesion());
}

// The first unload request is refused and turned into Regresa, which unloads the window itself;
// once leaving has begun, requests are granted.
bool VentanaConstruccion::alPedirDescarga()
{
    if (m_saliendo)
        return true;
    Regresa();
    return false;
}

void VentanaConstruccion::alDescargar()
{
    // Set here too, so that an unload that did not come through Regresa also stops later
    // activations.
    m_saliendo = true;
    cierraAlgebra();
    m_contexto.sale();
}

void VentanaConstruccion::abreAlgebra()
{
    // The flag lets cierraAlgebra close the polynomial window only if it was opened.
    m_algebraAbierta = true;
    PidePolinomio(sesion());
}

// The polynomial window leaves first, popping its own context, so that
// this window then pops exactly its own.
void VentanaConstruccion::cierraAlgebra()
{
    if (!m_algebraAbierta)
        return;
    m_algebraAbierta = false;
    CierraPidePolinomio(sesion());
}

void VentanaConstruccion::dibujaP(const PoliPtr &p)
{
    // The marks are drawn again on the new scale before p goes over them.
    if (m_datos.reajusta) {
        AjustaVentana(p);
        remarca();
    }
    Dibuja(*p, m_datos.colorP);
}

void VentanaConstruccion::dibujaQ(const PoliPtr &q)
{
    // No refit: q is drawn on the scale p left.
    Dibuja(*q, m_datos.colorQ);
}

void VentanaConstruccion::Dibuja(const Collpolinomio &p, std::int32_t color)
{
    // Without a graph window nothing is drawn.
    if (VentanaDibujo *g = VentanaGraficaActual())
        GraficaPolinomio(p, g->picejGraf(), color, 13);
}

void VentanaConstruccion::AjustaVentana(const PoliPtr &p)
{
    // Without a graph window the scale stays as it was.
    VentanaDibujo *g = VentanaGraficaActual();
    if (!g)
        return;
    // The record gives every polynomial, a constant or zero included, a
    // window of some height.
    const FuncPolinPtr f = RegistroAparte(sesion(), p);
    MuestraEscalaRecuadro(g->picejGraf(), -10, 10, f->Ymin(), f->Ymax());
}

void VentanaConstruccion::MarcaRaices(const std::vector<std::int16_t> &xs, int desde, int hasta)
{
    // Both ends are included, and at() throws on an index out of range.
    for (int i = desde; i <= hasta; ++i)
        MarcaAbscisas(xs.at(static_cast<std::size_t>(i)), 0, 5, false, ColorLineaMarca);
}

void VentanaConstruccion::SenalaAbscisas(const std::vector<std::int16_t> &xs, int n, double alto)
{
    VentanaDibujo *g = VentanaGraficaActual();
    if (!g)
        return;
    // Slot 0 of xs is skipped; the abscissas start at 1.
    for (int i = 1; i <= n; ++i) {
        const double a = xs.at(static_cast<std::size_t>(i));
        g->picejGraf().Linea(a, -alto, a, alto, rt::QBColor(1));
    }
}

void VentanaConstruccion::DibujaSobreAbscisas(const PoliPtr &p, const std::vector<std::int16_t> &xs, int n,
                                              double alto, std::int32_t colorPuntos, std::int32_t colorP)
{
    // Refit, segments, curve, then points: this order keeps the points on top.
    AjustaVentana(p);
    SenalaAbscisas(xs, n, alto);
    // The points go on last: over the curve and the axes they stay whole.
    Dibuja(*p, colorP);
    for (int i = 1; i <= n; ++i) {
        const double a = xs.at(static_cast<std::size_t>(i));
        MarcaAbscisas(a, OrdenadaCurva(*p, a), 5, false, colorPuntos);
    }
}

std::string VentanaConstruccion::Texto(double x)
{
    // -0.0 == 0 is true, so a negative zero is written as 0.0.
    return rt::CStr(x == 0 ? 0.0 : x);
}
