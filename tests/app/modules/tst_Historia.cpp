// The report's numbered list of real roots.
#include "CreaFuncPolin.h"
#include "EstadoCompartido.h"
#include "Sesion.h"
#include "Historia.h"

#include "RichTextBox.h"

#include "Regional.h"

#include <QtTest>

class tst_Historia : public QObject {
    Q_OBJECT

private:
    // Builds a polynomial from (coefficient, exponent) pairs, narrowing each exponent to int16,
    // and wraps it with CreaFuncPolin so the report can read its roots.
    static FuncPolinPtr Registro(std::initializer_list<std::pair<double, int>> terminos)
    {
        PoliPtr p = Collpolinomio::Nuevo();
        for (const auto &[c, e] : terminos)
            p->Agrega(c, static_cast<std::int16_t>(e));
        return CreaFuncPolin(p);
    }

    Sesion sesion; // a fresh run for each test

private slots:
    // Shared state is cleared first so roots found in one test cannot show up in the next one's
    // report.
    void init()
    {
        OlvidaEstadoCompartido();
        sesion = Sesion{};
        // With '.' as the decimal separator, the expected texts such as "x1= -2" need no
        // locale-dependent formatting.
        rt::FijaSeparadorLocal('.');
    }

    void raizDobleDosVeces()
    {
        // A double root is listed once for each multiplicity, numbered x1 and x2.
        sesion.PoliActual = Registro({{1, 2}, {-2, 1}, {1, 0}}); // (x - 1)^2
        RichTextBox caja;
        HistoriaCalculos(sesion, caja);
        QCOMPARE(QString::fromStdString(caja.Text()), QString("x1= 1\nx2= 1\n"));
        // The indices are small and lowered.
        QCOMPARE(caja.TamanoCaracter(1), 7.0);
        QVERIFY(caja.DesplazamientoCaracter(1) < 0);
    }

    void soloLasRaicesDeP()
    {
        sesion.PoliActual = Registro({{1, 3}, {-4, 1}}); // roots -2, 0, 2; P' and P'' have roots too
        RichTextBox caja;
        HistoriaCalculos(sesion, caja);
        // Roots come out in increasing order.
        QCOMPARE(QString::fromStdString(caja.Text()), QString("x1= -2\nx2= 0\nx3= 2\n"));
        // A second report starts its own list.
        HistoriaCalculos(sesion, caja);
        QCOMPARE(QString::fromStdString(caja.Text()), QString("x1= -2\nx2= 0\nx3= 2\n"));
    }

    void sinRaicesRealesLaCajaNoCambia()
    {
        RichTextBox caja;
        caja.SetText("antes");
        // With no real roots the box keeps its earlier text rather than being cleared.
        sesion.PoliActual = Registro({{1, 2}, {1, 0}}); // x^2 + 1
        HistoriaCalculos(sesion, caja);
        QCOMPARE(caja.Text(), std::string("antes"));
        // A session with no polynomial at all also leaves the box untouched.
        sesion.PoliActual.reset();
        HistoriaCalculos(sesion, caja);
        QCOMPARE(caja.Text(), std::string("antes"));
    }
};

QTEST_MAIN(tst_Historia)
#include "tst_Historia.moc"
