// Random problem polynomials are exactly the products their recipes mean:
// the draws of each seed are read ahead, the intended factors are built
// from them in exact arithmetic, and the made polynomial must be that
// product, coefficient for coefficient (a fraction stays a fraction).
#include "Azar.h"
#include "PoliExacto.h"
#include "Racional.h"
#include "generapoli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The draws a seed will give, served in order as the recipes take them.
class Sorteos {
public:
    // Reads the first 64 draws of the seed, then seeds again, so the generator under test starts
    // over on the same draws that Sig hands back. A 65th draw makes at() throw.
    explicit Sorteos(std::uint32_t semilla)
    {
        rt::SiembraAzar(semilla);
        for (int i = 0; i < 64; ++i)
            m_r.push_back(rt::Rnd());
        rt::SiembraAzar(semilla);
    }
    // (-1) raised to the integer nearest to 10 r, a half to the even one.
    long Signo() { return static_cast<long>(std::nearbyint(10.0 * Sig())) % 2 == 0 ? 1 : -1; }
    // For draws below 1, U(n) is 1 to n and Z(n) is 0 to n - 1. For example, U(8) on 0.35 is
    // floor(2.8) + 1 = 3.
    long U(int n) { return static_cast<long>(std::floor(n * Sig())) + 1; }
    long Z(int n) { return static_cast<long>(std::floor(n * Sig())); }
    // The sign is taken before the magnitude, the order in which the recipes consume them.
    long SU(int n) { const long s = Signo(); return s * U(n); }
    long SZ(int n) { const long s = Signo(); return s * Z(n); }

private:
    double Sig() { return static_cast<double>(m_r.at(m_i++)); }
    std::vector<float> m_r;
    // Position of the next unused draw.
    std::size_t m_i = 0;
};

using R = Racional;
using PE = PoliExacto;

PE X(int k) { return PE::Monomio(R(1), k); }
PE C(const R &c) { return PE::Constante(c); }
// x + a
PE Mas(const R &a) { return PE::Lineal(-a); }
// The antiderivative with zero constant term, so a recipe given by its derivative vanishes at 0
// unless shifted.
PE Primitiva(const PE &derivada) { return derivada.Integral(R(0)); }
// a x^m (x^2 - 1)(x^2 - q)
PE Factorizado(int m, long a, long q) { return R(a) * X(m) * Mas(1) * Mas(-1) * (X(2) - C(q)); }
// Z(3) is 0 to 2, so q is 4, 9 or 16, and x^2 - q has the whole roots ±2, ±3 or ±4.
long Q(Sorteos &d) { const long q = d.Z(3) + 2; return q * q; }

// The three numbers passed to DamePolinomioProblema for this kind.
struct Receta {
    int grado, paridad, cualidad;
    // The intended polynomial from the draws, in the recipe's order.
    std::function<PE(Sorteos &)> verdad;
};

std::vector<Receta> Recetas()
{
    // Each lambda must take draws in exactly the generator's order, or truth and product part
    // ways. For example, the first gives a (x - b)^2, with a carrying the sign drawn first.
    std::vector<Receta> r = {
        {2, 1, 0, [](Sorteos &d) { const long s = d.Signo(), a = s * d.U(8), b = d.SU(8); return R(a) * Mas(-b).Potencia(2); }},
        {2, 1, 1, [](Sorteos &d) {
             const long s = d.Signo(), a = s * d.U(6), b = d.SU(8);
             R c(d.SZ(9));
             // A second root equal to b/a would be a double root, so c moves by 2 to keep the two
             // roots apart.
             if (c == R(b) / R(a))
                 c = c + R(2);
             return R(a) * Mas(-R(b) / R(a)) * Mas(-c);
         }},
        {2, 1, 2, [](Sorteos &d) {
             const long s = d.Signo(), a = s * d.U(6), b = d.SU(6), c = d.U(9);
             // c is at least 1, so a ((x - b)^2 + c) has no real root.
             return R(a) * (Mas(-b).Potencia(2) + C(c));
         }},
        {3, 1, 0, [](Sorteos &d) {
             const long s = d.Signo(), x0 = s * d.Z(4);
             long c = 2 * d.SZ(4);
             const long b = 2 * d.SU(3), a = 3 * d.SU(2);
             // When |c| equals |b|/|a| the two factors of P' could share their root, so c is
             // shifted by 2.
             if (R(std::labs(c)) == R(std::labs(b)) / R(std::labs(a)))
                 c += 2;
             const PE p = Primitiva((R(a) * X(1) + C(b)) * Mas(c));
             // Subtracting P(x0) makes x0 a root of P.
             return p - C(p.Evalua(R(x0)));
         }},
        {3, 1, 1, [](Sorteos &d) {
             // These draws are consumed and dropped so that b and a come from the same positions
             // as in kind (3,1,0).
             d.Signo(); d.Z(4); d.SZ(4);
             const long b = 2 * d.SU(3), a = 3 * d.SU(2);
             // a/3 (x + b)^3 is a primitive of a (x + b)^2.
             return R(a, 3) * Mas(b).Potencia(3);
         }},
        {4, 0, 0, [](Sorteos &d) {
             // c takes the sign opposite to a's, and dd is 0 or below, so both quadratic factors
             // have real roots.
             const long s = d.Signo(), a = s * d.U(6), c = -s * d.U(6), dd = -d.Z(7);
             return (R(a) * X(2) + C(c)) * (X(2) + C(dd));
         }},
        {4, 1, 1, [](Sorteos &d) {
             const long s = d.Signo(), a = 2 * s * d.U(4), b = 6 * d.SU(4);
             return Primitiva(X(1) * (R(a) * X(1) + C(b)).Potencia(2));
         }},
        {5, 0, 3, [](Sorteos &d) {
             const long s = d.Signo(), a = 15 * s * d.U(3), b = -d.U(2);
             // b is -1 or -2 and c is 6 to 9 times b, so P' = a (x^2 + b)(x^2 + c) has four
             // distinct real roots.
             const long c = b * (5 + d.U(4));
             return Primitiva(R(a) * (X(2) + C(b)) * (X(2) + C(c)));
         }},
    };
    // Even degrees.
    const long k2[] = {6, 8, 30, 24, 70}, j2[] = {1, 3, 2, 5, 3};
    // n runs over 6, 8, 10, 12 and 14, while i indexes k2 and j2 alongside it.
    for (int n = 6, i = 0; n <= 14; n += 2, ++i) {
        const long k = k2[i], j = j2[i];
        r.push_back({n, 0, 2, [n, k, j](Sorteos &d) {
                         // b is negative, so x^2 + b has the real roots ±sqrt(-b), each squared in
                         // P'.
                         const long s = d.Signo(), a = k * s * d.U(6), b = -j * d.U(4);
                         return Primitiva(R(a) * X(n - 5) * (X(2) + C(b)).Potencia(2));
                     }});
        r.push_back({n, 0, 3, [n](Sorteos &d) {
                         const long s = d.Signo(), a = s * d.U(3);
                         return Factorizado(n - 4, a, Q(d));
                     }});
        if (n == 10 || n == 12)
            continue; // their sixfold root is made otherwise
        // Degree 14 has 98 for 84: a coefficient of a whole sixth.
        const long factor = n == 6 ? 12 : n == 8 ? 24 : 98;
        r.push_back({n, 1, 3, [n, factor](Sorteos &d) {
                         const long s = d.Signo(), a = factor * s * d.U(4), b = (n - 1) * d.SU(3);
                         return Primitiva(R(a) * X(n - 3) * Mas(b).Potencia(2));
                     }});
    }
    // Odd degrees.
    for (int n = 7; n <= 15; n += 2) {
        r.push_back({n, 0, 4, [n](Sorteos &d) {
                         const long s = d.Signo();
                         long a, q;
                         // For degree 11 the square q is drawn before a, and the truth follows
                         // that order.
                         if (n == 11) {
                             q = Q(d);
                             a = s * d.U(10);
                         } else {
                             a = s * d.U(10);
                             q = Q(d);
                         }
                         return Factorizado(n - 4, a, q);
                     }});
        r.push_back({n, 1, 1, [n](Sorteos &d) {
                         // For n = 7, a is 35 times a signed U(6) and b is 3 times a signed U(4).
                         const long s = d.Signo(), a = n * (n - 2) * s * d.U(6), b = ((n - 1) / 2) * d.SU(4);
                         return Primitiva(R(a) * X(n - 3) * Mas(b).Potencia(2));
                     }});
        r.push_back({n, 1, 2, [n](Sorteos &d) {
                         const long s = d.Signo(), a = s * d.U(3), b = d.SU(4), c = d.SU(4);
                         // The roots are 0 of order n - 2, -b and -c.
                         return R(a) * X(n - 2) * Mas(b) * Mas(c);
                     }});
    }
    return r;
}

} // namespace

TEST(RecetasExactas, EveryFactoredKindIsTheProductOfItsFactors)
{
    PoliPtr P;
    for (const Receta &k : Recetas())
        for (std::uint32_t semilla = 1; semilla <= 150; ++semilla) {
            // Adding the degree gives each recipe its own 150 seeds. Sorteos seeds again so the
            // generator replays the same draws.
            Sorteos d(semilla * 7919u + static_cast<std::uint32_t>(k.grado));
            const PE verdad = k.verdad(d);
            P = DamePolinomioProblema(k.grado, k.paridad, k.cualidad);
            // The exact polynomial must equal the truth as fractions, term for term.
            ASSERT_TRUE(P->Exacto() == verdad)
                << "(" << k.grado << "," << k.paridad << "," << k.cualidad << ") semilla " << semilla;
            // The doubles are the nearest to the exact coefficients.
            const std::vector<double> dobles = verdad.Doubles();
            // Each exponent up to the degree is checked against the double nearest its fraction.
            for (int e = 0; e <= verdad.Grado(); ++e)
                ASSERT_EQ(P->ElementoExponente(static_cast<std::int16_t>(e))->coef(),
                          dobles[static_cast<std::size_t>(e)]);
        }
}

TEST(RecetasExactas, DegreeFourteenKeepsItsSixths)
{
    PoliPtr P;
    // A = 98, B = 13: the x^12 coefficient is 98 * 169 / 12 = 8281/6.
    rt::ProgramaAzar({0.04f, 0.0f, 0.04f, 0.0f});
    // Draws: sign + and U(4) = 1 give A = 98; sign + and U(3) = 1 give B = 13.
    P = DamePolinomioProblema(14, 1, 3);
    rt::OlvidaAzarProgramado();
    EXPECT_EQ(P->Exacto().Coeficiente(12), R(8281, 6));
    // 7 = 98/14 and 196 = 98 * 26 / 13 come from integrating 98 x^11 (x^2 + 26x + 169).
    EXPECT_EQ(P->Exacto().Coeficiente(14), R(7));
    EXPECT_EQ(P->Exacto().Coeficiente(13), R(196));
}
