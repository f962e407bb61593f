// The plotting window fitted to a function record.
#include "CreaFuncPolin.h"
#include "VentanaGrafica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

PoliPtr Poli(const std::vector<std::pair<double, int>> &terminos)
{
    auto p = Collpolinomio::Nuevo();
    for (const auto &[c, e] : terminos)
        p->Agrega(c, static_cast<std::int16_t>(e));
    return p;
}

} // namespace

TEST(CalculaVentana, ClassroomCases)
{
    struct Caso {
        std::string nombre;
        PoliPtr p;
        double xmin, xmax, ymin, ymax;
    };
    const std::vector<Caso> casos = {
        {"x^2-4", Poli({{1, 2}, {-4, 0}}), -3.96, 3.96, -6, 3},
        {"2x+1", Poli({{2, 1}, {1, 0}}), -3.3, 3.3, -3, 3},
        {"3", Poli({{3, 0}}), -4.95, 4.95, -4.5, 4.5},
        {"-3", Poli({{-3, 0}}), -4.95, 4.95, -4.5, 4.5},
        {"x^3-3x", Poli({{1, 3}, {-3, 1}}), -3.3, 3.3, -3, 3},
        {"x^2+10", Poli({{1, 2}, {10, 0}}), -3.3, 3.3, -3, 15},
        // The zero polynomial is drawn in the window of the constant 1.
        {"0", Collpolinomio::Nuevo(), -1.65, 1.65, -1.5, 1.5},
    };
    for (const auto &c : casos) {
        const auto f = CreaFuncPolin(c.p);
        EXPECT_NEAR(f->Xmin(), c.xmin, 0.005) << c.nombre;
        EXPECT_NEAR(f->Xmax(), c.xmax, 0.005) << c.nombre;
        EXPECT_NEAR(f->Ymin(), c.ymin, 0.005) << c.nombre;
        EXPECT_NEAR(f->Ymax(), c.ymax, 0.005) << c.nombre;
    }
}

TEST(CalculaVentana, DegreeOneBranches)
{
    // Root far left: x + 10 (XMIN moved, YMIN not; -YMIN < XMAX).
    auto f = CreaFuncPolin(Poli({{1, 1}, {10, 0}}));
    EXPECT_LT(f->Xmin(), -10 * 1.5);
    EXPECT_GE(f->Xmax(), 0.0);
    // A flat line: 0.001x + 0.001 keeps inside half the range for ten steps.
    f = CreaFuncPolin(Poli({{0.001, 1}, {0.001, 0}}));
    EXPECT_NEAR(f->Xmin(), -1.5 * 2 * 67.04, 0.5);
    EXPECT_NEAR(f->Xmax(), 1.5 * 2 * 67.04, 0.5);
}

TEST(CalculaVentana, RunningAgainGivesTheSameWindow)
{
    const auto f = CreaFuncPolin(Poli({{1, 4}, {-3, 3}, {-2, 1}, {5, 0}}));
    const double antes[] = {f->Xmin(), f->Xmax(), f->Ymin(), f->Ymax()};
    CalculaVentana(*f);
    EXPECT_EQ(f->Xmin(), antes[0]);
    EXPECT_EQ(f->Xmax(), antes[1]);
    EXPECT_EQ(f->Ymin(), antes[2]);
    EXPECT_EQ(f->Ymax(), antes[3]);
    EXPECT_LT(f->Xmin(), f->Xmax());
    EXPECT_LT(f->Ymin(), f->Ymax());
}

// (x - 1)(x - 2)...(x - n) built from its factors. Its expanded doubles
// cancel into values of 1e32 (n = 30) or 1e200 (n = 100) on [1, n]; the
// window must be fitted to the true values at the critical and inflection
// points, taken here from the factors.
TEST(CalculaVentana, LongProductsFittedToTheirTrueValues)
{
    for (const int n : {30, 100}) {
        PoliPtr p = Poli({{1, 1}, {-1, 0}});
        for (int i = 2; i <= n; ++i)
            p = p->Producto(*Poli({{1, 1}, {static_cast<double>(-i), 0}}));
        const auto f = CreaFuncPolin(p);
        double menor = -2, mayor = 2;
        for (const auto &r : *f) {
            if (r->tipopol() != 1 && r->tipopol() != 2)
                continue;
            double v = 1;
            for (int i = 1; i <= n; ++i)
                v *= r->Raiz() - i;
            menor = std::min(menor, v);
            mayor = std::max(mayor, v);
        }
        // Each axis keeps a tenth of its larger side beyond zero.
        const double ymin = std::min(menor, -mayor / 10);
        const double ymax = std::max(mayor, -menor / 10);
        EXPECT_NEAR(f->Ymin() / (1.5 * ymin), 1, 1e-9) << n;
        EXPECT_NEAR(f->Ymax() / (1.5 * ymax), 1, 1e-9) << n;
        // The roots 1..n stand inside the window.
        EXPECT_LT(f->Xmin(), 1);
        EXPECT_GT(f->Xmax(), n);
    }
}
