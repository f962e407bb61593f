// The monotonicity exercise, worked as a student: intervals with their
// quality in any order, the sentences and the f' track under the graph,
// a polynomial that never changes, the finish on each road and every
// wrong interval.
#include "IntervalosPrueba.h"
#include "Sesion.h"

#include "Grid.h"
#include "PanelHerramientas.h"
#include "frmMonotonia.h"

// Each slot drives concept 6 through a fresh EntornoEjercicios and checks the messages, the
// sentences read by Oraciones and the track drawn in e->grafica.franja.
class tst_Monotonia : public QObject {
    Q_OBJECT

private:
    // Recreated for each slot by init and dropped in cleanup.
    std::unique_ptr<EntornoEjercicios> e;

    // Quality indexes handed to DaIntervalo. NoDecreciente and NoCreciente are used only for the
    // constant rows.
    enum { Creciente = 0, Decreciente = 1, NoDecreciente = 2, NoCreciente = 3 };
    // Opens concept 6, the index later checked in ConceptoResuelto and in the opener's disabled
    // list.
    frmMonotonia *abre(Camino camino = Camino::Analitico) { return e->Abre<frmMonotonia>(6, camino); }
    // P = x^3 - 3x: increasing, decreasing on (-1, 1), increasing.
    void cubica() { e->Polinomio({{1, 3}, {-3, 1}}); }

private slots:
    void init() { e = std::make_unique<EntornoEjercicios>(); }
    void cleanup() { e.reset(); }

    void tresIntervalosEnCualquierOrden()
    {
        // P' = 3x^2 - 3 is zero at -1 and at 1, which gives three intervals.
        cubica();
        frmMonotonia *w = abre();
        QVERIFY(w);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("MONOTONÍA"));
        // The table waits for the range tool.
        QVERIFY(w->herramientas()->flxgrdRango()->TextMatrix(1, 0).isEmpty());
        // A copy of the empty strip is kept so CambiosEnPista can count what each interval
        // painted.
        PreparaFranja(e->grafica);
        const QImage vacia = e->grafica.franja.Imagen().copy();

        DaIntervalo(*w, "-1", "1", Decreciente);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::IntervaloCorrecto)});
        QCOMPARE(Oraciones(*w), QStringLiteral("\nEn  (-1 , 1) ;  P(x) es Decreciente"));
        PictureEjes &franja = e->grafica.franja;
        // After (-1, 1), track 2 differs from the empty copy across -1..1 and at -5..-4.8 but not
        // on 1.5..5, and track 3 is untouched.
        QVERIFY(CambiosEnPista(franja, vacia, -1, 1, 2) > 0);
        QCOMPARE(CambiosEnPista(franja, vacia, 1.5, 5, 2), 0);
        QVERIFY(CambiosEnPista(franja, vacia, -5, -4.8, 2) > 0);
        QCOMPARE(CambiosEnPista(franja, vacia, -5, 5, 3), 0);

        // -i and i are the ends at infinity, shown as -∞ and ∞ in the sentence. Each new sentence
        // is appended after the earlier ones.
        DaIntervalo(*w, "-i", "-1", Creciente);
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::IntervaloCorrecto));
        QVERIFY(Oraciones(*w).endsWith(QStringLiteral("\nEn  (-∞ , -1) ;  P(x) es Creciente")));
        DaIntervalo(*w, "1", "i", Creciente);
        // The third correct interval completes the set and gets its own message instead of
        // IntervaloCorrecto.
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::CompletoMonotonia));
        QVERIFY(Oraciones(*w).endsWith(QStringLiteral("\nEn  (1 , ∞) ;  P(x) es Creciente")));

        // Finishing moves ConceptoActual on to 7, disables option 6 and returns the stack to the
        // opener's level.
        Pulsa(*w->CmdOk());
        Asienta();
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::TerminoMonotonia));
        QVERIFY(e->sesion.ConceptoResuelto[6]);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(7));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{6});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!EntornoEjercicios::Abierta<frmMonotonia>());
    }

    void intervalosErroneos_data()
    {
        // Each row gives one error against x^3 - 3x: reversed ends, equal ends, infinity on the
        // left, stopping short of 1 or going past it, the right interval with the wrong quality,
        // an interval matching none, and an empty right end.
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("der");
        QTest::addColumn<int>("cualidad");
        QTest::addColumn<int>("error");
        QTest::newRow("al revés") << "1" << "-1" << int(Decreciente) << 145;
        QTest::newRow("extremos iguales") << "1" << "1" << int(Creciente) << 133;
        QTest::newRow("izquierdo infinito") << "i" << "i" << int(Creciente) << 134;
        QTest::newRow("corto") << "-1" << "0.5" << int(Decreciente) << 136;
        QTest::newRow("largo") << "-1" << "2" << int(Decreciente) << 137;
        QTest::newRow("cualidad equivocada") << "-1" << "1" << int(Creciente) << 45;
        QTest::newRow("ningún intervalo") << "5" << "6" << int(Creciente) << 34;
        QTest::newRow("derecho vacío") << "5" << "" << int(Creciente) << 164;
        // The frame's rule for a bad number, on either end.
        QTest::newRow("derecho sin denominador") << "5" << "6/" << int(Creciente) << 151;
        QTest::newRow("izquierdo sin numerador") << "/6" << "6" << int(Creciente) << 150;
    }
    void intervalosErroneos()
    {
        QFETCH(QString, izq);
        QFETCH(QString, der);
        QFETCH(int, cualidad);
        QFETCH(int, error);
        cubica();
        frmMonotonia *w = abre();
        DaIntervalo(*w, izq, der, cualidad);
        // No interval is accepted: UltimoAbierto stays at 2 and no sentence is written.
        QCOMPARE(e->mensajes, QStringList{Error(error)});
        QCOMPARE(w->UltimoAbierto(), 2);
        QVERIFY(Oraciones(*w).isEmpty());
    }

    // A wrong interval keeps the ends for correcting and asks the quality again.
    void errorGuardaLosExtremos()
    {
        cubica();
        frmMonotonia *w = abre();
        // Creciente is wrong for (-1, 1). The ends stay in the boxes, the quality becomes 5,
        // outside the four options, and cmdListo is off until a quality is chosen.
        DaIntervalo(*w, "-1", "1", Creciente);
        QCOMPARE(w->txtraices2(0)->Text(), QStringLiteral("-1"));
        QCOMPARE(w->txtraices2(1)->Text(), QStringLiteral("1"));
        QCOMPARE(w->CualidadElegida(), 5);
        QVERIFY(!w->cmdListo()->Enabled());
        // Called with no ends, it checks the kept -1 and 1, now with the right quality.
        DaIntervalo(*w, {}, {}, Decreciente);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::MonotoniaEquivocada),
                                           Exito(FilaExito::IntervaloCorrecto)}));
    }

    void sinCualidadYRepetido()
    {
        cubica();
        frmMonotonia *w = abre();
        Escribe(*w->txtraices2(0), "-1");
        Escribe(*w->txtraices2(1), "1");
        // Enter with both ends typed but no quality asks to check the option.
        QTest::keyClick(w->txtraices2(1)->Caja(), Qt::Key_Return);
        Asienta();
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::RevisaOpcion)});
        DaIntervalo(*w, {}, {}, Decreciente);
        // -1.005 to 1 is taken as the interval already given, so that small gap counts as the same
        // end.
        DaIntervalo(*w, "-1.005", "1", Decreciente);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::RevisaOpcion), Exito(FilaExito::IntervaloCorrecto),
                                           Error(FilaError::IntervaloRepetido)}));
        // CmdOk with intervals still missing is refused, and the window stays open.
        Pulsa(*w->CmdOk());
        QCOMPARE(e->mensajes.last(), Error(FilaError::FaltanIntervalosMonotonia));
        QVERIFY(EntornoEjercicios::Abierta<frmMonotonia>());
    }

    // The last open interval takes the place of the one given: any order
    // is accepted and the last one says so.
    void ordenCualquiera()
    {
        cubica();
        frmMonotonia *w = abre();
        DaIntervalo(*w, "-i", "-1", Creciente);
        DaIntervalo(*w, "1", "i", Creciente);
        DaIntervalo(*w, "-1", "1", Decreciente);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::IntervaloCorrecto), Exito(FilaExito::IntervaloCorrecto),
                                           Exito(FilaExito::CompletoMonotonia)}));
        // Once all intervals are given, another one is refused even when it is correct.
        DaIntervalo(*w, "-1", "1", Decreciente);
        QCOMPARE(e->mensajes.last(), Error(FilaError::YaDioTodosLosIntervalos));
    }

    void unSoloIntervaloTermina_data()
    {
        // Each row gives one interval ending at i, which for x^3 or a constant is the whole answer
        // when right.
        QTest::addColumn<QList<int>>("terminos");
        QTest::addColumn<QString>("izq");
        QTest::addColumn<int>("cualidad");
        QTest::addColumn<QStringList>("mensajes");
        // x^3: P' = 3x^2 never changes sign.
        QTest::newRow("x^3") << QList<int>{1, 3} << "-i" << int(Creciente) << QStringList{Exito(FilaExito::TerminoMonotonia)};
        QTest::newRow("x^3 decreciente") << QList<int>{1, 3} << "-i" << int(Decreciente) << QStringList{Error(FilaError::MonotoniaGlobalEquivocada)};
        QTest::newRow("x^3 finito") << QList<int>{1, 3} << "0" << int(Creciente) << QStringList{Error(FilaError::RevisaExtremoIzquierdo)};
        // A constant accepts either non-strict quality.
        QTest::newRow("constante") << QList<int>{7, 0} << "-i" << int(NoDecreciente) << QStringList{Exito(FilaExito::ConstanteSinMonotonia)};
        QTest::newRow("constante no creciente") << QList<int>{7, 0} << "-i" << int(NoCreciente) << QStringList{Exito(FilaExito::ConstanteSinMonotonia)};
    }
    void unSoloIntervaloTermina()
    {
        QFETCH(QList<int>, terminos);
        QFETCH(QString, izq);
        QFETCH(int, cualidad);
        QFETCH(QStringList, mensajes);
        e->Polinomio({{terminos[0], terminos[1]}});
        frmMonotonia *w = abre();
        PreparaFranja(e->grafica);
        const QImage vacia = e->grafica.franja.Imagen().copy();
        DaIntervalo(*w, izq, "i", cualidad);
        QCOMPARE(e->mensajes, mensajes);
        // A row finishes when its message begins with éxito, as the Exito rows here do. Only then
        // does the window close and the track change between -4.7 and 4.9.
        const bool termina = mensajes.first().startsWith(QStringLiteral("éxito"));
        QCOMPARE(EntornoEjercicios::Abierta<frmMonotonia>(), !termina);
        QCOMPARE(CambiosEnPista(e->grafica.franja, vacia, -4.7, 4.9, 2) > 0, termina);
    }

    void caminos_data()
    {
        // The graph of P starts with recorre set and the graph of P' without it. Each road ends
        // with its own success row and disables its own option in the opener.
        QTest::addColumn<Camino>("camino");
        QTest::addColumn<int>("exito");
        QTest::addColumn<int>("opcion");
        QTest::addColumn<bool>("recorre");
        QTest::newRow("gráfica de P") << Camino::GraficaPoli << 23 << 5 << true;
        QTest::newRow("gráfica de P'") << Camino::GraficaDeri << 63 << 3 << false;
    }
    void caminos()
    {
        QFETCH(Camino, camino);
        QFETCH(int, exito);
        QFETCH(int, opcion);
        QFETCH(bool, recorre);
        cubica();
        frmMonotonia *w = abre(camino);
        QCOMPARE(e->grafica.recorre, recorre);
        // Within 10 % on the graph roads.
        DaIntervalo(*w, "-1.08", "0.92", Decreciente);
        DaIntervalo(*w, "-i", "-1", Creciente);
        DaIntervalo(*w, "1", "i", Creciente);
        Pulsa(*w->CmdOk());
        Asienta();
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::IntervaloCorrecto), Exito(FilaExito::IntervaloCorrecto),
                                           Exito(FilaExito::CompletoMonotonia), Exito(exito)}));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{opcion});
        // ConceptoActual is the analytic road's.
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(0));
        QVERIFY(e->sesion.ConceptoResuelto[6]);
    }
};

// Runs every private slot, with each data row, as one QtTest executable.
QTEST_MAIN(tst_Monotonia)
#include "tst_Monotonia.moc"
