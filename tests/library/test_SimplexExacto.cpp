// Exact feasibility of bounded linear constraints: the verdicts at the
// very edge of the box, where doubles would round either way.
#include "CotaTrabajo.h"
#include "SimplexExacto.h"

#include <gtest/gtest.h>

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
