#include "frmHistoria.h"

#include "BotonVentana.h"
#include "GestorVentanas.h"
#include "HubSesion.h"
#include "NumerosPantalla.h"

#include "CalculoAparte.h"
#include "ExpresionRtf.h"
#include "Sesion.h"
#include "Historia.h"
#include "RutaPrograma.h"
#include "TextosHistoria.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"

#include "RichTextBox.h"
#include "Twips.h"
#include "Usc.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QScrollBar>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace {
using plataforma::TwipsAPixeles;

// The exit tab follows the concepts' tabs.
constexpr int kPestanaSalida = CONCEPTOS_HISTORIA;
static_assert(CONCEPTOS_HISTORIA == NumConceptos, "one tab for each concept's flag");

// Where the two openings put the report, in the work area's pixels.
constexpr int kIzquierdaPasado = 400;
constexpr int kArribaPasado = 90;
constexpr int kIzquierdaResumen = 5;
constexpr int kArribaResumen = 170;

// The report's own pictures of "lím P(x) =" with "x → hacia" under "lím".
QPixmap FiguraLimite(const QString &hacia)
{
    QFont letra(QStringLiteral("Serif"), 12);
    QFont chica(QStringLiteral("Serif"), 8);
    const QFontMetrics ml(letra);
    const QFontMetrics mc(chica);
    const QString lim = QStringLiteral("lím");
    const QString abajo = QStringLiteral("x→") + hacia;
    const QString resto = QStringLiteral(" P(x) =");
    const int anchoLim = std::max(ml.horizontalAdvance(lim), mc.horizontalAdvance(abajo));
    const int ancho = anchoLim + ml.horizontalAdvance(resto) + 4;
    const int alto = ml.height() + mc.height() + 2;
    QPixmap figura(ancho, alto);
    figura.fill(Qt::white);
    QPainter p(&figura);
    p.setPen(QColor(0, 0, 128));
    p.setFont(letra);
    p.drawText(QRect(0, 0, anchoLim, ml.height()), Qt::AlignHCenter, lim);
    p.drawText(anchoLim, ml.ascent(), resto);
    p.setFont(chica);
    p.drawText(QRect(0, ml.height(), anchoLim, mc.height()), Qt::AlignHCenter, abajo);
    return figura;
}

QLabel *Rotulo(QWidget *padre, const QString &nombre)
{
    auto *l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    return l;
}

// The result boxes RtbHisto1 are numbered in concept order without the
// derivatives' (the limits' place, 3, is left unused).
int IndiceLista(int concepto)
{
    // The limits and the two derivatives show no list box.
    return concepto < ConceptoHistoria::Extension         ? concepto
           : concepto < ConceptoHistoria::SegundaDerivada ? concepto - 1
                                                          : concepto - 2;
}

// The derivatives' tabs show a polynomial beside its label.
bool EsDerivada(int concepto)
{
    return concepto == ConceptoHistoria::PrimeraDerivada || concepto == ConceptoHistoria::SegundaDerivada;
}

// A heading stays on one line: where the frame is too narrow for it at the
// window's bold font, its letters are made smaller (a star alone on a second
// line reads as a fault).
void TituloEnUnaLinea(QLabel &titulo, const QFont &base, int ancho)
{
    QFont f = base;
    f.setBold(true);
    f.setPointSizeF(QFontInfo(f).pointSizeF());
    constexpr double PuntosMinimos = 7;
    while (QFontMetrics(f).horizontalAdvance(titulo.text()) > ancho && f.pointSizeF() > PuntosMinimos)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    titulo.setFont(f);
}

RichTextBox *Caja(QWidget *padre, const QString &nombre)
{
    auto *c = new RichTextBox(padre);
    c->setObjectName(nombre);
    c->SetLocked(true);
    // Whole rows: none sliced at the foot, a scrolled list starts at a row.
    c->SetMuestraPolinomio(true);
    return c;
}
} // namespace

frmHistoria::frmHistoria(Sesion &sesion)
    : VentanaBase(sesion)
{
    setWindowFlags(Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_menu = new QMenuBar(this);
    m_mnuSalidaGrafYConce = m_menu->addAction(QStringLiteral("&Regresar"));
    m_mnuSalidaGrafYConce->setObjectName(QStringLiteral("mnuSalidaGrafYConce"));
    connect(m_mnuSalidaGrafYConce, &QAction::triggered, this, &frmHistoria::cmdCancelar_Click);

    m_sstabHistoria = new QTabWidget(this);
    m_sstabHistoria->setObjectName(QStringLiteral("sstabHistoria"));
    m_sstabHistoria->setUsesScrollButtons(true);

    const char *pestanas[CONCEPTOS_HISTORIA][2] = {
        {"Raíces Reales", "* * * RAICES REALES DE P(X) * * *"},
        {"Signo", "* * * INTERVALOS DE SIGNO DE LA FUNCION * * *"},
        {"Paridad", "* * * PARIDAD DE LA FUNCION * * *"},
        {"Extensión", "* * * EXTENSION DE LA FUNCION * * *"},
        {"1ª Derivada", "* * * PRIMERA DERIVADA * * *"},
        {"Puntos Críticos", "* * * PUNTOS CRITICOS * * *"},
        {"Monotonía", "* * * MONOTONIA DEL POLINOMIO * * *"},
        {"Tipo de Crítico", "* * * CLASIFICACION DE LOS PUNTOS CRITICOS * * *"},
        {"2ª Derivada", "* * * SEGUNDA DERIVADA * * *"},
        {"Puntos de Inflexión", "* * * PUNTOS DE INFLEXION * * *"},
        {"Concavidad", "* * * INTERVALOS DE CONCAVIDAD * * *"},
        {"Rango", "* * * RANGO DEL POLINOMIO P(X) * * *"},
        {"Extremos Absolutos", "* * * MAXIMOS Y MINIMOS ABSOLUTOS DEL POLINOMIO * * *"},
    };
    for (int k = 0; k < CONCEPTOS_HISTORIA; ++k) {
        QFrame *marco = creaPestana(k, QString::fromUtf8(pestanas[k][0]), QString::fromUtf8(pestanas[k][1]));
        if (k == ConceptoHistoria::Extension) {
            for (int i = 0; i < 4; ++i) {
                m_imext[static_cast<std::size_t>(i)] = Rotulo(marco, QStringLiteral("Imext%1").arg(i));
                m_imext[static_cast<std::size_t>(i)]->setWordWrap(false);
            }
            m_imext[0]->setPixmap(FiguraLimite(QStringLiteral("−∞")));
            m_imext[1]->setPixmap(FiguraLimite(QStringLiteral("∞")));
        } else if (EsDerivada(k)) {
            const int i = k == ConceptoHistoria::PrimeraDerivada ? 0 : 1;
            m_lblHisto3[static_cast<std::size_t>(i)] =
                Rotulo(marco, QStringLiteral("LblHisto3%1").arg(i));
            m_lblHisto3[static_cast<std::size_t>(i)]->setText(i == 0 ? QStringLiteral(" P'(x) =")
                                                                    : QStringLiteral("P''(x) ="));
            m_rtbHisto[static_cast<std::size_t>(i)] = Caja(marco, QStringLiteral("RtbHisto%1").arg(i));
        } else {
            const int i = IndiceLista(k);
            m_rtbHisto1[static_cast<std::size_t>(i)] = Caja(marco, QStringLiteral("RtbHisto1%1").arg(i));
        }
    }

    auto *salida = new QWidget;
    m_label3 = Rotulo(salida, QStringLiteral("Label3"));
    m_label3->setText(QStringLiteral("Si en efecto deseas abandonar esta sección y regresar al menú anterior oprime "
                                     "la tecla Regresar"));
    m_cmdCancelar = BotonVentana(QStringLiteral("Regresar"), QStringLiteral("cmdCancelar"), salida, 1500, 420);
    connect(m_cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });
    m_sstabHistoria->addTab(salida, QStringLiteral("Salida"));
    for (int k = 0; k < CONCEPTOS_HISTORIA; ++k)
        m_sstabHistoria->widget(k)->installEventFilter(this);
}

QFrame *frmHistoria::creaPestana(int k, const QString &pestana, const QString &titulo)
{
    auto *pagina = new QWidget;
    auto *marco = new QFrame(pagina);
    marco->setObjectName(QStringLiteral("FraRaiHis%1").arg(k));
    marco->setFrameShape(QFrame::StyledPanel);
    QLabel *t = Rotulo(marco, QStringLiteral("LblHisto2%1").arg(k));
    t->setText(titulo);
    t->setAlignment(Qt::AlignHCenter);
    QFont negrita = t->font();
    negrita.setBold(true);
    t->setFont(negrita);
    m_lblHisto2[static_cast<std::size_t>(k)] = t;
    m_lblHistoria5[static_cast<std::size_t>(k)] = Rotulo(marco, QStringLiteral("LblHistoria5%1").arg(k));
    m_fraRaiHis[static_cast<std::size_t>(k)] = marco;
    m_sstabHistoria->addTab(pagina, pestana);
    return marco;
}

frmHistoria *frmHistoria::Existente()
{
    return GestorVentanas::instancia().existente<frmHistoria>();
}

frmHistoria *frmHistoria::AbreResueltos(const Sesion &sesion)
{
    return Abre(sesion, false, kIzquierdaPasado, kArribaPasado);
}

frmHistoria *frmHistoria::AbreResumen(const Sesion &sesion)
{
    return Abre(sesion, true, kIzquierdaResumen, kArribaResumen);
}

frmHistoria *frmHistoria::Abre(const Sesion &sesion, bool resumen, int izquierda, int arriba)
{
    if (!sesion.PoliActual || !sesion.PoliActual->Polin())
        return nullptr;
    auto &gestor = GestorVentanas::instancia();
    frmHistoria *w = gestor.existente<frmHistoria>();
    // The report is built as it loads: a report open in the other mode,
    // or one that may tell less than the flags now say, is made anew.
    if (w)
        gestor.descarga<frmHistoria>();
    w = gestor.ventana<frmHistoria>([resumen](frmHistoria &nueva) { nueva.m_resumen = resumen; });
    w->ponEn(izquierda, arriba, true);
    return w;
}

void frmHistoria::ApartaParaLibro()
{
    if (frmHistoria *w = Existente(); w && w->sesion().HistoriaAbierta)
        w->ponEn(kIzquierdaResumen, kArribaResumen, false);
}

void frmHistoria::ponEn(int izquierda, int arriba, bool sobreTodas)
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    // Changing the flag hides a shown window; the manager shows it again.
    setWindowFlag(Qt::WindowStaysOnTopHint, sobreTodas);
    // Its design height, as far as the work area has room below the point.
    int alto = m_altoDiseno;
    if (const QWidget *area = GestorVentanas::instancia().area())
        alto = std::min(alto, area->height() - arriba - T(400));
    resize(width(), std::max(alto, T(3000)));
    colocaSobreArea(izquierda, arriba);
    GestorVentanas::instancia().muestra(this);
}

void frmHistoria::alCargar()
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    sesion().HistoriaAbierta = true;
    m_altoDiseno = std::max(sesion().AltoUtil - T(1400), T(3000));
    resize(sesion().AnchoPanel - T(50), m_altoDiseno);

    // Small tabs on an 800-pixel screen, where fourteen must fit.
    QFont fuente = m_sstabHistoria->tabBar()->font();
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    const int anchoPantalla = pantalla ? pantalla->geometry().width() : 1024;
    fuente.setPointSize(anchoPantalla >= 800 && anchoPantalla < 1024 ? 7 : 10);
    m_sstabHistoria->tabBar()->setFont(fuente);
    distribuye();

    if (m_resumen) {
        m_contexto.ayuda = Ayuda::GraficaCualidades;
        m_contexto.apoyo = Apoyo::Resumen;
        m_contexto.barra = ContextoVentana::Barra({true, true, true, false, true, false, false, true});
        m_contexto.titulo = "Quorvane: Muestra gráfica y conceptos";
    } else {
        m_contexto.ayuda = Ayuda::Historia;
        m_contexto.apoyo = sesion().NumApoyo;
        m_contexto.barra = sesion().EstadoBarra;
        m_contexto.titulo = "Quorvane: Resolución de conceptos ";
    }
    setWindowTitle(QString::fromStdString(m_contexto.titulo).trimmed());
    m_contexto.entra();
    LlenaHistoria();
}

void frmHistoria::alActivar()
{
    m_contexto.aplica();
}

void frmHistoria::resizeEvent(QResizeEvent *evento)
{
    VentanaBase::resizeEvent(evento);
    distribuye();
}

bool frmHistoria::eventFilter(QObject *objeto, QEvent *evento)
{
    // A page takes its height from the tab strip when it is first shown,
    // and its result box is written then, at the box's own width.
    if (evento->type() == QEvent::Resize || evento->type() == QEvent::Show)
        for (int k = 0; k < CONCEPTOS_HISTORIA; ++k)
            if (objeto == m_sstabHistoria->widget(k)) {
                if (evento->type() == QEvent::Resize)
                    distribuyePagina(k);
                else
                    llenaCaja(k);
            }
    return VentanaBase::eventFilter(objeto, evento);
}

void frmHistoria::distribuye()
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    const int arriba = m_menu->sizeHint().height();
    m_menu->setGeometry(0, 0, width(), arriba);
    const int ancho = std::max(sesion().AnchoPanel - T(200), T(3000));
    m_sstabHistoria->setGeometry(0, arriba, std::min(ancho, width()), height() - arriba);
    for (int k = 0; k < CONCEPTOS_HISTORIA; ++k)
        distribuyePagina(k);
    m_label3->setGeometry(T(300), T(600), int(0.85 * m_sstabHistoria->width()) - T(600), T(900));
    m_cmdCancelar->move(T(300), T(1700));
}

// The frame of page k within the page, each result box down to the frame's
// foot, so that every row a list shows and its scroll bar are whole.
void frmHistoria::distribuyePagina(int k)
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    QWidget *pagina = m_sstabHistoria->widget(k);
    QFrame *marco = m_fraRaiHis[static_cast<std::size_t>(k)];
    if (!pagina || !marco)
        return;
    const int anchoMarco = int(0.85 * m_sstabHistoria->width());
    const int altoMarco = std::max(pagina->height() - T(240), 1);
    marco->setGeometry((m_sstabHistoria->width() - anchoMarco) / 2, T(120), anchoMarco, altoMarco);
    LblHisto2(k)->setGeometry(0, T(120), anchoMarco, T(300));
    const int anchoTitulo = anchoMarco - 2 * marco->frameWidth() - T(60);
    if (std::exchange(m_anchoTitulo[static_cast<std::size_t>(k)], anchoTitulo) != anchoTitulo)
        TituloEnUnaLinea(*LblHisto2(k), font(), anchoTitulo);
    LblHistoria5(k)->setGeometry(T(60), T(480), anchoMarco - T(120), T(600));
    const int arribaResultado = T(1140);
    const int altoResultado = std::max(altoMarco - arribaResultado - T(120), 1);
    if (EsDerivada(k)) {
        const int i = k == ConceptoHistoria::PrimeraDerivada ? 0 : 1;
        QLabel *rotulo = LblHisto3(i);
        rotulo->setGeometry(T(50), arribaResultado, T(900), T(400));
        RtbHisto(i)->setGeometry(T(50) + rotulo->width(), arribaResultado, anchoMarco - rotulo->width() - T(100),
                                 std::min(T(900), altoResultado));
    } else if (k == ConceptoHistoria::Extension) {
        // Two rows: the limit at minus infinity, then at plus infinity.
        for (int fila = 0; fila < 2; ++fila) {
            QLabel *lim = Imext(fila);
            lim->adjustSize();
            const int y = arribaResultado + fila * T(900);
            lim->move(T(400), y);
            Imext(fila + 2)->setGeometry(T(400) + lim->width() + T(60), y, T(1200), lim->height());
        }
    } else if (RichTextBox *c = RtbHisto1(IndiceLista(k))) {
        c->setGeometry(T(50), arribaResultado, anchoMarco - T(100), altoResultado);
    }
}

RichTextBox *frmHistoria::caja(int concepto) const
{
    switch (concepto) {
    case ConceptoHistoria::Extension:
        return nullptr;
    case ConceptoHistoria::PrimeraDerivada:
        return RtbHisto(0);
    case ConceptoHistoria::SegundaDerivada:
        return RtbHisto(1);
    default:
        return RtbHisto1(IndiceLista(concepto));
    }
}

void frmHistoria::LlenaHistoria()
{
    std::array<bool, CONCEPTOS_HISTORIA> resueltos{};
    for (std::size_t k = 0; k < resueltos.size(); ++k)
        resueltos[k] = m_resumen || sesion().ConceptoResuelto[k];
    // The whole analysis of a long polynomial takes a while: off the
    // window's thread, then shown.
    m_registro = sesion().PoliActual;
    const FuncPolinPtr fp = m_registro;
    m_secciones = CalculaAparte([&] { return SeccionesDeHistoria(*fp, resueltos); });
    for (std::size_t k = 0; k < m_secciones.size(); ++k)
        llenaSeccion(static_cast<int>(k), m_secciones[k]);
    // A page already on screen is not shown again.
    if (m_sstabHistoria->currentWidget() && m_sstabHistoria->currentWidget()->isVisible())
        llenaCaja(m_sstabHistoria->currentIndex());
}

void frmHistoria::llenaSeccion(int concepto, const SeccionHistoria &s)
{
    const bool resuelto = m_resumen || sesion().ConceptoResuelto[static_cast<std::size_t>(concepto)];
    QLabel *etiqueta = LblHistoria5(concepto);
    etiqueta->setText(QString::fromStdString(s.etiqueta));
    etiqueta->setVisible(s.conEtiqueta);

    RichTextBox *c = caja(concepto);
    if (!c) {
        if (resuelto)
            llenaLimites();
        return;
    }
    c->SetText("");
    c->setVisible(s.conResultado);
    m_porEscribir[static_cast<std::size_t>(concepto)] = resuelto;
}

void frmHistoria::llenaCaja(int concepto)
{
    if (concepto < 0 || concepto >= CONCEPTOS_HISTORIA || !std::exchange(m_porEscribir[static_cast<std::size_t>(concepto)], false))
        return;
    const SeccionHistoria &s = m_secciones[static_cast<std::size_t>(concepto)];
    RichTextBox *c = caja(concepto);
    if (EsDerivada(concepto)) {
        // The polynomial the sections were worked on, whatever the session
        // holds by the time the tab shows.
        const PoliPtr derivada =
            concepto == ConceptoHistoria::PrimeraDerivada ? m_registro->Polder1() : m_registro->Polder2();
        if (derivada)
            DespliegaPoliCaja(*derivada, *c);
        return;
    }
    if (concepto == ConceptoHistoria::Raices && !s.lista.empty()) {
        HistoriaCalculos(sesion(), *c);
    } else if (!s.lista.empty()) {
        EscribeExpresionRtf(*c, "", 1);
        EscribeListaRtf(*c, s.lista);
    } else {
        c->SetText(s.texto);
    }
    // The next list in this box starts afresh.
    EscribeExpresionRtf(*c, "", 1);
    if (s.conInfinitos)
        PoneInfinitoRtf(*c);
    // Writing left the caret at the end: the list opens at its first row.
    c->SetSelStart(0);
    c->verticalScrollBar()->setValue(0);
}

void frmHistoria::llenaLimites()
{
    const auto limites = LimitesHistoria(*m_registro);
    for (int i = 0; i < 2; ++i) {
        const LimiteHistoria &l = limites[static_cast<std::size_t>(i)];
        QLabel *valor = Imext(i + 2);
        QPixmap figura;
        if (!l.figura.empty())
            figura.load(QString::fromStdString(RutaPrograma("\\figura\\" + l.figura).string()));
        // A missing picture: its sign as text.
        if (figura.isNull())
            valor->setText(QString::fromStdString(l.texto));
        else
            valor->setPixmap(figura);
    }
}

void frmHistoria::cmdCancelar_Click()
{
    descarga();
}

void frmHistoria::alDescargar()
{
    if (m_resumen) {
        // The summary leaves the hub as it found it, and the graph idle.
        if (HubSesion *hub = HubAbierto())
            hub->PoneEstadoMenus(EstadoHub::Elegido);
        if (VentanaDibujo *grafica = VentanaGraficaActual())
            grafica->RestauraDiseno();
    }
    m_contexto.sale();
    sesion().HistoriaAbierta = false;
}
