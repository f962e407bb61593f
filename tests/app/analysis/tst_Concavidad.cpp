// The concavity exercise, worked as a student: intervals with their
// concavity, the f'' track under the graph, "no concavity" for lines, the
// whole line of a parabola, and the list that stays open after a wrong
// whole-line answer.
#include "IntervalosPrueba.h"
#include "Sesion.h"

#include "Grid.h"
#include "PanelHerramientas.h"
#include "frmConcavidad.h"

#include <QTabWidget>

// Each slot starts with a fresh environment and no polynomial, and sets its own before opening
// concept 10.
class tst_Concavidad : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EntornoEjercicios> e;

    // These index the quality options. Arriba gives a "Convexa" sentence and Abajo a "Cóncava"
    // one, as the sentences checked below show.
    enum { Arriba = 0, Abajo = 1, Sin = 2 };
    frmConcavidad *abre(Camino camino = Camino::Analitico) { return e->Abre<frmConcavidad>(10, camino); }
    // Presses the window's OK, which ends the exercise, then settles the events so the closing
    // messages are recorded.
    void termina(frmConcavidad &w)
    {
        Pulsa(*w.CmdOk());
        Asienta();
    }

private slots:
    void init() { e = std::make_unique<EntornoEjercicios>(); }
    void cleanup() { e.reset(); }

    // P = x^3 has P'' = 6x, negative left of 0 and positive right of it.
    void dosIntervalosYTerminar()
    {
        e->Polinomio({{1, 3}});
        frmConcavidad *w = abre();
        QVERIFY(w);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("CONCAVIDAD"));
        QCOMPARE(w->Optconc(Sin)->text(), QStringLiteral("      Sin Concavidad"));
        // The table is filled at load.
        QCOMPARE(w->herramientas()->flxgrdRango()->TextMatrix(1, 0), QStringLiteral("0"));
        PreparaFranja(e->grafica);
        // The empty strip is copied before any answer, so the drawn f'' track can be counted as
        // pixels changed against it.
        const QImage vacia = e->grafica.franja.Imagen().copy();

        DaIntervalo(*w, "-i", "0", Abajo);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::IntervaloCorrecto)});
        QCOMPARE(Oraciones(*w), QStringLiteral("\nEn  (-∞ , 0) ;  P(x) es Cóncava"));
        PictureEjes &franja = e->grafica.franja;
        // The band for (-inf, 0) marks track 1 only over the left half. Nothing changes right of
        // 0.5, and track 2 stays blank.
        QVERIFY(CambiosEnPista(franja, vacia, -4.7, 0, 1) > 0);
        QCOMPARE(CambiosEnPista(franja, vacia, 0.5, 5, 1), 0);
        QCOMPARE(CambiosEnPista(franja, vacia, -5, 5, 2), 0);

        DaIntervalo(*w, "0", "i", Arriba);
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::CompletoConcavidad));
        QVERIFY(Oraciones(*w).endsWith(QStringLiteral("\nEn  (0 , ∞) ;  P(x) es Convexa")));
        // Finishing solves concept 10, makes 11 current, disables hub entry 10, gives back the
        // stack level and closes the window.
        termina(*w);
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::TerminoConcavidad));
        QVERIFY(e->sesion.ConceptoResuelto[10]);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(11));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{10});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!EntornoEjercicios::Abierta<frmConcavidad>());
    }

    // P = 3x + 1 has P'' = 0. An upward answer raises two errors, and finishing before "Sin" is
    // given is refused.
    void rectaSinConcavidad()
    {
        e->Polinomio({{3, 1}, {1, 0}});
        frmConcavidad *w = abre();
        DaIntervalo(*w, "0", "1", Arriba);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::NoEsMinimoOSinConcavidad),
                                           Error(FilaError::ConcavidadGlobalEquivocada)}));
        termina(*w);
        QCOMPARE(e->mensajes.last(), Error(FilaError::FaltanIntervalosConcavidad));
        DaIntervalo(*w, "0", "1", Sin);
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::SinConcavidad));
        // A taken "no concavity" answer leaves no list open, unlike a refused interval, which
        // leaves UltimoAbierto at 2.
        QCOMPARE(w->UltimoAbierto(), -1);
        termina(*w);
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::TerminoConcavidad));
        QVERIFY(e->sesion.ConceptoResuelto[10]);
    }

    // A parabola: the whole line, with no sentence and a band kept 0.2 off
    // both edges.
    void parabolaTodaLaRecta()
    {
        // P = x^2 has P'' = 2 > 0 everywhere. So "Sin" is refused, the whole line upward completes
        // it, and no sentence is written.
        e->Polinomio({{1, 2}});
        frmConcavidad *w = abre();
        PreparaFranja(e->grafica);
        const QImage vacia = e->grafica.franja.Imagen().copy();
        DaIntervalo(*w, "-i", "i", Sin);
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::SiTieneConcavidad)});
        DaIntervalo(*w, "-i", "i", Arriba);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::SiTieneConcavidad), Exito(FilaExito::CompletoConcavidad)}));
        QVERIFY(Oraciones(*w).isEmpty());
        PictureEjes &franja = e->grafica.franja;
        QVERIFY(CambiosEnPista(franja, vacia, -4.7, 4.7, 1) > 0);
        QCOMPARE(CambiosEnPista(franja, vacia, 4.98, 5, 1), 0);
        termina(*w);
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::TerminoConcavidad));
    }

    // A wrong whole-line interval leaves the list open, whatever the
    // quality; a wrong quality is said as well.
    void parabolaMalDadaSigueAbierta_data()
    {
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("der");
        QTest::addColumn<int>("cualidad");
        QTest::addColumn<QStringList>("mensajes");
        // Each row keeps the parabola and breaks one thing: a finite end, the wrong quality, equal
        // ends or reversed ends. The expected messages are listed in order.
        QTest::newRow("derecho finito") << "-i" << "5" << int(Arriba) << QStringList{Error(FilaError::RevisaInfinito)};
        QTest::newRow("izquierdo finito") << "0" << "i" << int(Arriba) << QStringList{Error(FilaError::RevisaExtremoIzquierdo)};
        QTest::newRow("izquierdo finito, hacia abajo") << "0" << "i" << int(Abajo) << QStringList{Error(FilaError::RevisaExtremoIzquierdo), Error(FilaError::ConcavidadGlobalEquivocada)};
        QTest::newRow("hacia abajo") << "-i" << "i" << int(Abajo) << QStringList{Error(FilaError::ConcavidadIncorrecta)};
        QTest::newRow("extremos iguales") << "0" << "0" << int(Arriba) << QStringList{Error(FilaError::ExtremosIguales)};
        QTest::newRow("al revés") << "1" << "0" << int(Arriba) << QStringList{Error(FilaError::IzquierdoMayorQueDerecho)};
    }
    void parabolaMalDadaSigueAbierta()
    {
        QFETCH(QString, izq);
        QFETCH(QString, der);
        QFETCH(int, cualidad);
        QFETCH(QStringList, mensajes);
        e->Polinomio({{1, 2}});
        frmConcavidad *w = abre();
        DaIntervalo(*w, izq, der, cualidad);
        QCOMPARE(e->mensajes, mensajes);
        termina(*w);
        QCOMPARE(e->mensajes.last(), Error(FilaError::FaltanIntervalosConcavidad));
        // A wrong whole-line answer never completes the exercise, so OK is refused and the window
        // stays open.
        QVERIFY(EntornoEjercicios::Abierta<frmConcavidad>());
    }

    // Every wrong interval, a bad number in either end among them, clears
    // the quality and turns "Listo" off; an empty end only says so.
    void intervalosErroneos_data()
    {
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("der");
        QTest::addColumn<int>("cualidad");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("anula");
        // P = x^4 - 6x^2: inflections at -1 and 1.
        QTest::newRow("corto") << "-1" << "0.5" << int(Abajo) << 139 << true;
        QTest::newRow("largo") << "-1" << "2" << int(Abajo) << 140 << true;
        QTest::newRow("cualidad equivocada") << "-1" << "1" << int(Arriba) << 52 << true;
        QTest::newRow("ningún intervalo") << "5" << "6" << int(Arriba) << 34 << true;
        QTest::newRow("izquierdo vacío") << "" << "6" << int(Arriba) << 163 << false;
        // The frame's rule, on the very first check too.
        QTest::newRow("izquierdo sin numerador") << "/4" << "6" << int(Arriba) << 150 << true;
        QTest::newRow("derecho sin denominador") << "-1" << "6/" << int(Arriba) << 151 << true;
    }
    void intervalosErroneos()
    {
        QFETCH(QString, izq);
        QFETCH(QString, der);
        QFETCH(int, cualidad);
        QFETCH(int, error);
        QFETCH(bool, anula);
        e->Polinomio({{1, 4}, {-6, 2}});
        frmConcavidad *w = abre();
        DaIntervalo(*w, izq, der, cualidad);
        QCOMPARE(e->mensajes, QStringList{Error(error)});
        // Any refused interval, an empty end included, leaves UltimoAbierto at 2.
        QCOMPARE(w->UltimoAbierto(), 2);
        QCOMPARE(w->OptCualidad(cualidad)->isChecked(), !anula);
        QCOMPARE(w->cmdListo()->Enabled(), !anula);
    }

    // The open list keeps its order; "given already" uses the road's tolerance.
    void ordenYRepetidoEnLaGrafica()
    {
        // P = x^4 - 6x^2 on the polynomial-graph road. -1.08 is taken as the -1 already given (a
        // repeat), and 1.05 as the inflection at 1, within that road's tolerance.
        e->Polinomio({{1, 4}, {-6, 2}});
        frmConcavidad *w = abre(Camino::GraficaPoli);
        QVERIFY(e->grafica.recorre);
        DaIntervalo(*w, "-1", "1", Abajo);
        DaIntervalo(*w, "-1.08", "1", Abajo);
        DaIntervalo(*w, "1.05", "i", Arriba);
        DaIntervalo(*w, "-i", "-1", Arriba);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::IntervaloCorrecto), Error(FilaError::IntervaloRepetido),
                                           Exito(FilaExito::IntervaloCorrecto), Exito(FilaExito::CompletoConcavidad)}));
        termina(*w);
        // On this road finishing disables hub entry 8, not 10, and still makes concept 11 current.
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{8});
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(11));
    }

    void herramientasDeLaSegunda()
    {
        e->Polinomio({{1, 3}});
        frmConcavidad *w = abre();
        PanelHerramientas *h = w->herramientas();
        // In this window option 1 selects the second derivative, and the tab caption names P´´.
        // For x^3, P''(2) = 6·2 = 12.
        h->OptPuntPolioDeri(1)->click();
        QCOMPARE(h->stabRaices()->tabText(0), QStringLiteral("Evaluación puntual P´´(x)"));
        Escribe(*h->cajaPunto(), "2");
        QTest::keyClick(h->cajaPunto()->Caja(), Qt::Key_Return);
        QCOMPARE(h->LblPuntual()->text(), QStringLiteral("12"));
    }
};

QTEST_MAIN(tst_Concavidad)
#include "tst_Concavidad.moc"
