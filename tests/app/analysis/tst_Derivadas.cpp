// The first and second derivative exercises, worked as a student: typing
// the derivative, reading every message, finishing and cancelling.
#include "EntornoEjercicios.h"
#include "Sesion.h"

#include "ClsParserPoli.h"
#include "EntradaPolinomio.h"
#include "RichTextBox.h"
#include "frmDerivada2.h"
#include "frmderivada1.h"

#include <QGroupBox>

// Every test gets its own EntornoEjercicios from init, so the messages, the stack level and the
// record of disabled hub options start empty and never carry over from one test or data row to the
// next.
class tst_Derivadas : public QObject {
    Q_OBJECT

private:
    // Owned here only for the length of one test: init creates it and cleanup drops it, and that
    // includes every data row of a data-driven test.
    std::unique_ptr<EntornoEjercicios> e;

private slots:
    void init()
    {
        e = std::make_unique<EntornoEjercicios>();
        // P = x^3 - 3x, P' = 3x^2 - 3
        e->Polinomio({{1, 3}, {-3, 1}});
    }
    void cleanup() { e.reset(); }

    void primeraCorrectaTerminaYApagaLaOpcion()
    {
        // Concept 4 is the first-derivative option. Opening the exercise pushes one level onto the
        // session stack above the opener, which the next line checks.
        auto *w = e->Abre<frmderivada1>(4);
        QVERIFY(w);
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener + 1);
        QCOMPARE(VentanaPrincipalActual()->Titulo(),
                 std::string("Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                             "Calculando la primer derivada"));
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("PRIMER DERIVADA"));
        QCOMPARE(w->fraTitulo()->title(), QStringLiteral("Función por analizar:"));
        QCOMPARE(QString::fromStdString(w->RtfDasPoli2()->Text()), QStringLiteral("x3-3x"));

        EscribePoli(*w->RtpPidePoliR(), "3x^2_-3");
        Pulsa(*w->cmdListo());
        Asienta();

        // A correct answer produces exactly one message. The exercise then marks concept 4 solved
        // and moves ConceptoActual on to 5. It disables hub option 4, releases PoliRespuesta1,
        // pops its stack level and closes its own window.
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::DerivadaCorrecta)});
        QVERIFY(e->sesion.ConceptoResuelto[4]);
        QCOMPARE(e->sesion.ConceptoActual, 5);
        QCOMPARE(e->abridor.deshabilitadas, QList<int>{4});
        QVERIFY(!e->sesion.PoliRespuesta1);
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QVERIFY(!EntornoEjercicios::Abierta<frmderivada1>());
    }

    void primeraRespuestasErroneas_data()
    {
        QTest::addColumn<QString>("guion");
        QTest::addColumn<QString>("mensaje");
        // The expected answer is 3x^2 - 3. "3x^2" differs only in the constant term, so the
        // single-coefficient error carries "0".
        QTest::newRow("falta el término constante") << "3x^2" << Error(FilaError::DerivadaUnCoeficiente, "0");
        QTest::newRow("grado mayor") << "x^3" << Error(FilaError::DerivadaGradoMayor);
        // The degree check runs before the coefficient checks. The x^2 and constant terms here
        // match, yet the degree-3 term alone gives the higher-degree message.
        QTest::newRow("grado mayor aunque lo demás esté bien") << "x^3_+3x^2_-3" << Error(FilaError::DerivadaGradoMayor);
        QTest::newRow("grado menor") << "3x" << Error(FilaError::DerivadaGradoMenor);
        // Both coefficients are off (2 against 3 and -2 against -3), so the several-coefficients
        // error is chosen, with "2" as its argument.
        QTest::newRow("dos coeficientes") << "2x^2_-2" << Error(FilaError::DerivadaVariosCoeficientes, "2");
        // Here 3.004 is 0.004 from 3 and is rejected, while primeraDentroDeLaTolerancia accepts
        // 3.002. So for this coefficient the tolerance lies between 0.002 and 0.004.
        QTest::newRow("uno fuera de tolerancia") << "3.004x^2_-3" << Error(FilaError::DerivadaUnCoeficiente, "2");
        // Against a zero coefficient the error is absolute.
        QTest::newRow("término que no va") << "3x^2_+0.002x-3" << Error(FilaError::DerivadaUnCoeficiente, "1");
    }
    void primeraRespuestasErroneas()
    {
        QFETCH(QString, guion);
        QFETCH(QString, mensaje);
        auto *w = e->Abre<frmderivada1>(4);
        EscribePoli(*w->RtpPidePoliR(), guion);
        // Return in the answer box submits the answer, just as cmdListo does.
        QTest::keyClick(w->RtpPidePoliR()->Caja(), Qt::Key_Return);
        Asienta();
        QCOMPARE(e->mensajes, QStringList{mensaje});
        QVERIFY(EntornoEjercicios::Abierta<frmderivada1>());
        QVERIFY(!e->sesion.ConceptoResuelto[4]);
        // After a wrong answer the box stays editable and "Borrar" is enabled, so the student can
        // try again.
        QVERIFY(!w->RtpPidePoliR()->Locked());
        QVERIFY(w->cmdotro()->Enabled());

        // "Borrar" empties the box and waits for the next wrong answer.
        Pulsa(*w->cmdotro());
        QVERIFY(w->RtpPidePoliR()->Text().isEmpty());
        // In the first-derivative exercise, clearing the box also disables "Borrar" until the next
        // wrong answer. The second-derivative test expects the opposite.
        QVERIFY(!w->cmdotro()->Enabled());
    }

    void primeraDentroDeLaTolerancia()
    {
        auto *w = e->Abre<frmderivada1>(4);
        // Both terms differ from 3x^2 - 3 by at most 0.002, which falls inside the tolerance.
        EscribePoli(*w->RtpPidePoliR(), "3.002x^2_-3.0005");
        Pulsa(*w->cmdListo());
        QCOMPARE(e->mensajes, QStringList{Exito(FilaExito::DerivadaCorrecta)});
    }

    void cajaVaciaSegunElSorteo_data()
    {
        QTest::addColumn<float>("sorteo");
        QTest::addColumn<int>("fila");
        // The draw set by ProgramaAzar picks which of two error rows an empty answer reports: 0.0
        // gives row 125 and 0.05 gives row 224.
        QTest::newRow("par") << 0.0f << 125;
        QTest::newRow("impar") << 0.05f << 224;
    }
    void cajaVaciaSegunElSorteo()
    {
        QFETCH(float, sorteo);
        QFETCH(int, fila);
        auto *w = e->Abre<frmderivada1>(4);
        // The draw is queued after the window opens and before the click, so the empty-box check
        // consumes this value.
        rt::ProgramaAzar({sorteo});
        Pulsa(*w->cmdListo());
        QCOMPARE(e->mensajes, QStringList{Error(fila)});
        QVERIFY(EntornoEjercicios::Abierta<frmderivada1>());
    }

    void textoQueNoEsPolinomio()
    {
        auto *w = e->Abre<frmderivada1>(4);
        // A trailing minus with no term after it cannot be parsed as a polynomial.
        EscribePoli(*w->RtpPidePoliR(), "3x^2_-");
        Pulsa(*w->cmdListo());
        // The parser's own code for the text the box handed over.
        PoliPtr p;
        int posicion = 0;
        // The parser is run again on the exact text the box hands over, from CadPol. The expected
        // message therefore follows the parser's own code rather than a fixed row. posicion starts
        // at 0.
        const int codigo = ParserPoli().Polinomio(w->RtpPidePoliR()->CadPol().toStdString(), p, posicion);
        QVERIFY(codigo != 0);
        QCOMPARE(e->mensajes, QStringList{Error(FilaErrorParser(codigo))});
        QVERIFY(FilaErrorParser(codigo) > 180);
        QVERIFY(!w->RtpPidePoliR()->Locked());
        QVERIFY(EntornoEjercicios::Abierta<frmderivada1>());
    }

    void cancelarDejaLaOpcionDelHub()
    {
        auto *w = e->Abre<frmderivada1>(4);
        Pulsa(*w->cmdCancelar());
        Asienta();
        QVERIFY(!EntornoEjercicios::Abierta<frmderivada1>());
        // Cancelling leaves the hub as it was: no option disabled or unchecked, concept 4
        // unsolved, ConceptoActual at 0, the stack back at the opener's level and the title back
        // to the hub's.
        QVERIFY(e->abridor.deshabilitadas.isEmpty());
        QVERIFY(e->abridor.desmarcadas.isEmpty());
        QVERIFY(!e->sesion.ConceptoResuelto[4]);
        QCOMPARE(e->sesion.ConceptoActual, 0);
        QCOMPARE(e->sesion.NivelPila, e->nivelOpener);
        QCOMPARE(VentanaPrincipalActual()->Titulo(), std::string("Quorvane: hub"));
    }

    void segundaRespuestas_data()
    {
        // P = x^4 + x^3, P'' = 12x^2 + 6x
        QTest::addColumn<QString>("guion");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("correcta") << "12x^2_+6x" << Exito(FilaExito::SegundaDerivadaCorrecta);
        // 12.0001 differs from 12 by only 0.0001, yet it is rejected. The first derivative
        // accepted 3.002.
        QTest::newRow("un coeficiente apenas fuera") << "12.0001x^2_+6x" << Error(FilaError::SegundaDerivadaUnCoeficiente, "2");
        QTest::newRow("dos coeficientes") << "11x^2_+5x" << Error(FilaError::SegundaDerivadaVariosCoeficientes, "2");
        // Only the linear coefficient is off (6.1 against 6), so the single-coefficient error
        // names degree "1".
        QTest::newRow("sólo el término lineal") << "12x^2_+6.1x" << Error(FilaError::SegundaDerivadaUnCoeficiente, "1");
        QTest::newRow("grado mayor") << "x^3_+12x^2" << Error(FilaError::SegundaDerivadaGradoMayor);
        QTest::newRow("grado menor") << "12x" << Error(FilaError::SegundaDerivadaGradoMenor);
    }
    void segundaRespuestas()
    {
        QFETCH(QString, guion);
        QFETCH(QString, mensaje);
        // This replaces the polynomial set in init before the exercise opens, so the check runs
        // against 12x^2 + 6x.
        e->Polinomio({{1, 4}, {1, 3}});
        auto *w = e->Abre<frmDerivada2>(8);
        QVERIFY(w);
        EscribePoli(*w->RtpPidePoliR(), guion);
        Pulsa(*w->CmdContinuar());
        Asienta();
        QCOMPARE(e->mensajes, QStringList{mensaje});
        // Whether the row is the correct one is read from its expected message, so a single test
        // body covers both outcomes.
        const bool correcta = mensaje == Exito(FilaExito::SegundaDerivadaCorrecta);
        QCOMPARE(EntornoEjercicios::Abierta<frmDerivada2>(), !correcta);
        QCOMPARE(e->sesion.ConceptoResuelto[8], correcta);
        QCOMPARE(e->sesion.ConceptoActual, correcta ? 9 : 0);
        // Only a correct answer disables hub option 8 and advances ConceptoActual to 9. A wrong
        // one leaves the option enabled and ConceptoActual at 0.
        QCOMPARE(e->abridor.deshabilitadas, correcta ? QList<int>{8} : QList<int>{});
        // The parsed answer stays until the next check.
        QVERIFY(e->sesion.PoliRespuesta2);
        if (!correcta) {
            QVERIFY(!w->RtpPidePoliR()->Locked());
            // "Borrar" stays available.
            Pulsa(*w->cmdotro());
            QVERIFY(w->RtpPidePoliR()->Text().isEmpty());
            // Unlike the first-derivative exercise, "Borrar" is still enabled after clearing the
            // box.
            QVERIFY(w->cmdotro()->Enabled());
        }
    }

    void segundaMuestraLaPrimeraSoloSiYaSeResolvio()
    {
        auto *w = e->Abre<frmDerivada2>(8);
        // While concept 4 is unsolved, the button that shows the first derivative stays disabled.
        QVERIFY(!w->CmdDespliega()->Enabled());
        QCOMPARE(w->CmdDespliega()->Caption(), QStringLiteral(" Derivada"));
        Pulsa(*w->cmdCancelar());
        Asienta();

        // Marking concept 4 solved before reopening is enough to enable the button; the
        // first-derivative exercise itself is never run.
        e->sesion.ConceptoResuelto[4] = true;
        w = e->Abre<frmDerivada2>(8);
        QVERIFY(w->CmdDespliega()->Enabled());
        // P' is hidden until the button is pressed. It then shows 3x^2 - 3 for the polynomial from
        // init, and the button disables itself.
        QVERIFY(w->RtfDeri2()->isHidden());
        Pulsa(*w->CmdDespliega());
        QVERIFY(!w->RtfDeri2()->isHidden());
        QCOMPARE(QString::fromStdString(w->RtfDeri2()->Text()), QStringLiteral("3x2-3"));
        QVERIFY(!w->CmdDespliega()->Enabled());
        QCOMPARE(VentanaPrincipalActual()->Titulo(),
                 std::string("Quorvane: Del concepto a su visualización gráfica: Calculando la segunda derivada."));
    }
};

QTEST_MAIN(tst_Derivadas)
#include "tst_Derivadas.moc"
