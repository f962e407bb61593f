// The exercises opened from the real hub in a real session: the hub's
// concept option greys when its concept is finished, and the ways out to
// another polynomial and to the start leave the hub and the stack sound.
#include "../shell/tst_HubSesion.h"
#include "Sesion.h"

#include "frmConcavidad.h"
#include "frmMaxMinAbs.h"
#include "frmMonotonia.h"
#include "frmParidad.h"
#include "frmRango.h"
#include "frmderivada1.h"
#include "frmextension.h"
#include "frmposi.h"

#include "PictureEjes.h"
#include "UCDextavo.h"

#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>

#include <tuple>

// Each test builds its own SesionPrueba around the real hub and graph windows, and drives concept
// options through hub clicks rather than opening exercises directly.
class tst_EjerciciosDesdeHub : public QObject {
    Q_OBJECT

private slots:
    void primeraDerivadaApagaLaOpcionDelHub()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x"));
        frmPolical *hub = s.Hub();
        // The stack level is taken while the hub is on top, so the checks below can compare
        // against it after the exercise opens and after it closes.
        const int nivel = s.sesion.NivelPila;
        hub->OptCalcConcepto(4)->click();
        auto *w = SesionPrueba::Ventana<frmderivada1>();
        QVERIFY(w);
        QCOMPARE(s.sesion.NivelPila, nivel + 1);

        SesionPrueba::Escribe(*w->RtpPidePoliR(), QStringLiteral("3x^2"));
        SesionPrueba::Pulsa(w->cmdListo());
        // A wrong first answer adds one error message but leaves the hub's option 4 enabled.
        QCOMPARE(s.mensajes, QStringList{SesionPrueba::Error(FilaError::DerivadaUnCoeficiente) + "0"});
        QVERIFY(hub->OptCalcConcepto(4)->isEnabled());

        // "Borrar" empties the box before the new answer, because Escribe types into whatever text
        // the box already holds.
        SesionPrueba::Pulsa(w->cmdotro());
        SesionPrueba::Escribe(*w->RtpPidePoliR(), QStringLiteral("3x^2-3"));
        SesionPrueba::Pulsa(w->cmdListo());
        SesionPrueba::Suelta();
        QCOMPARE(s.mensajes.last(), QString::fromStdString(s.sesion.Exitos.Texto(0, 3)));
        QVERIFY(!SesionPrueba::Ventana<frmderivada1>());
        QVERIFY(!hub->OptCalcConcepto(4)->isEnabled());
        QVERIFY(s.sesion.ConceptoResuelto[4]);
        QCOMPARE(s.sesion.ConceptoActual, std::int16_t(5));
        QCOMPARE(s.sesion.NivelPila, nivel);
    }

    void extensionDibujaSusLeyendasEnLaGrafica()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("-2x^3+x"));
        s.Hub()->OptCalcConcepto(3)->click();
        auto *w = SesionPrueba::Ventana<frmextension>();
        QVERIFY(w);
        PictureEjes &graf = s.Grafica()->picejGraf();
        // A copy of the graph as it was before the answer, kept to compare against afterwards.
        const QImage antes = graf.Imagen().copy();
        // "+i" in the left limit box is the infinity key. tst_Extension shows it displayed as
        // "+∞".
        QTest::keyClicks(w->txtLimite(0)->Caja(), QStringLiteral("+i"));
        SesionPrueba::Pulsa(w->CmdExtensaListo());
        QCOMPARE(s.mensajes, QStringList{QString::fromStdString(s.sesion.Exitos.Texto(0, 7))});
        QVERIFY(graf.Imagen() != antes);
    }

    // Each concept option opens its own exercise, which lays its bands or
    // segment on the graph window of the session.
    void opcionesDeIntervalos()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x"));
        // Clicks concept option k on the hub, then lets the resulting window appear with Suelta.
        const auto abre = [&s](int k) {
            s.Hub()->OptCalcConcepto(k)->click();
            SesionPrueba::Suelta();
        };
        // Options 1, 10, 11 and 12 open the positivity, concavity, range and absolute-extrema
        // exercises. Each is cancelled before the next option is clicked.
        abre(1);
        QVERIFY(SesionPrueba::Ventana<frmposi>());
        SesionPrueba::Ventana<frmposi>()->Cancela();
        abre(10);
        QVERIFY(SesionPrueba::Ventana<frmConcavidad>());
        SesionPrueba::Ventana<frmConcavidad>()->Cancela();
        abre(11);
        QVERIFY(SesionPrueba::Ventana<frmRango>());
        SesionPrueba::Ventana<frmRango>()->Cancela();
        abre(12);
        QVERIFY(SesionPrueba::Ventana<frmMaxMinAbs>());
        SesionPrueba::Ventana<frmMaxMinAbs>()->Cancela();
        SesionPrueba::Suelta();
        // Cancelling leaves option 12 enabled on the hub.
        QVERIFY(s.Hub()->OptCalcConcepto(12)->isEnabled());

        abre(6);
        auto *w = SesionPrueba::Ventana<frmMonotonia>();
        QVERIFY(w);
        const QImage antes = s.Grafica()->Picejegraf2().Imagen().copy();
        // For x^3 - 3x, P' = 3x^2 - 3 is negative on (-1, 1) and positive outside it. The middle
        // interval therefore takes option 1 and the two outer intervals take option 0.
        for (const auto &[izq, der, cualidad] : {std::tuple{"-1", "1", 1}, {"-i", "-1", 0}, {"1", "i", 0}}) {
            // Each box is emptied first, since keyClicks appends to the text already there from
            // the previous interval.
            w->txtraices2(0)->Text(QString());
            QTest::keyClicks(w->txtraices2(0)->Caja(), QString::fromLatin1(izq));
            w->txtraices2(1)->Text(QString());
            QTest::keyClicks(w->txtraices2(1)->Caja(), QString::fromLatin1(der));
            w->OptParidad(cualidad)->click();
            SesionPrueba::Pulsa(w->cmdListo());
        }
        QVERIFY(s.Grafica()->Picejegraf2().Imagen() != antes);
        // CmdOk closes the exercise. Option 6 then greys out and ConceptoActual advances to 7.
        SesionPrueba::Pulsa(w->CmdOk());
        SesionPrueba::Suelta();
        QCOMPARE(s.mensajes.last(), QString::fromStdString(s.sesion.Exitos.Texto(0, 23)));
        QVERIFY(!SesionPrueba::Ventana<frmMonotonia>());
        QVERIFY(!s.Hub()->OptCalcConcepto(6)->isEnabled());
        QCOMPARE(s.sesion.ConceptoActual, std::int16_t(7));
    }

    void laDerivadaApagaLaLecturaDelCursor()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-x"));
        frmGrafica2 *g = s.Grafica();
        // The cursor reading is switched on before the derivative opens, so the check below shows
        // that opening the exercise switches it off.
        g->RecorreGraf(true);
        s.Hub()->OptCalcConcepto(4)->click();
        QVERIFY(SesionPrueba::Ventana<frmderivada1>());
        QVERIFY(!g->RecorreGraf());
    }

    void otroPolinomioYAlInicio()
    {
        SesionPrueba s;
        // One level below the hub's context. After "another polynomial", the new hub should sit
        // exactly one level above this.
        const int antes = s.sesion.NivelPila - 1; // below the hub's own context
        s.DaPolinomio(QStringLiteral("x^3-x"));
        s.Hub()->OptCalcConcepto(2)->click();
        auto *w = SesionPrueba::Ventana<frmParidad>();
        QVERIFY(w);
        // "Another polynomial" closes the exercise and the old hub. It leaves a fresh hub with no
        // polynomial, shows the product name and the graph's notice, and keeps one stack level.
        w->mnuReProPoli()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmParidad>());
        QVERIFY(s.Hub());
        QVERIFY(!s.sesion.PoliActual);
        QVERIFY(!s.sesion.PoliDado);
        QVERIFY(s.Hub()->lblProductName()->isVisible());
        QVERIFY(s.Grafica()->fraAnuncio()->isVisible());
        // The exercise's context and the old hub's are gone; the new hub has its own.
        QCOMPARE(s.sesion.NivelPila, antes + 1);

        s.DaPolinomio(QStringLiteral("x^2"));
        s.Hub()->OptCalcConcepto(2)->click();
        w = SesionPrueba::Ventana<frmParidad>();
        QVERIFY(w);
        // "To the start" removes the hub and the graph, clears the polynomial and returns the
        // stack to level 1 under the main window's plain title.
        w->mnuReinicio()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmParidad>());
        QVERIFY(!s.Hub());
        QVERIFY(!s.Grafica());
        QVERIFY(!s.sesion.PoliActual);
        QCOMPARE(s.sesion.NivelPila, 1);
        QCOMPARE(s.principal->windowTitle(), QStringLiteral("Quorvane"));
        QVERIFY(s.principal->mnupoliAccion()->isEnabled());
    }
};

QTEST_MAIN(tst_EjerciciosDesdeHub)
#include "tst_EjerciciosDesdeHub.moc"
