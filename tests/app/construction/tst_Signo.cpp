// The sign construction: its bands under the graph and its check.
#include "EscenaConstruccion.h"
#include "Sesion.h"

#include "NumerosPantalla.h"
#include "frmConPosi.h"

namespace {

// Roots -2, 1, 1 with a positive first sign: n = 3 (0.25), three roots
// (sign draw, size draw each), then the first sign (CInt(10 r) even).
const std::initializer_list<float> kMenosDosUnoUno = {0.25f, 0.1f, 0.5f, 0, 0.2f, 0, 0.2f, 0};

} // namespace

class tst_Signo : public QObject {
    Q_OBJECT
private slots:
    void bandasEnLaFranja()
    {
        EscenaConstruccion s;
        // n = 4: -3, 0, 0, 0, and an odd first-sign draw (negative).
        auto *w = s.elige<frmConPosi>(1, {0.4f, 0.1f, 0.7f, 0, 0, 0, 0, 0, 0, 0.1f});
        QVERIFY(w);
        // The list shows the roots, then one band per distinct root plus one. The simple -3 turns
        // negative into positive, and the triple 0 turns it back to negative.
        QCOMPARE(EscenaConstruccion::Lista(*w->Cmbraices()),
                 (QStringList{"Las raíces reales son:", "-3", "0", "0", "0", "El signo es:", "( - inf,-3)negativa",
                              "(-3,0)positiva", "( 0,+ inf)negativa"}));
        QCOMPARE(w->Cmbraices()->placeholderText(), QStringLiteral("Raíces  Reales e Intervalos"));
        // Symbols in dark blue on the strip, in each band.
        const PictureEjes &franja = s.Grafica()->Picejegraf2();
        const QImage img = franja.Imagen();
        const auto azulEntre = [&](double a, double b) {
            // The columns run between the screen x of a and b, clipped to the image width, and
            // every row is scanned.
            for (int x = std::max(0, franja.EscalaX(a)); x < std::min(img.width(), franja.EscalaX(b)); ++x)
                for (int y = 0; y < img.height(); ++y)
                    if (img.pixelColor(x, y) == QColor(0, 0, 128))
                        return true;
            return false;
        };
        // One check per band. -9 and 10 stand in for the open outer ends.
        QVERIFY(azulEntre(-9, -3));
        QVERIFY(azulEntre(-3, 0));
        QVERIFY(azulEntre(0, 10));
    }

    void revisaSignos()
    {
        EscenaConstruccion s;
        auto *w = s.elige<frmConPosi>(1, kMenosDosUnoUno);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(s.principal.get()));
        // The signs are + left of -2 and - between -2 and 1. They stay - after 1 because its root
        // is double.
        QCOMPARE(w->bandas().signoBanda, (std::vector<int>{1, -1, -1}));
        using E = EscenaConstruccion;
        // (x+2)(x-1)^2 is negative left of -2, so the band ending at -2 is named.
        QCOMPARE(s.responde(*w, "(x+2)(x-1)^2"), QStringList{E::Error(FilaError::SignoEquivocadoEnBanda, "-2")});
        QCOMPARE(s.responde(*w, "-(x+2)(x-1)^2(x-7)(x-8)"), QStringList{E::Error(FilaError::OtrasRaicesReales)});
        QCOMPARE(s.responde(*w, "5"), QStringList{E::Error(FilaError::GradoMenorQueRaices)});
        // (x+2)(x-2) does not vanish at the required 1.
        QCOMPARE(s.responde(*w, "(x+2)(x-2)"), QStringList{E::Error(FilaError::NoEsRaizDeSuPolinomio, "1")});
        // Small coefficients are judged like their multiples.
        QCOMPARE(s.responde(*w, "0.0005x^3-0.0015x+0.001"), QStringList{E::Error(FilaError::SignoEquivocadoEnBanda, "-2")});
        QCOMPARE(s.responde(*w, "-0.0005x^3+0.0015x-0.001"), QStringList{E::Exito(FilaExito::CumpleLoPedido)});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->CmdNo()));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConSigno));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::ConSigno));
        s.mensajes.clear();
        // Answering No switches both the help and the support pages to the second-polynomial ones.
        SesionPrueba::Pulsa(w->CmdNo());
        QCOMPARE(s.mensajes, QStringList{E::Error(FilaError::SiHayOtros)});
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::ConSignoOtro));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::ConSignoOtro));
        // The second answer must keep the same signs as the first; here it is the exact
        // negative-lead product.
        QCOMPARE(s.responde(*w, "-(x+2)(x-1)^2"), QStringList{E::Exito(FilaExito::SegundoMismoSigno)});
        QVERIFY(E::HayColor(QColor(0, 0, 128)));
    }
};

QTEST_MAIN(tst_Signo)
#include "tst_Signo.moc"
