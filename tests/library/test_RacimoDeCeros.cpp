// Which cluster of zeros stands at a required point, on answers as the
// student types them: the truth of each is the factors it rounds, and the
// typed digits' rounding is read from the text.
#include "RacimoDeCeros.h"

#include "TextoLeido.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

std::optional<int> Ceros(const PoliPtr &p, int r, CerosPedidos pedidos, const char *tol = "0.000001")
{
    const std::optional<RacimoDeCeros> racimo =
        RacimoEn(p->Exacto(), Racional(r), *Racional::DesdeTexto(tol), pedidos, p->Tecleado().get());
    return racimo ? std::optional<int>(racimo->ceros) : std::nullopt;
}

struct Caso {
    const char *texto;
    int derivada;
    int r;
    CerosPedidos pedidos;
    std::optional<int> ceros;
};

// Each case alone, and through one CerosComplejos per text asked at each
// of its points in turn, as the checks of one answer share it: the zeros
// isolated for one point, at the precision it needed, serve the next.
void Juzga(const std::vector<Caso> &casos)
{
    std::map<std::pair<std::string, int>, std::pair<PoliPtr, std::unique_ptr<CerosComplejos>>> compartidos;
    for (const Caso &c : casos) {
        const PoliPtr p = Leido(c.texto, c.derivada);
        EXPECT_EQ(Ceros(p, c.r, c.pedidos), c.ceros) << c.texto << " (derivada " << c.derivada << ") en " << c.r;
        auto &[poli, ceros] = compartidos[{c.texto, c.derivada}];
        if (!ceros) {
            poli = p;
            ceros = std::make_unique<CerosComplejos>(poli->Exacto(), poli->Tecleado().get());
        }
        const std::optional<RacimoDeCeros> racimo =
            ceros->RacimoEn(Racional(c.r), *Racional::DesdeTexto("0.000001"), c.pedidos);
        EXPECT_EQ(racimo ? std::optional<int>(racimo->ceros) : std::nullopt, c.ceros)
            << c.texto << " (derivada " << c.derivada << ") en " << c.r << ", compartido";
    }
}

const CerosPedidos Cualquiera = CerosPedidos::Cualquiera();
const CerosPedidos Impar = CerosPedidos::Impar();
const CerosPedidos Par = CerosPedidos::Par();
CerosPedidos Veces(int m)
{
    return CerosPedidos::Veces(m);
}

} // namespace

// A rounded multiple zero whose digits cancel exactly at the point is
// still that multiple zero: the count or parity asked is sought before
// the exact zero alone, which stands only where nothing is asked.
TEST(RacimoEn, WhatIsAskedFirst)
{
    Juzga({
        // P' = -2/3 (x + 1)^3 x with 8 digits: P'(-1) = 0, the other two
        // zeros of the triple real and 2e-3 off.
        {"-0.13333333x^5-0.5x^4-0.66666667x^3-0.33333333x^2", 1, -1, Impar, 3},
        {"-0.13333333x^5-0.5x^4-0.66666667x^3-0.33333333x^2", 1, -1, Cualquiera, 1},
        // -(x - 1)^3/3 with 6 digits, a triple root asked: three zeros.
        {"-0.333333x^3+x^2-x+0.333333", 0, 1, Veces(3), 3},
        {"(x-2)(-0.33333x^2+1.33333x-1.33333)", 0, 2, Veces(3), 3},
        {"(x-2)(-0.33333x^2+1.33333x-1.33333)", 0, 2, Impar, 3},
        // P' = -5/6 (x + 1)^2 (x - 1)^3: an "i" at -1 is an even cluster.
        {"-0.13888889x^6+0.16666667x^5+0.41666667x^4-0.55555556x^3-0.41666667x^2+0.83333333x", 1, -1, Par, 2},
        {"-0.13888889x^6+0.16666667x^5+0.41666667x^4-0.55555556x^3-0.41666667x^2+0.83333333x", 1, 1, Impar, 3},
    });
}

// A cluster holds the count asked, exact zero or not: three zeros within
// 3e-5 of a point asked once are no cluster there, while the exact double
// zero beside 4.00005 is; a triple asked takes all three.
TEST(RacimoEn, NeverMoreThanTheCountAsked)
{
    Juzga({
        {"(x-3)(x-4.00001)^2(x-4.00005)", 0, 4, Veces(1), std::nullopt},
        {"(x-3)(x-3.99999)(x-4.00001)(x-4.00003)", 0, 4, Veces(1), std::nullopt},
        {"(x-3)(x-4.00001)^2(x-4.00005)", 0, 4, Veces(3), 3},
        {"(x-3)(x-4)^2(x-4.00005)", 0, 4, Veces(1), 2},
        {"(x-3)(x-4.00001)^2(x-4.00005)", 0, 4, Cualquiera, 3},
    });
}

// |P(r)| of exactly the tolerance passes the zero test, and the cluster
// then stands however unevenly the other factors pull its zeros.
TEST(RacimoEn, AtTheToleranceEdge)
{
    Juzga({
        {"x^4-23x^3+168x^2-320x-511999999/1000000", 0, 8, Veces(3), 3},
        {"x^4-23x^3+168x^2-320x-511999999/1000000", 0, 8, Cualquiera, 3},
        {"(x-2)^4(x+5)+1/1000000", 0, 2, Cualquiera, 4},
        {"(x-1)^3(x-2)^2-1/1000000", 0, 1, Veces(3), 3},
        {"(x-1)^3(x-2)^2-1/1000000", 0, 2, Veces(2), 2},
    });
}

// Where rounding the typed digits explains a spread beyond the caps, the
// cluster stands; a text typed exactly, or whose digits cannot come from
// a multiple zero at the point, has no rounding to explain it.
TEST(RacimoEn, SpreadThatRoundingExplains)
{
    Juzga({
        {"0.83333333x^5-12.5x^4+75x^3-225x^2+337.5x-202.5", 0, 3, Cualquiera, 5},
        {"0.0033333x^3+0.03x^2+0.09x+0.09", 0, -3, Veces(3), 3},
        {"0.00014285714x^7-0.0015x^6+0.006x^5-0.01x^4+0.024x^2-0.032x", 1, 2, Impar, 5},
        // Two digits are exact: that P' has zeros -1.29, -1 and -0.79.
        {"-0.13x^5-0.5x^4-0.67x^3-0.33x^2", 1, -1, Impar, 1},
        // Flat and tiny answers with their zeros off the point.
        {"0.0000001((x-4)^2-0.25)", 0, 4, Cualquiera, std::nullopt},
        {"1/2000((x-2)^2-0.0016)", 0, 2, Cualquiera, std::nullopt},
        {"0.0000001(x-4.1)(x-3.9)", 0, 4, Cualquiera, std::nullopt},
        {"0.0000001(x-4.5)(x-3.5)", 0, 4, Cualquiera, std::nullopt},
        {"(x-8.9)^8", 0, 9, Cualquiera, std::nullopt},
        {"-0.5(x-2.9)^9", 0, 3, Cualquiera, std::nullopt},
        // A rounded triple zero where a simple one is asked: the odd power
        // it rounds; three zeros typed apart are not.
        {"-0.33333333x^3+2x^2-4x+2.6666667", 0, 2, Veces(1), 3},
    });
}

// A root asked m times and met by a rounded higher power of m's parity
// whose digits happen to cancel exactly at the point: the power stands,
// before the exact zero alone, which would leave its partners as other
// roots. Typed exactly, or with digits no rounding of the power gives, the
// exact zero stands as before.
TEST(RacimoEn, TheRoundedPowerBeforeTheExactZero)
{
    Juzga({
        // -(x - 1)^3/3, (x - 1)^4/3, -(x - 2)^3/3, -(x - 1)^3 (x + 2)/3.
        {"-0.333333x^3+x^2-x+0.333333", 0, 1, Veces(1), 3},
        {"-0.3333333x^3+x^2-x+0.3333333", 0, 1, Veces(1), 3},
        // No choice of these digits makes the triple zero (it needs the
        // constant to be -1/3 times the cubic's lead, out of their reach
        // together), and the one real zero lies 0.0144 off 1, nearer to the
        // complex pair than any cap allows a simple zero.
        {"-0.333333x^3+x^2-x+0.333334", 0, 1, Veces(1), std::nullopt},
        {"0.333333x^4-1.333333x^3+2x^2-1.333333x+0.333333", 0, 1, Veces(2), 4},
        {"(x-2)(-0.33333x^2+1.33333x-1.33333)", 0, 2, Veces(1), 3},
        {"(x+2)(x-1)(-0.333333x^2+0.666667x-0.333333)", 0, 1, Veces(1), 3},
        {"(x+2)(x-1)(-0.333333x^2+0.666667x-0.333333)", 0, -2, Veces(1), 1},
        // Another parity is no such power: the exact double zero stands.
        {"0.333333x^4-1.333333x^3+2x^2-1.333333x+0.333333", 0, 1, Veces(1), 2},
        // Exactly typed, or another root beside the exact zero.
        {"(x-1)(x-1001/1000)(x-999/1000)", 0, 1, Veces(1), 1},
        {"(x-1)(x-1.001)(x-0.999)", 0, 1, Veces(1), 1},
        {"(x-3)(x-4)^2(x-4.00005)", 0, 4, Veces(2), 2},
        {"-1/3x^3+x^2-x+1/3", 0, 1, Veces(1), 3},
    });
}
