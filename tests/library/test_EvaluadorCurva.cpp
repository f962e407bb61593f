// The ordinates of a curve against the exact values of the factors it was
// typed as: within half a pixel with the true sign, or beyond the edge the
// truth lies beyond, for P, P' and P'' of long products whose expanded
// doubles cancel by many orders of magnitude.
#include "CurvasVerdad.h"
#include "EvaluadorCurva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Checks every column of a width-pixel-wide look at [xmin, xmax] in the
// frame [ymin, ymax] of alto pixels; at most a few failures are reported.
void CompruebaColumnas(const Collpolinomio &p, const PoliExacto &verdad, double xmin, double xmax, int ancho,
                       double ymin, double ymax, int alto)
{
    const double pixel = (ymax - ymin) / alto;
    EvaluadorCurva curva(p);
    curva.Marco(ymin, ymax, pixel / 4);
    int fallos = 0;
    for (int k = 0; k <= ancho && fallos < 5; ++k) {
        const double x = xmin + (xmax - xmin) * k / ancho;
        const std::string fallo = FalloOrdenada(verdad, x, curva.Ordenada(x), ymin, ymax, pixel);
        if (!fallo.empty()) {
            ADD_FAILURE() << "marco [" << ymin << ", " << ymax << "]: " << fallo;
            ++fallos;
        }
    }
}

// The largest true value at the columns, as a double.
double MayorValor(const PoliExacto &verdad, double xmin, double xmax, int ancho)
{
    double mayor = 0;
    for (int k = 0; k <= ancho; ++k)
        mayor = std::max(mayor, std::fabs(verdad.Evalua(RacionalExacto(xmin + (xmax - xmin) * k / ancho)).ADouble()));
    return mayor;
}

} // namespace

// Each curve in a frame that holds all of it, in one a millionth as tall
// (most columns clipped, the sign near every root at stake), and in one
// around the axis a unit tall.
TEST(EvaluadorCurva, ProductosLargosALaVerdadDeSusFactores)
{
    for (const CurvaLarga &c : CurvasLargas()) {
        SCOPED_TRACE(c.nombre);
        const PoliPtr p = TecleaCurva(c);
        ASSERT_TRUE(p);
        const std::vector<PoliExacto> verdad = VerdadCurva(c);
        const PoliPtr curvas[3] = {p, p->Prima(), p->Prima()->Prima()};
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE("derivada " + std::to_string(d));
            constexpr int ancho = 1024, alto = 768;
            const double mayor = MayorValor(verdad[d], c.xmin, c.xmax, ancho);
            for (double y : {1.1 * mayor, 1e-6 * mayor, 1.0})
                CompruebaColumnas(*curvas[d], verdad[d], c.xmin, c.xmax, ancho, -y, y, alto);
        }
    }
}

// A classroom curve needs the exact polynomial only where its doubles
// cannot tell the sign: at its roots.
TEST(EvaluadorCurva, AulaConSusDobles)
{
    const CurvaLarga aula{"x(x^2-1)(x^2-4)", "x(x^(2)-1)(x^(2)-4)", {{"0", 1}, {"1", 1}, {"-1", 1}, {"2", 1}, {"-2", 1}},
                          -3, 3};
    const PoliPtr p = TecleaCurva(aula);
    ASSERT_TRUE(p);
    CompruebaColumnas(*p, VerdadCurva(aula)[0], -3, 3, 1200, -12, 12, 800);
    EvaluadorCurva curva(*p);
    curva.Marco(-12, 12, 24.0 / 800 / 4);
    for (int k = 0; k <= 1200; ++k)
        curva.Ordenada(-3 + 6.0 * k / 1200);
    EXPECT_LE(curva.Exactas(), 5);
}

// Far abscissas, values past the doubles, a NaN and a frame that is no
// frame still give finite ordinates on the right side.
TEST(EvaluadorCurva, NadaNoFinito)
{
    const CurvaLarga cien = CurvasLargas()[1];
    const PoliPtr p = TecleaCurva(cien);
    ASSERT_TRUE(p);
    EvaluadorCurva curva(*p);
    curva.Marco(-10, 10, 0.01);
    for (double x : {1e10, -1e10, 1e300, -1e300, -std::numeric_limits<double>::max()}) {
        const double y = curva.Ordenada(x);
        EXPECT_TRUE(std::isfinite(y) && y > 10) << x << " -> " << y;
    }
    EXPECT_TRUE(std::isfinite(curva.Ordenada(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(curva.Ordenada(37), 0.0); // a root, exactly
    curva.Marco(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0);
    EXPECT_TRUE(std::isfinite(curva.Ordenada(101.5)));
    EXPECT_GT(curva.Ordenada(101.5), 0);
}
