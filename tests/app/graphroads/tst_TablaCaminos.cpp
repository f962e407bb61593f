// Every exercise on every graph road that offers it, opened from the road's
// own chooser: its caption, instruction, help and support numbers and the
// cursor read-out as the student finds them, and its option unchecked
// again on "Cancelar"; and each one finished on P = x^3 - 3x with the
// road's own success message, greying its option in the right chooser.
#include "EscenaGraficas.h"
#include "Sesion.h"

#include "../analysis/PuntosPrueba.h"
#include "NumerosPantalla.h"

#include "VentanaEjercicio.h"
#include "frmGrafiConcepto.h"
#include "frmGrafiDeri.h"
#include "frmClaPtoCri.h"
#include "frmMaxMinAbs.h"
#include "frmMonotonia.h"
#include "frmPuntosInfle.h"
#include "frmextension.h"
#include "frmParidad.h"
#include "frmPuntosCriticos.h"

#include "ColorOle.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// Draws of a road's problem for x^3 - 3x.
void ProgramaCubica()
{
    // Queues the six draws that a road's random problem takes. It is called before each road
    // opens, so every test works on the same cubic.
    rt::ProgramaAzar({0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.3f});
}

// With desdeP true this is the road from P. Otherwise it is the derivative road with the program's
// proposal taken. It returns null if the road window did not open, which the callers check.
VentanaCamino *AbreCamino(SesionPrueba &s, bool desdeP)
{
    ProgramaCubica();
    if (desdeP) {
        s.Hub()->mnuDoyGrafiPoli()->trigger();
        return SesionPrueba::Ventana<frmGrafiConcepto>();
    }
    s.Hub()->mnuGrafiDeri()->trigger();
    auto *w = SesionPrueba::Ventana<frmGrafiDeri>();
    if (w)
        w->mnuMaquinaPropone()->trigger();
    return w;
}

// Returns the first loaded exercise, or null once it has closed; ejercicioEnSuCamino relies on
// that null.
VentanaEjercicio *EjercicioEnPantalla()
{
    for (VentanaBase *v : GestorVentanas::instancia().cargadas())
        if (auto *e = qobject_cast<VentanaEjercicio *>(v))
            return e;
    return nullptr;
}

// Types both ends of an interval, picks its quality and checks it.
void DaIntervalo(VentanaIntervalos &w, const QString &izq, const QString &der, int cualidad)
{
    // A negative cualidad leaves the quality buttons untouched, as the rango row's -1 does. Suelta
    // runs after each Listo, so each interval's message is recorded before the next interval is
    // typed.
    Teclea(*w.txtraices2(0), izq);
    Teclea(*w.txtraices2(1), der);
    if (cualidad >= 0)
        w.OptCualidad(cualidad)->click();
    SesionPrueba::Pulsa(w.cmdListo());
    SesionPrueba::Suelta();
}

// The exercise of option k, opened from the road's chooser.
template <class T> T *AbreOpcion(VentanaCamino *camino, int k)
{
    // Returns null when the option opened a window of another type, so the QVERIFY after each call
    // also checks which exercise the option opens.
    camino->OptGraCon(k)->click();
    return SesionPrueba::Ventana<T>();
}

// Both conditions must hold: the option is disabled and its background is QBColor(7) as converted
// by ColorDeOle.
bool Gris(const QRadioButton *o)
{
    return !o->isEnabled() && o->palette().color(o->backgroundRole()) == ColorDeOle(rt::QBColor(7));
}

} // namespace

class tst_TablaCaminos : public QObject {
    Q_OBJECT

private slots:
    // Options are numbered by road: 0 to 10 on the road from P and 1 to 5 on the derivative road.
    // recorre is the expected state of the graph's cursor read-out, and palabra is the second
    // argument to TextoInstrucciones, empty except on both clasificacion rows.
    void ejercicioEnSuCamino_data()
    {
        QTest::addColumn<bool>("desdeP");
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("instruccion");
        QTest::addColumn<QString>("palabra"); // what the instruction receives
        QTest::addColumn<int>("ayuda");
        QTest::addColumn<int>("apoyo");
        QTest::addColumn<bool>("recorre");

        // palabra defaults to an empty string, so only the rows that need it pass one.
        const auto fila = [](const char *nombre, bool p, int k, const char *titulo, int n, int ayuda, int apoyo,
                             bool recorre, const char *palabra = "") {
            QTest::newRow(nombre) << p << k << QString::fromUtf8(titulo) << n << QString::fromUtf8(palabra) << ayuda
                                  << apoyo << recorre;
        };
        fila("P raices", true, 0, "Quorvane: A partir de la gráfica del polinomio y su tabulación, calcular las raíces.",
             Instruccion::RaicesEnGrafica, Ayuda::RaizReal, Apoyo::RaicesEnGrafica, true);
        fila("P signo", true, 1,
             "Quorvane: De la gráfica del polinomio deducir el concepto: Calculando el Signo de la Función",
             Instruccion::SignoEnGrafica, Ayuda::Signo, Apoyo::SignoEnGrafica, true);
        fila("P paridad", true, 2, "Quorvane: De gráfica de polinomio a concepto: Paridad de la función.",
             Instruccion::ParidadEnGrafica, Ayuda::Paridad, Apoyo::ParidadEnGrafica, true);
        fila("P extension", true, 3, "Quorvane: De gráfica de polinomio a concepto: Calculando la Extensión",
             Instruccion::ExtensionEnGrafica, Ayuda::Extension, Apoyo::ExtensionEnGrafica, true);
        fila("P criticos", true, 4, "Quorvane: De gráfica de polinomio a concepto: Calculando Puntos Críticos",
             Instruccion::PuntosCriticosEnGrafica, Ayuda::PuntosCriticos, Apoyo::PuntosCriticosEnGrafica, true);
        fila("P monotonia", true, 5, "Quorvane: De gráfica de polinomio a concepto: Calculando  Monotonía",
             Instruccion::MonotoniaEnGrafica, Ayuda::Monotonia, Apoyo::MonotoniaEnGrafica, true);
        fila("P clasificacion", true, 6,
             "Quorvane: De la gráfica al concepto de la función: Clasificando los Puntos Críticos",
             Instruccion::ClasificacionEnGrafica, Ayuda::Clasificacion, Apoyo::ClasificacionEnGrafica, true,
             "primero");
        fila("P inflexion", true, 7, "Quorvane: De gráfica de polinomio a concepto: Calculando los Puntos de Inflexión",
             Instruccion::PuntosInflexionEnGrafica, Ayuda::PuntosInflexion, Apoyo::PuntosInflexionEnGrafica, true);
        fila("P concavidad", true, 8, "Quorvane: De gráfica de polinomio a concepto: Calculando Concavidad",
             Instruccion::ConcavidadEnGrafica, Ayuda::Concavidad, Apoyo::ConcavidadEnGrafica, true);
        fila("P extremos", true, 9, "Quorvane: De gráfica de polinomio a concepto: Calculando  los Extremos absolutos",
             Instruccion::ExtremosAbsolutosEnGrafica, Ayuda::ExtremosAbsolutos, Apoyo::ExtremosAbsolutosEnGrafica,
             true);
        fila("P rango", true, 10, "Quorvane: De gráfica de polinomio a concepto: Calculando el Rango",
             Instruccion::RangoEnGrafica, Ayuda::Rango, Apoyo::RangoEnGrafica, true);
        // The derivative-road rows start at option 1, and none of them expects the cursor read-out
        // to run except extension.
        fila("P' extension", false, 1,
             "Quorvane: De gráfica de derivada a concepto: Calculando la Extensión de la Función",
             Instruccion::ExtensionDesdeDerivada, Ayuda::Extension, Apoyo::ExtensionDesdeDerivada, true);
        fila("P' criticos", false, 2,
             "Quorvane: De gráfica de derivada a concepto del polinomio: Cálculo de Puntos Críticos",
             Instruccion::PuntosCriticosDesdeDerivada, Ayuda::PuntosCriticos, Apoyo::PuntosCriticosDesdeDerivada,
             false);
        fila("P' monotonia", false, 3,
             "Quorvane: De la gráfica de derivada a concepto de polinomio: Calculando Monotonía",
             Instruccion::MonotoniaDesdeDerivada, Ayuda::Monotonia, Apoyo::MonotoniaDesdeDerivada, false);
        fila("P' clasificacion", false, 4,
             "Quorvane: De gráfica de derivada a concepto: Encontrando la Clasificación de los Puntos Críticos",
             Instruccion::ClasificacionDesdeDerivada, Ayuda::Clasificacion, Apoyo::ClasificacionDesdeDerivada, false,
             "primero");
        fila("P' extremos", false, 5,
             "Quorvane: De la gráfica de derivada a concepto de polinomio: Calculando Extremos absolutos",
             Instruccion::ExtremosAbsolutosDesdeDerivada, Ayuda::ExtremosAbsolutos, Apoyo::ExtremosAbsolutos, false);
    }
    // The road is opened and its option clicked. Then the box for P must show "¿...?", and the
    // caption, instruction, help and support numbers, cursor read-out and checked option must
    // match the row. mnuReConceptos must close the exercise and leave its option unchecked,
    // enabled and at the road's stack level.
    void ejercicioEnSuCamino()
    {
        QFETCH(bool, desdeP);
        QFETCH(int, opcion);
        QFETCH(QString, titulo);
        QFETCH(int, instruccion);
        QFETCH(QString, palabra);
        QFETCH(int, ayuda);
        QFETCH(int, apoyo);
        QFETCH(bool, recorre);

        SesionPrueba s;
        VentanaCamino *camino = AbreCamino(s, desdeP);
        QVERIFY(camino);
        // Recorded after the road is open and before the exercise, so the final comparison proves
        // the exercise popped its own level.
        const int nivel = s.sesion.NivelPila;
        camino->OptGraCon(opcion)->click();
        VentanaEjercicio *e = EjercicioEnPantalla();
        QVERIFY(e);
        QCOMPARE(QString::fromStdString(e->RtfDasPoli2()->Text()).trimmed(), QStringLiteral("¿...?"));
        QCOMPARE(s.principal->windowTitle(), titulo);
        QCOMPARE(e->lblraicesm()->text(),
                 QString::fromStdString(TextoInstrucciones(static_cast<std::int16_t>(instruccion),
                                                           palabra.toStdString())));
        QCOMPARE(s.sesion.NumAyuda, std::int16_t(ayuda));
        QCOMPARE(s.sesion.NumApoyo, std::int16_t(apoyo));
        QCOMPARE(s.Grafica()->RecorreGraf(), recorre);
        QVERIFY(camino->OptGraCon(opcion)->isChecked());

        e->mnuReConceptos()->trigger();
        SesionPrueba::Suelta();
        QVERIFY(!EjercicioEnPantalla());
        QVERIFY(!camino->OptGraCon(opcion)->isChecked());
        QVERIFY(camino->OptGraCon(opcion)->isEnabled());
        QCOMPARE(s.sesion.NivelPila, nivel);
    }

    // Finishes with the road's own success message and its option greyed.
    void paridadEnElCaminoDeP()
    {
        // x^3 - 3x is odd, option 0 per its comment. Exactly one message must come, and option 2
        // must turn grey.
        SesionPrueba s;
        VentanaCamino *camino = AbreCamino(s, true);
        auto *w = AbreOpcion<frmParidad>(camino, 2);
        QVERIFY(w);
        w->OptParidad(0)->click(); // odd
        SesionPrueba::Pulsa(w->cmdListo());
        SesionPrueba::Suelta();
        QCOMPARE(s.mensajes, QStringList{Exito(FilaExito::EsImpar)});
        QVERIFY(Gris(camino->OptGraCon(2)));
    }

    // Each road runs in a fresh session. The option is 4 on the road from P and 2 on the
    // derivative road. P' = 3x^2 - 3 is zero at 1 and -1, so "1" is one critical point, "-1"
    // completes the set and Terminar finishes; ConceptoResuelto[5] is set on either road.
    void puntosCriticosEnAmbosCaminos()
    {
        for (bool desdeP : {true, false}) {
            SesionPrueba s;
            VentanaCamino *camino = AbreCamino(s, desdeP);
            const int k = desdeP ? 4 : 2;
            auto *w = AbreOpcion<frmPuntosCriticos>(camino, k);
            QVERIFY(w);
            Da(*w, QStringLiteral("1"));
            Da(*w, QStringLiteral("-1"));
            PulsaTerminar(*w);
            QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::EsPuntoCritico),
                                              Exito(FilaExito::CompletoPuntosCriticos),
                                              Exito(FilaExito::TerminoPuntosCriticos)}));
            QVERIFY(Gris(camino->OptGraCon(k)));
            QVERIFY(s.sesion.ConceptoResuelto[5]);
        }
    }

    // The whole domain is typed with ends -i and i, and a single finishing message is expected.
    // The option is 3 on the road from P and 1 on the derivative road.
    void extensionEnAmbosCaminos()
    {
        for (bool desdeP : {true, false}) {
            SesionPrueba s;
            VentanaCamino *camino = AbreCamino(s, desdeP);
            const int k = desdeP ? 3 : 1;
            auto *w = AbreOpcion<frmextension>(camino, k);
            QVERIFY(w);
            Teclea(*w->txtLimite(0), QStringLiteral("-i"));
            Teclea(*w->txtLimite(1), QStringLiteral("i"));
            SesionPrueba::Pulsa(w->CmdExtensaListo());
            SesionPrueba::Suelta();
            QCOMPARE(s.mensajes, QStringList{Exito(FilaExito::TerminoExtension)});
            QVERIFY(Gris(camino->OptGraCon(k)));
        }
    }

    // P' = 3x^2 - 3 is positive outside (-1, 1) and negative inside, hence increasing, decreasing,
    // increasing. The third interval completes the set, and the final message after OK differs by
    // road, 23 or 63.
    void monotoniaEnAmbosCaminos()
    {
        enum { Creciente = 0, Decreciente = 1 };
        for (bool desdeP : {true, false}) {
            SesionPrueba s;
            VentanaCamino *camino = AbreCamino(s, desdeP);
            const int k = desdeP ? 5 : 3;
            auto *w = AbreOpcion<frmMonotonia>(camino, k);
            QVERIFY(w);
            DaIntervalo(*w, QStringLiteral("-i"), QStringLiteral("-1"), Creciente);
            DaIntervalo(*w, QStringLiteral("-1"), QStringLiteral("1"), Decreciente);
            DaIntervalo(*w, QStringLiteral("1"), QStringLiteral("i"), Creciente);
            SesionPrueba::Pulsa(w->CmdOk());
            SesionPrueba::Suelta();
            QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::IntervaloCorrecto), Exito(FilaExito::IntervaloCorrecto),
                                              Exito(FilaExito::CompletoMonotonia), Exito(desdeP ? 23 : 63)}));
            QVERIFY(Gris(camino->OptGraCon(k)));
        }
    }

    // The interval exercises offered only on the road from P, finished
    // interval by interval ("izq|der|quality", -1 without one).
    void intervalosEnElCaminoDeP_data()
    {
        // Each interval is "izq|der|quality". For the sign, P(-2) = -2, P(-1) = 2 and P(1) = -2
        // around the roots 0 and ±1.732. For concavity, P'' = 6x changes sign at 0. exitos holds
        // one message per interval plus OK's: 4 + 1 = 5, 2 + 1 = 3 and 1 + 1 = 2.
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QStringList>("intervalos");
        QTest::addColumn<QList<int>>("exitos");
        enum { Positiva = 0, Negativa = 1, Arriba = 0, Abajo = 1 };
        QTest::newRow("signo") << 1
                               << QStringList{QStringLiteral("-i|-1.732|%1").arg(Negativa),
                                              QStringLiteral("-1.732|0|%1").arg(Positiva),
                                              QStringLiteral("0|1.732|%1").arg(Negativa),
                                              QStringLiteral("1.732|i|%1").arg(Positiva)}
                               << QList<int>{14, 14, 14, 28, 16};
        QTest::newRow("concavidad") << 8
                                    << QStringList{QStringLiteral("-i|0|%1").arg(Abajo),
                                                   QStringLiteral("0|i|%1").arg(Arriba)}
                                    << QList<int>{14, 30, 44};
        QTest::newRow("rango") << 10 << QStringList{QStringLiteral("-i|i|-1")} << QList<int>{32, 33};
    }
    // The interval parts are split on '|'; partes[2].toInt() gives -1 for the rango row, so no
    // quality is clicked there.
    void intervalosEnElCaminoDeP()
    {
        QFETCH(int, opcion);
        QFETCH(QStringList, intervalos);
        QFETCH(QList<int>, exitos);
        SesionPrueba s;
        VentanaCamino *camino = AbreCamino(s, true);
        camino->OptGraCon(opcion)->click();
        auto *w = qobject_cast<VentanaIntervalos *>(EjercicioEnPantalla());
        QVERIFY(w);
        for (const QString &i : intervalos) {
            const QStringList partes = i.split(QLatin1Char('|'));
            DaIntervalo(*w, partes[0], partes[1], partes[2].toInt());
        }
        SesionPrueba::Pulsa(w->CmdOk());
        SesionPrueba::Suelta();
        QStringList esperados;
        for (int n : exitos)
            esperados << Exito(n);
        QCOMPARE(s.mensajes, esperados);
        QVERIFY(Gris(camino->OptGraCon(opcion)));
    }

    // The critical points are marked as solved by hand, so the exercise opens with them known. For
    // P = x^3 - 3x, P(-1) = 2 is a maximum and P(1) = -2 a minimum: the first answer gives
    // EsMaximo and the second completes the classification.
    void clasificacionEnAmbosCaminos()
    {
        enum { Maximo = 1, Minimo = 2 };
        for (bool desdeP : {true, false}) {
            SesionPrueba s;
            VentanaCamino *camino = AbreCamino(s, desdeP);
            s.sesion.ConceptoResuelto[5] = true; // the critical points are known
            const int k = desdeP ? 6 : 4;
            auto *w = AbreOpcion<frmClaPtoCri>(camino, k);
            QVERIFY(w);
            for (int clase : {Maximo, Minimo}) {
                w->OptParidad(clase)->click();
                SesionPrueba::Pulsa(w->cmdListo());
                SesionPrueba::Suelta();
            }
            QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::EsMaximo), Exito(FilaExito::ClasificoTodos)}));
            QVERIFY(s.sesion.ConceptoResuelto[7]);
            QVERIFY(Gris(camino->OptGraCon(k)));
        }
    }

    // P'' = 6x is zero only at 0, so the single answer "0" completes the inflection points, and
    // Terminar finishes them. After it the session's current concept is 10.
    void inflexionEnElCaminoDeP()
    {
        SesionPrueba s;
        VentanaCamino *camino = AbreCamino(s, true);
        auto *w = AbreOpcion<frmPuntosInfle>(camino, 7);
        QVERIFY(w);
        Da(*w, QStringLiteral("0"));
        PulsaTerminar(*w);
        QCOMPARE(s.mensajes, (QStringList{Exito(FilaExito::CompletoPuntosInflexion),
                                          Exito(FilaExito::TerminoPuntosInflexion)}));
        QCOMPARE(s.sesion.ConceptoActual, std::int16_t(10));
        QVERIFY(Gris(camino->OptGraCon(7)));
    }

    // A cubic is unbounded, so "neither" is the answer. The success message differs by road, 53 or
    // 62, the window closes itself, and ConceptoResuelto[12] is set.
    void extremosSinExtremoEnAmbosCaminos()
    {
        for (bool desdeP : {true, false}) {
            SesionPrueba s;
            VentanaCamino *camino = AbreCamino(s, desdeP);
            const int k = desdeP ? 9 : 5;
            auto *w = AbreOpcion<frmMaxMinAbs>(camino, k);
            QVERIFY(w);
            w->OptMaxMin(1)->click(); // neither
            SesionPrueba::Pulsa(w->cmdListo());
            SesionPrueba::Suelta();
            QCOMPARE(s.mensajes, QStringList{Exito(desdeP ? 53 : 62)});
            QVERIFY(!SesionPrueba::Ventana<frmMaxMinAbs>());
            QVERIFY(Gris(camino->OptGraCon(k)));
            QVERIFY(s.sesion.ConceptoResuelto[12]);
        }
    }
};

QTEST_MAIN(tst_TablaCaminos)
#include "tst_TablaCaminos.moc"
