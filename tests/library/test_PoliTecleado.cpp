// The rounding judgement on texts as students type them: a wrong answer
// whose digits cannot come from the asked multiple zero is never one, a
// right answer typed with its digits rounded or cut always is. Each
// text's truth is the polynomial it was built from.
#include "CotaTrabajo.h"
#include "PoliExacto.h"
#include "PoliTecleado.h"
#include "Regional.h"
#include "TextoLeido.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include <string>
#include <vector>

namespace {

// How many leading Taylor coefficients at r rounding may make 0 together.
int CerosPosibles(const PoliPtr &p, const Racional &r)
{
    const auto tecleado = p->Tecleado();
    EXPECT_TRUE(tecleado);
    return tecleado ? tecleado->TaylorEn(r, p->Grado() + 1).cerosPosibles : -1;
}

struct Caso {
    const char *texto;
    int derivada;
    int r;
    int pedidos; // the multiplicity asked at r
};

// Whether rounding may make each asked zero, as expected.
void Juzga(const std::vector<Caso> &casos, bool hace)
{
    for (const Caso &c : casos)
        EXPECT_EQ(CerosPosibles(Leido(c.texto, c.derivada), c.r) >= c.pedidos, hace)
            << c.texto << " (derivada " << c.derivada << ") en " << c.r;
}

} // namespace

// Worked examples: the joint test, linear and through typed factors.
TEST(PoliTecleado, WorkedExamples)
{
    // No rounding at all in short decimals; with four digits each, a
    // double zero at 3 needs a0 = 9 a2 and a1 = -6 a2, out of their reach.
    EXPECT_EQ(CerosPosibles(Leido("0.5x^2-3.25x+5.25"), 3), 0);
    EXPECT_EQ(CerosPosibles(Leido("0.5000x^2-3.250x+5.250"), 3), 1);
    EXPECT_EQ(CerosPosibles(Leido("-0.333333x^3+x^2-x+0.333333"), 1), 3);
    EXPECT_EQ(CerosPosibles(Leido("(x-2)(-0.33333x^2+1.33333x-1.33333)"), 2), 3);
    // 4.00005 never reaches 4: only the exact double zero.
    EXPECT_EQ(CerosPosibles(Leido("(x-3)(x-4)^2(x-4.00005)"), 4), 2);
    // At a point no double holds: (x/3 - 1/9)^2 with four digits is a
    // rounded double zero at 1/3; with a constant 0.0000406 or more above
    // what the others allow, not even a zero there.
    EXPECT_EQ(CerosPosibles(Leido("0.1111x^2-0.07407x+0.01235"), Racional(1, 3)), 2);
    EXPECT_EQ(CerosPosibles(Leido("0.1111x^2-0.07407x+0.01240"), Racional(1, 3)), 0);
}

// Wrong answers accepted once: their rounding never makes the asked zero,
// typed with short decimals (exact), with the comma, and padded to four
// digits or more (rounded).
TEST(PoliTecleado, WrongAnswersNeverMakeTheAskedZero)
{
    Juzga({
        {"0.5x^2-3.25x+5.25", 0, 3, 2},
        {"-0.2x^2+1.3x-2.1", 0, 3, 2},
        {"-0.1x^3+1x^2-3.1x+3", 0, 2, 2},
        {"(x-2)(0.2x-0.5)", 0, 2, 2},
        {"0.3x^3-3.5x^2+13.6x-17.6", 0, 4, 3},
        {"-0.5x^3+1.5x^2-1.495x+0.495", 0, 1, 3},
        {"0.3x^4-3.6x^3+12x^2", 1, 4, 2},
        {"0.3x^4-x^3-2.4x^2+12x", 1, 2, 2},
        {"0.12x^5-1.425x^4+6x^3-9.45x^2", 1, 3, 3},
        {"0.4x^6-6x^5+33x^4-72x^3+x", 2, 3, 3},
        // The same with digits that show rounding.
        {"0.5000x^2-3.250x+5.250", 0, 3, 2},
        {"-0.2000x^2+1.300x-2.100", 0, 3, 2},
        {"-0.1000x^3+1.000x^2-3.100x+3.000", 0, 2, 2},
        {"(x-2)(0.2000x-0.5000)", 0, 2, 2},
        {"0.3000x^3-3.500x^2+13.60x-17.60", 0, 4, 3},
        {"-0.5000x^3+1.500x^2-1.4950x+0.4950", 0, 1, 3},
        {"0.3000x^4-3.600x^3+12.00x^2", 1, 4, 2},
        {"0.1200x^5-1.4250x^4+6.000x^3-9.450x^2", 1, 3, 3},
        {"0.4000x^6-6.000x^5+33.00x^4-72.00x^3+x", 2, 3, 3},
        // Each coefficient alone may vanish at 4, not both together: a
        // double zero needs b = -8a and c = 16a, beyond b's digits.
        {"0.1000x^2-0.8000x+1.601", 0, 4, 2},
        // Cut digits stand only for a larger size: 2.001 is never 2.
        {"2.001x^2-4x+2", 0, 1, 1},
        {"-2.001x^2+4x-2", 0, 1, 1},
    }, false);
    rt::ConSeparadorLocal coma(',');
    EXPECT_LT(CerosPosibles(Leido("0,3x^3-3,5x^2+13,6x-17,6"), 4), 3);
    EXPECT_LT(CerosPosibles(Leido("0,3000x^3-3,500x^2+13,60x-17,60"), 4), 3);
}

// Right answers typed with 4 to 8 digits, rounded or cut: one choice of
// the digits makes the whole multiple zero.
TEST(PoliTecleado, RoundedRightAnswersMakeTheirZero)
{
    Juzga({
        // (x + 3)^3 / 300, 1/300 cut to five digits.
        {"0.0033333x^3+0.03x^2+0.09x+0.09", 0, -3, 3},
        // 5/6 (x - 3)^5 and 2/3 (x - 3)^5, rounded.
        {"0.83333333x^5-12.5x^4+75x^3-225x^2+337.5x-202.5", 0, 3, 5},
        {"0.66666667x^5-10x^4+60x^3-180x^2+270x-162", 0, 3, 5},
        // -(x - 1)^3 / 3, cut to 6 and 7 digits; (x - 1)^4 / 3 rounded.
        {"-0.333333x^3+x^2-x+0.333333", 0, 1, 3},
        {"-0.3333333x^3+x^2-x+0.3333333", 0, 1, 3},
        {"0.333333x^4-1.333333x^3+2x^2-1.333333x+0.333333", 0, 1, 4},
        {"(x+2)(x-1)(-0.333333x^2+0.666667x-0.333333)", 0, 1, 3},
        {"(x-2)(-0.33333x^2+1.33333x-1.33333)", 0, 2, 3},
        // 2/3 (x - 3)^2, cut and rounded, each sign.
        {"0.6666x^2-4x+6", 0, 3, 2},
        {"0.6667x^2-4x+6", 0, 3, 2},
        {"-0.6666x^2+4x-6", 0, 3, 2},
        // P' = -0.1 x^3 (x + 3)^3 (x + 8)... with an exact triple zero.
        {"-0.1x^10-8/3x^9-29.625x^8-176x^7-592.5x^6-1080x^5-843.75x^4", 1, -3, 3},
        // P' = (x + 1)(x - 2)^5 / 1000 with 11 digits.
        {"0.00014285714x^7-0.0015x^6+0.006x^5-0.01x^4+0.024x^2-0.032x", 1, 2, 5},
        // P' = -2/3 (x + 1)^3 x with 8 digits.
        {"-0.13333333x^5-0.5x^4-0.66666667x^3-0.33333333x^2", 1, -1, 3},
        // A rounded factor cubed: (x - 1)^3 (x - 2), 1 cut to 0.9999.
        {"(x-0.9999)^3(x-2)", 0, 1, 3},
    }, true);
    rt::ConSeparadorLocal coma(',');
    EXPECT_GE(CerosPosibles(Leido("0,83333333x^5-12,5x^4+75x^3-225x^2+337,5x-202,5"), 3), 5);
    EXPECT_GE(CerosPosibles(Leido("0,0033333x^3+0,03x^2+0,09x+0,09"), -3), 3);
}

// Only four significant digits or more show rounding; leading zeros do
// not count, trailing ones do.
TEST(PoliTecleado, OnlyFourDigitsOrMoreAreRounded)
{
    auto redondeado = [](const char *texto) { return !Leido(texto)->Tecleado()->TaylorEn(0, 2).radio.empty(); };
    for (const char *exacto : {"0.5x-1", "0.1x", "1.5x", "0.25x", "0.125x+3.1", "29.6x", "1/3x+2213", "0.000x+1"})
        EXPECT_FALSE(redondeado(exacto)) << exacto;
    for (const char *conRedondeo : {"0.3333x", "0.0033333x", "2213.333x", "1.500x", "x-1.414", "100.0x"})
        EXPECT_TRUE(redondeado(conRedondeo)) << conRedondeo;
}

// The range follows the number's own typed sign: -0.9999 in x - 0.9999
// may be -1, and so may +0.9999 inside -(0.9999 - x); -1.001 never is.
TEST(PoliTecleado, RangeFollowsTheTypedSign)
{
    using T = PoliTecleado;
    const Racional unidad(1, 10000);
    const auto resta = T::Suma(T::Equis(1), T::Numero(Racional(-9999, 10000), unidad));
    const auto negado = T::Producto(
        T::Numero(Racional(-1)), T::Suma(T::Numero(Racional(9999, 10000), unidad), T::Producto(T::Numero(-1), T::Equis(1))));
    const auto lejos = T::Suma(T::Equis(1), T::Numero(Racional(-1001, 1000), Racional(1, 1000)));
    EXPECT_EQ(resta->TaylorEn(1, 2).cerosPosibles, 1);
    EXPECT_EQ(negado->TaylorEn(1, 2).cerosPosibles, 1);
    EXPECT_EQ(lejos->TaylorEn(1, 2).cerosPosibles, 0);
}

// A pasted sum of rounded numbers as long as the entry box takes is
// judged within the bound on the work, its tree walked and freed without
// a recursion per term; and its work is counted.
TEST(PoliTecleado, LongPastedSumWithinTheBound)
{
    for (const char *par : {"+0.3333-0.3333", "+0.001-0.001", "+(0.3333x-0.3333)^2"}) {
        std::string texto = "(x-1)^2+0.0000001";
        while (texto.size() + std::string(par).size() <= 32767)
            texto += par;
        const PoliPtr p = Leido(texto);
        ASSERT_TRUE(p && p->Tecleado()) << par;
        CotaTrabajo cota;
        const PoliTecleado::Bolas bolas = p->Tecleado()->TaylorEn(1, p->Grado() + 1);
        EXPECT_FALSE(cota.Agotada()) << par;
        EXPECT_GT(cota.Hecho(), 1000) << par;
        // (x - 1)^2 plus rounded numbers that may add up to 0 (0.001 is
        // exact).
        if (std::string(par) != "+(0.3333x-0.3333)^2") {
            EXPECT_EQ(bolas.cerosPosibles, std::string(par) == "+0.001-0.001" ? 0 : 2) << par;
        }
    }
}

// (x - 1)^3 (x + 1)^97 / (3 2^97) expanded with nine digits, as a student
// pastes it: exactly the triple zero at 1 is proven; at -1 the count is
// proven within the judgement's own share of the bound, never more than
// the 97 zeros there, and the bound of the analysis is not passed.
TEST(PoliTecleado, DegreeHundredWithinItsShareOfTheBound)
{
    const PoliExacto verdad = Racional(1, 3) * (PoliExacto::Lineal(Racional(1)).Potencia(3) *
                                               (Racional(1, 2) * PoliExacto::Lineal(Racional(-1))).Potencia(97));
    std::string texto;
    for (int k = verdad.Grado(); k >= 0; --k) {
        const double c = verdad.Coeficiente(k).ADouble();
        if (c == 0)
            continue;
        char numero[160];
        const int decimales = 8 - static_cast<int>(std::floor(std::log10(std::fabs(c))));
        const auto fin = std::to_chars(numero, numero + sizeof numero, c, std::chars_format::fixed, decimales).ptr;
        texto += (c > 0 && k < verdad.Grado() ? "+" : "") + std::string(numero, fin) + (k > 1 ? "x^" + std::to_string(k) : k == 1 ? "x" : "");
    }
    const PoliPtr p = Leido(texto);
    CotaTrabajo cota;
    EXPECT_EQ(CerosPosibles(p, 1), 3);
    const int menosUno = CerosPosibles(p, -1);
    EXPECT_GE(menosUno, 3);
    EXPECT_LE(menosUno, 97);
    EXPECT_FALSE(cota.Agotada());
}
