// The current polynomial record and the sorted random lists.
#include "Azar.h"
#include "CreaFuncPolin.h"
#include "generapoli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

TEST(CreaFuncPolin, RecordOfPrecisionSixWithDerivativesAndRoots)
{
    // Filled in as x^3 - 3x + 2.
    auto p = Collpolinomio::Nuevo();
    p->Agrega(1, 3);
    p->Agrega(-3, 1);
    p->Agrega(2, 0); // (x - 1)^2 (x + 2)
    const auto f = CreaFuncPolin(p);
    EXPECT_EQ(f->Precis(), 6);
    EXPECT_EQ(f->Polin(), p);
    // A_Arreglo lists coefficients from the constant term up, so P' = 3x^2 - 3 and P'' = 6x.
    EXPECT_EQ(f->Polder1()->A_Arreglo(), (std::vector<double>{-3, 0, 3}));
    EXPECT_EQ(f->Polder2()->A_Arreglo(), (std::vector<double>{0, 6}));
    std::vector<std::pair<int, double>> raices;
    // Iteration gives the roots of P with multiplicity (-2, 1, 1), then those of P' (-1, 1), then
    // that of P'' (0). Each group is ascending and tagged by tipopol 0, 1 and 2.
    for (const auto &r : *f)
        raices.emplace_back(r->tipopol(), r->Raiz());
    const std::vector<std::pair<int, double>> esperadas = {{0, -2}, {0, 1}, {0, 1}, {1, -1}, {1, 1}, {2, 0}};
    EXPECT_EQ(raices, esperadas);

    // P is shared, the derivatives and roots were computed once.
    p->Agrega(1, 5);
    // Polin hands back the same object, so the added x^5 shows there, while Polder1 and the root
    // count keep the values taken from x^3 - 3x + 2.
    EXPECT_EQ(f->Polin()->Grado(), 5);
    EXPECT_EQ(f->Polder1()->Grado(), 2);
    EXPECT_EQ(f->Cuenta(0), 3);
}

TEST(CreaFuncPolin, ConstantsAndLinesHaveEmptyDerivatives)
{
    for (const auto &[coef, expon, raices] : {std::tuple<double, int, long>{4, 0, 0}, {2, 1, 1}}) {
        auto p = Collpolinomio::Nuevo();
        p->Agrega(coef, static_cast<std::int16_t>(expon));
        const auto f = CreaFuncPolin(p);
        EXPECT_EQ(f->Cuenta(0), raices);
        EXPECT_EQ(f->Cuenta(1), 0);
        EXPECT_EQ(f->Cuenta(2), 0);
        EXPECT_EQ(f->Polder2()->Cuenta(), 0);
    }
}

TEST(GeneraPoliAleatorio, ScriptedDraws)
{
    std::vector<std::int16_t> v{9, 9};
    // A count of zero or below leaves the vector as it was.
    GeneraPoliAleatorio1(0, 10, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{9, 9}));
    GeneraPoliAleatorio1(-2, 10, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{9, 9}));

    // Sign draw (10r rounded: 0.04 -> 0 even -> +, 0.15 -> 2 -> +,
    // 0.12 -> 1 -> -), then the magnitude Int(tope r).
    rt::ProgramaAzar({0.04f, 0.35f, 0.12f, 0.55f, 0.04f, 0.35f});
    // The three pairs give +3, -5 and +3. The result puts 0 first and the drawn values after it in
    // ascending order, keeping the repeat.
    GeneraPoliAleatorio1(3, 10, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{0, -5, 3, 3}));
    rt::OlvidaAzarProgramado();

    rt::ProgramaAzar({0.04f, 0.95f});
    // Int(10 * 0.95) = 9, the largest magnitude a limit of 10 gives.
    GeneraPoliAleatorio1(1, 10, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{0, 9}));
    rt::OlvidaAzarProgramado();

    // A repeated value is drawn again.
    rt::ProgramaAzar({0.04f, 0.35f, 0.04f, 0.35f, 0.12f, 0.35f});
    // Version 2 draws +3, then +3 again, then -3. The distinct values sit ascending between a
    // leading and a trailing 0, so the size is the count plus 2.
    GeneraPoliAleatorio2(2, 10, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{0, -3, 3, 0}));
    rt::OlvidaAzarProgramado();
}

TEST(GeneraPoliAleatorio, RandomListsAreSortedAndInRange)
{
    rt::SiembraAzar(7);
    std::vector<std::int16_t> v;
    for (int i = 0; i < 500; ++i) {
        const std::int16_t cuantos = static_cast<std::int16_t>(1 + i % 8);
        // With limit 5, Int(5r) for r below 1 is 0 to 4, so every magnitude stays within 4.
        GeneraPoliAleatorio1(cuantos, 5, v);
        ASSERT_EQ(v.size(), static_cast<std::size_t>(cuantos) + 1);
        EXPECT_EQ(v[0], 0);
        EXPECT_TRUE(std::is_sorted(v.begin() + 1, v.end()));
        for (std::size_t k = 1; k < v.size(); ++k)
            EXPECT_LE(std::abs(v[k]), 4);

        GeneraPoliAleatorio2(static_cast<std::int16_t>(2 + i % 3), 9, v);
        ASSERT_EQ(v.size(), static_cast<std::size_t>(2 + i % 3) + 2);
        EXPECT_EQ(v.back(), 0);
        // No adjacent pair between the two end zeros is non-increasing, so the inner values are
        // strictly ascending and distinct.
        EXPECT_TRUE(std::adjacent_find(v.begin() + 1, v.end() - 1, std::greater_equal<>()) == v.end() - 1);
    }
    // With limit 1 every magnitude is Int(r) = 0, so all four values are 0.
    GeneraPoliAleatorio1(4, 1, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{0, 0, 0, 0, 0}));
    GeneraPoliAleatorio2(3, 2, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{0, -1, 0, 1, 0}));
}

TEST(GeneraPoliAleatorio, MoreDifferentValuesThanExistEnds)
{
    rt::SiembraAzar(3);
    std::vector<std::int16_t> v;
    // Under limit 2 only -1, 0 and 1 exist, so a request for six distinct values still returns,
    // with those three.
    GeneraPoliAleatorio2(6, 2, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{0, -1, 0, 1, 0}));
    // Under limit 1 only 0 exists, giving a single value between the end zeros.
    GeneraPoliAleatorio2(3, 1, v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{0, 0, 0}));
}
