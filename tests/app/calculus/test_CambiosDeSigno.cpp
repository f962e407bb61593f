// Sign changes of P' and P'' away from, and at, required abscissas.
#include "CambiosDeSigno.h"
#include "CreaFuncPolin.h"
#include "ModCalculos.h"
#include "RaicesPedidas.h"

#include "Collpolinomio.h"
#include "PoliExacto.h"
#include "Racional.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// The record of the polynomial with coefficients c0, c1, c2, ...
FuncPolinPtr Registro(std::initializer_list<double> coefs)
{
    auto p = Collpolinomio::Nuevo();
    std::int16_t e = 0;
    for (double c : coefs) {
        if (c != 0)
            p->Agrega(c, e);
        ++e;
    }
    return CreaFuncPolin(p);
}

// c prod (x - r)^m, the roots as typed.
PoliExacto Factores(const char *principal, std::initializer_list<std::pair<const char *, int>> factores)
{
    PoliExacto q = PoliExacto::Constante(*Racional::DesdeTexto(principal));
    for (auto [r, m] : factores)
        q = q * PoliExacto::Lineal(*Racional::DesdeTexto(r)).Potencia(m);
    return q;
}

// The record of the polynomial whose P'' is prod (x - r)^m.
FuncPolinPtr DesdeSegunda(std::initializer_list<std::pair<const char *, int>> factores)
{
    return CreaFuncPolin(Collpolinomio::DesdeExacto(Factores("1", factores).Integral(0).Integral(0)));
}

} // namespace

// A band holds its sign on the whole band between the clusters of zeros
// at its ends: no other root of odd multiplicity in it (one outside its
// abscissa's cluster breaks the band it lies in) and the sign asked at one
// point of it.
TEST(BandaConOtroSigno, EachBandOnTheWhole)
{
    struct Caso {
        PoliExacto p;
        std::vector<const char *> abscisas;
        std::vector<int> signos;
        std::optional<int> banda;
    };
    const Caso casos[] = {
        {Factores("6", {{"-2", 1}, {"1", 1}}), {"-2", "1"}, {1, -1, 1}, std::nullopt},
        {Factores("-6", {{"-2", 1}, {"1", 1}}), {"-2", "1"}, {1, -1, 1}, 0},
        // Two more sign changes right of the last abscissa, one left of the first.
        {Factores("10", {{"-2", 1}, {"1", 1}, {"3", 1}, {"4", 1}}), {"-2", "1"}, {1, -1, 1}, 2},
        {Factores("1", {{"-5", 1}, {"-2", 1}, {"1", 1}}), {"-2", "1"}, {1, -1, 1}, 0},
        // A double root inside a band only touches 0.
        {Factores("4", {{"0", 2}, {"3", 1}}), {"3"}, {-1, 1}, std::nullopt},
        // Where P vanishes at the abscissa, that zero is its cluster: a
        // root beside it changes the sign in the band, however close.
        {Factores("1", {{"2", 2}, {"2.00005", 1}}), {"2"}, {-1, 1}, 1},
        {Factores("1", {{"2", 2}, {"2.0011", 1}}), {"2"}, {-1, 1}, 1},
        // A rounded triple zero, -(x - 4)^3/7 with 8 digits, stands at 4.
        {PoliExacto::DesdeCoeficientes({*Racional::DesdeTexto("9.1428571"), *Racional::DesdeTexto("-6.8571429"),
                                        *Racional::DesdeTexto("1.7142857"), *Racional::DesdeTexto("-0.14285714")}),
         {"4"},
         {1, -1},
         std::nullopt},
        // Zeros that moved, P within 1e-6 of 0 at the abscissa.
        {Factores("1", {{"2.01", 3}}), {"2"}, {-1, 1}, 1},
        {Factores("1", {{"1.99", 3}}), {"2"}, {-1, 1}, 0},
        {Factores("-0.000000001", {{"9", 1}, {"-9", 1}}), {"0"}, {1, 1}, 0},
        {Factores("-0.0000001", {{"3", 1}, {"5", 1}}), {"4"}, {1, 1}, 0},
        {Factores("-0.5", {{"2.9", 9}}), {"3"}, {1, -1}, 0},
        {Factores("-1", {{"3", 1}, {"4.1", 9}}), {"3", "4"}, {-1, 1, -1}, 2},
        // Right answers, with and without the tolerance.
        {Factores("-1", {{"3", 1}, {"4", 3}}), {"3", "4"}, {-1, 1, -1}, std::nullopt},
        {PoliExacto::DesdeCoeficientes({*Racional::DesdeTexto("0.0000001"), 0, 1}), {"0"}, {1, 1}, std::nullopt},
        {Factores("0.1", {{"-3", 1}, {"2.01", 3}}), {"-3", "2.01"}, {-1, 1, -1}, 0},
        {Factores("-0.1", {{"-3", 1}, {"2.01", 3}}), {"-3", "2.01"}, {-1, 1, -1}, std::nullopt},
    };
    for (const Caso &c : casos) {
        std::vector<Racional> abscisas;
        for (const char *a : c.abscisas)
            abscisas.push_back(*Racional::DesdeTexto(a));
        EXPECT_EQ(calculos::BandaConOtroSigno(c.p, abscisas, c.signos, *Racional::DesdeTexto("0.000001")), c.banda)
            << "con " << c.abscisas.size() << " abscisas, " << c.p.Grado() << "º grado, principal "
            << c.p.Principal().Texto();
    }
}

TEST(CambiaSignoEn, OnlyAtRootsOfOddMultiplicity)
{
    // P'' = 12(x + 1)(x - 2).
    const auto simple = Registro({0, 100, -12, -2, 1});
    EXPECT_TRUE(calculos::CambiaSignoEn(*simple, 2, -1, 1e-6));
    EXPECT_TRUE(calculos::CambiaSignoEn(*simple, 2, 2, 1e-6));
    // P'' = 30(x^2 - 1)^2: zero at -1 and 1 without a change.
    const auto doble = Registro({0, 300, 15, 0, -5, 0, 1});
    EXPECT_FALSE(calculos::CambiaSignoEn(*doble, 2, -1, 1e-6));
    EXPECT_FALSE(calculos::CambiaSignoEn(*doble, 2, 1, 1e-6));
    // P' = 60x^2 (x - 1)(x - 4) for 12x^5 - 75x^4 + 80x^3: no change at 0.
    const auto horizontal = Registro({0, 0, 0, 80, -75, 12});
    EXPECT_FALSE(calculos::CambiaSignoEn(*horizontal, 1, 0, 1e-6));
    EXPECT_TRUE(calculos::CambiaSignoEn(*horizontal, 1, 1, 1e-6));
    EXPECT_TRUE(calculos::CambiaSignoEn(*horizontal, 2, 0, 1e-6));
}

// An abscissa stands for the cluster of zeros of P'' at it, complex ones
// counted: the zeros add up.
TEST(CambiaSignoEn, TheClusterAtTheAbscissaCountsTogether)
{
    EXPECT_TRUE(calculos::CambiaSignoEn(*DesdeSegunda({{"2.0005", 3}}), 2, 2, 1e-6));
    // P vanishes at 2 twice and at 2.00005: a change of sign asks for an
    // odd cluster, and the three zeros make one, whether or not two of
    // them fall on 2 exactly.
    EXPECT_TRUE(calculos::CambiaSignoEn(*DesdeSegunda({{"2", 2}, {"2.00005", 1}}), 2, 2, 1e-6));
    EXPECT_TRUE(calculos::CambiaSignoEn(*DesdeSegunda({{"2.00001", 2}, {"2.00005", 1}}), 2, 2, 1e-6));
    EXPECT_FALSE(calculos::CambiaSignoEn(*DesdeSegunda({{"2.001", 2}}), 2, 2, 1e-6));
    EXPECT_FALSE(calculos::CambiaSignoEn(*DesdeSegunda({{"1.9995", 1}, {"2.0005", 1}}), 2, 2, 1e-6));
    // -(x + 1)^3 (x - 2)/2 typed with 7 digits: one real zero at -0.994171
    // and two complex ones, three in all.
    const auto redondeado = CreaFuncPolin(Collpolinomio::DesdeExacto(
        PoliExacto::DesdeCoeficientes({1, *Racional::DesdeTexto("2.5000002"), *Racional::DesdeTexto("1.5"),
                                       *Racional::DesdeTexto("-0.5"), *Racional::DesdeTexto("-0.5000001")})
            .Integral(0)
            .Integral(0)));
    EXPECT_TRUE(calculos::CambiaSignoEn(*redondeado, 2, -1, 1e-6));
    // Too far to stand at 2: its own zero test refuses it first.
    EXPECT_FALSE(calculos::CambiaSignoEn(*DesdeSegunda({{"2.001", 2}, {"2.002", 1}}), 2, 2, 1e-6));
    EXPECT_FALSE(calculos::CambiaSignoEn(*DesdeSegunda({{"2.01", 3}}), 2, 2, 1e-6));
}

// The class from the sign of P' on both sides of its cluster at the
// abscissa (the triple roots of a crowded P' are in test_ModCalculos).
TEST(ClasePorCambioDeSigno, TheSignOfPPrimeAcrossTheCluster)
{
    // x^4's flat minimum, and -x^4 + x at the irrational 4^(-1/3) typed.
    EXPECT_EQ(calculos::ClasePorCambioDeSigno(*Registro({0, 0, 0, 0, 1}), 0, 1e-6), CLASE_MINIMO);
    EXPECT_EQ(calculos::ClasePorCambioDeSigno(*Registro({0, 1, 0, 0, -1}), 0.629960524947437, 1e-6), CLASE_MAXIMO);
    // Within tolerance only: P' = (x - 1)^2 + 1e-7 has no real root and
    // keeps its sign; (x - 1)^2 (x - 2)/4 typed with 8 digits splits its
    // double zero into 1.9996 and 2.0004, still no change of sign.
    const auto redondeado = CreaFuncPolin(Collpolinomio::DesdeExacto(PoliExacto::DesdeCoeficientes(
        {0, -1, 1, *Racional::DesdeTexto("-0.41666667"), *Racional::DesdeTexto("0.0625")})));
    EXPECT_EQ(calculos::ClasePorCambioDeSigno(*redondeado, 2, 1e-6), CLASE_NINGUNO);
    EXPECT_EQ(calculos::ClasePorCambioDeSigno(*redondeado, 1, 1e-6), CLASE_MINIMO);
    const auto sinRaiz = CreaFuncPolin(Collpolinomio::DesdeExacto(
        PoliExacto::DesdeCoeficientes({*Racional::DesdeTexto("1.0000001"), -2, 1}).Integral(0)));
    EXPECT_EQ(calculos::ClasePorCambioDeSigno(*sinRaiz, 1, 1e-6), CLASE_NINGUNO);
}
