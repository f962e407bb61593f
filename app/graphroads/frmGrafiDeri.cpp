/*
 * Shows only the graph of a derivative P', then has the student work five concepts of P from it.
 * P' comes either from a random P drawn by sorteaProblema or from a derivative the student types,
 * which the entry window first passes through rebasaLaCota and recibePolinomio. The typed
 * derivative is then integrated, on the next activation, by MuestraGraficaDerivada.
 * m_graficaPendiente makes that drawing happen once per new derivative. Hasgrafica reveals P and
 * P' when the concepts in kConceptosCamino are solved, and alDejarCamino clears the road's session
 * state.
 */
#include "frmGrafiDeri.h"

#include "ControlesProblema.h"
#include "NumerosPantalla.h"

#include "CalculoAparte.h"
#include "CreaFuncPolin.h"
#include "Sesion.h"
#include "SesionPolinomio.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"
#include "modTexto.h"

#include "PictureEjes.h"
#include "QBColor.h"
#include "RichTextBox.h"
#include "Usc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const std::string kTitulo =
    "Quorvane: A partir de la gráfica de la derivada de un polinomio, identifica conceptos del polinomio";

// The closing text of the reveal, placed above the two expression boxes shown by Hasgrafica.
const char *const kCierre = "Bravo, ha concluido con éxito esta parte. Como se ve conocer la gráfica de la derivada "
                            "aporta información relevante para la función original.\n"
                            "  La función y su derivada son:";

// The concepts this road's options lead to: the reveal waits for them.
constexpr int kConceptosCamino[] = {3, 5, 6, 7, 12};

// A locked box that displays a polynomial, hidden until the reveal shows it.
RichTextBox *CajaExpresion(QWidget *padre, const QString &nombre)
{
    auto *c = new RichTextBox(padre);
    c->setObjectName(nombre);
    c->SetLocked(true);
    c->SetMuestraPolinomio(true);
    c->hide();
    return c;
}

} // namespace

frmGrafiDeri::frmGrafiDeri(Sesion &sesion)
    : VentanaCamino(sesion, QStringLiteral("De la gráfica de derivada a concepto de polinomio"), Camino::GraficaDeri)
{
    // The new menu is inserted before the return menu, so the choice comes first in the bar.
    auto *barra = qobject_cast<QMenuBar *>(columna()->menuBar());
    m_mnuElige = new QMenu(QStringLiteral("&Elegir una opción"), barra);
    m_mnuElige->menuAction()->setObjectName(QStringLiteral("mnuElige"));
    barra->insertMenu(mnuRegreso()->menuAction(), m_mnuElige);
    m_mnuTuPropones = m_mnuElige->addAction(QStringLiteral("El &usuario propone la derivada del polinomio"));
    m_mnuMaquinaPropone = m_mnuElige->addAction(QStringLiteral("&Quorvane propone la derivada de un polinomio"));
    connect(m_mnuTuPropones, &QAction::triggered, this, [this] { mnuTuPropones_Click(); });
    connect(m_mnuMaquinaPropone, &QAction::triggered, this, [this] { mnuMaquinaPropone_Click(); });

    QVBoxLayout *v = columna();

    // The work panel (options), hidden until a derivative is chosen.
    m_ucMarcoMedio = Marco(this, QStringLiteral("UCMarcoMedio"));
    auto *trabajo = new QVBoxLayout(m_ucMarcoMedio);
    m_fraGrafiCon = new QGroupBox(m_ucMarcoMedio);
    m_fraGrafiCon->setObjectName(QStringLiteral("FraGrafiCon"));
    auto *rejilla = new QGridLayout(m_fraGrafiCon);
    m_lblGrafiDeri = new QLabel(m_fraGrafiCon);
    m_lblGrafiDeri->setObjectName(QStringLiteral("lblGrafiDeri"));
    rejilla->addWidget(m_lblGrafiDeri, 0, 0, 1, 2);
    // Option indices 1 to 5 lead to concepts 3, 5, 6, 7 and 12, the same set kConceptosCamino
    // waits on: three in the left column, two in the right.
    agregaOpcion(*rejilla, 1, 3, QStringLiteral("Extensión"), 1, 0);
    agregaOpcion(*rejilla, 2, 5, QStringLiteral("Puntos críticos"), 2, 0);
    agregaOpcion(*rejilla, 3, 6, QStringLiteral("Monotonía"), 3, 0);
    agregaOpcion(*rejilla, 4, 7, QStringLiteral("Clasificación de Puntos Críticos"), 1, 1);
    agregaOpcion(*rejilla, 5, 12, QStringLiteral("Máximos y Mínimos Absolutos"), 2, 1);
    trabajo->addWidget(m_fraGrafiCon);

    // The explanation panel, which later carries the work text and the reveal.
    m_ucMarcoDeri = Marco(this, QStringLiteral("UCMarcoDeri"));
    auto *explica = new QVBoxLayout(m_ucMarcoDeri);
    m_lblDeri = Rotulo(QStringLiteral("AVISO"), m_ucMarcoDeri, 12, true);
    m_lblDeri->setObjectName(QStringLiteral("LblDeri"));
    m_lblDeri->setAlignment(Qt::AlignCenter);
    m_lblGrafiCon = Rotulo(QString(), m_ucMarcoDeri, 12, true);
    m_lblGrafiCon->setObjectName(QStringLiteral("LblGrafiCon"));
    m_rtfPolin = CajaExpresion(m_ucMarcoDeri, QStringLiteral("rtfPolin"));
    m_rtfPolder = CajaExpresion(m_ucMarcoDeri, QStringLiteral("rtfPolder"));
    explica->addWidget(m_lblDeri);
    explica->addWidget(m_lblGrafiCon);
    explica->addWidget(m_rtfPolin);
    explica->addWidget(m_rtfPolder);

    // The explanation panel sits above the work panel; muestraTrabajo hides its notice and shows
    // the work panel once a derivative is chosen.
    v->addWidget(m_ucMarcoDeri);
    v->addWidget(m_ucMarcoMedio);
    auto *fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(creaCancelar(this));
    fila->addStretch(1);
    v->addLayout(fila);
    v->addStretch(1);
}

void frmGrafiDeri::alCargar()
{
    // The options start disabled, and only LimpiaOpciones enables them again, after a derivative
    // is drawn.
    ocupaPanel();
    m_lblGrafiDeri->setText(QString());
    m_lblGrafiCon->setText(QString::fromStdString(TextoInstrucciones(Instruccion::CaminoDerivada, "")));
    m_ucMarcoMedio->hide();
    lista().DesmarcaOpciones();
    for (int k = 1; k <= 5; ++k)
        OptGraCon(k)->setEnabled(false);
    // Zoom would show the hidden polynomial.
    entraPantalla(Ayuda::CaminoDerivada, Apoyo::CaminoDerivada, kTitulo, false);
}

// Each activation re-reads the work text and calls Hasgrafica last, which also clears the PoliDado
// flag set by recibePolinomio.
void frmGrafiDeri::alActivar()
{
    VentanaCamino::alActivar();
    m_textoTrabajo = QString::fromStdString(TextoInstrucciones(Instruccion::EjercicioDesdeDerivada, ""));
    // A derivative the student typed: the main window's menus stay off, as
    // for every polynomial a student gives, until the road is left.
    if (sesion().PoliDado) {
        muestraTrabajo();
        // MuestraGraficaDerivada returns at once unless this flag is set, so it is raised just
        // before the call.
        m_graficaPendiente = true;
        LimpiaOpciones();
        MuestraGraficaDerivada();
    }
    ponAyuda(Ayuda::CaminoDerivada, Apoyo::CaminoDerivada);
    Hasgrafica();
}

void frmGrafiDeri::muestraTrabajo()
{
    m_ucMarcoMedio->show();
    QFont f = m_lblGrafiCon->font();
    f.setPointSize(10);
    f.setBold(false);
    m_lblGrafiCon->setFont(f);
    m_lblGrafiCon->setText(m_textoTrabajo);
    m_lblDeri->hide();
    m_mnuElige->setEnabled(false);
}

// The problem is drawn first, because the derivative's record is built from sesion().PoliActual's
// Polder1. That record must exist before MuestraGraficaDerivada can draw.
void frmGrafiDeri::mnuMaquinaPropone_Click()
{
    if (m_textoTrabajo.isEmpty())
        m_textoTrabajo = QString::fromStdString(TextoInstrucciones(Instruccion::EjercicioDesdeDerivada, ""));
    muestraTrabajo();
    sorteaProblema();
    m_funcDerivada = CreaFuncPolin(sesion().PoliActual->Polder1());
    m_graficaPendiente = true;
    MuestraGraficaDerivada();
    LimpiaOpciones();
    centraEnCancelar();
}

// The main window's menus are turned off here and come back in sinPolinomio or alDejarCamino. The
// entry window opens only if an opener is set.
void frmGrafiDeri::mnuTuPropones_Click()
{
    sesion().ModoAlgebra = false;
    m_usuarioPropone = true;
    HabilitaMenusPrincipal(false);
    if (AbrePidePoli())
        AbrePidePoli()(*this);
}

// The analysis runs through CalculaAparte. The derivative pointer is kept only when it is
// accepted, so MuestraGraficaDerivada can reuse the two records only if this same pointer is later
// received. A true result refuses the derivative.
bool frmGrafiDeri::rebasaLaCota(Sesion &, const PoliPtr &derivada)
{
    m_analisis = CalculaAparte([&] { return AnalizaDerivadaTecleada(derivada); });
    m_derivadaAnalizada = m_analisis.rechazado ? nullptr : derivada;
    return m_analisis.rechazado;
}

// The derivative is only stored here; raising PoliDado makes the next alActivar draw it.
void frmGrafiDeri::recibePolinomio(const PoliPtr &p)
{
    m_derivada = p;
    sesion().PoliDado = true;
}

// Clears everything a pending typed derivative had left, so a later drawing does not take an old
// analysis.
void frmGrafiDeri::sinPolinomio()
{
    m_usuarioPropone = false;
    m_analisis = {};
    m_derivadaAnalizada.reset();
    HabilitaMenusPrincipal(true);
}

// Draws only after a new derivative is chosen. A typed derivative first becomes P and its own
// record, and then P' is drawn in a window fitted to it.
void frmGrafiDeri::MuestraGraficaDerivada()
{
    if (!m_graficaPendiente)
        return;
    if (m_usuarioPropone && m_derivada) {
        // The typed polynomial is the derivative: P is its antiderivative,
        // both made within the bound when the derivative was accepted.
        if (m_derivada == m_derivadaAnalizada) {
            TomaRegistroActual(sesion(), std::move(m_analisis.registroPrimitiva));
            m_funcDerivada = std::move(m_analisis.registroDerivada);
        } else {
            TomaPoliActual(sesion(), IntegraPolinomio(*m_derivada));
            m_funcDerivada = RegistroAparte(sesion(), m_derivada);
        }
        // The one-time data is dropped, so a later activation cannot integrate the same derivative
        // again.
        m_analisis = {};
        m_derivada.reset();
        m_derivadaAnalizada.reset();
        m_usuarioPropone = false;
    }
    m_lblGrafiCon->setText(m_textoTrabajo);
    if (VentanaDibujo *g = VentanaGraficaActual(); g && m_funcDerivada) {
        g->MuestraGrafica();
        g->picejGraf().Limpia();
        // The window is fitted to P', not to P.
        MuestraEscalaEjes(*m_funcDerivada);
        DibujaLeyendaCurvas();
        GraficaPolinomio(*m_funcDerivada->Polin(), g->picejGraf(), rt::QBColor(3), 13);
    }
    // Cleared even when no graph window is open, so this derivative is not drawn on a later
    // activation.
    m_graficaPendiente = false;
}

PoliPtr frmGrafiDeri::IntegraPolinomio(const Collpolinomio &p)
{
    return PrimitivaSinConstante(p);
}

void frmGrafiDeri::LimpiaOpciones()
{
    // Unmarks all options and enables the five of this road, in the state a fresh derivative
    // needs.
    lista().DesmarcaOpciones();
    for (int k = 1; k <= 5; ++k)
        OptGraCon(k)->setEnabled(true);
    m_lblGrafiDeri->setText(QStringLiteral("Elige el concepto que desees: "));
}

// resuelto needs a held P, a drawn derivative and each of concepts 3, 5, 6, 7 and 12. If concept
// 12 is still open, nothing is revealed and only PoliDado is reset.
void frmGrafiDeri::Hasgrafica()
{
    bool resuelto = sesion().PoliActual && m_funcDerivada;
    for (int c : kConceptosCamino)
        resuelto = resuelto && sesion().ConceptoResuelto[static_cast<std::size_t>(c)];
    if (resuelto) {
        if (VentanaDibujo *g = VentanaGraficaActual()) {
            g->PicejeGraf3().Limpia();
            // Refitted to P, which now shows with its derivative. The tracks
            // under it were written at the derivative's scale: they go, and
            // the key comes back at the new one.
            MuestraEscalaEjes(*sesion().PoliActual);
            g->Picejegraf2().Limpia();
            DibujaLeyendaCurvas();
            // P and P' are drawn in two colours (QBColor 4 and 6), distinct from colour 3 used for
            // the derivative alone.
            GraficaPolinomio(*sesion().PoliActual->Polin(), g->picejGraf(), rt::QBColor(4), 13);
            GraficaPolinomio(*sesion().PoliActual->Polder1(), g->picejGraf(), rt::QBColor(6), 13);
        }
        m_lblGrafiCon->setText(QString::fromUtf8(kCierre));
        m_rtfPolin->show();
        m_rtfPolder->show();
        sesion().PoliActual->Polin()->Despliega(*m_rtfPolin, "");
        sesion().PoliActual->Polder1()->Despliega(*m_rtfPolder, "");
        cmdCancelar()->Caption(QStringLiteral("Hasta luego"));
    }
    // Reset on every call, revealed or not, so the typed derivative is drawn only once.
    sesion().PoliDado = false;
}

// Leaving the road closes the entry window, if one is open, and clears concepts from index 1 up.
// It also drops the held polynomial and turns the main menus back on.
void frmGrafiDeri::alDejarCamino()
{
    // The derivative still being typed goes with the road.
    if (CierraPidePoliDe())
        CierraPidePoliDe()(*this);
    // This road's work is forgotten with it; the real roots stay.
    for (std::size_t c = 1; c < sesion().ConceptoResuelto.size(); ++c)
        sesion().ConceptoResuelto[c] = false;
    sesion().PoliActual.reset();
    HabilitaMenusPrincipal(true);
}
