// The ordinates of a curve against the exact values of the factors it was
// typed as: within a quarter of a pixel with the true sign, or beyond the edge the
// truth lies beyond, for P, P' and P'' of long products whose expanded
// doubles cancel by many orders of magnitude.
#include "CurvasVerdad.h"
#include "EvaluadorCurva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Checks the ordinates of every column of a width-pixel-wide look at
// [xmin, xmax] in the frame [ymin, ymax] of alto pixels, each within a
// quarter of a pixel: those of the whole curve at once (re-expanded about
// the middles of its stretches) and, when uno a uno, each asked alone (P's
// own doubles, then balls). At most a few failures are reported.
void CompruebaColumnas(const Collpolinomio &p, const PoliExacto &verdad, double xmin, double xmax, int ancho,
                       double ymin, double ymax, int alto, bool unoAUno = true)
{
    const double cuarto = (ymax - ymin) / alto / 4;
    std::vector<double> xs, ys;
    for (int k = 0; k <= ancho; ++k)
        xs.push_back(xmin + (xmax - xmin) * k / ancho);
    EvaluadorCurva curva(p);
    curva.Marco(ymin, ymax, cuarto);
    curva.Ordenadas(xs, ys);
    int fallos = 0;
    for (std::size_t k = 0; k < xs.size() && fallos < 5; ++k) {
        std::string fallo = FalloOrdenada(verdad, xs[k], ys[k], ymin, ymax, cuarto);
        if (fallo.empty() && unoAUno)
            fallo = FalloOrdenada(verdad, xs[k], curva.Ordenada(xs[k]), ymin, ymax, cuarto);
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

Racional Lee(const char *texto) { return *Racional::DesdeTexto(texto); }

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

// Curves whose doubles cancel, built exactly, each in a frame that holds
// it, one a millionth as tall, one a unit tall around the axis, and one
// whose top edge passes through the true value at a column (the off-frame
// decision at stake): every ordinate within a quarter of a pixel of the
// exact value with its sign, or beyond the edge it lies beyond, from the
// re-expanded stretches, from P's own doubles and from balls.
TEST(EvaluadorCurva, CasosDificilesAUnCuartoDePixel)
{
    struct Caso {
        const char *nombre;
        PoliExacto p;
        double xmin, xmax;
    };
    const auto factores = [](std::initializer_list<std::pair<const char *, int>> fs) {
        PoliExacto p = PoliExacto::Constante(Racional(1));
        for (const auto &[raiz, m] : fs)
            p = p * PoliExacto::Lineal(Lee(raiz)).Potencia(m);
        return p;
    };
    PoliExacto wilkinson = PoliExacto::Constante(Racional(1));
    for (int k = 1; k <= 20; ++k)
        wilkinson = wilkinson * PoliExacto::Lineal(Racional(k));
    const std::vector<Caso> casos{
        {"(x-1)^100", factores({{"1", 100}}), 0, 2},
        {"(x-1)^100 de cerca", factores({{"1", 100}}), 0.9, 1.1},
        {"Wilkinson", wilkinson, 0, 21},
        {"raices apinadas", factores({{"1/3", 7}, {"0.3334", 6}, {"0.33335", 5}, {"-2", 3}}), -2.5, 1},
        {"valores enormes", PoliExacto::Monomio(Racional(1), 100), -1000, 1000},
        {"1e200 (x^2 - 2)",
         Lee("1e200") * (PoliExacto::Monomio(Racional(1), 2) - PoliExacto::Constante(Racional(2))), -2, 2},
        {"lejos del origen", factores({{"10000000000", 3}, {"10000000001", 1}}), 1e10 - 2, 1e10 + 3},
    };
    constexpr int ancho = 1000, alto = 700;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const PoliPtr p = Collpolinomio::DesdeExacto(c.p);
        const double mayor = MayorValor(c.p, c.xmin, c.xmax, ancho);
        const double borde = std::fabs(c.p.Evalua(RacionalExacto(c.xmin + (c.xmax - c.xmin) * 137 / ancho)).ADouble());
        for (double y : {1.1 * mayor, 1e-6 * mayor, 1.0, borde})
            CompruebaColumnas(*p, c.p, c.xmin, c.xmax, ancho, -y, y, alto);
    }
}

// How much work a curve of 1280 columns, 800 pixels tall, takes. The
// product of a hundred factors needs balls at only a few columns: the rest
// come from re-expansions about a few centres. Zoomed into the cluster of
// (x-1)^50 (x-1.000001)^50, whose values there lie below the doubles, no
// re-expansion decides anything: the curve goes to balls after one or two
// rather than re-expanding down to a handful of columns, and stays right.
TEST(EvaluadorCurva, TrabajoDeUnaCurva)
{
    struct Caso {
        int curva;
        double xmin, xmax, y;
        long exactas, centrados;
    };
    for (const Caso &c : {Caso{1, 0, 104, 1e155, 40, 40}, Caso{2, 0.9999995, 1.0000015, 1, 1280, 2}}) {
        const CurvaLarga larga = CurvasLargas()[std::size_t(c.curva)];
        SCOPED_TRACE(larga.nombre);
        const PoliPtr p = TecleaCurva(larga);
        ASSERT_TRUE(p);
        std::vector<double> xs, ys;
        for (int k = 0; k < 1280; ++k)
            xs.push_back(c.xmin + (c.xmax - c.xmin) * k / 1280);
        const double tolerancia = 2 * c.y / 800 / 4;
        EvaluadorCurva curva(*p);
        curva.Marco(-c.y, c.y, tolerancia);
        curva.Ordenadas(xs, ys);
        EXPECT_LE(curva.Exactas(), c.exactas);
        EXPECT_LE(curva.Centrados(), c.centrados);
        const PoliExacto verdad = VerdadCurva(larga)[0];
        for (std::size_t k = 0; k < xs.size(); k += 97)
            EXPECT_EQ(FalloOrdenada(verdad, xs[k], ys[k], -c.y, c.y, tolerancia), "");
    }
}
