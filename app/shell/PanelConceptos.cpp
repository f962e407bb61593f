/*
 * Builds the concept panel: a raised frame, an inner frame, a heading, one radio option per entry
 * of kOpciones, and the Cancelar and Graficar buttons. coloca converts twip measures to pixels and
 * places everything. It shrinks the options' font until the left column fits before the right one.
 * Clicking option k runs eligeConcepto: it unchecks every option through the ListaOpciones, checks
 * k, opens that concept's exercise on the analytic road and remembers k. vuelveDelEjercicio later
 * uses that remembered index to look up the session's ConceptoResuelto.
 */
#include "PanelConceptos.h"

#include "CatalogoEjercicios.h"

#include "Sesion.h"

#include "Twips.h"
#include "Usc.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {
using plataforma::TwipsAPixeles;

// derecha picks the right column; arriba is the option's top edge within the inner frame.
struct OpcionConcepto {
    const char *caption;
    bool derecha;
    int arriba; // twips
};
// The thirteen concepts in the concept order, in two columns.
const OpcionConcepto kOpciones[NumConceptos] = {
    {"Raíces", false, 600},
    {"Signo de la función", false, 1200},
    {"Paridad", false, 1800},
    {"Extensión", false, 2400},
    {"1ª Derivada", false, 3000},
    {"Puntos Críticos", false, 3600},
    {"Monotonía", false, 4200},
    {"Clasificación de Puntos Críticos", true, 600},
    {"2ª Derivada", true, 1300},
    {"Puntos de  Inflexión", true, 1900},
    {"Concavidad", true, 2600},
    {"Rango", true, 4200},
    {"Máximos y Mínimos Absolutos", true, 3400},
};
} // namespace

PanelConceptos::PanelConceptos(QWidget &padre, const QFont &negrita)
{
    UCMarcoMedio = new QFrame(&padre);
    UCMarcoMedio->setObjectName(QStringLiteral("UCMarcoMedio"));
    UCMarcoMedio->setFrameShape(QFrame::Panel);
    UCMarcoMedio->setFrameShadow(QFrame::Raised);
    UCMarcoMedio->setLineWidth(3);
    FraConceptos = new QFrame(UCMarcoMedio);
    FraConceptos->setObjectName(QStringLiteral("FraConceptos"));
    Lblconceptos1 = new QLabel(QStringLiteral("Elige el concepto que deseas resolver:"), FraConceptos);
    Lblconceptos1->setWordWrap(true);
    Lblconceptos1->setFont(negrita);
    for (int k = 0; k < NumConceptos; ++k) {
        auto *o = new QRadioButton(QString::fromUtf8(kOpciones[k].caption), FraConceptos);
        // Names run OptCalcConcepto0 to OptCalcConcepto12.
        o->setObjectName(QStringLiteral("OptCalcConcepto%1").arg(k));
        // Unselecting is the program's doing, so the options are not exclusive by themselves.
        o->setAutoExclusive(false);
        QObject::connect(o, &QRadioButton::clicked, o, [this, k] { eligeConcepto(k); });
        m_lista.agrega(k, o);
    }
    cmdCancelar = new Usc(FraConceptos);
    cmdCancelar->Caption(QStringLiteral("Cancelar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    CmdGraficar = new Usc(FraConceptos);
    CmdGraficar->Caption(QStringLiteral("Graficar"));
    CmdGraficar->setObjectName(QStringLiteral("CmdGraficar"));
}

void PanelConceptos::coloca(int arriba, int anchoVentana)
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    // Height is fixed at 6200 twips. Width follows the window less 100 twips, never under one
    // pixel.
    UCMarcoMedio->setGeometry(0, arriba, std::max(1, anchoVentana - T(100)), T(6200));
    FraConceptos->setGeometry(T(120), T(100), std::max(1, UCMarcoMedio->width() - T(220)),
                              UCMarcoMedio->height() - T(200));
    Lblconceptos1->setGeometry(T(120), T(60), FraConceptos->width() - T(240), T(480));
    // Every caption on one line: the right column moves out on a wide panel
    // and in on a narrow one, and the font shrinks when even that is short.
    const int panel = FraConceptos->width();
    const int izquierda = T(360);
    const int hueco = T(120);
    QFont fuente = FraConceptos->font();
    QRadioButton *muestra = opcion(0);
    // The width of the indicator and its spacing is taken once, from option 0 at its current font,
    // and reused for every font size tried below.
    const int marca = muestra->sizeHint().width() - muestra->fontMetrics().horizontalAdvance(muestra->text()) + 2;
    int derecha = 0;
    int anchoDerecha = 0;
    for (;;) {
        const QFontMetrics medida(fuente);
        int anchoIzquierda = 0;
        anchoDerecha = 0;
        for (int k = 0; k < NumConceptos; ++k) {
            const int ancho = medida.horizontalAdvance(opcion(k)->text()) + marca;
            int &columna = kOpciones[k].derecha ? anchoDerecha : anchoIzquierda;
            columna = std::max(columna, ancho);
        }
        // The right column starts at half the panel (at least 2400 twips) but is pulled left when
        // its widest caption would overrun. In twips, with a 9000-wide panel and a 3500-wide right
        // caption: min(max(2400, 4440), 5440) = 4440.
        derecha = std::min(std::max(T(2400), panel / 2 - T(60)), panel - anchoDerecha - T(60));
        // With the numbers above, the left column fits while 360 + its width + 120 ≤ 4440, so up
        // to 3960 twips wide. Otherwise the font drops by half a point per pass, stopping at 7
        // points even if it still does not fit.
        if (izquierda + anchoIzquierda + hueco <= derecha || fuente.pointSizeF() <= 7)
            break;
        fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
    }
    for (int k = 0; k < NumConceptos; ++k) {
        QRadioButton *o = opcion(k);
        o->setFont(fuente);
        const int x = kOpciones[k].derecha ? derecha : izquierda;
        // Right options reach 60 twips short of the panel's edge; left options end one gap before
        // the right column.
        const int ancho = kOpciones[k].derecha ? panel - derecha - T(60) : derecha - hueco - izquierda;
        o->setGeometry(x, T(kOpciones[k].arriba), std::max(1, ancho), T(400));
    }
    cmdCancelar->setGeometry(T(600), T(5000), T(1300), T(450));
    CmdGraficar->setGeometry(T(2600), T(5000), T(1300), T(450));
}

void PanelConceptos::eligeConcepto(int k)
{
    // The options are not auto-exclusive, so the others are cleared here.
    m_lista.DesmarcaOpciones();
    if (QRadioButton *o = opcion(k))
        o->setChecked(true);
    AbreEjercicio(k, Camino::Analitico, m_lista);
    // Remembered for vuelveDelEjercicio.
    m_ultimaOpcion = k;
}

void PanelConceptos::vuelveDelEjercicio(const Sesion &sesion)
{
    // A null option means nothing is changed.
    QRadioButton *o = opcion(m_ultimaOpcion);
    if (!o)
        return;
    // Only a solved concept greys its option and enables Graficar; an unsolved one stays open to
    // try again.
    if (sesion.ConceptoResuelto[static_cast<std::size_t>(m_ultimaOpcion)]) {
        o->setEnabled(false);
        CmdGraficar->Enabled(true);
    }
    o->setChecked(false);
}
