// The absolute-extrema construction: its three kinds of requirement, the
// marks on the graph and the check of each extreme.
#include "EscenaConstruccion.h"

#include "NumerosPantalla.h"
#include "frmConMaxMinAbs.h"

namespace {

using E = EscenaConstruccion;

// The label colour HayColor looks for: near y = 10 it is the "+Inf" mark, near y = -10 the "-Inf"
// one.
const QColor kEtiqueta(0, 0, 255); // QBColor(9)

// Draws: the kind (Int(3 r + 1)), then for 2 and 3 the value's sign (CInt(10 r)
// even +) and size (Int(10 r)).
const std::initializer_list<float> kMinimoMenosCuatro = {0.7f, 0.1f, 0.45f};

} // namespace

class tst_Extremos : public QObject {
    Q_OBJECT
private slots:
    void minimo()
    {
        EscenaConstruccion s;
        // With kMinimoMenosCuatro the draws give Int(3·0.7 + 1) = 3, a minimum; then CInt(10·0.1)
        // = 1, which is odd, so the sign is negative; then Int(10·0.45) = 4. That makes a minimum
        // of -4, as the list below shows.
        auto *w = s.elige<frmConMaxMinAbs>(12, kMinimoMenosCuatro);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
        QCOMPARE(E::Lista(*w->Cmbraices()),
                 (QStringList{"Un mínimo absoluto en: -4", "No tiene Máximo absoluto. Lím P(x) = inf"}));
        QCOMPARE(w->LblConRai(0)->text(), QStringLiteral("Escribe el polinomio que tenga el mínimo absoluto señalado"));
        QCOMPARE(w->LblConRai4()->text().toStdString(),
                 TextoInstrucciones(Instruccion::ConExtremosAbsolutos, " la ordenada del valor de un MINIMO absoluto"));
        // "+Inf" at the top, no "-Inf" at the bottom, the segment at -4.
        QVERIFY(E::HayColor(kEtiqueta, 1, 10, 20));
        QVERIFY(!E::HayColor(kEtiqueta, 1, -10, 20));
        QVERIFY(E::HayColor(QColor(0, 0, 128), 1.5, -4, 1));

        // x^2-3 has its minimum at -3, not -4.
        QCOMPARE(s.responde(*w, "x^2-3"), QStringList{E::Error(FilaError::MinimoOtroValor)});
        // -x^2-4 opens downward, so it has no minimum.
        QCOMPARE(s.responde(*w, "-x^2-4"), QStringList{E::Error(FilaError::RevisaMinimoAbsoluto)});
        // An odd degree leaves no absolute extreme at all.
        QCOMPARE(s.responde(*w, "x^3"), QStringList{E::Error(FilaError::GradoNoPermiteExtremos)});
        // The constant -4 is its own minimum and also a maximum, which was not asked for.
        QCOMPARE(s.responde(*w, "-4"), QStringList{E::Error(FilaError::MaximoNoPedido)});
        QCOMPARE(s.responde(*w, "5"), QStringList{E::Error(FilaError::MinimoOtroValor)});
        // The minimum -4 is reached at x = 1; the required text asks only for the ordinate.
        QCOMPARE(s.responde(*w, "(x-1)^2-4"), QStringList{E::Exito(FilaExito::ExtremoPedido)});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmdNo()));
        // After "Sí", the second box is judged against the same minimum.
        SesionPrueba::Pulsa(w->CmdSi());
        QCOMPARE(s.responde(*w, "x^2-4"), QStringList{E::Exito(FilaExito::SegundoCumpleExtremos)});
    }

    void maximoYNinguno()
    {
        {
            EscenaConstruccion s;
            // Here the draws give Int(3·0.4 + 1) = 2, a maximum; then CInt(0) = 0, even, so
            // positive; then Int(10·0.55) = 5.
            auto *w = s.elige<frmConMaxMinAbs>(12, {0.4f, 0, 0.55f});
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
            QCOMPARE(E::Lista(*w->Cmbraices()), (QStringList{"No tiene Mínimo absoluto. Lím P(x) = -inf, cuando X se aleja",
                                                               "Un máximo absoluto en: 5"}));
            QVERIFY(E::HayColor(kEtiqueta, 1, -10, 20));
            QCOMPARE(s.responde(*w, "x^2+5"), QStringList{E::Error(FilaError::RevisaMinimoAbsoluto)});
            // -x^2+6 has its maximum at 6, not 5.
            QCOMPARE(s.responde(*w, "-x^2+6"), QStringList{E::Error(FilaError::FaltaMaximoPedido)});
            QCOMPARE(s.responde(*w, "-(x+3)^2+5"), QStringList{E::Exito(FilaExito::ExtremoPedido)});
            s.mensajes.clear();
            // "No" is refused, since other polynomials with this maximum exist.
            SesionPrueba::Pulsa(w->CmdNo());
            QCOMPARE(s.mensajes, QStringList{E::Error(FilaError::SiHayOtrosConExtremos)});
        }
        {
            EscenaConstruccion s;
            // With a single draw, Int(3·0 + 1) = 1 asks for neither extreme.
            auto *w = s.elige<frmConMaxMinAbs>(12, {0});
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
            QCOMPARE(w->LblConRai(1)->text(),
                     QStringLiteral("¿Habrá más polinomios que no tenga ni máximo ni mínimo absoluto?"));
            // x^2 has a minimum, so it is refused for its degree.
            QCOMPARE(s.responde(*w, "x^2"), QStringList{E::Error(FilaError::GradoNoPermiteExtremos)});
            // x^3+x has odd degree, so it has neither extreme.
            QCOMPARE(s.responde(*w, "x^3+x"), QStringList{E::Exito(FilaExito::SinExtremosPedidos)});
        }
    }

    // Finite extremes within the tolerance of typed values; -0 reads "0".
    void valoresDelMinimo()
    {
        {
            EscenaConstruccion s;
            // The draws ask for a minimum of Int(10·0.35) = 3.
            auto *w = s.elige<frmConMaxMinAbs>(12, {0.7f, 0, 0.35f});
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
            // The vertex is at x = 4/3, where 16/3 - 32/3 + 25/3 = 3. That value is reached only
            // through the fraction 25/3.
            QCOMPARE(s.responde(*w, "3x^2-8x+25/3"), QStringList{E::Exito(FilaExito::ExtremoPedido)});
        }
        {
            EscenaConstruccion s;
            // The sign draw CInt(1) is odd and the size draw is 0, giving -0, which is listed as
            // 0.
            auto *w = s.elige<frmConMaxMinAbs>(12, {0.7f, 0.1f, 0});
            QVERIFY(w);
            QCOMPARE(w->Cmbraices()->itemText(0), QStringLiteral("Un mínimo absoluto en: 0"));
        }
    }
};

QTEST_MAIN(tst_Extremos)
#include "tst_Extremos.moc"
