// The point-list exercises opened from the real hub in a real session:
// the roots of P with their count, the critical points and then their
// classification, and the inflection points; each finish greys its option
// on the hub and leaves the stack as the hub had it.
#include "../shell/tst_HubSesion.h"
#include "Sesion.h"
#include "EntornoEjercicios.h"
#include "PuntosPrueba.h"

#include "NumerosPantalla.h"
#include "frmClaPtoCri.h"
#include "frmPuntosCriticos.h"
#include "frmPuntosInfle.h"
#include "frmraices.h"

#include "TextoNumero.h"
#include "modTexto.h"

#include <QLabel>
#include <QRadioButton>

// Works in a SesionPrueba with the real hub. Each slot enters a polynomial with DaPolinomio, opens
// exercises by clicking the hub's concept options, and reads the graph window's picture for marks.
class tst_PuntosDesdeHub : public QObject {
    Q_OBJECT

private:
    // The colour HayMarca looks for at accepted roots.
    static constexpr std::int32_t Verde = 0x008000;

    // Text of success row n from ExitosPrograma, for comparison with the recorded messages.
    static QString Exito(int n) { return QString::fromStdString(ExitosPrograma().Texto(0, n)); }
    // Returns the open window of type T, or null. The tests use null to tell that a window has
    // closed.
    template <class T> static T *abre(SesionPrueba &s, int k)
    {
        s.Hub()->OptCalcConcepto(k)->click();
        return SesionPrueba::Ventana<T>();
    }

private slots:
    void raicesConSuCuenta()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x+2")); // roots -2, 1, 1
        // The stack level with the hub showing, which each finish must restore.
        const int nivel = s.sesion.NivelPila;
        auto *w = abre<frmraices>(s, 0);
        QVERIFY(w);
        QCOMPARE(w->lblraicesm()->text(),
                 QStringLiteral("Escriba el máximo número posible de raíces reales de esta función:"));
        // For degree 3: 4 exceeds the degree. 2 would leave one non-real root, and those come in
        // pairs. 1 is possible, but this cubic has more real roots. 3 is accepted.
        for (const char *cuenta : {"4", "2", "1", "3"})
            Da(*w, QString::fromLatin1(cuenta));
        QCOMPARE(s.mensajes,
                 (QStringList{SesionPrueba::Error(FilaError::MasRaicesQueGrado),
                              SesionPrueba::Error(FilaError::RaicesNoRealesEnPares),
                              SesionPrueba::Error(FilaError::MasRaicesReales),
                              Exito(FilaExito::NumeroRaicesIgualGrado)}));
        // The second phase has a context of its own.
        QCOMPARE(s.sesion.NivelPila, nivel + 2);
        // The root phase also sets its own help and support numbers, title and label, and shows
        // OK.
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(Ayuda::RaizReal));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(Apoyo::RaizReal));
        QCOMPARE(s.principal->windowTitle(),
                 QStringLiteral("Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                                "Calculando las Raíces Reales"));
        QVERIFY(w->lblraicesm()->text().startsWith(
            QStringLiteral("Recuerde que esta función tiene a lo más 3 raíces reales.\n\n")));
        QVERIFY(w->CmdOk()->isVisible());

        PictureEjes &graf = s.Grafica()->picejGraf();
        // Messages of the count phase are dropped, so only the root phase is compared.
        s.mensajes.clear();
        // Each accepted root is marked on the graph as soon as it is given.
        Da(*w, QStringLiteral("1"));
        QVERIFY(HayMarca(graf, 1, 0, Verde));
        Da(*w, QStringLiteral("-2"));
        // OK after two distinct roots ends the exercise even though the cubic has three counting
        // multiplicity.
        SesionPrueba::Pulsa(w->CmdOk());
        SesionPrueba::Suelta();
        // The double root was given once.
        QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::EsRaiz), Exito(FilaExito::EsRaiz),
                                          Exito(FilaExito::TerminoRaicesSinMultiplicidad)}));
        // The finish closes the window, solves concept 0, greys hub option 0 and restores the
        // level. The marks stay on the graph.
        QVERIFY(!SesionPrueba::Ventana<frmraices>());
        QVERIFY(s.sesion.ConceptoResuelto[0]);
        QCOMPARE(s.sesion.ConceptoActual, std::int16_t(1));
        QCOMPARE(s.sesion.NivelPila, nivel);
        QVERIFY(!s.Hub()->OptCalcConcepto(0)->isEnabled());
        QVERIFY(HayMarca(graf, -2, 0, Verde));
        QVERIFY(HayMarca(graf, 1, 0, Verde));
    }

    // After the count 3, 1 is given twice and both are accepted. -2 completes the list, and OK
    // gives TerminoRaices instead of the without-multiplicity row.
    void raizDobleDadaDosVeces()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x+2"));
        auto *w = abre<frmraices>(s, 0);
        for (const char *valor : {"3", "1", "1", "-2"})
            Da(*w, QString::fromLatin1(valor));
        SesionPrueba::Pulsa(w->CmdOk());
        SesionPrueba::Suelta();
        QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::NumeroRaicesIgualGrado), Exito(FilaExito::EsRaiz),
                                          Exito(FilaExito::EsRaiz), Exito(FilaExito::CompletoRaices),
                                          Exito(FilaExito::TerminoRaices)}));
    }

    // The menu for another polynomial, taken during the root phase, closes the exercise and clears
    // PoliActual.
    void otroPolinomioDesdeLaSegundaFase()
    {
        SesionPrueba s;
        const int antes = s.sesion.NivelPila - 1; // below the hub's own context
        s.DaPolinomio(QStringLiteral("x^2-1"));
        auto *w = abre<frmraices>(s, 0);
        Da(*w, QStringLiteral("2"));
        w->mnuReProPoli()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!SesionPrueba::Ventana<frmraices>());
        // Both of the window's contexts and the old hub's are gone.
        QCOMPARE(s.sesion.NivelPila, antes + 1);
        QVERIFY(!s.sesion.PoliActual);
    }

    // Classification needs the critical points. Opened first, it shows the instruction built with
    // "primero", keeps option 1 and Listo disabled, and its cancel solves nothing.
    void criticosYSuClasificacion()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x"));
        const int nivel = s.sesion.NivelPila;
        PictureEjes &graf = s.Grafica()->picejGraf();

        // Before the critical points are found there is nothing to classify.
        auto *c = abre<frmClaPtoCri>(s, 7);
        QCOMPARE(c->lblraicesm()->text(),
                 QString::fromStdString(TextoInstrucciones(Instruccion::Clasificacion, "primero")));
        QVERIFY(!c->OptParidad(1)->isEnabled());
        QVERIFY(!c->cmdListo()->Enabled());
        SesionPrueba::Pulsa(c->cmdCancelar());
        SesionPrueba::Suelta();
        QVERIFY(!s.sesion.ConceptoResuelto[7]);
        QVERIFY(!SesionPrueba::Ventana<frmClaPtoCri>());
        QVERIFY(s.Hub()->OptCalcConcepto(7)->isEnabled());

        auto *w = abre<frmPuntosCriticos>(s, 5);
        QVERIFY(w);
        Da(*w, QStringLiteral("1"));
        // P(1) = 1 - 3 = -2, so the accepted point is marked at (1, -2).
        QVERIFY(HayMarca(graf, 1, -2, 1));
        QVERIFY(QString::fromStdString(w->rtbraices()->Text()).contains(QStringLiteral("= 1")));
        // 1 given again is answered with MismoPuntoCritico followed by the value.
        Da(*w, QStringLiteral("1"));
        // The value accepted last is named and left in the box.
        QCOMPARE(w->txtRespuesta()->Text(), QStringLiteral("1"));
        // -1.005 lies 0.5 % from -1 and is accepted, completing the list. 0.5 after that gets
        // NoEsPuntoCriticoYaDioTodos.
        Da(*w, QStringLiteral("-1.005"));
        Da(*w, QStringLiteral("0.5"));
        SesionPrueba::Pulsa(w->CmdOk());
        SesionPrueba::Suelta();
        QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::EsPuntoCritico), SesionPrueba::Error(FilaError::MismoPuntoCritico) + QStringLiteral("1"), Exito(FilaExito::CompletoPuntosCriticos),
                                          SesionPrueba::Error(FilaError::NoEsPuntoCriticoYaDioTodos), Exito(FilaExito::TerminoPuntosCriticos)}));
        // The finish greys hub option 5, moves ConceptoActual to 6 and restores the level.
        QVERIFY(!s.Hub()->OptCalcConcepto(5)->isEnabled());
        QCOMPARE(s.sesion.ConceptoActual, std::int16_t(6));
        QCOMPARE(s.sesion.NivelPila, nivel);

        s.mensajes.clear();
        // Now that the points are known, classification starts at -1.
        c = abre<frmClaPtoCri>(s, 7);
        QVERIFY(c->lblraicesm()->text().contains(QStringLiteral("** X = -1 **")));
        // A wrong class is cleared, and kept: Listo again says the same.
        c->OptParidad(2)->click();
        SesionPrueba::Pulsa(c->cmdListo());
        QVERIFY(!c->OptParidad(2)->isChecked());
        SesionPrueba::Pulsa(c->cmdListo());
        // At -1, where P'' = -6, option 1 is accepted with EsMaximo and the label moves on to 1.
        // There option 2 finishes the classification.
        c->OptParidad(1)->click();
        SesionPrueba::Pulsa(c->cmdListo());
        QVERIFY(c->lblraicesm()->text().contains(QStringLiteral("** X = 1 **")));
        c->OptParidad(2)->click();
        SesionPrueba::Pulsa(c->cmdListo());
        SesionPrueba::Suelta();
        QCOMPARE(s.mensajes,
                 (QStringList{SesionPrueba::Error(FilaError::NoEsMinimoOSinConcavidad),
                              SesionPrueba::Error(FilaError::NoEsMinimoOSinConcavidad), Exito(FilaExito::EsMaximo),
                              Exito(FilaExito::ClasificoTodos)}));
        QVERIFY(!SesionPrueba::Ventana<frmClaPtoCri>());
        // Finishing solves concept 7, greys its hub option and moves ConceptoActual to 8.
        QVERIFY(s.sesion.ConceptoResuelto[7]);
        QVERIFY(!s.Hub()->OptCalcConcepto(7)->isEnabled());
        QCOMPARE(s.sesion.ConceptoActual, std::int16_t(8));
        QCOMPARE(s.sesion.NivelPila, nivel);
    }

    // x^3 - 3x has its single inflection at 0. 0.004 is accepted and completes the list, and the
    // same value again gets NoQuedanPuntosInflexion.
    void inflexion()
    {
        SesionPrueba s;
        s.DaPolinomio(QStringLiteral("x^3-3x"));
        const int nivel = s.sesion.NivelPila;
        auto *w = abre<frmPuntosInfle>(s, 9);
        QVERIFY(w);
        QCOMPARE(w->lbltitulo()->text(), QStringLiteral("PUNTOS  DE  INFLEXIÓN"));
        QCOMPARE(w->lblraices2()->text(), QStringLiteral("Escribe  un punto de inflexión:"));
        Da(*w, QStringLiteral("0.004"));
        Da(*w, QStringLiteral("0.004"));
        SesionPrueba::Pulsa(w->CmdOk());
        SesionPrueba::Suelta();
        QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::CompletoPuntosInflexion),
                                          SesionPrueba::Error(FilaError::NoQuedanPuntosInflexion),
                                          Exito(FilaExito::TerminoPuntosInflexion)}));
        // The finish solves concept 9, moves ConceptoActual to 10, greys hub option 9 and restores
        // the level.
        QVERIFY(s.sesion.ConceptoResuelto[9]);
        QCOMPARE(s.sesion.ConceptoActual, std::int16_t(10));
        QVERIFY(!s.Hub()->OptCalcConcepto(9)->isEnabled());
        QCOMPARE(s.sesion.NivelPila, nivel);
    }
};

QTEST_MAIN(tst_PuntosDesdeHub)
#include "tst_PuntosDesdeHub.moc"
