// Exact feasibility of bounded linear constraints: the verdicts at the
// very edge of the box, where doubles would round either way.
#include "CotaTrabajo.h"
#include "SimplexExacto.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

Racional Q(long a, long b = 1)
{
    return Racional(a, b);
}

} // namespace

TEST(SimplexExacto, EqualitiesInsideAndJustOutsideTheBox)
{
    // x + y = 1, x - y = 1/3 has x = 2/3, y = 1/3: inside [0, 2/3] x [0, 1],
    // outside once x may reach only 2/3 - 10^-30.
    for (const bool cabe : {true, false}) {
        SimplexExacto s;
        const Racional tope = cabe ? Q(2, 3) : Q(2, 3) - *Racional::DesdeTexto("1e-30");
        const auto x = s.Variable(Q(0), tope), y = s.Variable(Q(0), Q(1));
        s.Restriccion({{x, Q(1)}, {y, Q(1)}}, Q(1), Q(1));
        s.Restriccion({{x, Q(1)}, {y, Q(-1)}}, Q(1, 3), Q(1, 3));
        EXPECT_EQ(s.Factible(), cabe);
    }
}

TEST(SimplexExacto, TwoSidedRowsAndEmptyRows)
{
    SimplexExacto s;
    const auto a = s.Variable(Q(-1), Q(1)), b = s.Variable(Q(-1), Q(1)), c = s.Variable(Q(0), Q(0));
    s.Restriccion({{a, Q(1)}, {b, Q(1)}}, Q(3, 2), Q(2));
    s.Restriccion({{a, Q(1)}, {b, Q(-1)}}, Q(-1, 10), Q(1, 10));
    s.Restriccion({{c, Q(5)}}, Q(0), Q(0));
    s.Restriccion({}, Q(-1), Q(1));
    EXPECT_TRUE(s.Factible());
    // Three bounds that meet pairwise but not together.
    SimplexExacto t;
    const auto x = t.Variable(Q(0), Q(1)), y = t.Variable(Q(0), Q(1));
    t.Restriccion({{x, Q(1)}, {y, Q(1)}}, Q(3, 2), Q(2));
    t.Restriccion({{x, Q(1)}, {y, Q(-1)}}, Q(1, 2), Q(1));
    t.Restriccion({{y, Q(1)}}, Q(3, 5), Q(1));
    EXPECT_FALSE(t.Factible());
    SimplexExacto vacia;
    vacia.Restriccion({}, Q(1), Q(2));
    EXPECT_FALSE(vacia.Factible());
}

// A degenerate problem on which the largest-coefficient rule cycles
// (Beale's): Bland's rule ends it, at a feasible point.
TEST(SimplexExacto, DegenerateProblemEnds)
{
    SimplexExacto s;
    std::vector<std::size_t> x;
    for (int i = 0; i < 4; ++i)
        x.push_back(s.Variable(Q(0), Q(100)));
    s.Restriccion({{x[0], Q(1, 4)}, {x[1], Q(-60)}, {x[2], Q(-1, 25)}, {x[3], Q(9)}}, Q(-1000), Q(0));
    s.Restriccion({{x[0], Q(1, 2)}, {x[1], Q(-90)}, {x[2], Q(-1, 50)}, {x[3], Q(3)}}, Q(-1000), Q(0));
    s.Restriccion({{x[2], Q(1)}}, Q(0), Q(1));
    s.Restriccion({{x[0], Q(-3, 4)}, {x[1], Q(150)}, {x[2], Q(-1, 50)}, {x[3], Q(6)}}, Q(1, 20), Q(1000));
    EXPECT_TRUE(s.Factible());
}

// Against the vertices of the plane: a box cut by two-sided rows is empty
// or has a vertex where two of its lines meet, so trying every such point
// decides it. Small whole coefficients make ties and equalities common.
TEST(SimplexExacto, AgreesWithTheVerticesInThePlane)
{
    struct Recta {
        Racional a, b, c; // a x + b y = c
    };
    std::mt19937 azar(12345);
    auto entero = [&azar](int desde, int hasta) { return static_cast<long>(std::uniform_int_distribution<int>(desde, hasta)(azar)); };
    int factibles = 0;
    for (int caso = 0; caso < 400; ++caso) {
        SimplexExacto s;
        std::vector<std::array<Racional, 4>> filas; // a, b, bajo, alto
        std::vector<Recta> rectas;
        for (int v = 0; v < 2; ++v) {
            const long bajo = entero(-3, 2), alto = bajo + entero(0, 3);
            s.Variable(Q(bajo), Q(alto));
            filas.push_back({Q(v == 0), Q(v == 1), Q(bajo), Q(alto)});
        }
        const long cuantas = entero(1, 4);
        for (long i = 0; i < cuantas; ++i) {
            const long a = entero(-3, 3), b = entero(-3, 3), bajo = entero(-6, 4), alto = bajo + entero(0, 1) * entero(0, 4);
            SimplexExacto::Fila fila;
            if (a != 0)
                fila.emplace_back(0, Q(a));
            if (b != 0)
                fila.emplace_back(1, Q(b));
            s.Restriccion(fila, Q(bajo, 2), Q(alto, 2));
            filas.push_back({Q(a), Q(b), Q(bajo, 2), Q(alto, 2)});
        }
        for (const auto &f : filas)
            for (int lado = 2; lado < 4; ++lado)
                rectas.push_back({f[0], f[1], f[lado]});
        bool vertice = false;
        for (std::size_t i = 0; i < rectas.size() && !vertice; ++i)
            for (std::size_t j = i + 1; j < rectas.size() && !vertice; ++j) {
                const Recta &p = rectas[i], &q = rectas[j];
                const Racional det = p.a * q.b - p.b * q.a;
                if (det.EsCero())
                    continue;
                const Racional x = (p.c * q.b - p.b * q.c) / det, y = (p.a * q.c - p.c * q.a) / det;
                bool dentro = true;
                for (const auto &f : filas) {
                    const Racional v = f[0] * x + f[1] * y;
                    dentro = dentro && f[2] <= v && v <= f[3];
                }
                vertice = dentro;
            }
        factibles += vertice;
        EXPECT_EQ(s.Factible(), vertice) << "caso " << caso;
    }
    // Both verdicts are well represented.
    EXPECT_GT(factibles, 40);
    EXPECT_LT(factibles, 320);
}

// Past the bound on the work the answer is no, and the bound is passed.
TEST(SimplexExacto, GivesUpPastTheBound)
{
    CotaTrabajo cota(1);
    SimplexExacto s;
    const auto x = s.Variable(Q(0), Q(1)), y = s.Variable(Q(0), Q(1));
    s.Restriccion({{x, Q(1)}, {y, Q(1)}}, Q(1), Q(1));
    s.Restriccion({{x, Q(1)}, {y, Q(-1)}}, Q(1, 3), Q(1, 3));
    EXPECT_FALSE(s.Factible());
    EXPECT_TRUE(cota.Agotada());
}
