// The parity exercise, worked as a student: choosing, being told, the
// roots tab, and the road from the graph of P.
#include "EntornoEjercicios.h"
#include "Sesion.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"
#include "RichTextBox.h"
#include "frmParidad.h"

#include <QRadioButton>
#include <QTabWidget>

// Drives frmParidad through EntornoEjercicios, whose mensajes records the message rows shown,
// whose abridor records the options the opener disables or unchecks, and whose sesion holds the
// solved concepts and the stack level.
class tst_Paridad : public QObject {
    Q_OBJECT

private:
    // Created by init and destroyed by cleanup around each slot, so no slot sees another's
    // messages, session or open window.
    std::unique_ptr<EntornoEjercicios> e;

    // The window is opened as concept 2, the index later checked in ConceptoResuelto and in the
    // opener's option lists.
    frmParidad *abre(Camino camino = Camino::Analitico) { return e->Abre<frmParidad>(2, camino); }
    // Clicks the option, presses Listo and lets pending events run, so the checks that follow see
    // the handler's effects. The expected rows show option 0 as odd, 1 as even and 2 as no parity.
    void elige(frmParidad &w, int opcion)
    {
        w.OptParidad(opcion)->click();
        Pulsa(*w.cmdListo());
        Asienta();
    }

private slots:
    void init()
    {
        // Polinomio takes {coefficient, exponent} pairs, so {{1, 3}, {-3, 1}} is 1·x^3 - 3·x.
        // Tests that need another P replace PoliActual after this.
        e = std::make_unique<EntornoEjercicios>();
        // P = x^3 - 3x: odd
        e->Polinomio({{1, 3}, {-3, 1}});
    }
    void cleanup() { e.reset(); }

    // Even and then no parity are each rejected with their own row and leave concept 2 unsolved.
    // Odd then solves it.
    void imparTrasDosEquivocaciones()
    {
        frmParidad *w = abre();
        QVERIFY(w);
        // No option is checked on opening, so Listo starts disabled.
        QVERIFY(!w->cmdListo()->Enabled());
        elige(*w, 1);
        elige(*w, 2);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::NoEsPar), Error(FilaError::SiTieneParidad)}));
        // A wrong choice is cleared and Listo waits for another one.
        QVERIFY(!w->OptParidad(2)->isChecked());
        // Listo goes back to disabled along with the cleared option, and nothing is solved yet.
        QVERIFY(!w->cmdListo()->Enabled());
        QVERIFY(!e->sesion.ConceptoResuelto[2]);

        elige(*w, 0);
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::EsImpar));
        // The right answer solves concept 2, moves ConceptoActual to 3, disables option 2 on the
        // opener, pops the stack back to the opener's level and closes the window.
        QVERIFY(e->sesion.ConceptoResuelto[2]);
        QCOMPARE(e->sesion.ConceptoActual, 3);
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{2});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!EntornoEjercicios::Abierta<frmParidad>());
    }

    void cadaParidad_data()
    {
        QTest::addColumn<QList<double>>("coeficientes"); // from x^0 up
        QTest::addColumn<int>("correcta");
        QTest::addColumn<int>("erronea");
        // Each row pairs a polynomial with its right option and one wrong option. The constant 5
        // counts as even, since its right option is 1.
        QTest::newRow("x^3 - x") << QList<double>{0, -1, 0, 1} << 0 << 1;
        QTest::newRow("x^4 + 3") << QList<double>{3, 0, 0, 0, 1} << 1 << 0;
        QTest::newRow("x^2 + x") << QList<double>{0, 1, 1} << 2 << 0;
        QTest::newRow("constante") << QList<double>{5} << 1 << 2;
    }
    void cadaParidad()
    {
        QFETCH(QList<double>, coeficientes);
        QFETCH(int, correcta);
        QFETCH(int, erronea);
        // Builds P by adding each coefficient with its index as the exponent, and installs it as
        // PoliActual before the window opens, replacing the x^3 - 3x set by init.
        PoliPtr p = Collpolinomio::Nuevo();
        for (int i = 0; i < coeficientes.size(); ++i)
            p->Agrega(coeficientes[i], static_cast<std::int16_t>(i));
        e->sesion.PoliActual = CreaFuncPolin(p);
        frmParidad *w = abre();
        elige(*w, erronea);
        elige(*w, correcta);
        // Rows are numbered from the option: errors start at 17 and successes at 4. So x^4 + 3,
        // with wrong option 0 and right option 1, expects Error(17) then Exito(5).
        QCOMPARE(e->mensajes, (QStringList{Error(17 + erronea), Exito(4 + correcta)}));
    }

    // Calling the click handler directly bypasses the disabled button. The error is shown and the
    // window stays open.
    void listoSinEleccionEsElError6()
    {
        frmParidad *w = abre();
        // Listo is off until an option is chosen; its handler still guards.
        w->cmdListo_Click(1);
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::SinParidadElegida)});
        QVERIFY(EntornoEjercicios::Abierta<frmParidad>());
    }

    // The roots tab follows concept 0. While the roots exercise is unsolved the tab is disabled
    // and shows a prompt. Once it is solved, the tab is enabled and lists the roots, or tells that
    // there are none.
    void raicesDadas()
    {
        frmParidad *w = abre();
        QTabWidget *tabs = w->herramientas()->stabRaices();
        QVERIFY(!tabs->isTabEnabled(frmParidad::PestanaRaices));
        QCOMPARE(w->rtbraices()->Text(), std::string("Para poderte mostrar las raíces reales de este polinomio, "
                                                     "es necesario que las calcules primero."));
        // Each window is cancelled and events are settled before the next abre, so one frmParidad
        // is open at a time.
        Pulsa(*w->cmdCancelar());
        Asienta();

        // (x - 1)^2 (x + 2): the double root is listed once.
        e->sesion.ConceptoResuelto[0] = true;
        e->Polinomio({{1, 3}, {-3, 1}, {2, 0}});
        w = abre();
        tabs = w->herramientas()->stabRaices();
        QVERIFY(tabs->isTabEnabled(frmParidad::PestanaRaices));
        // Each listed root contains "= ", so two matches mean the double root 1 and the root -2,
        // with no repeat.
        QCOMPARE(QString::fromStdString(w->rtbraices()->Text()).count(QStringLiteral("= ")), 2);
        Pulsa(*w->cmdCancelar());
        Asienta();

        // x^2 + 1 has no real roots. With concept 0 still marked solved, the tab shows that text
        // instead of a list.
        e->Polinomio({{1, 2}, {1, 0}});
        w = abre();
        QCOMPARE(w->rtbraices()->Text(), std::string(" La función propuesta no tiene raíces reales"));
    }

    // On the graph-of-P road the polynomial's text is hidden behind "¿...?" and the graph is
    // traversed. The roots tab stays disabled and the point-graphing button is hidden.
    void caminoDeLaGraficaDeP()
    {
        frmParidad *w = abre(Camino::GraficaPoli);
        QCOMPARE(w->RtfDasPoli2()->Text(), std::string("¿...?"));
        QVERIFY(e->grafica.recorre);
        QVERIFY(!w->herramientas()->stabRaices()->isTabEnabled(frmParidad::PestanaRaices));
        QVERIFY(w->herramientas()->cmdGraficaPtos()->isHidden());
        QCOMPARE(VentanaPrincipalActual()->Titulo(),
                 std::string("Quorvane: De gráfica de polinomio a concepto: Paridad de la función."));
        QCOMPARE(e->sesion.NumApoyo, std::int16_t(Apoyo::ParidadEnGrafica));

        // Cancel unchecks the chooser's option, so it can be chosen again.
        Pulsa(*w->cmdCancelar());
        Asienta();
        QCOMPARE(e->abridor.desmarcadas, QList<int>{2});
        // Nothing is disabled, and the graph traversal ends with the window.
        QVERIFY(e->abridor.deshabilitadas.isEmpty());
        QVERIFY(!e->grafica.recorre);

        // Reopened on the same road, the odd answer disables option 2 instead of unchecking it,
        // and the traversal ends as well.
        w = abre(Camino::GraficaPoli);
        elige(*w, 0);
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{2});
        QVERIFY(!e->grafica.recorre);
    }

    // On the derivative-graph road neither a cancel nor a finish touches the opener's option
    // lists, yet the finish still solves concept 2. The error from the first opening stays in
    // mensajes.
    void caminoDeLaDerivadaNoTocaOpcionesQueNoExisten()
    {
        frmParidad *w = abre(Camino::GraficaDeri);
        elige(*w, 1);
        Pulsa(*w->cmdCancelar());
        Asienta();
        w = abre(Camino::GraficaDeri);
        elige(*w, 0);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::NoEsPar), Exito(FilaExito::EsImpar)}));
        QVERIFY(e->abridor.desmarcadas.isEmpty());
        QVERIFY(e->abridor.deshabilitadas.isEmpty());
        QVERIFY(e->sesion.ConceptoResuelto[2]);
    }
};

QTEST_MAIN(tst_Paridad)
#include "tst_Paridad.moc"
