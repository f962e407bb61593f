// The classification of the critical points, worked as a student: before
// the critical points are found, without critical points, a horizontal
// inflection, the monotonicity list, and the graph roads.
#include "EntornoEjercicios.h"
#include "Sesion.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"
#include "frmClaPtoCri.h"

#include "modTexto.h"

#include "Regional.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

// Each slot gets a fresh environment from init, so the default polynomial is x^3 - 3x. Its P' =
// 3x^2 - 3 has the critical points -1 and 1, and concept 7 is their classification.
class tst_ClaPtoCri : public QObject {
    Q_OBJECT

private:
    // Reset in cleanup, so one slot's windows, messages and session never reach the next slot.
    std::unique_ptr<EntornoEjercicios> e;

    frmClaPtoCri *abre(Camino camino = Camino::Analitico) { return e->Abre<frmClaPtoCri>(7, camino); }
    // Listo is pressed and the events settled before returning, so the message it raises is
    // already in e->mensajes when the caller checks. Options run 0 none, 1 maximum, 2 minimum, as
    // the answers below show.
    void elige(frmClaPtoCri &w, int opcion)
    {
        w.OptParidad(opcion)->click();
        Pulsa(*w.cmdListo());
        Asienta();
    }
    // Builds the expected instruction text from the shared instruction table, picked by its
    // keyword, so the test follows that table rather than a copied string.
    static QString instruccion(int n, const char *palabra)
    {
        return QString::fromStdString(TextoInstrucciones(static_cast<std::int16_t>(n), palabra));
    }

private slots:
    void init()
    {
        e = std::make_unique<EntornoEjercicios>();
        // P = x^3 - 3x, given as (coefficient, exponent) pairs.
        e->Polinomio({{1, 3}, {-3, 1}});
    }
    void cleanup() { e.reset(); }

    // Concept 5 is not marked solved here, so the window only asks for the critical points first.
    // Every option, Listo and the tools stay off, and cancelling solves nothing and disables no
    // hub entry.
    void primeroLosPuntosCriticos()
    {
        frmClaPtoCri *w = abre();
        QCOMPARE(w->lblraicesm()->text(), instruccion(Instruccion::Clasificacion, "primero"));
        QCOMPARE(w->lblraicesm()->font().pointSize(), 14);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!w->OptParidad(i)->isEnabled());
        QVERIFY(!w->cmdListo()->Enabled());
        QVERIFY(!w->herramientas()->stabRaices()->isEnabled());
        QCOMPARE(w->LisInterMono()->item(0)->text(), QStringLiteral("Hay que calcularlos."));
        Pulsa(*w->cmdCancelar());
        Asienta();
        QVERIFY(!e->sesion.ConceptoResuelto[7]);
        QVERIFY(e->abridor.deshabilitadas.isEmpty());
        // The window gives back the stack level it took, whichever way it closes.
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }

    // P = x + 1 has P' = 1, with no root. Leaving the window is the right answer: no message,
    // concept 7 solved, 8 made current and 7 disabled in the hub.
    void sinPuntosCriticosSalirEsResolver()
    {
        e->sesion.ConceptoResuelto[5] = true;
        e->Polinomio({{1, 1}, {1, 0}});
        frmClaPtoCri *w = abre();
        QCOMPARE(w->lblraicesm()->text(), instruccion(Instruccion::Clasificacion, "no tiene"));
        QVERIFY(!w->OptParidad(0)->isEnabled());
        QVERIFY(w->herramientas()->stabRaices()->isEnabled());
        Pulsa(*w->cmdCancelar());
        Asienta();
        QVERIFY(e->mensajes.isEmpty());
        QVERIFY(e->sesion.ConceptoResuelto[7]);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(8));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{7});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }

    // P = x^3 gives P' = 3x^2, a double root at 0, which is a horizontal inflection. So "maximum"
    // (1) is refused and "none" (0) is taken, and with one point that finishes the list.
    void inflexionHorizontal()
    {
        e->sesion.ConceptoResuelto[5] = true;
        e->Polinomio({{1, 3}});
        frmClaPtoCri *w = abre();
        QVERIFY(w->lblraicesm()->text().contains(QStringLiteral("** X = 0 **")));
        // Listo stays off until an option is chosen.
        QVERIFY(!w->cmdListo()->Enabled());
        elige(*w, 1);
        elige(*w, 0);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::NoEsMaximo), Exito(FilaExito::ClasificoTodos)}));
        QVERIFY(e->sesion.ConceptoResuelto[7]);
    }

    // With concepts 5 and 6 solved, the list is built from -1 and 1. P' is positive outside them
    // and negative between, which gives the three lines.
    void intervalosDeMonotonia()
    {
        e->sesion.ConceptoResuelto[5] = e->sesion.ConceptoResuelto[6] = true;
        frmClaPtoCri *w = abre();
        QListWidget *l = w->LisInterMono();
        QCOMPARE(l->count(), 3);
        QCOMPARE(l->item(0)->text(), QStringLiteral("En  [-inf , -1] ;  P(x) es Creciente;  \n"));
        QCOMPARE(l->item(1)->text(), QStringLiteral("En  [-1 , 1] ;  P(x) es Decreciente;  \n"));
        QCOMPARE(l->item(2)->text(), QStringLiteral("En  [1 , inf] ;  P(x) es Creciente;  \n"));
        Pulsa(*w->cmdCancelar());
        Asienta();

        // P = -x^3 has P' = -3x^2, never positive, so the list shrinks to one whole-domain
        // sentence.
        e->Polinomio({{-1, 3}});
        w = abre();
        QCOMPARE(w->LisInterMono()->count(), 1);
        QCOMPARE(w->LisInterMono()->item(0)->text(), QStringLiteral(" P(x) es Decreciente en todo el dominio"));
    }

    // On the derivative-graph road the instruction speaks of P' and the tools stay off. Cancelling
    // unchecks hub entry 4.
    void caminosGraficos()
    {
        e->sesion.ConceptoResuelto[5] = true;
        frmClaPtoCri *w = abre(Camino::GraficaDeri);
        QVERIFY(w->lblraicesm()->text().startsWith(QStringLiteral("En el plano aparece la gráfica de la derivada")));
        // The tools would give P away on the derivative's road.
        QVERIFY(!w->herramientas()->stabRaices()->isEnabled());
        Pulsa(*w->cmdCancelar());
        Asienta();
        QCOMPARE(e->abridor.desmarcadas, QList<int>{4});

        // On the polynomial-graph road the graph tracing is on and the support number is set. -1
        // is taken as a maximum and 1 as a minimum. Finishing disables hub entry 6, stops the
        // trace and leaves concept 0 current.
        w = abre(Camino::GraficaPoli);
        QVERIFY(e->grafica.recorre);
        QCOMPARE(e->sesion.NumApoyo, std::int16_t(Apoyo::ClasificacionEnGrafica));
        elige(*w, 1);
        elige(*w, 2);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EsMaximo), Exito(FilaExito::ClasificoTodos)}));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{6});
        QVERIFY(!e->grafica.recorre);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(0));
    }

    // For x^3 - 3x at 2, P = 2, P' = 9 and P'' = 12, so option 2 selects the second derivative.
    // The tab caption is shared by all three.
    void herramientasConTresPolinomios()
    {
        e->sesion.ConceptoResuelto[5] = true;
        frmClaPtoCri *w = abre();
        PanelHerramientas *h = w->herramientas();
        const QString pestana = h->stabRaices()->tabText(0);
        h->OptPuntPolioDeri(2)->click();
        Escribe(*h->cajaPunto(), QStringLiteral("2"));
        QTest::keyClick(h->cajaPunto()->Caja(), Qt::Key_Return);
        // P''(2) = 12, and the tab keeps its caption.
        QCOMPARE(h->LblPuntual()->text(), QStringLiteral("12"));
        QCOMPARE(h->stabRaices()->tabText(0), pestana);
    }

    // The value tool's result, its thousands grouped, copied into the point
    // box reads as the same number: with P(x) = x it gives the same result.
    void valorMostradoSePegaDeNuevo()
    {
        e->sesion.ConceptoResuelto[5] = true;
        e->Polinomio({{1, 1}});
        PanelHerramientas *h = abre()->herramientas();
        // Both decimal separators are checked. Take 537032.938: the label groups its thousands
        // with a no-break space (U+00A0), never with the other separator, and pasting it back
        // gives the same number.
        for (char sep : {'.', ','}) {
            rt::FijaSeparadorLocal(sep);
            const std::pair<const char *, double> valores[] = {
                {"537032.938", 537032.938}, {"1234", 1234}, {"-1000000.271", -1000000.271}};
            for (const auto &[texto, valor] : valores) {
                Escribe(*h->cajaPunto(), QString::fromLatin1(texto));
                QTest::keyClick(h->cajaPunto()->Caja(), Qt::Key_Return);
                const QString mostrado = h->LblPuntual()->text();
                QVERIFY2(mostrado.contains(QChar(0x00A0)), qPrintable(mostrado));
                QVERIFY(!mostrado.contains(QLatin1Char(sep == '.' ? ',' : '.')));
                QGuiApplication::clipboard()->setText(mostrado);
                h->cajaPunto()->Caja()->selectAll();
                QTest::keyClick(h->cajaPunto()->Caja(), Qt::Key_V, Qt::ControlModifier);
                // Valida returns 0 when the pasted text is accepted as a number.
                QCOMPARE(h->cajaPunto()->Valida(), std::int16_t(0));
                QCOMPARE(h->cajaPunto()->NumAceptado(), valor);
                QTest::keyClick(h->cajaPunto()->Caja(), Qt::Key_Return);
                // With P(x) = x, evaluating the pasted value must show the very same text.
                QCOMPARE(h->LblPuntual()->text(), mostrado);
            }
        }
        // The separator is put back to '.', so later slots start from the default.
        rt::FijaSeparadorLocal('.');
        QVERIFY(e->mensajes.isEmpty());
    }
};

QTEST_MAIN(tst_ClaPtoCri)
#include "tst_ClaPtoCri.moc"
