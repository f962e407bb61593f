// The sign exercise, worked as a student: bands given one at a time with
// their sign, the sentences and the rows of signs under the graph, the
// whole line of a polynomial without real roots, and every wrong band.
#include "IntervalosPrueba.h"
#include "Sesion.h"

#include "PanelHerramientas.h"
#include "frmposi.h"

// Each test slot starts from its own EntornoEjercicios, built in init and destroyed in cleanup, so
// messages, session state and the sign strip never carry over from one slot to the next.
class tst_Signo : public QObject {
    Q_OBJECT

private:
    // The exercise environment; every slot reads its messages, session, graph and opener records
    // through it.
    std::unique_ptr<EntornoEjercicios> e;

    // Indices of the two sign options, as passed to Optposi1 and DaIntervalo; SignoElegido gives
    // -1 when neither is chosen.
    enum { Positiva = 0, Negativa = 1 };
    // The 1 is the concept that the tests later find in ConceptoResuelto[1] and in the opener's
    // deshabilitadas and desmarcadas lists.
    frmposi *abre(Camino camino = Camino::Analitico) { return e->Abre<frmposi>(1, camino); }

private slots:
    void init() { e = std::make_unique<EntornoEjercicios>(); }
    void cleanup() { e.reset(); }

    void tresBandasYTerminar()
    {
        // Pairs of coefficient and exponent: x^2 - 1, roots -1 and 1, so the bands are (-∞, -1)
        // positive, (-1, 1) negative and (1, ∞) positive.
        e->Polinomio({{1, 2}, {-1, 0}});
        frmposi *w = abre();
        QVERIFY(w);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("SIGNO"));
        // With no band given yet, neither Listo nor Ok can be pressed.
        QVERIFY(!w->cmdListo()->Enabled());
        QVERIFY(!w->CmdOk()->Enabled());
        PreparaFranja(e->grafica);
        // A copy of the blank strip, so CambiosEnPista counts only what the following answers
        // draw.
        const QImage vacia = e->grafica.franja.Imagen().copy();

        DaIntervalo(*w, "-1", "1", Negativa);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::IntervaloCorrecto)});
        QCOMPARE(Oraciones(*w), QStringLiteral("\nEn  (-1 , 1) ;  P(x) es Negativa"));
        // A row of "-" from -1 to 1 on the f track, and the label at the left.
        PictureEjes &franja = e->grafica.franja;
        QVERIFY(CambiosEnPista(franja, vacia, -1, 1, 3) > 0);
        // Only (-1, 1) has been given, so the stretches of the other bands stay blank.
        QCOMPARE(CambiosEnPista(franja, vacia, 1.5, 5, 3), 0);
        QCOMPARE(CambiosEnPista(franja, vacia, -4, -1.2, 3), 0);
        QVERIFY(CambiosEnPista(franja, vacia, -5, -4.8, 3) > 0);
        // Track 2 is untouched by a sign answer.
        QCOMPARE(CambiosEnPista(franja, vacia, -5, 5, 2), 0);
        // The entry is ready for the next band.
        QVERIFY(w->txtraices2(0)->Text().isEmpty());
        QVERIFY(!w->cmdListo()->Enabled());

        // "-i" is read as minus infinity, as the sentence "(-∞ , -1)" shows; bands may be given in
        // any order.
        DaIntervalo(*w, "-i", "-1", Positiva);
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::IntervaloCorrecto));
        QVERIFY(Oraciones(*w).endsWith(QStringLiteral("\nEn  (-∞ , -1) ;  P(x) es Positiva")));
        DaIntervalo(*w, "1", "i", Positiva);
        // The band that completes the line gets CompletoSigno instead of IntervaloCorrecto.
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::CompletoSigno));
        QVERIFY(Oraciones(*w).endsWith(QStringLiteral("\nEn  (1 , ∞) ;  P(x) es Positiva")));
        QCOMPARE(w->UltimoAbierto(), -1);
        // Once every band is given, any further band is refused, even a correct one.
        DaIntervalo(*w, "1", "i", Positiva);
        QCOMPARE(e->mensajes.last(), Error(FilaError::YaDioTodosLosIntervalos));

        // Ok closes the exercise: concept 1 is marked solved, the current concept moves to 2, the
        // opener disables entry 1, and the stack level returns to the opener's.
        Pulsa(*w->CmdOk());
        Asienta();
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::TerminoSigno));
        QVERIFY(e->sesion.ConceptoResuelto[1]);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(2));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{1});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!EntornoEjercicios::Abierta<frmposi>());
    }

    void terminarAntesDeTiempo()
    {
        e->Polinomio({{1, 2}, {-1, 0}});
        frmposi *w = abre();
        // A sign is chosen but no band is given, so Ok is refused and the window stays open.
        w->Optposi1(Positiva)->click();
        Pulsa(*w->CmdOk());
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::FaltanBandasDeSigno)});
        QVERIFY(EntornoEjercicios::Abierta<frmposi>());
    }

    // Without real roots the whole line is the one answer, and it finishes.
    void sinRaicesTodaLaRecta()
    {
        e->Polinomio({{1, 2}, {1, 0}});
        frmposi *w = abre();
        PreparaFranja(e->grafica);
        const QImage vacia = e->grafica.franja.Imagen().copy();
        // x^2 + 1 is positive everywhere, so Negativa over the whole line is wrong.
        DaIntervalo(*w, "-i", "i", Negativa);
        QCOMPARE(e->mensajes, QStringList{Error(FilaError::SignoSinRaicesEquivocado)});
        // The one correct band finishes the exercise at once with TerminoSigno, with no press of
        // Ok, and the window closes.
        DaIntervalo(*w, "-i", "i", Positiva);
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::SignoSinRaicesEquivocado),
                                           Exito(FilaExito::TerminoSigno)}));
        // The strip is drawn almost from edge to edge.
        QVERIFY(CambiosEnPista(e->grafica.franja, vacia, -4.7, 4.9, 3) > 0);
        QVERIFY(e->sesion.ConceptoResuelto[1]);
        QVERIFY(!EntornoEjercicios::Abierta<frmposi>());
    }

    void bandasErroneas_data()
    {
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("der");
        QTest::addColumn<int>("signo");
        QTest::addColumn<QStringList>("mensajes");
        // Whether both end boxes keep their text after the error (true) or are emptied (false).
        QTest::addColumn<bool>("extremosQuedan");
        // P = x^2: (-inf, 0) and (0, inf), both positive.
        QTest::newRow("extremos iguales") << "0" << "0" << int(Positiva) << QStringList{Error(FilaError::ExtremosIguales)} << false;
        QTest::newRow("izquierdo infinito") << "i" << "i" << int(Positiva) << QStringList{Error(FilaError::RevisaInfinito)} << false;
        // For x^2 a band can only start at -∞ or at 0, so -1 starts none.
        QTest::newRow("no empieza banda") << "-1" << "1" << int(Positiva) << QStringList{Error(FilaError::BandaSinInicio)} << false;
        QTest::newRow("al revés") << "1" << "-1" << int(Positiva) << QStringList{Error(FilaError::IzquierdoMayorQueDerecho)} << false;
        // (-∞, 3) runs past the root 0, where the sign may change.
        QTest::newRow("demasiado larga") << "-i" << "3" << int(Positiva) << QStringList{Error(FilaError::BandaDemasiadoLarga)} << false;
        // (-∞, -3) stops short of the root 0.
        QTest::newRow("corta") << "-i" << "-3" << int(Positiva) << QStringList{Error(FilaError::IntervaloDemasiadoCorto)} << false;
        // Infinity is past any number, and no number stands for it.
        QTest::newRow("corta ante infinito") << "0" << "3000000" << int(Positiva) << QStringList{Error(FilaError::IntervaloDemasiadoCorto)} << false;
        QTest::newRow("un millón no es infinito") << "0" << "1000000" << int(Positiva) << QStringList{Error(FilaError::IntervaloDemasiadoCorto)} << false;
        // The ends are right and only the sign is wrong, so the ends stay for the student to
        // correct the sign.
        QTest::newRow("signo equivocado") << "0" << "i" << int(Negativa) << QStringList{Error(FilaError::SignoEquivocado)} << true;
        QTest::newRow("derecho vacío") << "0" << "" << int(Positiva) << QStringList{Error(FilaError::FaltaExtremoDerecho)} << true;
        // The frame's rule: 149 + the box's code, once.
        QTest::newRow("fracción sin denominador") << "3/" << "i" << int(Positiva) << QStringList{Error(FilaError::FaltaDenominador)} << true;
    }
    // Each row makes one attempt on a fresh x^2 and expects exactly one message; UltimoAbierto
    // stays 1 whatever the error.
    void bandasErroneas()
    {
        QFETCH(QString, izq);
        QFETCH(QString, der);
        QFETCH(int, signo);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, extremosQuedan);
        e->Polinomio({{1, 2}});
        frmposi *w = abre();
        DaIntervalo(*w, izq, der, signo);
        QCOMPARE(e->mensajes, mensajes);
        QCOMPARE(w->txtraices2(0)->Text().isEmpty(), !extremosQuedan);
        QCOMPARE(w->UltimoAbierto(), 1);
    }

    void bandaYaDada()
    {
        e->Polinomio({{1, 2}});
        frmposi *w = abre();
        DaIntervalo(*w, "0", "i", Positiva);
        // The left end 0.005 is taken as the band (0, ∞) already given, so the answer is reported
        // as repeated instead of as a wrong start.
        DaIntervalo(*w, "0.005", "i", Positiva);
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::IntervaloCorrecto), Error(FilaError::IntervaloRepetido)}));
    }

    // The left end 2 of x^2 - 4 within 1 % on the analytic road, 10 % on
    // the road from the graph of P.
    void toleranciaDelExtremo_data()
    {
        QTest::addColumn<bool>("grafica");
        QTest::addColumn<QString>("izq");
        QTest::addColumn<QString>("mensaje");
        // 2.01 is 0.5 % off 2 and 2.03 is 1.5 % off, against 1 %; 2.15 is 7.5 % off and 2.25 is
        // 12.5 % off, against 10 %.
        QTest::newRow("2.01 analítico") << false << "2.01" << Exito(FilaExito::IntervaloCorrecto);
        QTest::newRow("2.03 analítico") << false << "2.03" << Error(FilaError::BandaSinInicio);
        QTest::newRow("2.15 gráfica") << true << "2.15" << Exito(FilaExito::IntervaloCorrecto);
        QTest::newRow("2.25 gráfica") << true << "2.25" << Error(FilaError::BandaSinInicio);
    }
    void toleranciaDelExtremo()
    {
        QFETCH(bool, grafica);
        QFETCH(QString, izq);
        QFETCH(QString, mensaje);
        e->Polinomio({{1, 2}, {-4, 0}});
        frmposi *w = abre(grafica ? Camino::GraficaPoli : Camino::Analitico);
        DaIntervalo(*w, izq, "i", Positiva);
        QCOMPARE(e->mensajes, QStringList{mensaje});
        // When the band is accepted, the sentence shows the exact end 2, not the typed value.
        if (mensaje == Exito(FilaExito::IntervaloCorrecto))
            QVERIFY(Oraciones(*w).endsWith(QStringLiteral("(2 , ∞) ;  P(x) es Positiva")));
    }

    // Enter in an end box checks the band, whatever the state of "Listo".
    void enterRevisaConElUltimoSigno()
    {
        e->Polinomio({{1, 2}});
        frmposi *w = abre();
        w->Optposi1(Positiva)->click();
        Escribe(*w->txtraices2(0), "5");
        Escribe(*w->txtraices2(1), "6");
        // The band (5, 6) starts at no root and is refused, and Listo is then disabled.
        Pulsa(*w->cmdListo());
        Asienta();
        QVERIFY(!w->cmdListo()->Enabled());
        Escribe(*w->txtraices2(0), "0");
        Escribe(*w->txtraices2(1), "i");
        // Enter checks (0, ∞) with Positiva, still chosen from the first attempt, and the band is
        // accepted.
        QTest::keyClick(w->txtraices2(1)->Caja(), Qt::Key_Return);
        Asienta();
        QCOMPARE(e->mensajes, (QStringList{Error(FilaError::BandaSinInicio), Exito(FilaExito::IntervaloCorrecto)}));
    }

    void borrarDejaElDerecho()
    {
        e->Polinomio({{1, 2}});
        frmposi *w = abre();
        w->Optposi1(Negativa)->click();
        Escribe(*w->txtraices2(0), "1");
        Escribe(*w->txtraices2(1), "2");
        // Borrar clears the left box and the sign choice but leaves the right box as it was.
        Pulsa(*w->cmdBorrar());
        QVERIFY(w->txtraices2(0)->Text().isEmpty());
        QCOMPARE(w->txtraices2(1)->Text(), QStringLiteral("2"));
        QVERIFY(!w->Optposi1(Negativa)->isChecked());
        QCOMPARE(w->SignoElegido(), -1);
    }

    // The calculator's read-out may be dropped on the ends of this window
    // alone among the interval exercises.
    void soltarEnLosExtremos()
    {
        e->Polinomio({{1, 2}});
        frmposi *w = abre();
        QVERIFY(w->txtraices2(0)->Caja()->acceptDrops());
        // The dropped text "2.5" lands in the right end box as typed.
        emit w->txtraices2(1)->DragDrop(nullptr, QStringLiteral("2.5"), 0, 0);
        QCOMPARE(w->txtraices2(1)->Text(), QStringLiteral("2.5"));
    }

    void caminoDeLaGrafica()
    {
        e->Polinomio({{1, 2}, {-1, 0}});
        frmposi *w = abre(Camino::GraficaPoli);
        // On the road from the graph, the polynomial's box shows "¿...?" instead of P, the graph
        // tracing is on, and the points-graph tool is hidden.
        QCOMPARE(QString::fromStdString(w->RtfDasPoli2()->Text()), QStringLiteral("¿...?"));
        QVERIFY(e->grafica.recorre);
        QVERIFY(!w->herramientas()->cmdGraficaPtos()->isVisibleTo(w));
        // Cancel unchecks entry 1 in the opener instead of disabling it, stops the tracing, and
        // restores the stack level.
        Pulsa(*w->cmdCancelar());
        Asienta();
        QCOMPARE(e->abridor.desmarcadas, QList<int>{1});
        QVERIFY(!e->grafica.recorre);
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }
};

// Runs each private slot as a test, with init before it and cleanup after it.
QTEST_MAIN(tst_Signo)
#include "tst_Signo.moc"
