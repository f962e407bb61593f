// The real roots exercise, worked as a student: the count of roots and
// then each root, the random wrong-answer rows, roots closer together than
// the tolerance, the contexts each phase leaves behind, and the road from
// the graph of P.
#include "EntornoEjercicios.h"
#include "Sesion.h"
#include "FactoresPrueba.h"
#include "PuntosPrueba.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"
#include "frmraices.h"

#include "QBColor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

// Drives frmraices as concept 0 through EntornoEjercicios. A count phase asks how many real roots
// there are, then a root phase takes each root, with marks drawn on e->grafica.graf.
class tst_Raices : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EntornoEjercicios> e;
    // Mark colours: Verde where a root was accepted and Rojo at a rejected guess, as the HayMarca
    // checks show.
    static constexpr std::int32_t Verde = 0x008000;
    static constexpr std::int32_t Rojo = 0x0000FF;

    // Concept 0 is the index checked in ConceptoResuelto and in the opener's lists.
    frmraices *abre(Camino camino = Camino::Analitico) { return e->Abre<frmraices>(0, camino); }
    // Opened on the analytic road and past the count (the degree).
    frmraices *abreConCuenta(const QString &cuenta)
    {
        frmraices *w = abre();
        Da(*w, cuenta);
        // Clearing the messages here leaves only the root phase's messages for the test to
        // compare.
        e->mensajes.clear();
        return w;
    }

private slots:
    void init() { e = std::make_unique<EntornoEjercicios>(); }
    void cleanup()
    {
        // rt::OlvidaAzarProgramado runs after every slot, including those that queue draws with
        // rt::ProgramaAzar, before the environment is destroyed.
        rt::OlvidaAzarProgramado();
        e.reset();
    }

    void sinRaicesReales()
    {
        // x^2 + 1: the count may be 2 or 0, and no root is there to give.
        e->Polinomio({{1, 2}, {1, 0}});
        frmraices *w = abre();
        // In the count phase PideCuantas is true, and neither OK nor the tool panel is shown.
        QVERIFY(w->PideCuantas());
        QVERIFY(w->CmdOk()->isHidden());
        QVERIFY(!w->herramientas()->isVisible());
        // Three characters fit the count 100 typed in cuentaDeGradoCien.
        QCOMPARE(w->txtRespuesta()->MaxLength(), std::int16_t(3));
        // 2, the degree, is accepted and ends the count phase.
        Da(*w, QStringLiteral("2"));
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::NumeroRaicesIgualGrado)});
        QVERIFY(!w->PideCuantas());
        Pulsa(*w->cmdcalcelar());
        Asienta();

        // Messages are not cleared, so the first expected row below comes from the count 2 above.
        w = abre();
        // 0 is accepted as a possible count. 1.5 is then rejected with NoQuedanRaices and stays in
        // the box, and Terminar finishes with no root given.
        Da(*w, QStringLiteral("0"));
        Da(*w, QStringLiteral("1.5"));
        QCOMPARE(w->txtRespuesta()->Text(), QStringLiteral("1.5"));
        PulsaTerminar(*w);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::NumeroRaicesIgualGrado),
                                           Exito(FilaExito::NumeroRaicesPosible), Error(FilaError::NoQuedanRaices),
                                           Exito(FilaExito::TerminoRaices)}));
        QVERIFY(e->sesion.ConceptoResuelto[0]);
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }

    void erroresAlAzarYMarcaRoja()
    {
        // x^2 - 3x + 2 = (x - 1)(x - 2)
        e->Polinomio({{1, 2}, {-3, 1}, {2, 0}});
        frmraices *w = abreConCuenta(QStringLiteral("2"));
        // The two draws are used by the two wrong answers in turn. The expected rows show 0.5
        // picking NoEsRaiz + 1 and 0.9 picking CercaDeRaiz + 2.
        rt::ProgramaAzar({0.5f, 0.9f});
        Da(*w, QStringLiteral("1"));
        Da(*w, QStringLiteral("1"));
        // The repeated 1 draws no red mark. The far miss 1.5 is marked at (1.5, P(1.5)) = (1.5,
        // 2.25 - 4.5 + 2) = (1.5, -0.25).
        QVERIFY(!HayMarca(e->grafica.graf, 1.5, -0.25, Rojo));
        Da(*w, QStringLiteral("1.5")); // far from 2: one of the three from NoEsRaiz
        Da(*w, QStringLiteral("1.9")); // within 10 % of 2: one of the three from CercaDeRaiz
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EsRaiz), Error(FilaError::RaizRepetida),
                                           Error(FilaError::NoEsRaiz + 1), Error(FilaError::CercaDeRaiz + 2)}));
        QVERIFY(HayMarca(e->grafica.graf, 1.5, -0.25, Rojo));
        QVERIFY(HayMarca(e->grafica.graf, 1, 0, Verde));
        // A rejected answer is cleared from the box.
        QVERIFY(w->txtRespuesta()->Text().isEmpty());
        // The list holds what was typed, numbered.
        QVERIFY(QString::fromStdString(w->rtbraices()->Text()).contains(QStringLiteral("= 1")));

        // A clean graph keeps the roots given.
        Pulsa(*w->herramientas()->cmdLimpiaGraf());
        QVERIFY(!HayMarca(e->grafica.graf, 1.5, -0.25, Rojo));
        QVERIFY(HayMarca(e->grafica.graf, 1, 0, Verde));
    }

    // A root typed, pasted or dropped (the calculator's read-out) with
    // either decimal mark is that root whatever the program's separator and
    // whatever the desktop's locale: "-0,5" is never read as -5 nor as 0.
    void raizConCualquierMarca_data()
    {
        QTest::addColumn<char>("separador");
        QTest::addColumn<QString>("raiz");
        QTest::addColumn<int>("modo"); // 0 typed, 1 pasted, 2 dropped
        // 2 separators × 2 spellings × 3 ways give 12 rows, each named from its separator, text
        // and way.
        for (char sep : {'.', ','})
            for (const char *raiz : {"-0,5", "-0.5"})
                for (int modo : {0, 1, 2})
                    QTest::newRow((QByteArray("'") + sep + "' " + raiz + (modo == 0 ? " tecleada" : modo == 1 ? " pegada" : " soltada")).constData())
                        << sep << QString::fromLatin1(raiz) << modo;
    }
    void raizConCualquierMarca()
    {
        QFETCH(char, separador);
        QFETCH(QString, raiz);
        QFETCH(int, modo);
        // Sets the program's separator. The box is expected to show that separator whichever mark
        // was entered.
        rt::FijaSeparadorLocal(separador);
        // (2x + 1)(x - 3)
        e->Polinomio({{2, 2}, {-5, 1}, {-3, 0}});
        // (2x + 1)(x - 3) = 2x^2 - 5x - 3, with roots -0.5 and 3.
        frmraices *w = abreConCuenta(QStringLiteral("2"));
        UCDextavo &caja = *w->txtRespuesta();
        // Empties the box so the entry starts from nothing.
        caja.Text(QString());
        if (modo == 0) {
            QTest::keyClicks(caja.Caja(), raiz);
        } else if (modo == 1) {
            QGuiApplication::clipboard()->setText(raiz);
            QTest::keyClick(caja.Caja(), Qt::Key_V, Qt::ControlModifier);
        } else {
            // The drop is simulated by emitting the box's DragDrop signal with the text as payload
            // and no source.
            emit caja.DragDrop(nullptr, raiz, 0, 0);
        }
        // The mark is shown as the program's separator: "-0,5" entered with separator '.' reads
        // -0.5.
        QCOMPARE(caja.Text(), QStringLiteral("-0") + QLatin1Char(separador) + QLatin1Char('5'));
        QTest::mouseClick(w->cmdListo(), Qt::LeftButton);
        Asienta();
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::EsRaiz)});
        // Only root 3 is still missing.
        QCOMPARE(int(w->puntosFaltantes().size()), 1);
        QVERIFY(HayMarca(e->grafica.graf, -0.5, 0, Verde));
        // P(0) = -3, so no red mark at (0, -3) means the entry was not read as 0.
        QVERIFY(!HayMarca(e->grafica.graf, 0, -3, Rojo));
        const QString lista = QString::fromStdString(w->rtbraices()->Text());
        QVERIFY2(lista.contains(QStringLiteral("-0") + QLatin1Char(separador) + QLatin1Char('5')), qPrintable(lista));
    }

    // For root 1 of x^2 - 3x + 2: 1.004 and 0.996 are 0.4 % off and accepted, while 1.006 is 0.6 %
    // off and rejected.
    void toleranciaDeMedioPorCiento_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("0.4 %") << QStringLiteral("1.004") << true;
        QTest::newRow("0.6 %") << QStringLiteral("1.006") << false;
        QTest::newRow("bajo") << QStringLiteral("0.996") << true;
    }
    void toleranciaDeMedioPorCiento()
    {
        QFETCH(QString, valor);
        QFETCH(bool, aceptado);
        e->Polinomio({{1, 2}, {-3, 1}, {2, 0}});
        frmraices *w = abreConCuenta(QStringLiteral("2"));
        Da(*w, valor);
        // Only the first row is compared, since a rejected near value gets a row chosen at random.
        QCOMPARE(e->mensajes.first() == Exito(FilaExito::EsRaiz), aceptado);
        // Acceptance leaves root 2 as the only one missing.
        QCOMPARE(int(w->puntosFaltantes().size()), aceptado ? 1 : 2);
    }

    // The roots are 0.3 % apart, inside the tolerance, yet 1 takes only root 1. Terminar then
    // reports FaltaRaiz and keeps the window open until 1.003 is given.
    void raicesMasCercanasQueLaTolerancia()
    {
        // (x - 1)(x - 1.003): typing 1 gives the root 1 alone.
        e->Polinomio({{1, 2}, {-2.003, 1}, {1.003, 0}});
        frmraices *w = abreConCuenta(QStringLiteral("2"));
        Da(*w, QStringLiteral("1"));
        PulsaTerminar(*w);
        QVERIFY(EntornoEjercicios::Abierta<frmraices>());
        Da(*w, QStringLiteral("1.003"));
        PulsaTerminar(*w);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EsRaiz), Error(FilaError::FaltaRaiz),
                                           Exito(FilaExito::CompletoRaices), Exito(FilaExito::TerminoRaices)}));
        QVERIFY(e->sesion.ConceptoResuelto[0]);
    }

    void raizDobleDadaDosVeces()
    {
        // (x - 1)^2 (x + 2)
        e->Polinomio({{1, 3}, {-3, 1}, {2, 0}});
        frmraices *w = abreConCuenta(QStringLiteral("3"));
        Da(*w, QStringLiteral("1"));
        Da(*w, QStringLiteral("-2"));
        // Given again after -2, the second 1 counts for the double root and completes the list.
        Da(*w, QStringLiteral("1"));
        PulsaTerminar(*w);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EsRaiz), Exito(FilaExito::EsRaiz),
                                           Exito(FilaExito::CompletoRaices), Exito(FilaExito::TerminoRaices)}));
    }

    // Each phase pushes a stack context: one in the count phase and two in the root phase. Leaving
    // from either phase pops back to the opener's level.
    void cancelarSacaLosContextosDeCadaFase()
    {
        e->Polinomio({{1, 3}, {-3, 1}, {2, 0}});
        frmraices *w = abre();
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener + 1);
        Pulsa(*w->cmdcalcelar());
        Asienta();
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);

        w = abreConCuenta(QStringLiteral("3"));
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener + 2);
        Da(*w, QStringLiteral("1"));
        QVERIFY(HayMarca(e->grafica.graf, 1, 0, Verde));
        // The menu back to the concepts closes the window from the root phase, leaves concept 0
        // unsolved and removes the green mark.
        w->mnuReConceptos()->trigger();
        Asienta();
        QVERIFY(!EntornoEjercicios::Abierta<frmraices>());
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!e->sesion.ConceptoResuelto[0]);
        // The analytic road leaves the hub's option alone and the graph clean.
        QVERIFY(e->abridor.desmarcadas.isEmpty());
        QVERIFY(!HayMarca(e->grafica.graf, 1, 0, Verde));
    }

    // At degree 100 with every root real, 100 is the only count: typed
    // key by key, it is accepted.
    void cuentaDeGradoCien()
    {
        PoliActualDe(e->sesion, Expande(1, {{1, 100}}));
        frmraices *w = abre();
        Da(*w, QStringLiteral("100"));
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::NumeroRaicesIgualGrado)});
        // Accepting the count ends the count phase.
        QVERIFY(!w->PideCuantas());
    }

    // "-" alone is not a number, so it gets EscribaNumero and the count phase continues.
    void cuentaNoValida()
    {
        e->Polinomio({{1, 3}, {-3, 1}, {2, 0}});
        frmraices *w = abre();
        Escribe(*w->txtRespuesta(), QStringLiteral("-"));
        QTest::keyClick(w->txtRespuesta()->Caja(), Qt::Key_Return);
        Asienta();
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::EscribaNumero)});
        QVERIFY(w->PideCuantas());
    }

    // The graph-of-P road skips the count phase and takes decimals. It shows OK and the panel but
    // hides point-plotting and graph-clearing, hides P's text behind "¿...?" and traverses the
    // graph.
    void caminoDeLaGraficaDeP()
    {
        e->Polinomio({{1, 2}, {-3, 1}, {2, 0}});
        frmraices *w = abre(Camino::GraficaPoli);
        QCOMPARE(w->RtfDasPoli2()->Text(), std::string("¿...?"));
        QVERIFY(!w->PideCuantas());
        QVERIFY(!w->txtRespuesta()->SoloEntero());
        QVERIFY(w->CmdOk()->isVisible());
        QVERIFY(w->herramientas()->isVisible());
        QVERIFY(w->herramientas()->cmdGraficaPtos()->isHidden());
        QVERIFY(w->herramientas()->cmdLimpiaGraf()->isHidden());
        QVERIFY(e->grafica.recorre);
        QCOMPARE(VentanaPrincipalActual()->Titulo(),
                 std::string("Quorvane: A partir de la gráfica del polinomio y su tabulación, calcular las raíces."));
        QCOMPARE(e->sesion.NumAyuda, std::int16_t(Ayuda::RaizReal));
        QCOMPARE(e->sesion.NumApoyo, std::int16_t(Apoyo::RaicesEnGrafica));

        // 2 then 1: the second root completes the list.
        Da(*w, QStringLiteral("2"));
        Da(*w, QStringLiteral("1"));
        PulsaTerminar(*w);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EsRaiz), Exito(FilaExito::CompletoRaices),
                                           Exito(FilaExito::TerminoRaices)}));
        // The secret is out: P drawn in dark blue (somewhere on its
        // graph), every root marked.
        const int todo = std::max(e->grafica.graf.width(), e->grafica.graf.height());
        // Passing the picture's larger side as the extra argument lets the search around the
        // origin reach the curve anywhere on the graph.
        QVERIFY(HayMarca(e->grafica.graf, 0, 0, rt::QBColor(1), todo));
        QVERIFY(HayMarca(e->grafica.graf, 1, 0, Verde));
        QVERIFY(HayMarca(e->grafica.graf, 2, 0, Verde));
        // The finish disables opener option 0, ends the traversal, moves ConceptoActual to 1 and
        // restores the level.
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{0});
        QVERIFY(!e->grafica.recorre);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(1));
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }

    // Cancel on this road unchecks opener option 0 instead of disabling it, ends the traversal and
    // restores the level.
    void cancelarEnElCaminoDeLaGrafica()
    {
        e->Polinomio({{1, 2}, {-3, 1}, {2, 0}});
        frmraices *w = abre(Camino::GraficaPoli);
        Pulsa(*w->cmdcalcelar());
        Asienta();
        QCOMPARE(e->abridor.desmarcadas, QList<int>{0});
        QVERIFY(!e->grafica.recorre);
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }
};

QTEST_MAIN(tst_Raices)
#include "tst_Raices.moc"
