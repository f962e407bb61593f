// The critical points and the inflection points, worked as a student:
// polynomials without points, the tolerance of each road, a bad entry told
// once, "Borrar", P' and P'' shown once their exercises are solved, and
// the graph roads' options.
#include "EntornoEjercicios.h"
#include "Sesion.h"
#include "PuntosPrueba.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"
#include "frmPuntosCriticos.h"
#include "frmPuntosInfle.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

// Drives frmPuntosCriticos as concept 5 and frmPuntosInfle as concept 9 through EntornoEjercicios.
// Each slot gets a fresh environment and sets its own polynomial.
class tst_PuntosCriticos : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EntornoEjercicios> e;

    // Concept 5 is the index checked afterwards in ConceptoResuelto and, on the analytic road, in
    // the opener's disabled options.
    frmPuntosCriticos *criticos(Camino camino = Camino::Analitico)
    {
        return e->Abre<frmPuntosCriticos>(5, camino);
    }
    // Concept 9 plays the same part for the inflection window.
    frmPuntosInfle *inflexion(Camino camino = Camino::Analitico) { return e->Abre<frmPuntosInfle>(9, camino); }

private slots:
    // There is no default polynomial here: every slot calls Polinomio before opening a window.
    void init() { e = std::make_unique<EntornoEjercicios>(); }
    void cleanup() { e.reset(); }

    // 2x + 1 has the constant derivative 2, so 0 is rejected with SinPuntosCriticos and stays in
    // the box. Terminar then accepts the empty list, solves concept 5, moves ConceptoActual to 6
    // and disables option 5.
    void rectaSinPuntosCriticos()
    {
        e->Polinomio({{2, 1}, {1, 0}});
        frmPuntosCriticos *w = criticos();
        Da(*w, QStringLiteral("0"));
        QCOMPARE(w->txtRespuesta()->Text(), QStringLiteral("0"));
        PulsaTerminar(*w);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::SinPuntosCriticos), Exito(FilaExito::SinPuntosCriticos)}));
        QVERIFY(e->sesion.ConceptoResuelto[5]);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(6));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{5});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }

    // One answer, 0.09 for the critical point 0 of x^2, is judged on each road.
    void toleranciaPorCamino_data()
    {
        QTest::addColumn<int>("camino");
        QTest::addColumn<QString>("esperado");
        // The analytic road rejects 0.09.
        QTest::newRow("analitico") << int(Camino::Analitico) << Error(FilaError::NoEsPuntoCritico);
        // Both graph roads accept it and, since x^2 has a single critical point, report the list
        // complete.
        QTest::newRow("grafica de P") << int(Camino::GraficaPoli) << Exito(FilaExito::CompletoPuntosCriticos);
        QTest::newRow("grafica de P'") << int(Camino::GraficaDeri) << Exito(FilaExito::CompletoPuntosCriticos);
    }
    void toleranciaPorCamino()
    {
        QFETCH(int, camino);
        QFETCH(QString, esperado);
        // x^2: the critical point 0, read off a graph within 0.1.
        e->Polinomio({{1, 2}});
        // The road travels through the data table as an int and is cast back here.
        frmPuntosCriticos *w = criticos(static_cast<Camino>(camino));
        Da(*w, QStringLiteral("0.09"));
        QCOMPARE(e->mensajes, QStringList{esperado});
    }

    // "3/" is submitted by Return and then by Listo, and each gives its own FaltaDenominador row.
    // The text stays in the box, and neither -1 nor 1, the critical points of x^3 - 3x, is taken.
    void entradaNoValidaUnaVez()
    {
        e->Polinomio({{1, 3}, {-3, 1}});
        frmPuntosCriticos *w = criticos();
        Escribe(*w->txtRespuesta(), QStringLiteral("3/"));
        QTest::keyClick(w->txtRespuesta()->Caja(), Qt::Key_Return);
        Asienta();
        Pulsa(*w->cmdListo());
        Asienta();
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::FaltaDenominador), Error(FilaError::FaltaDenominador)}));
        QCOMPARE(w->txtRespuesta()->Text(), QStringLiteral("3/"));
        QCOMPARE(int(w->puntosFaltantes().size()), 2);
    }

    // x^4 - 2x^2 has P' = 4x^3 - 4x. After -1 and 1 are accepted, -1 again is rejected, because 1
    // was the last one given.
    void unValorAnteriorSigueDado()
    {
        e->Polinomio({{1, 4}, {-2, 2}}); // critical points -1, 0, 1
        frmPuntosCriticos *w = criticos();
        Da(*w, QStringLiteral("-1"));
        Da(*w, QStringLiteral("1"));
        // Not the last one: "no es un punto crítico, o ya lo había dado",
        // and the box is emptied; only the last one is named.
        Da(*w, QStringLiteral("-1"));
        // The rejected entry is cleared from the box.
        QVERIFY(w->txtRespuesta()->Text().isEmpty());
        // Terminar with 0 still missing reports FaltanPuntosCriticos and leaves the window open.
        PulsaTerminar(*w);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EsPuntoCritico), Exito(FilaExito::EsPuntoCritico),
                                           Error(FilaError::NoEsPuntoCritico),
                                           Error(FilaError::FaltanPuntosCriticos)}));
        QVERIFY(EntornoEjercicios::Abierta<frmPuntosCriticos>());
        Escribe(*w->txtRespuesta(), QStringLiteral("7"));
        // cmdotro empties the box of the 7 typed into it.
        Pulsa(*w->cmdotro());
        QVERIFY(w->txtRespuesta()->Text().isEmpty());
    }

    // P' is shown only once concept 4 is solved, and P'' once concept 8 is. Before that RtfDeri is
    // empty and RtfDeri2 shows "¿...?".
    void derivadaSoloSiYaSeResolvio()
    {
        e->Polinomio({{1, 3}, {-3, 1}});
        frmPuntosCriticos *c = criticos();
        QVERIFY(c->RtfDeri()->Text().empty());
        Pulsa(*c->cmdcalcelar());
        Asienta();
        frmPuntosInfle *i = inflexion();
        QCOMPARE(i->RtfDeri2()->Text(), std::string("¿...?"));
        Pulsa(*i->cmdcalcelar());
        Asienta();

        // Concepts 4 and 8 are set by hand, without working their exercises.
        e->sesion.ConceptoResuelto[4] = e->sesion.ConceptoResuelto[8] = true;
        c = criticos();
        // Spaces are removed before comparing: for x^3 - 3x this window shows 3x2-3 and the
        // inflection window shows 6x.
        QCOMPARE(QString::fromStdString(c->RtfDeri()->Text()).remove(QLatin1Char(' ')), QStringLiteral("3x2-3"));
        // The tool panel's second option is named after the derivative shown.
        QCOMPARE(c->herramientas()->OptPolioDeri(1)->text(), QStringLiteral("Derivada"));
        Pulsa(*c->cmdcalcelar());
        Asienta();
        i = inflexion();
        QCOMPARE(QString::fromStdString(i->RtfDeri2()->Text()).remove(QLatin1Char(' ')), QStringLiteral("6x"));
        QCOMPARE(i->herramientas()->OptPolioDeri(1)->text(), QStringLiteral("2a Derivada"));
        // Opening and cancelling showed no message and solved neither concept 5 nor 9.
        QVERIFY(e->mensajes.isEmpty());
        QVERIFY(!e->sesion.ConceptoResuelto[5] && !e->sesion.ConceptoResuelto[9]);
    }

    // Each window's list tab and the caption over its derivative name what
    // they hold.
    void rotulosDeCadaLista()
    {
        e->Polinomio({{1, 3}, {-3, 1}});
        // Looks for a QLabel descendant with exactly this text, trailing space included.
        const auto tieneRotulo = [](const QWidget &w, const QString &texto) {
            const QList<QLabel *> rotulos = w.findChildren<QLabel *>();
            return std::any_of(rotulos.begin(), rotulos.end(), [&](const QLabel *l) { return l->text() == texto; });
        };
        frmPuntosCriticos *c = criticos();
        // Tab 2 of the panel holds the list of points given.
        QCOMPARE(c->herramientas()->stabRaices()->tabText(2), QStringLiteral("Ptos. Críticos calculados"));
        QVERIFY(tieneRotulo(*c, QStringLiteral("Derivada de P(x) ")));
        Pulsa(*c->cmdcalcelar());
        Asienta();
        frmPuntosInfle *i = inflexion();
        QCOMPARE(i->herramientas()->stabRaices()->tabText(2), QStringLiteral("Ptos. de Inflexión calculados"));
        QVERIFY(tieneRotulo(*i, QStringLiteral("Segunda derivada de P(x)")));
        // The inflection window shows the second derivative's caption and not the first's.
        QVERIFY(!tieneRotulo(*i, QStringLiteral("Derivada de P(x) ")));
    }

    // On the derivative-graph road the polynomial's text is hidden and cancel unchecks the
    // opener's option 2. On the graph-of-P road the finish disables option 4 instead and ends the
    // traversal.
    void criticosEnLosCaminosGraficos()
    {
        e->Polinomio({{1, 3}, {-3, 1}});
        frmPuntosCriticos *w = criticos(Camino::GraficaDeri);
        QCOMPARE(w->RtfDasPoli2()->Text(), std::string("¿...?"));
        QCOMPARE(e->sesion.NumApoyo, std::int16_t(Apoyo::PuntosCriticosDesdeDerivada));
        Pulsa(*w->cmdcalcelar());
        Asienta();
        QCOMPARE(e->abridor.desmarcadas, QList<int>{2});

        w = criticos(Camino::GraficaPoli);
        QVERIFY(e->grafica.recorre);
        // 0.95 and -1.05 lie 0.05 from 1 and -1. Both are accepted on this road, and the second
        // completes the list.
        Da(*w, QStringLiteral("0.95"));
        Da(*w, QStringLiteral("-1.05"));
        PulsaTerminar(*w);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EsPuntoCritico), Exito(FilaExito::CompletoPuntosCriticos),
                                           Exito(FilaExito::TerminoPuntosCriticos)}));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{4});
        QVERIFY(!e->grafica.recorre);
        // ConceptoActual tells the hub's "Graficar" the analytic road's last concept.
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(0));
    }

    void inflexionSinPuntos()
    {
        // Each case clears the messages and unsolves concept 9, so it runs as a first attempt. The
        // error and success rows are passed as numbers, named by the comments on the calls.
        auto caso = [this](std::initializer_list<std::pair<double, int>> terminos, int error, int exito) {
            e->mensajes.clear();
            e->sesion.ConceptoResuelto[9] = false;
            e->Polinomio(terminos);
            frmPuntosInfle *w = inflexion();
            // 0 is not an inflection point of either polynomial, and it is left in the box after
            // the error.
            Da(*w, QStringLiteral("0"));
            QCOMPARE(w->txtRespuesta()->Text(), QStringLiteral("0"));
            PulsaTerminar(*w);
            QCOMPARE(e->mensajes, (QStringList{Error(error), Exito(exito)}));
            QVERIFY(e->sesion.ConceptoResuelto[9]);
            QCOMPARE(e->sesion.ConceptoActual, std::int16_t(10));
        };
        caso({{1, 4}}, 49, 26);         // P'' = 12x^2 keeps its sign
        caso({{1, 2}, {1, 0}}, 50, 25); // P'' = 2 has no root
    }

    void inflexionesQueFaltan()
    {
        // x^4 - 6x^2: inflections at -1 and 1.
        e->Polinomio({{1, 4}, {-6, 2}});
        frmPuntosInfle *w = inflexion();
        // Terminar before any answer reports FaltanPuntosInflexion.
        PulsaTerminar(*w);
        Da(*w, QStringLiteral("0.5"));
        Da(*w, QStringLiteral("1.004")); // within 0.5 % of 1
        // The same 1.004 given again is rejected as NoEsPuntoInflexion, just as 0.5 was, leaving
        // only -1 to find.
        Da(*w, QStringLiteral("1.004"));
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::FaltanPuntosInflexion),
                                           Error(FilaError::NoEsPuntoInflexion), Exito(FilaExito::EsPuntoInflexion),
                                           Error(FilaError::NoEsPuntoInflexion)}));
        QCOMPARE(int(w->puntosFaltantes().size()), 1);
        // The list keeps the value as typed, 1.004, and not the exact inflection 1.
        QVERIFY(QString::fromStdString(w->rtbPtoInfle()->Text()).contains(QStringLiteral("= 1.004")));
    }

    // x^3 - 3x has its inflection at 0.
    void inflexionEnElCaminoDeLaGrafica()
    {
        e->Polinomio({{1, 3}, {-3, 1}});
        frmPuntosInfle *w = inflexion(Camino::GraficaPoli);
        QCOMPARE(VentanaPrincipalActual()->Titulo(),
                 std::string("Quorvane: De gráfica de polinomio a concepto: Calculando los Puntos de Inflexión"));
        // The graph road keeps the analytic road's tolerance.
        Da(*w, QStringLiteral("0.006"));
        // 0.006 is rejected here, while 0.09 passed for a critical point on the graph roads. 0
        // then completes the list.
        Da(*w, QStringLiteral("0"));
        PulsaTerminar(*w);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::NoEsPuntoInflexion),
                                           Exito(FilaExito::CompletoPuntosInflexion),
                                           Exito(FilaExito::TerminoPuntosInflexion)}));
        // On this road the finish disables opener option 7, moves ConceptoActual to 10 and ends
        // the traversal.
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{7});
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(10));
        QVERIFY(!e->grafica.recorre);
    }
};

QTEST_MAIN(tst_PuntosCriticos)
#include "tst_PuntosCriticos.moc"
