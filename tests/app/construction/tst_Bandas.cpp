// The monotonicity and concavity constructions: bands of f' and f'' and
// their checks.
#include "EscenaConstruccion.h"
#include "Sesion.h"

#include "NumerosPantalla.h"
#include "frmConConcavidad.h"
#include "frmConMonotonia.h"


namespace {

using E = EscenaConstruccion;

// Two abscissas (n draw), -2 (odd sign draw, size 2), 1 (even, size 1),
// then the first sign: even for +, odd for -.
const std::initializer_list<float> kMenosDosUnoPositivo = {0.1f, 0.1f, 0.25f, 0, 0.15f, 0};
// The same abscissas with the last draw odd, so the first band is negative; the four draws after
// the first are exactly Valores({-2, 1}, 10).
const std::initializer_list<float> kMenosDosUnoNegativo = {0.1f, 0.1f, 0.25f, 0, 0.15f, 0.1f};

} // namespace

// Each slot chooses a concept through the scene with the draws above and checks what the form
// shows. It then feeds one wrong answer of each kind before a right p and a second q.
class tst_Bandas : public QObject {
    Q_OBJECT
private slots:
    void monotonia()
    {
        EscenaConstruccion s;
        auto *w = s.elige<frmConMonotonia>(6, kMenosDosUnoPositivo);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
        // The list gives the abscissas in ascending order, then one band per interval, with signs
        // alternating from the positive first draw.
        QCOMPARE(E::Lista(*w->Cmbraices()),
                 (QStringList{"Las raíces reales son:", "-2", "1", "El signo es:", "( - inf,-2)positiva",
                              "(-2,1)negativa", "( 1,+ inf)positiva"}));
        QCOMPARE(w->Cmbraices()->placeholderText(), QStringLiteral("Raíces  Reales e Intervalos"));
        // The strip: its title "f'" in dark cyan, the signs in dark blue.
        const QImage franja = s.Grafica()->Picejegraf2().Imagen();
        // Scans every pixel of the strip until the first one of exactly colour c, so a single
        // matching pixel is enough.
        const auto hay = [&franja](const QColor &c) {
            for (int x = 0; x < franja.width(); ++x)
                for (int y = 0; y < franja.height(); ++y)
                    if (franja.pixelColor(x, y) == c)
                        return true;
            return false;
        };
        QVERIFY(hay(QColor(0, 128, 128)));
        QVERIFY(hay(QColor(0, 0, 128)));
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Del concepto a la expresión analítica y "
                                                            "visualización gráfica de un polinomio: Concepto Monotonía"));
        // Help and support are set to the monotonicity pages while p is still asked for; both
        // change once p is accepted.
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConMonotonia));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::ConMonotonia));

        // p' = -6x^2 - 6x + 12 = -6(x + 2)(x - 1) vanishes at -2 and 1 but is negative on the
        // first band, so the wrong sign is reported at -2.
        QCOMPARE(s.responde(*w, "-2x^3-3x^2+12x"), QStringList{E::Error(FilaError::DerivadaSignoEquivocado, "-2")});
        // p' = 2x changes sign once at most, too few for the two changes the bands ask for.
        QCOMPARE(s.responde(*w, "x^2"), QStringList{E::Error(FilaError::GradoBajoParaMonotonia)});
        // p' = 3(x + 1)(x - 1) does not vanish at -2, the abscissa the message names.
        QCOMPARE(s.responde(*w, "x^3-3x"), QStringList{E::Error(FilaError::DerivadaNoSeAnulaEnCambio, "-2")});
        // P' = 10(x + 2)(x - 1)(x - 3)(x - 4): negative on (3, 4), though
        // positive at the last band's test point 1.5.
        QCOMPARE(s.responde(*w, "2x^5-15x^4+10x^3+130x^2-240x"), QStringList{E::Error(FilaError::DerivadaSignoEquivocado, "2")});
        // p' = 6(x + 2)(x - 1) is positive, then negative, then positive, as listed.
        QCOMPARE(s.responde(*w, "2x^3+3x^2-12x"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
        QCOMPARE(w->LblConRai(0)->text(), QStringLiteral("Polinomio p(x) con la monotonía indicada"));
        // No question text while "Sí" and "No" are offered.
        QVERIFY(w->LblConRai(1)->isHidden());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmdSi()));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::ConMonotoniaHayOtro));
        // Dark red points at the critical points on p, p in dark blue.
        QVERIFY(E::HayColor(QColor(128, 0, 0), -2, 20, 4));
        QVERIFY(E::HayColor(QColor(0, 0, 128)));

        // Cleared so that only the reply to No is compared.
        s.mensajes.clear();
        SesionPrueba::Pulsa(w->CmdNo());
        // No is wrong here, since other polynomials with these bands exist, such as the q accepted
        // below.
        QCOMPARE(s.mensajes, QStringList{E::Error(FilaError::SiHayOtros)});
        QCOMPARE(w->LblConRai(0)->text(), QStringLiteral("Polinomio p(x) con la monotonía indicada"));
        QVERIFY(!w->LblConRai(1)->isHidden());
        QCOMPARE(w->LblConRai(1)->text(), QStringLiteral("Ahora otro polinomio q(x) con la misma monotonía"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConMonotoniaOtro));
        QCOMPARE(s.responde(*w, "2x^3+3x^2-12x"), QStringList{E::Error(FilaError::PoliIgual)});
        // 4x^3 + 6x^2 - 24x + 1 is 2p + 1, so its derivative 12(x + 2)(x - 1) has the same bands
        // while the polynomial differs.
        QCOMPARE(s.responde(*w, "4x^3+6x^2-24x+1"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
        QCOMPARE(w->LblConRai(1)->text(), QStringLiteral("Polinomio q(x) distinto a p(x) con la misma monotonía"));
        QVERIFY(!w->CmdContinuar()->isHidden());
    }

    void concavidad()
    {
        EscenaConstruccion s;
        auto *w = s.elige<frmConConcavidad>(10, kMenosDosUnoNegativo);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
        QCOMPARE(E::Lista(*w->Cmbraices()),
                 (QStringList{"Los puntos de inflexión son:", "-2", "1", "El signo de p'' es:", "( - inf,-2)negativa",
                              "(-2,1) positiva", "( 1,+ inf) negativa"}));
        QCOMPARE(w->Cmbraices()->placeholderText(), QStringLiteral("Puntos de Inflexión y signo de la 2ª derivada"));
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane: Del concepto a la expresión analítica y "
                                                            "visualización gráfica de un polinomio: Concepto Concavidad"));
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("C O N C A V I D A D "));

        // p'' = 12(x + 2)(x - 1) has the right zeros but every band's sign reversed; this error
        // names no abscissa.
        QCOMPARE(s.responde(*w, "x^4+2x^3-12x^2"), QStringList{E::Error(FilaError::ConcavidadIncorrecta)});
        // p'' = 6x is linear and cannot change sign twice.
        QCOMPARE(s.responde(*w, "x^3"), QStringList{E::Error(FilaError::GradoBajoParaConcavidad)});
        // p'' = 12x^2 vanishes only at 0, not at -2.
        QCOMPARE(s.responde(*w, "x^4"), QStringList{E::Error(FilaError::SegundaDerivadaNoSeAnulaEnCambio, "-2")});
        // P'' = -60(x + 2)(x - 1)(x - 3)(x - 4): positive on (3, 4).
        QCOMPARE(s.responde(*w, "-2x^6+18x^5-15x^4-260x^3+720x^2"), QStringList{E::Error(FilaError::ConcavidadIncorrecta)});
        // p'' = -12x^2 - 12x + 24 = -12(x + 2)(x - 1) is negative, then positive, then negative.
        QCOMPARE(s.responde(*w, "-x^4-2x^3+12x^2"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
        QVERIFY(!w->LblConRai(1)->isHidden());
        // Unlike monotonicity, the help page here is ConHayOtro, the one the roots construction
        // also uses, while the support page is concavity's own.
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConHayOtro));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::ConConcavidadHayOtro));
        s.mensajes.clear();
        // Here Sí is clicked, which is the right answer and gives the success row.
        SesionPrueba::Pulsa(w->CmdSi());
        QCOMPARE(s.mensajes, QStringList{E::Exito(FilaExito::SiHayOtros)});
        QCOMPARE(w->LblConRai(1)->text(), QStringLiteral("Proponme otro polinomio con la misma concavidad"));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConConcavidadOtro));
        // Adding x changes p' but not p'', so the bands of p'' still hold and q is accepted.
        QCOMPARE(s.responde(*w, "-x^4-2x^3+12x^2+x"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
    }
};

QTEST_MAIN(tst_Bandas)
#include "tst_Bandas.moc"
