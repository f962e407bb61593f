// The roots of long derivatives, started from the zeros of F'/F between
// the roots of F and proved exactly: the same roots as Arb's, bracket for
// bracket.
#include "PoliExacto.h"
#include "RaicesDeDerivada.h"
#include "RaicesExactas.h"
#include "PolinomiosAula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

TEST(RaicesDeDerivada, UnaGuiaPorTramoJuntoALaRaiz)
{
    // F = (x - 1)^2 (x - 3) (x - 4)^3: F'/F = 2/(x - 1) + 1/(x - 3) + 3/(x - 4)
    // vanishes where 6x^2 - 31x + 37 = 0, at (31 +- sqrt 73) / 12, one root in
    // each stretch.
    const std::vector<double> guias = RaicesDeDerivada::Entre({1, 3, 4}, {2, 1, 3});
    ASSERT_EQ(guias.size(), 2u);
    const double exactas[] = {(31 - std::sqrt(73.0)) / 12, (31 + std::sqrt(73.0)) / 12};
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(guias[i], exactas[i], 1e-14) << i;
    // Lists that do not match, or roots out of order, give none.
    EXPECT_TRUE(RaicesDeDerivada::Entre({1, 3}, {1}).empty());
    EXPECT_TRUE(RaicesDeDerivada::Entre({3, 1}, {1, 1}).empty());
    EXPECT_TRUE(RaicesDeDerivada::Entre({1}, {4}).empty());
}

TEST(RaicesDeDerivada, DerivadasLargasComoLasDeArb)
{
    // P' and P'' of classroom products of degree 20 to 60, spread and
    // crowded, with the roots one derivative up and their multiplicities
    // as the record gives them: each root proved to the nearest double
    // Arb proves.
    std::mt19937 azar(3131);
    for (int caso = 0; caso < 8; ++caso) {
        const int grado = 20 + 6 * caso;
        PoliExacto p = ExactoAula(caso % 2 == 0 ? SorteaAula(azar, grado, 0.05) : SorteaApinada(azar, grado));
        std::vector<double> separadores;
        std::vector<int> multiplicidades;
        for (int d = 0; d <= 2; ++d, p = p.Derivada()) {
            const auto raices = RaicesExactas::Calcula(p, separadores, nullptr, multiplicidades);
            const auto arb = RaicesExactas::CalculaConArb(p);
            ASSERT_EQ(raices.size(), arb.size()) << "case " << caso << " derivative " << d;
            separadores.clear();
            multiplicidades.clear();
            for (std::size_t i = 0; i < arb.size(); ++i) {
                EXPECT_EQ(raices[i].valor, arb[i].valor) << "case " << caso << " derivative " << d;
                EXPECT_EQ(raices[i].multiplicidad, arb[i].multiplicidad) << "case " << caso;
                EXPECT_LE(raices[i].izquierda, arb[i].derecha) << "case " << caso;
                EXPECT_GE(raices[i].derecha, arb[i].izquierda) << "case " << caso;
                separadores.push_back(raices[i].valor);
                multiplicidades.push_back(raices[i].multiplicidad);
            }
            if (HasFailure())
                return;
        }
    }
}
