/*
 * An exercise in telling a polynomial P, its first derivative P' and its second derivative P''
 * apart from their three curves on one graph. A menu choice takes P either from
 * DamePolinomioProblema with random degree and parameters, or from the polynomial the student
 * gives. PreparaCurvas builds the three records and one window that holds them all. DibujaCurvas
 * draws each curve in a colour and puts its number box, colour sample and mark on a row, with the
 * row order shuffled. cmdListo_Click checks that the three boxes hold distinct digits 0 to 2, then
 * judges them: box i must hold i, and each other answer has its own marks and message in kFallos.
 */
#include "frmIdentifica.h"

#include "ControlesProblema.h"
#include "MarcaAcierto.h"
#include "NumerosPantalla.h"

#include "CreaFuncPolin.h"
#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"
#include "generapoli.h"
#include "modTexto.h"

#include "Azar.h"
#include "ColorOle.h"
#include "Entero16.h"
#include "PictureEjes.h"
#include "QBColor.h"
#include "RichTextBox.h"
#include "TextoNumero.h"
#include "Twips.h"
#include "UCDextavo.h"
#include "Usc.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
using plataforma::TwipsAPixeles;

// Positions below are written in twips and converted to pixels by this helper.
int T(int twips)
{
    return TwipsAPixeles(twips);
}

// The colours of the curves: three neighbours of this list, read cyclically.
constexpr std::array<int, 7> kPaleta = {1, 2, 3, 4, 9, 12, 13};
// Tops of the rows (P, P', P'') for each of the six orders.
constexpr std::array<std::array<int, 3>, 6> kOrdenes = {{
    {240, 1920, 1080},
    {240, 1080, 1920},
    {1920, 1080, 240},
    {1920, 240, 1080},
    {1080, 240, 1920},
    {1080, 1920, 240},
}};
// The marks (P, P', P'') and the message for each wrong answer; the
// answer (P box, P' box, P'' box) is the key.
struct Fallo {
    // The digits typed in the boxes beside P, P' and P'', in that order.
    std::array<int, 3> respuesta;
    // Which boxes get a right mark: the entries where the digit equals the box index.
    std::array<bool, 3> marcas;
    std::int16_t error;
};
// The five permutations of 0, 1 and 2 other than the right one. For example, {0,2,1} has P right
// and the derivatives swapped, so only P is marked. The two 3-cycles mark no box but bring
// different messages.
constexpr std::array<Fallo, 5> kFallos = {{
    {{0, 2, 1}, {true, false, false}, FilaError::DerivadasIntercambiadas},
    {{1, 0, 2}, {false, false, true}, FilaError::DosCurvasIntercambiadas},
    {{2, 1, 0}, {false, true, false}, FilaError::DosCurvasIntercambiadas},
    {{1, 2, 0}, {false, false, false}, FilaError::NingunaCurvaIdentificada},
    {{2, 0, 1}, {false, false, false}, FilaError::NingunaDeLasTresCurvas},
}};

} // namespace

// Builds its own menu bar in the layout and three rows of number box, colour sample and mark, with
// the samples named LblIdentifica2..4 and the marks LblIdentifica5..7. It also builds a grey frame
// whose three locked boxes write out P, P' and P'' after a right answer.
frmIdentifica::frmIdentifica(Sesion &sesion)
    : VentanaProblema(sesion)
{
    setWindowTitle(QStringLiteral("Quorvane: Identifica Curvas"));
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QMenuBar(this);
    barra->setNativeMenuBar(false);
    capa->setMenuBar(barra);
    m_mnuElige = barra->addMenu(QStringLiteral("Elige una opción"));
    m_mnuElige->menuAction()->setObjectName(QStringLiteral("mnuElige"));
    m_mnuProponePoli = m_mnuElige->addAction(QStringLiteral("El usuario propone un polinomio"));
    m_mnuQuorvaPropone = m_mnuElige->addAction(QStringLiteral("Quorvane propone el problema"));
    QMenu *regreso = barra->addMenu(QStringLiteral("&Regresar"));
    regreso->menuAction()->setObjectName(QStringLiteral("mnuRegreso"));
    m_mnuInicio = regreso->addAction(QStringLiteral("al &inicio"));
    m_mnuAnterior = regreso->addAction(QStringLiteral("al menú &anterior"));
    auto *cuerpo = new QWidget(this);
    capa->addWidget(cuerpo, 1);

    m_marcoDeri = Marco(cuerpo, QStringLiteral("UCMarcoDeri"));
    m_lblGrafiCon = Rotulo(QString(), m_marcoDeri, 12, true);
    m_lblDeri = Rotulo(QStringLiteral("AVISO"), cuerpo, 14, true);

    m_marcoMedio = Marco(cuerpo, QStringLiteral("UCMarcoMedio"));
    m_lblInstruccion = Rotulo(QString(), m_marcoMedio, 10, false);
    m_fraIdentifica = new QFrame(m_marcoMedio);
    m_fraIdentifica->setObjectName(QStringLiteral("FraIdentifica"));
    m_fraIdentifica->setFrameShape(QFrame::StyledPanel);
    for (std::size_t i = 0; i < 3; ++i) {
        m_caja[i] = new UCDextavo(m_fraIdentifica);
        m_caja[i]->setObjectName(QStringLiteral("UCCajaIdentifica%1").arg(i + 1));
        // One character per box: a single digit from 0 to 2 is the whole answer for a curve.
        m_caja[i]->MaxLength(1);
        m_caja[i]->HayInfinito(false);
        m_caja[i]->resize(T(735), T(495));
        m_muestra[i] = new QLabel(m_fraIdentifica);
        m_muestra[i]->setObjectName(QStringLiteral("LblIdentifica%1").arg(i + 2));
        m_muestra[i]->setAutoFillBackground(true);
        m_muestra[i]->resize(T(1215), T(495));
        m_marca[i] = new MarcaAcierto(m_fraIdentifica);
        m_marca[i]->setObjectName(QStringLiteral("LblIdentifica%1").arg(i + 5));
        m_marca[i]->resize(T(495), T(495));
    }
    m_caja[0]->SoloEntero(true);

    m_frame1 = new QFrame(m_fraIdentifica);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setAutoFillBackground(true);
    QPalette gris = m_frame1->palette();
    gris.setColor(QPalette::Window, QColor(224, 224, 224));
    m_frame1->setPalette(gris);
    const std::array<QString, 3> nombres = {QStringLiteral(" P(x) ="), QStringLiteral(" P'(x) ="),
                                            QStringLiteral("P''(x) =")};
    for (std::size_t i = 0; i < 3; ++i) {
        m_lblExpresion[i] = Rotulo(nombres[i], m_frame1, 10, true);
        m_rtbExpresion[i] = new RichTextBox(m_frame1);
        m_rtbExpresion[i]->setObjectName(QStringLiteral("RtbIdentifica1_%1").arg(i));
        m_rtbExpresion[i]->SetLocked(true);
        m_rtbExpresion[i]->SetMuestraPolinomio(true);
    }

    m_cmdListo = Boton(QStringLiteral("Listo"), QStringLiteral("cmdListo"), cuerpo);
    m_cmdOtro = Boton(QStringLiteral("Otro"), QStringLiteral("CmdOtroI"), cuerpo);
    m_cmdCerrar = Boton(QStringLiteral("Cancelar"), QStringLiteral("CmdCerrar"), cuerpo);
    for (Usc *b : {m_cmdListo, m_cmdOtro, m_cmdCerrar})
        b->resize(T(1300), T(450));

    connect(m_mnuQuorvaPropone, &QAction::triggered, this, &frmIdentifica::mnuQuorvaPropone_Click);
    connect(m_mnuProponePoli, &QAction::triggered, this, &frmIdentifica::mnuProponePoli_Click);
    // "al inicio" restarts, while "al menú anterior" leaves exactly like Cancelar.
    connect(m_mnuInicio, &QAction::triggered, this, &frmIdentifica::reinicia);
    connect(m_mnuAnterior, &QAction::triggered, this, &frmIdentifica::CmdCerrar_Click);
    connect(m_cmdListo, &Usc::Click, this, [this](int) { cmdListo_Click(); });
    connect(m_cmdOtro, &Usc::Click, this, [this](int) { CmdOtroI_Click(); });
    connect(m_cmdCerrar, &Usc::Click, this, [this](int) { CmdCerrar_Click(); });
    // Enter in a box checks the answer.
    for (UCDextavo *caja : m_caja)
        connect(caja, &UCDextavo::TeclaEnter, this, &frmIdentifica::cmdListo_Click);
}

// The layout is at least 4800 twips wide, or the panel width if that is larger. The window opens
// on the explanation, with the work area hidden and all three buttons disabled until a menu
// choice.
void frmIdentifica::alCargar()
{
    sesion().PidePoliDesdeEjercicio = true;
    colocaEnPanel();
    const int ancho = std::max(T(4800), sesion().AnchoPanel);

    m_marcoDeri->setGeometry(T(30), T(2000), ancho - T(90), T(2500));
    m_lblGrafiCon->setGeometry(T(120), T(100), m_marcoDeri->width() - T(240), T(2300));
    m_lblGrafiCon->setText(QString::fromStdString(TextoInstrucciones(Instruccion::CurvasInicio, "")));
    m_lblDeri->setGeometry(T(1700), T(1500), T(2000), T(400));

    m_marcoMedio->setGeometry(0, 0, ancho - T(30), T(7270));
    m_lblInstruccion->setGeometry(T(120), T(130), m_marcoMedio->width() - T(240), T(1455));
    m_fraIdentifica->setGeometry(T(100), T(1560), ancho - T(200) - T(100), T(5500));
    m_frame1->setGeometry(T(120), T(2640), m_fraIdentifica->width() - T(240), T(2300));
    for (std::size_t i = 0; i < 3; ++i) {
        // The expression rows sit 720 twips apart, at tops of 120, 840 and 1560 twips.
        const int arriba = T(120 + 720 * static_cast<int>(i));
        m_lblExpresion[i]->setGeometry(T(60), arriba + T(60), T(1000), T(400));
        m_rtbExpresion[i]->setGeometry(T(1080), arriba, m_frame1->width() - T(1200), T(560));
    }
    // The buttons sit 120 twips below the middle frame, 1500 twips apart.
    const int arribaBotones = m_marcoMedio->y() + m_marcoMedio->height() + T(120);
    m_cmdListo->move(T(240), arribaBotones);
    m_cmdOtro->move(T(1740), arribaBotones);
    m_cmdCerrar->move(T(3240), arribaBotones);

    if (VentanaDibujo *g = VentanaGraficaActual())
        g->PoneRecorreGraf(false);
    m_marcoMedio->hide();
    m_marcoDeri->show();
    m_lblDeri->show();
    m_frame1->hide();
    m_fraIdentifica->hide();
    for (MarcaAcierto *m : m_marca)
        m->hide();
    m_cmdCerrar->Caption(QStringLiteral("Cancelar"));
    m_cmdCerrar->Enabled(false);
    m_cmdOtro->Enabled(false);
    m_cmdListo->Enabled(false);

    entraPantalla(Ayuda::CurvasInicio, Apoyo::TresCurvas,
                  "Quorvane: Identificar función y su primera y segunda derivada.");
}

void frmIdentifica::muestraTrabajo()
{
    m_marcoDeri->hide();
    m_lblDeri->hide();
    m_marcoMedio->show();
    m_lblInstruccion->setText(QString::fromStdString(TextoInstrucciones(Instruccion::ReconoceCurvas, "")));
    m_lblInstruccion->show();
    m_fraIdentifica->show();
}

// Only this path enables "Otro"; CmdOtroI_Click also returns when m_maquinaPropone is false.
void frmIdentifica::mnuQuorvaPropone_Click()
{
    muestraTrabajo();
    m_maquinaPropone = true;
    PreparaCurvas();
    DibujaCurvas();
    m_cmdCerrar->Enabled(true);
    m_cmdOtro->Enabled(true);
    m_cmdListo->Enabled(true);
    m_mnuElige->setEnabled(false);
    ponAyuda(Ayuda::ReconoceCurvas, Apoyo::TresCurvas);
}

void frmIdentifica::mnuProponePoli_Click()
{
    pidePoliAlumno();
}

// A missing polynomial, or one of degree below 1, is refused with a message, and the window leaves
// at once.
void frmIdentifica::alRecibirPolinomio()
{
    if (!sesion().PoliActual || !sesion().PoliActual->Polin() || sesion().PoliActual->Polin()->Grado() < 1) {
        MuestraError(sesion(), "", FilaError::IdentificaSinGrado);
        CmdCerrar_Click();
        return;
    }
    muestraTrabajo();
    m_maquinaPropone = false;
    m_cmdCerrar->Enabled(true);
    m_cmdListo->Enabled(true);
    m_cmdOtro->Enabled(false);
    m_mnuElige->setEnabled(false);
    PreparaCurvas();
    DibujaCurvas();
    ponAyuda(Ayuda::ReconoceCurvas, Apoyo::TresCurvas);
}

// With Rnd below 1, grado runs from 1 to 8, a from 0 to 1 and b from 0 to 2. A student's
// polynomial is used as given, and its two derivatives get records of their own.
void frmIdentifica::PreparaCurvas()
{
    PoliPtr segunda;
    if (m_maquinaPropone) {
        const auto grado = static_cast<std::int16_t>(rt::Int(rt::Rnd() * 8 + 1));
        const auto a = static_cast<std::int16_t>(rt::Int(2 * rt::Rnd()));
        const auto b = static_cast<std::int16_t>(rt::Int(3 * rt::Rnd()));
        m_funcP = CreaFuncPolin(DamePolinomioProblema(grado, a, b));
    } else {
        m_funcP = sesion().PoliActual;
    }
    m_funcP1 = CreaFuncPolin(m_funcP->Polder1());
    m_funcP2 = CreaFuncPolin(m_funcP->Polder2());

    // One window that holds the three curves.
    const std::array<const CollFuncPolin *, 3> f = {m_funcP.get(), m_funcP1.get(), m_funcP2.get()};
    // Each bound is compared with both ends of every range, so a range given in either order still
    // fits. For example, P over x in [-2,3] and P' over [-1,4] give the window [-2,4].
    double xmin = f[0]->Xmin(), xmax = f[0]->Xmax(), ymin = f[0]->Ymin(), ymax = f[0]->Ymax();
    for (const CollFuncPolin *r : f) {
        xmin = std::min({xmin, r->Xmin(), r->Xmax()});
        xmax = std::max({xmax, r->Xmin(), r->Xmax()});
        ymin = std::min({ymin, r->Ymin(), r->Ymax()});
        ymax = std::max({ymax, r->Ymin(), r->Ymax()});
    }
    // With no graph surface, the window is not fitted; the curves still get their records.
    if (PictureEjes *graf = muestraGrafica())
        MuestraEscalaRecuadro(*graf, xmin, xmax, ymin, ymax);
}

void frmIdentifica::DibujaCurvas()
{
    // k chooses three consecutive palette colours, wrapping around, and r chooses one of six row
    // orders. With k=5 the colours are 12, 13 and 1; with r=2, P goes to 1920, P' to 1080 and P''
    // to the top row at 240.
    const int k = static_cast<int>(rt::Int(rt::Rnd() * 7));
    const int r = static_cast<int>(rt::Int(rt::Rnd() * 6));
    const std::array<PoliPtr, 3> curvas = {m_funcP->Polin(), m_funcP->Polder1(), m_funcP->Polder2()};
    PictureEjes *graf = superficie();
    // Starts above any real row top, so the minimum below finds the top row, and its box takes the
    // focus.
    int arriba = T(99999);
    for (std::size_t i = 0; i < 3; ++i) {
        const int color = kPaleta[(std::size_t(k) + i) % kPaleta.size()];
        const int y = T(kOrdenes[std::size_t(r)][i]);
        m_caja[i]->move(T(240), y);
        m_muestra[i]->move(T(1200), y);
        m_marca[i]->move(T(2400), y);
        m_marca[i]->raise();
        QPalette p = m_muestra[i]->palette();
        p.setColor(QPalette::Window, QColor::fromRgb(PixelDeOle(rt::QBColor(color))));
        m_muestra[i]->setPalette(p);
        m_muestra[i]->setProperty("qbcolor", color);
        if (graf)
            GraficaPolinomio(*curvas[i], *graf, rt::QBColor(color), 13);
        arriba = std::min(arriba, y);
    }
    // The focus on the top row, where the eye starts.
    for (UCDextavo *caja : m_caja)
        if (caja->y() == arriba)
            caja->Caja()->setFocus();
}

void frmIdentifica::vaciaCajas()
{
    for (UCDextavo *caja : m_caja)
        caja->Text(QString());
}

// After a format error the boxes are emptied and the focus goes to the second box, whatever row it
// is on.
void frmIdentifica::AvisoIdentifica(std::int16_t n)
{
    MuestraError(sesion(), "", n);
    vaciaCajas();
    m_caja[1]->Caja()->setFocus();
}

void frmIdentifica::cmdListo_Click()
{
    // Enter still reaches this method while Listo is disabled or before any curves exist, so both
    // cases are ignored.
    if (!m_cmdListo->Enabled() || !m_funcP)
        return;
    std::array<int, 3> v{};
    // Every box is checked for emptiness before any is parsed, so an empty box always gives the
    // "no number" message.
    for (std::size_t i = 0; i < 3; ++i)
        if (m_caja[i]->Text().isEmpty()) {
            AvisoIdentifica(FilaError::CurvaSinNumero);
            return;
        }
    for (std::size_t i = 0; i < 3; ++i) {
        // The text is read as a number. Anything outside 0 to 2, such as 3, is refused before
        // duplicates are checked.
        v[i] = rt::CInt(rt::Val(m_caja[i]->Text().toStdString()));
        if (v[i] < 0 || v[i] > 2) {
            AvisoIdentifica(FilaError::CurvaFueraDeRango);
            return;
        }
    }
    // Only permutations of 0, 1 and 2 pass this check, which is what the table lookup below relies
    // on.
    if (v[0] == v[1] || v[0] == v[2] || v[1] == v[2]) {
        AvisoIdentifica(FilaError::CurvaRepetida);
        return;
    }

    // Right only when each box holds its own curve's order: 0 beside P, 1 beside P' and 2 beside
    // P''.
    const bool acierto = v == std::array<int, 3>{0, 1, 2};
    if (acierto) {
        for (MarcaAcierto *m : m_marca)
            m->pon(true);
        const std::array<PoliPtr, 3> curvas = {m_funcP->Polin(), m_funcP->Polder1(), m_funcP->Polder2()};
        m_frame1->show();
        for (std::size_t i = 0; i < 3; ++i)
            curvas[i]->Despliega(*m_rtbExpresion[i], "");
    }
    for (MarcaAcierto *m : m_marca)
        m->show();
    if (acierto) {
        MuestraExito(sesion(), FilaExito::IdentificoCurvas);
        m_cmdListo->Enabled(false);
        m_cmdCerrar->Caption(QStringLiteral("Continuar"));
    } else {
        // Every other answer of three different values is in the table.
        const auto fallo = std::find_if(kFallos.begin(), kFallos.end(), [&](const Fallo &f) { return f.respuesta == v; });
        for (std::size_t i = 0; i < 3; ++i)
            m_marca[i]->pon(fallo->marcas[i]);
        MuestraError(sesion(), "", fallo->error);
    }
    // In both cases the boxes are emptied and the marks hidden before returning; on a right
    // answer, Listo stays disabled and the expressions stay shown.
    vaciaCajas();
    for (MarcaAcierto *m : m_marca)
        m->hide();
    if (!acierto)
        m_caja[1]->Caja()->setFocus();
}

// Only for a polynomial the program proposed: the expressions and marks are hidden, and a new P is
// prepared and drawn.
void frmIdentifica::CmdOtroI_Click()
{
    if (!m_maquinaPropone)
        return;
    m_frame1->hide();
    for (MarcaAcierto *m : m_marca)
        m->hide();
    vaciaCajas();
    PreparaCurvas();
    DibujaCurvas();
    m_cmdListo->Enabled(true);
    m_cmdCerrar->Caption(QStringLiteral("Cancelar"));
}

void frmIdentifica::CmdCerrar_Click()
{
    sale();
}
