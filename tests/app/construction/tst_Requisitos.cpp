// The parity, extension and range constructions: each requirement as it is
// drawn, and the check of answers against it.
#include "EscenaConstruccion.h"
#include "Sesion.h"

#include "NumerosPantalla.h"
#include "frmConExtension.h"
#include "frmConParidad.h"
#include "frmConRango.h"

using E = EscenaConstruccion;

class tst_Requisitos : public QObject {
    Q_OBJECT
private slots:
    // The answer checks run in a fixed order, because each answer after the first relies on the
    // earlier result. The accepted answer, then pressing Sí, then a repeat of that same answer
    // tests the "give another" path.
    void paridadPar()
    {
        EscenaConstruccion s;
        // Even; roots r1, -r1 with r1 = 1; cut -10.
        auto *w = s.elige<frmConParidad>(2, {0, 0.4f, 0, 0});
        QVERIFY(w);
        QCOMPARE(E::Lista(*w->Cmbraices()), (QStringList{"corte en -10", "1", "-1"}));
        QVERIFY(w->LblConRai4()->text().endsWith(QStringLiteral("Par.")));
        // Checks that dark red is drawn around the cut at (0, -10).
        QVERIFY(E::HayColor(QColor(128, 0, 0), 0, -10, 6));
        // x^2-1 gives -1 at 0, not -10, so it misses the cut.
        QCOMPARE(s.responde(*w, "x^2-1"), QStringList{E::Error(FilaError::NoPasaPorCorteY)});
        QCOMPARE(s.responde(*w, "x^3-x"), QStringList{E::Error(FilaError::ParConGradoImpar)});
        // x^2-4 misses both the root 1 and the cut (-4 at 0), but only the root is reported. The
        // wrong odd degree (the x^3-x line above) comes first, then the roots, then the cut.
        QCOMPARE(s.responde(*w, "x^2-4"), QStringList{E::Error(FilaError::NoSeAnulaEn, "1")});
        // 10x^2-10 is even, vanishes at ±1 and gives -10 at 0.
        QCOMPARE(s.responde(*w, "10x^2-10"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
        QCOMPARE(w->LblConRai(0)->text(), QStringLiteral("Polinomio p(x) con la paridad indicada"));
        // Pressing Sí asks for a second polynomial, which must differ from the first.
        SesionPrueba::Pulsa(w->CmdSi());
        QCOMPARE(s.responde(*w, "10x^2-10"), QStringList{E::Error(FilaError::PoliIgual)});
        // -10x^4+20x^2-10 = -10(x^2-1)^2 keeps the roots ±1 and the value -10 at 0, so it is a
        // new, valid answer.
        QCOMPARE(s.responde(*w, "-10x^4+20x^2-10"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
    }

    void paridadSinTerminosPares()
    {
        EscenaConstruccion s;
        // Even; roots 1, -1; cut 10.
        auto *w = s.elige<frmConParidad>(2, {0, 0.2f, 0, 0.15f});
        QVERIFY(w);
        QCOMPARE(E::Lista(*w->Cmbraices()), (QStringList{"corte en 10", "1", "-1"}));
        // The answer is even in degree, vanishes at ±1 and gives 10 at 0, yet it has x^3 and x
        // terms. Only the odd exponents are refused.
        QCOMPARE(s.responde(*w, "x^4+x^3-11x^2-x+10"), QStringList{E::Error(FilaError::ExponentesNoPares)});
    }

    void paridadImpar()
    {
        EscenaConstruccion s;
        // Odd; roots 0, 2, -2.
        auto *w = s.elige<frmConParidad>(2, {0.1f, 0.4f, 0.2f});
        QVERIFY(w);
        // With these draws the parity code is 0 and the label reads "Impar".
        QCOMPARE(w->TipoParidad(), 0);
        QCOMPARE(E::Lista(*w->Cmbraices()), (QStringList{"0", "2", "-2"}));
        QVERIFY(w->LblConRai4()->text().endsWith(QStringLiteral("Impar.")));
        QCOMPARE(s.responde(*w, "x^4-4x^2"), QStringList{E::Error(FilaError::ImparConGradoPar)});
        // (x+1)(x^2-4) vanishes at ±2 but gives -4 at 0. The first listed root that fails is the
        // one named.
        QCOMPARE(s.responde(*w, "x^3+x^2-4x-4"), QStringList{E::Error(FilaError::NoSeAnulaEn, "0")});
        // x^2(x+1)(x^2-4) has odd degree and all three roots, but it has even exponents.
        QCOMPARE(s.responde(*w, "x^5+x^4-4x^3-4x^2"), QStringList{E::Error(FilaError::ExponentesNoImpares)});
        QCOMPARE(s.responde(*w, "x^3-4x"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
    }

    void paridadRaizCero()
    {
        EscenaConstruccion s;
        // Even, the single root 0, no cut.
        auto *w = s.elige<frmConParidad>(2, {0, 0});
        QVERIFY(w);
        // With draws {0, 0} the parity code is 2: even, with 0 as the only root and no cut entry
        // in the list.
        QCOMPARE(w->TipoParidad(), 2);
        QCOMPARE(E::Lista(*w->Cmbraices()), QStringList{"0"});
        QCOMPARE(s.responde(*w, "x^2+1"), QStringList{E::Error(FilaError::NoSeAnulaEn, "0")});
        // The zero polynomial is even and vanishes at 0: accepted, and drawn
        // on the window its record gives it.
        QCOMPARE(s.responde(*w, "0"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
        const PictureEjes &graf = s.Grafica()->picejGraf();
        // The window the record gives the zero polynomial must still have a non-empty y range.
        QVERIFY(graf.MaxY() > graf.MinY());
        QVERIFY(E::HayColor(QColor(0, 0, 128)));
    }

    void extension()
    {
        EscenaConstruccion s;
        // Both limits +infinity; n = 2: points -2 and 3.
        auto *w = s.elige<frmConExtension>(3, {0, 0, 0.3f, 0.1f, 0.25f, 0, 0.35f});
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
        // Code 1 on each side stands for +infinity, as the draws above set it.
        QCOMPARE(w->LimiteMenos(), 1);
        QCOMPARE(w->LimiteMas(), 1);
        QCOMPARE(E::Lista(*w->Cmbraices()), (QStringList{"-2", "3"}));
        // The labels in bright blue, in both top corners.
        const PictureEjes &graf = s.Grafica()->picejGraf();
        const QImage img = graf.Imagen();
        // Scans the top 30 rows of a 60-pixel-wide strip for pure blue. It is used once for each
        // top corner.
        const auto azul = [&](int x0, int x1) {
            for (int x = x0; x < x1; ++x)
                for (int y = 0; y < 30; ++y)
                    if (img.pixelColor(x, y) == QColor(0, 0, 255))
                        return true;
            return false;
        };
        QVERIFY(azul(0, 60));
        QVERIFY(azul(img.width() - 60, img.width()));
        // A constant has degree 0, fewer than the two points it must pass through.
        QCOMPARE(s.responde(*w, "7"), QStringList{E::Error(FilaError::GradoMenorQueRaicesOPuntos)});
        // This answer passes through -2 and 3, but its negative lead sends both ends to -infinity,
        // while +infinity is asked.
        QCOMPARE(s.responde(*w, "-(x+2)(x-3)"), QStringList{E::Error(FilaError::SinLimitePedidoMenosInfinito)});
        QCOMPARE(s.responde(*w, "(x+2)(x-3)"), QStringList{E::Exito(FilaExito::CumpleYPregunta)});
        // After CumpleYPregunta the focus waits on the No button.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmdNo()));
        // Clearing first leaves only the messages that the No press brings.
        s.mensajes.clear();
        SesionPrueba::Pulsa(w->CmdNo());
        QCOMPARE(s.mensajes, QStringList{E::Error(FilaError::SiHayOtros)});
        QCOMPARE(w->LblConRai(1)->text(), QStringLiteral("Dame otro polinomio q(x), que pase por los puntos"));
        // Answering No switches the help page to the one for the second polynomial.
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConExtensionOtro));
    }

    void extensionLimitesDistintos()
    {
        EscenaConstruccion s;
        // -infinity on the left, +infinity on the right; n = 1: point 0.
        auto *w = s.elige<frmConExtension>(3, {0.1f, 0, 0, 0, 0});
        QVERIFY(w);
        QCOMPARE(E::Lista(*w->Cmbraices()), QStringList{"0"});
        // -x passes through 0 but goes to +infinity on the left, where -infinity is asked.
        QCOMPARE(s.responde(*w, "-x"), QStringList{E::Error(FilaError::SinLimitePedidoMenosInfinito)});
        QCOMPARE(s.responde(*w, "x^3"), QStringList{E::Exito(FilaExito::CumpleYPregunta)});
    }

    void rango_data()
    {
        // Each row holds the draws to queue, the range text the list must show, the typed answer
        // and the one expected message.
        QTest::addColumn<QList<float>>("sorteos");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("mensaje");
        const QList<float> desdeDos{0.7f, 0, 0.2f};
        const QList<float> hastaMenosTres{0.4f, 0.1f, 0.3f};
        const QString desde2 = QStringLiteral("El RANGO es: [2 , ∞)");
        const QString hasta3 = QStringLiteral("El RANGO es: (-∞ , -3]");
        QTest::newRow("[2, ∞) x²+2") << desdeDos << desde2 << "x^2+2" << E::Exito(FilaExito::TieneRango);
        // x^2+3 bottoms out at 3 and never reaches 2.
        QTest::newRow("[2, ∞) x²+3") << desdeDos << desde2 << "x^2+3" << E::Error(FilaError::NoBajaHastaInferior);
        QTest::newRow("[2, ∞) x²+1") << desdeDos << desde2 << "x^2+1" << E::Error(FilaError::SaleDelRango);
        // -x^2+2 reaches 2 but is unbounded below and has no lower end.
        QTest::newRow("[2, ∞) -x²+2") << desdeDos << desde2 << "-x^2+2" << E::Error(FilaError::NoAcotadoAbajoNiLlega);
        QTest::newRow("[2, ∞) -x²+7") << desdeDos << desde2 << "-x^2+7" << E::Error(FilaError::NoAcotadoAbajo);
        // An odd degree covers the whole line, so no half-line range fits.
        QTest::newRow("[2, ∞) x³") << desdeDos << desde2 << "x^3" << E::Error(FilaError::GradoNoPermiteRango);
        QTest::newRow("[2, ∞) 2") << desdeDos << desde2 << "2" << E::Error(FilaError::SuperiorNoEsElPedido);
        QTest::newRow("(-∞, -3] -x²-3") << hastaMenosTres << hasta3 << "-x^2-3" << E::Exito(FilaExito::TieneRango);
        QTest::newRow("(-∞, -3] x²") << hastaMenosTres << hasta3 << "x^2" << E::Error(FilaError::RangoNoAcotadoAbajo);
        QTest::newRow("(-∞, -3] -x²-4") << hastaMenosTres << hasta3 << "-x^2-4" << E::Error(FilaError::NoSubeHastaSuperior);
        QTest::newRow("(-∞, -3] -x²-2") << hastaMenosTres << hasta3 << "-x^2-2" << E::Error(FilaError::SaleDelRango);
        // At its vertex x = 4/3 the value is 16/3 - 32/3 + 25/3 = 3, exactly the lower end.
        QTest::newRow("[3, ∞) 3x²-8x+25/3") << QList<float>{0.7f, 0, 0.3f} << "El RANGO es: [3 , ∞)"
                                           << "3x^2-8x+25/3" << E::Exito(FilaExito::TieneRango);
        // A negative sign draw with a size of 0 would give -0, and the label must show it as 0.
        QTest::newRow("-0 is 0") << QList<float>{0.7f, 0.1f, 0} << "El RANGO es: [0 , ∞)" << "x^2" << E::Exito(FilaExito::TieneRango);
        // A single draw of 0 asks for the whole line: x, of odd degree, fits, while x^2 cannot.
        QTest::newRow("whole line x") << QList<float>{0} << "El RANGO es: (-∞ , ∞)" << "x" << E::Exito(FilaExito::TieneRango);
        QTest::newRow("whole line x²") << QList<float>{0} << "El RANGO es: (-∞ , ∞)" << "x^2" << E::Error(FilaError::GradoNoPermiteRango);
    }
    void rango()
    {
        QFETCH(QList<float>, sorteos);
        QFETCH(QString, item);
        QFETCH(QString, respuesta);
        QFETCH(QString, mensaje);
        EscenaConstruccion s;
        // Each draw is queued on its own before the chooser is clicked, so elige gets an empty
        // list.
        for (float r : sorteos)
            rt::ProgramaAzar({r});
        auto *w = s.elige<frmConRango>(11, {});
        QVERIFY(w);
        QCOMPARE(E::Lista(*w->Cmbraices()), QStringList{item});
        QCOMPARE(s.responde(*w, respuesta), QStringList{mensaje});
    }

    void rangoNoYSegundo()
    {
        EscenaConstruccion s;
        auto *w = s.elige<frmConRango>(11, {0.4f, 0.1f, 0.3f});
        QVERIFY(w);
        QCOMPARE(s.responde(*w, "-x^2-3"), QStringList{E::Exito(FilaExito::TieneRango)});
        s.mensajes.clear();
        SesionPrueba::Pulsa(w->CmdNo());
        // Answering No after a range success brings its own message and asks for a second
        // polynomial with the same range.
        QCOMPARE(s.mensajes, QStringList{E::Error(FilaError::SiHayOtrosConRango)});
        QCOMPARE(w->LblConRai(1)->text(), QStringLiteral("Proponme otro polinomio que tenga el mismo rango."));
        // -2x^2-3 has the same maximum -3 and is accepted as the second answer.
        QCOMPARE(s.responde(*w, "-2x^2-3"), QStringList{E::Exito(FilaExito::SegundoCumpleExtremos)});
        QVERIFY(!w->CmdContinuar()->isHidden());
    }
};

QTEST_MAIN(tst_Requisitos)
#include "tst_Requisitos.moc"
