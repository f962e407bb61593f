// The absolute extrema exercise, worked as a student: the option, then
// the value of the one extremum, "Terminar" once the answer is complete;
// no extremum, a constant, and the road from the graph of P', where the
// right option is the whole answer.
#include "EntornoEjercicios.h"
#include "Sesion.h"

#include "PanelHerramientas.h"
#include "frmMaxMinAbs.h"

#include <QRadioButton>

// Each slot drives concept 12 through a fresh EntornoEjercicios, then checks the messages it
// collected, the window's widgets and the session.
class tst_MaxMinAbs : public QObject {
    Q_OBJECT

private:
    // Built anew in init and dropped in cleanup.
    std::unique_ptr<EntornoEjercicios> e;

    // Index passed to OptMaxMin for each answer. The data rows below store these values as plain
    // ints.
    enum { Ambos = 0, Ninguno = 1, SoloMinimo = 2, SoloMaximo = 3 };
    // Opens concept 12, the same index later checked in ConceptoResuelto and in the opener's
    // disabled list. The analytic road is the default.
    frmMaxMinAbs *abre(Camino camino = Camino::Analitico) { return e->Abre<frmMaxMinAbs>(12, camino); }
    // Clicks the option, confirms with cmdListo and settles with Asienta before the caller reads
    // messages or widgets.
    void elige(frmMaxMinAbs &w, int opcion)
    {
        w.OptMaxMin(opcion)->click();
        Pulsa(*w.cmdListo());
        Asienta();
    }
    // Types the extremum's value and confirms with CmdListo2. It only applies after elige has
    // shown the value box.
    void valor(frmMaxMinAbs &w, const QString &texto)
    {
        Escribe(*w.txtraices2(), texto);
        Pulsa(*w.CmdListo2());
        Asienta();
    }
    // P = x^2 - 4x + 1: minimum -3.
    void parabola() { e->Polinomio({{1, 2}, {-4, 1}, {1, 0}}); }

private slots:
    // QtTest calls init before each slot and each data row, and cleanup after it, so no window or
    // message from one case reaches the next.
    void init() { e = std::make_unique<EntornoEjercicios>(); }
    void cleanup() { e.reset(); }

    void minimoYSuValor()
    {
        parabola();
        frmMaxMinAbs *w = abre();
        QVERIFY(w);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("EXTREMOS ABSOLUTOS"));
        // Before any choice, the value box and its button are hidden and neither cmdListo nor
        // CmdOk can be pressed.
        QVERIFY(w->txtraices2()->isHidden());
        QVERIFY(w->CmdListo2()->isHidden());
        QVERIFY(!w->cmdListo()->Enabled());
        QVERIFY(!w->CmdOk()->Enabled());

        // x^2 - 4x + 1 has its vertex at x = 2, where P(2) = 4 - 8 + 1 = -3, so only the minimum
        // is right. The window then moves to the value step and locks the options.
        elige(*w, SoloMinimo);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::EscribaValor)});
        QCOMPARE(w->LblMaxMinAbs1()->text(), QStringLiteral("Escribe el valor del mínimo absoluto"));
        QCOMPARE(w->LblMaxMinAbs2()->text(), QStringLiteral(" P(xo) = "));
        QVERIFY(!w->txtraices2()->isHidden());
        QVERIFY(w->cmdListo()->isHidden());
        QVERIFY(!w->OptMaxMin(Ambos)->isEnabled());
        QVERIFY(!w->CmdOtroInter()->Enabled());
        QVERIFY(!w->CmdOk()->Enabled());

        // -3.01 is 0.01 away and is refused, yet it stays in the box. -3.002 is 0.002 away and is
        // accepted, so the accepted gap lies between those two.
        valor(*w, "-3.01");
        QCOMPARE(e->mensajes.last(), Error(FilaError::ValorMinimoEquivocado, "-3.01"));
        QCOMPARE(w->txtraices2()->Text(), QStringLiteral("-3.01"));
        QVERIFY(!w->CmdOk()->Enabled());
        valor(*w, "-3.002");
        QCOMPARE(e->mensajes.last(), Exito(FilaExito::ValorMinimoAbsoluto));
        QVERIFY(!w->CmdListo2()->Enabled());
        QVERIFY(w->CmdOk()->Enabled());

        // Finishing keeps ConceptoActual at 12, disables option 12 in the opener, returns the
        // stack to the opener's level and closes the window with no new message, hence three
        // messages in all.
        Pulsa(*w->CmdOk());
        Asienta();
        QVERIFY(e->sesion.ConceptoResuelto[12]);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(12));
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{12});
        QCOMPARE(e->abridor.todasDesmarcadas, 1);
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!EntornoEjercicios::Abierta<frmMaxMinAbs>());
        QCOMPARE(e->mensajes.size(), 3);
    }

    // Flat extrema of a tenth power, exactly -4 and 4: the typed value is
    // held against them with the road's 0.001.
    void extremosPlanos_data()
    {
        QTest::addColumn<int>("signo");
        QTest::newRow("mínimo -4") << 1;
        QTest::newRow("máximo 4") << -1;
    }
    void extremosPlanos()
    {
        QFETCH(int, signo);
        // signo flips the polynomial and the constant together. +1 gives plano - 4, checked for
        // its minimum; -1 gives 4 - plano, checked for its maximum.
        const PoliExacto plano = Racional(1, 10) * PoliExacto::Lineal(9).Potencia(10);
        e->sesion.PoliActual =
            CreaFuncPolin(Collpolinomio::DesdeExacto(Racional(signo) * plano - PoliExacto::Constante(4 * signo)));
        e->sesion.PoliDado = true;
        frmMaxMinAbs *w = abre();
        QVERIFY(w);
        elige(*w, signo > 0 ? SoloMinimo : SoloMaximo);
        // The two typed values sit 0.0041 and 0.0039 from the extremum, one on each side of 0.004,
        // which is 0.001 times 4.
        const QString lejos = signo > 0 ? "-4.0041" : "4.0041";
        valor(*w, lejos);
        // The refused text is echoed in the message, as -3.01 is above.
        QCOMPARE(e->mensajes.last(), Error(signo > 0 ? 71 : 70, lejos.toStdString()));
        valor(*w, signo > 0 ? "-4.0039" : "4.0039");
        QCOMPARE(e->mensajes.last(), Exito(signo > 0 ? 35 : 36));
    }

    void maximoYSuValor()
    {
        // -x^4 + 2 peaks at x = 0 with P = 2, so 2.5 is refused and 2 accepted.
        e->Polinomio({{-1, 4}, {2, 0}});
        frmMaxMinAbs *w = abre();
        elige(*w, SoloMaximo);
        QCOMPARE(w->LblMaxMinAbs1()->text(), QStringLiteral("Escribe el valor del máximo absoluto"));
        valor(*w, "2.5");
        valor(*w, "2");
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EscribaValor),
                                           Error(FilaError::ValorMaximoEquivocado, "2.5"),
                                           Exito(FilaExito::ValorMaximoAbsoluto)}));
    }

    void opcionesErroneas_data()
    {
        // Each row is a single term {coefficient, exponent} with one option that is wrong for it.
        // The correct options have no row: only minimum for x^2, only maximum for -x^2, none for
        // x^3, both for 5.
        QTest::addColumn<QList<int>>("terminos");
        QTest::addColumn<int>("opcion");
        QTest::addColumn<int>("error");
        // Different wrong options can share a message, as both and only-maximum do for x^2.
        QTest::newRow("parábola: ambos") << QList<int>{1, 2} << int(Ambos) << 67;
        QTest::newRow("parábola: ninguno") << QList<int>{1, 2} << int(Ninguno) << 104;
        QTest::newRow("parábola: sólo máximo") << QList<int>{1, 2} << int(SoloMaximo) << 67;
        QTest::newRow("hacia abajo: ambos") << QList<int>{-1, 2} << int(Ambos) << 69;
        QTest::newRow("hacia abajo: sólo mínimo") << QList<int>{-1, 2} << int(SoloMinimo) << 69;
        QTest::newRow("cúbica: ambos") << QList<int>{1, 3} << int(Ambos) << 67;
        QTest::newRow("cúbica: sólo mínimo") << QList<int>{1, 3} << int(SoloMinimo) << 68;
        QTest::newRow("cúbica: sólo máximo") << QList<int>{1, 3} << int(SoloMaximo) << 66;
        QTest::newRow("constante: ninguno") << QList<int>{5, 0} << int(Ninguno) << 105;
        QTest::newRow("constante: sólo mínimo") << QList<int>{5, 0} << int(SoloMinimo) << 68;
        QTest::newRow("constante: sólo máximo") << QList<int>{5, 0} << int(SoloMaximo) << 66;
    }
    void opcionesErroneas()
    {
        QFETCH(QList<int>, terminos);
        QFETCH(int, opcion);
        QFETCH(int, error);
        e->Polinomio({{terminos[0], terminos[1]}});
        frmMaxMinAbs *w = abre();
        elige(*w, opcion);
        // A wrong option gives exactly one error and no value step.
        QCOMPARE(e->mensajes, QStringList{Error(error)});
        // Back to choosing.
        QVERIFY(!w->OptMaxMin(opcion)->isChecked());
        // With the option unchecked, cmdListo stays off until a choice is made again, and the
        // wrong option can still be picked.
        QVERIFY(!w->cmdListo()->Enabled());
        QVERIFY(w->OptMaxMin(opcion)->isEnabled());
        QVERIFY(!w->CmdOk()->Enabled());
    }

    void sinExtremoTerminaEnseguida()
    {
        e->Polinomio({{1, 3}});
        abre();
        // The window is taken from GestorVentanas rather than from the return of abre. For x^3,
        // Ninguno ends the exercise on the option alone, with no value step and no CmdOk.
        elige(*GestorVentanas::instancia().existente<frmMaxMinAbs>(), Ninguno);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::SinExtremosAbsolutos)});
        QVERIFY(!EntornoEjercicios::Abierta<frmMaxMinAbs>());
        QVERIFY(e->sesion.ConceptoResuelto[12]);
        QCOMPARE(e->sesion.ConceptoActual, std::int16_t(12));
    }

    void constanteTieneAmbos()
    {
        e->Polinomio({{5, 0}});
        frmMaxMinAbs *w = abre();
        // For a constant, Ambos is accepted without asking for a value, and CmdOk is ready at
        // once.
        elige(*w, Ambos);
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::ConstanteConExtremos)});
        QVERIFY(!w->OptMaxMin(Ninguno)->isEnabled());
        QVERIFY(!w->CmdOtroInter()->Enabled());
        QVERIFY(w->txtraices2()->isHidden());
        QVERIFY(w->CmdOk()->Enabled());
        Pulsa(*w->CmdOk());
        Asienta();
        QVERIFY(e->sesion.ConceptoResuelto[12]);
        QVERIFY(!EntornoEjercicios::Abierta<frmMaxMinAbs>());
    }

    void caminoDeLaDerivadaNoPideValor_data()
    {
        QTest::addColumn<QList<int>>("terminos");
        QTest::addColumn<int>("opcion");
        QTest::addColumn<int>("exito");
        // On the derivative road, each polynomial's right option alone finishes the exercise.
        QTest::newRow("mínimo") << QList<int>{1, 2} << int(SoloMinimo) << 60;
        QTest::newRow("máximo") << QList<int>{-1, 2} << int(SoloMaximo) << 61;
        QTest::newRow("ninguno") << QList<int>{1, 3} << int(Ninguno) << 62;
    }
    void caminoDeLaDerivadaNoPideValor()
    {
        QFETCH(QList<int>, terminos);
        QFETCH(int, opcion);
        QFETCH(int, exito);
        e->Polinomio({{terminos[0], terminos[1]}});
        // Here the opener disables option 5 rather than 12, and no value box or CmdOk is involved.
        frmMaxMinAbs *w = abre(Camino::GraficaDeri);
        elige(*w, opcion);
        QCOMPARE(e->mensajes, QStringList{Exito(exito)});
        QVERIFY(!EntornoEjercicios::Abierta<frmMaxMinAbs>());
        QVERIFY(e->sesion.ConceptoResuelto[12]);
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{5});
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
    }

    // The graph road reads the value within 10 %.
    void caminoDeLaGrafica()
    {
        parabola();
        frmMaxMinAbs *w = abre(Camino::GraficaPoli);
        // recorre is set after opening, and the finish is expected to clear it.
        e->grafica.recorre = true;
        elige(*w, SoloMinimo);
        // -3.2 is 0.2 from -3, inside 10 % of 3 (0.3), although the analytic road refused -3.01.
        valor(*w, "-3.2");
        QCOMPARE(e->mensajes, (QStringList{Exito(FilaExito::EscribaValor), Exito(FilaExito::ValorMinimoAbsoluto)}));
        Pulsa(*w->CmdOk());
        Asienta();
        // This road disables option 9 in the opener.
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{9});
        QCOMPARE(e->abridor.todasDesmarcadas, 1);
        QVERIFY(!e->grafica.recorre);
    }

    // Enter in the value box and in the point box does nothing; a bad
    // number is the frame's message.
    void cajaDelValor()
    {
        parabola();
        frmMaxMinAbs *w = abre();
        PanelHerramientas *h = w->herramientas();
        // Enter in the point box leaves LblPuntual empty; only cmdListoPuntual fills it.
        Escribe(*h->cajaPunto(), "2");
        QTest::keyClick(h->cajaPunto()->Caja(), Qt::Key_Return);
        QVERIFY(h->LblPuntual()->text().isEmpty());
        Pulsa(*h->cmdListoPuntual());
        QVERIFY(!h->LblPuntual()->text().isEmpty());

        elige(*w, SoloMinimo);
        Escribe(*w->txtraices2(), "-3");
        // Enter in the value box adds no message, so the list still holds only the EscribaValor
        // from elige.
        QTest::keyClick(w->txtraices2()->Caja(), Qt::Key_Return);
        Asienta();
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::EscribaValor)});
        // 3/ lacks a denominator, and it is reported before any check against the extremum.
        valor(*w, "3/");
        QCOMPARE(e->mensajes.last(), Error(FilaError::FaltaDenominador));
    }
};

// Runs every private slot, with each data row, as one QtTest executable.
QTEST_MAIN(tst_MaxMinAbs)
#include "tst_MaxMinAbs.moc"
