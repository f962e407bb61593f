#include "RaicesExactas.h"

#include "AislamientoDescartes.h"
#include "CotaTrabajo.h"
#include "PuenteFlint.h"
#include "RaicesDeDerivada.h"
#include "RaicesRacionales.h"
#include "RaicesReales.h"

#include <acb.h>
#include <arb_fmpz_poly.h>
#include <arb_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

// P with its denominators cleared and its content taken out: the same
// roots, integer coefficients.
void Primitivo(fmpz_poly_t f, const PoliExacto &p)
{
    fmpq_poly_get_numerator(f, Flint(p));
    fmpz_poly_primitive_part(f, f);
}

// The sign of f(a/b), b > 0, as that of b^n f(a/b) = sum c_k a^k b^(n-k),
// by Horner in whole numbers: no fraction is ever reduced. On GMP's
// numbers kept from call to call: FLINT's small whole numbers would be
// made big and freed again at every step.
int SignoEn(const fmpz_poly_t f, const Racional &x)
{
    const slong n = fmpz_poly_degree(f);
    if (n < 0)
        return 0;
    CotaTrabajo::Comprueba();
    // A long point, parting roots far closer than the doubles: balls first.
    if (fmpz_bits(fmpq_denref(Flint(x))) > 2048) {
        const int signo = SignoConBolas(f, x);
        if (signo != 2)
            return signo;
    }
    struct Espacio {
        mpz_t a, b, suma, potencia, c;
        Espacio()
        {
            mpz_init(a), mpz_init(b), mpz_init(suma), mpz_init(potencia), mpz_init(c);
        }
        ~Espacio()
        {
            mpz_clear(a), mpz_clear(b), mpz_clear(suma), mpz_clear(potencia), mpz_clear(c);
        }
    };
    thread_local Espacio e;
    fmpz_get_mpz(e.a, fmpq_numref(Flint(x)));
    fmpz_get_mpz(e.b, fmpq_denref(Flint(x)));
    CotaTrabajo::Cuenta(CotaTrabajo::Evaluacion(
        n, static_cast<slong>(std::max(mpz_sizeinbase(e.a, 2), mpz_sizeinbase(e.b, 2))), FLINT_ABS(fmpz_poly_max_bits(f))));
    CotaTrabajo::Comprueba();
    fmpz_get_mpz(e.suma, f->coeffs + n);
    mpz_set_ui(e.potencia, 1);
    // A denominator 2^s, as at the points halfway between doubles: shifts.
    const bool diadico = mpz_popcount(e.b) == 1;
    const mp_bitcnt_t s = diadico ? mpz_scan1(e.b, 0) : 0;
    for (slong k = n - 1; k >= 0; --k) {
        mpz_mul(e.suma, e.suma, e.a);
        if (diadico)
            mpz_mul_2exp(e.potencia, e.potencia, s);
        else
            mpz_mul(e.potencia, e.potencia, e.b);
        if (!fmpz_is_zero(f->coeffs + k)) {
            fmpz_get_mpz(e.c, f->coeffs + k);
            mpz_addmul(e.suma, e.c, e.potencia);
        }
    }
    return mpz_sgn(e.suma);
}

bool PuedeSerRaiz(const fmpz_poly_t f, const Racional &c);

Racional DesdeArf(const arf_t a)
{
    Racional r;
    arf_get_fmpq(Flint(r), a);
    return r;
}

// f at a point from a ball of its value, exactly only where the ball
// holds zero: far cheaper on long polynomials with large coefficients,
// whose exact values run to thousands of bits. The working precision
// grows where cancellation eats it, up to a ceiling beyond which the
// exact value is cheaper.
class Evaluador {
public:
    explicit Evaluador(const fmpz_poly_t f)
        : m_f(f)
    {
        const slong bits = std::abs(fmpz_poly_max_bits(f));
        m_tope = 4 * (bits + 16 * fmpz_poly_degree(f)) + 256;
        arb_poly_init(m_exacta);
        arb_poly_init(m_bola);
        arb_poly_init(m_derivada);
        arb_poly_init(m_segunda);
        // Whole coefficients, set exactly.
        arb_poly_set_fmpz_poly(m_exacta, f, bits + 8);
        Redondea();
        arb_init(m_x);
        arb_init(m_y);
        arb_init(m_d);
        arb_init(m_d2);
    }
    ~Evaluador()
    {
        arb_poly_clear(m_exacta);
        arb_poly_clear(m_bola);
        arb_poly_clear(m_derivada);
        arb_poly_clear(m_segunda);
        arb_clear(m_x);
        arb_clear(m_y);
        arb_clear(m_d);
        arb_clear(m_d2);
    }
    Evaluador(const Evaluador &) = delete;
    Evaluador &operator=(const Evaluador &) = delete;

    int Signo(const Racional &x)
    {
        for (;;) {
            arb_set_fmpq(m_x, Flint(x), m_precision);
            arb_poly_evaluate(m_y, m_bola, m_x, m_precision);
            if (arb_is_positive(m_y))
                return 1;
            if (arb_is_negative(m_y))
                return -1;
            // Near a root the value cancels: more bits, while the exact
            // value stays dearer. At a root itself no bits would do: x may
            // be one only if its numerator and denominator divide f's end
            // coefficients, and is then tried exactly at once.
            if (m_precision >= m_tope || arb_is_exact(m_y) || PuedeSerRaiz(m_f, x))
                return SignoEn(m_f, x);
            m_precision *= 2;
            Redondea();
        }
    }

    // At the double x: the sign of f and Laguerre's step (x minus it is the
    // next point), worked on balls. Laguerre's step comes in fast from
    // anywhere between two roots when every root is real, and is Newton's
    // where f' and f'' say the roots near x are not. The step is 0 where
    // no precision up to the ceiling tells f(x) from zero (x is then as
    // good as the precision can say), not a number where f' is about zero.
    struct Lectura {
        int signo = 0;
        double paso = 0.0;
    };
    Lectura Lee(double x)
    {
        arb_set_d(m_x, x);
        for (;;) {
            arb_poly_evaluate(m_y, m_bola, m_x, m_precision);
            if (arb_is_zero(m_y))
                return {0, 0.0};
            // A step is only as good as the value: a few correct bits.
            if (arb_rel_accuracy_bits(m_y) >= 16)
                break;
            if (m_precision >= m_tope)
                return {SignoEn(m_f, Exacto(x)), 0.0};
            m_precision *= 2;
            Redondea();
        }
        const int signo = arb_is_positive(m_y) ? 1 : -1;
        arb_poly_evaluate(m_d, m_derivada, m_x, m_precision);
        if (arb_contains_zero(m_d))
            return {signo, std::numeric_limits<double>::quiet_NaN()};
        arb_poly_evaluate(m_d2, m_segunda, m_x, m_precision);
        // n f / (f' +- sqrt((n - 1)((n - 1) f'^2 - n f f''))), the sign
        // that of f', is n g / (1 + sqrt((n - 1)((n - 1) - n g h))) with
        // g = f / f' and h = f'' / f'; Newton's g where the root is not real.
        arb_div(m_y, m_y, m_d, 64);
        arb_div(m_d2, m_d2, m_d, 64);
        const double g = arf_get_d(arb_midref(m_y), ARF_RND_NEAR);
        const double h = arf_get_d(arb_midref(m_d2), ARF_RND_NEAR);
        const double n = static_cast<double>(fmpz_poly_degree(m_f));
        const double disc = (n - 1) * ((n - 1) - n * (g * h));
        return {signo, disc >= 0 ? n * g / (1 + std::sqrt(disc)) : g};
    }

private:
    // The coefficients rounded to the working precision (balls that hold
    // the exact ones): long coefficients would otherwise be read whole at
    // every step of every evaluation.
    void Redondea()
    {
        arb_poly_set_round(m_bola, m_exacta, m_precision);
        arb_poly_derivative(m_derivada, m_bola, m_precision);
        arb_poly_derivative(m_segunda, m_derivada, m_precision);
    }
    static Racional Exacto(double x);
    const fmpz_poly_struct *m_f;
    arb_poly_t m_exacta, m_bola, m_derivada, m_segunda;
    arb_t m_x, m_y, m_d, m_d2;
    slong m_precision = 128;
    slong m_tope = 0;
};

// The ordered doubles as whole numbers, so that the double halfway in
// rank between two is at hand.
std::int64_t Rango(double x)
{
    const auto i = std::bit_cast<std::int64_t>(x);
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
}

double DeRango(std::int64_t i)
{
    return std::bit_cast<double>(i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i);
}

double EnMedioDeRango(double a, double b)
{
    // Halved first: the difference of two ranks may overflow.
    const std::int64_t i = Rango(a), j = Rango(b);
    return DeRango((i >> 1) + (j >> 1) + (i & j & 1));
}

Racional Medio(double x, double y);

Racional Evaluador::Exacto(double x) { return Medio(x, x); }

// Narrows [izquierda, derecha], where the square-free f changes sign once,
// until both ends round to the same double; that double is the one
// nearest the root. Laguerre's steps (on balls, so never misled by
// rounding) from inicio, or from the middle, find the double, each point
// narrowing the bracket by its sign; the halfway points to its neighbours
// then prove it, moving out a few units of its last digit at a time
// should the root lie beyond; halving in the ranks of the doubles where
// Laguerre cannot go on.
void Refina(const fmpz_poly_t f, RaizExacta &raiz, double inicio = std::numeric_limits<double>::quiet_NaN())
{
    Evaluador ev(f);
    const int sa = ev.Signo(raiz.izquierda);
    if (sa == 0) {
        raiz.derecha = raiz.izquierda;
    } else if (ev.Signo(raiz.derecha) == 0) {
        raiz.izquierda = raiz.derecha;
    }
    // Moves an end of the bracket to x, where f has the sign s; true when
    // the root is left of x. An exact zero there ends the search.
    auto parte = [&](const Racional &x, int s) {
        if (s == 0)
            raiz.izquierda = raiz.derecha = x;
        else if (s == sa)
            raiz.izquierda = x;
        else
            raiz.derecha = x;
        return s != sa;
    };
    // Beyond the doubles an end has no rank: the rational bracket is
    // halved instead. True when it was.
    auto parteFuera = [&](double a, double b) {
        if (std::isfinite(a) && std::isfinite(b))
            return false;
        const Racional m = (raiz.izquierda + raiz.derecha) * Racional(1, 2);
        parte(m, ev.Signo(m));
        return true;
    };
    double x = inicio;
    bool laguerre = true, cerca = false;
    double salto = 1; // units of the last digit to move out by
    for (int vuelta = 0; vuelta < 600 && !raiz.EsRacional(); ++vuelta) {
        const double a = raiz.izquierda.ADouble(), b = raiz.derecha.ADouble();
        if (a == b)
            break;
        if (parteFuera(a, b))
            continue;
        if (cerca && x == b) {
            x = std::nextafter(b, -HUGE_VAL); // the root is just below x
        } else if (cerca && x == a) {
            x = std::nextafter(a, HUGE_VAL);
        } else if (!(x > a && x < b)) {
            x = EnMedioDeRango(a, b);
            cerca = false;
        }
        if (x <= a || x >= b) {
            // a and b are neighbours: the halfway point between them tells.
            const Racional m = Medio(a, b);
            const int s = ev.Signo(m);
            const bool izquierda = parte(m, s);
            if (s != 0) {
                raiz.valor = izquierda ? a : b;
                return;
            }
            continue;
        }
        const double unidad = std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x);
        if (cerca) {
            // x is about the nearest double: the points halfway to its
            // neighbours prove it, or tell which way to move, a few units
            // of its last digit and then more.
            const Racional abajo = Medio(std::nextafter(x, -HUGE_VAL), x);
            const Racional arriba = Medio(x, std::nextafter(x, HUGE_VAL));
            int s = 1;
            if (raiz.izquierda < abajo && parte(abajo, s = ev.Signo(abajo))) {
                x = std::fmax(x - salto * unidad, a);
            } else if (s != 0 && arriba < raiz.derecha && !parte(arriba, s = ev.Signo(arriba))) {
                x = std::fmin(x + salto * unidad, b);
            } else if (s != 0) {
                raiz.valor = x;
                return;
            }
            salto *= 2;
            continue;
        }
        if (!laguerre) {
            const int s = ev.Signo(Medio(x, x));
            parte(Medio(x, x), s);
            x = EnMedioDeRango(raiz.izquierda.ADouble(), raiz.derecha.ADouble());
            continue;
        }
        const Evaluador::Lectura l = ev.Lee(x);
        parte(Medio(x, x), l.signo);
        if (std::isnan(l.paso)) {
            laguerre = false;
            continue;
        }
        const double siguiente = x - l.paso;
        if (std::fabs(l.paso) <= 2 * unidad) {
            cerca = true;
            // x stays, its neighbours next.
        } else if (siguiente > raiz.izquierda.ADouble() && siguiente < raiz.derecha.ADouble()) {
            x = siguiente;
        } else if (siguiente >= b && siguiente - b <= 2 * unidad) {
            // Just past an end: the root is within a unit or two of it.
            x = std::nextafter(b, -HUGE_VAL);
            cerca = true;
        } else if (siguiente <= a && a - siguiente <= 2 * unidad) {
            x = std::nextafter(a, HUGE_VAL);
            cerca = true;
        } else {
            x = EnMedioDeRango(raiz.izquierda.ADouble(), raiz.derecha.ADouble());
        }
    }
    // Whatever the steps above left undone, halving in the ranks of the
    // doubles ends it: each sign halves the doubles still in the bracket.
    for (int vuelta = 0; vuelta < 4000 && !raiz.EsRacional(); ++vuelta) {
        const double a = raiz.izquierda.ADouble(), b = raiz.derecha.ADouble();
        if (a == b)
            break;
        if (parteFuera(a, b))
            continue;
        const double medio = EnMedioDeRango(a, b);
        const Racional m = medio > a && medio < b ? Medio(medio, medio) : Medio(a, b);
        const int s = ev.Signo(m);
        const bool izquierda = parte(m, s);
        if (!(medio > a && medio < b) && s != 0) {
            raiz.valor = izquierda ? a : b;
            return;
        }
    }
    raiz.valor = ((raiz.izquierda + raiz.derecha) * Racional(1, 2)).ADouble();
}

// The real roots of a square-free integer polynomial of degree >= 2,
// isolated by Arb.
void RaicesConArb(const fmpz_poly_t f, int multiplicidad, std::vector<RaizExacta> &raices)
{
    CotaTrabajo::Cuenta(CotaTrabajo::Sturm(fmpz_poly_degree(f), FLINT_ABS(fmpz_poly_max_bits(f))));
    CotaTrabajo::Comprueba();
    const slong reales = fmpz_poly_num_real_roots(f);
    if (reales <= 0)
        return;
    const slong n = fmpz_poly_degree(f);
    acb_ptr z = _acb_vec_init(n);
    arb_fmpz_poly_complex_roots(z, f, 0, 80);
    arf_t lo, hi;
    arf_init(lo);
    arf_init(hi);
    for (slong i = 0; i < reales; ++i) {
        RaizExacta r;
        r.multiplicidad = multiplicidad;
        arb_get_lbound_arf(lo, acb_realref(z + i), 80);
        arb_get_ubound_arf(hi, acb_realref(z + i), 80);
        r.izquierda = DesdeArf(lo);
        r.derecha = DesdeArf(hi);
        Refina(f, r);
        raices.push_back(std::move(r));
    }
    arf_clear(lo);
    arf_clear(hi);
    _acb_vec_clear(z, n);
}

// A double as m 2^e, m a whole number (0 for zero).
struct Diadico {
    std::int64_t m = 0;
    int e = 0;
};

Diadico Descompone(double x)
{
    int e = 0;
    const double f = std::frexp(x, &e);
    return {static_cast<std::int64_t>(std::ldexp(f, 53)), e - 53};
}

// The point halfway between two finite doubles, exactly.
Racional Medio(double x, double y)
{
    const Diadico a = Descompone(x), b = Descompone(y);
    // Each mantissa has 53 bits and the exponents of neighbours differ by
    // at most one, so the sum fits; zero has no exponent to speak of.
    const int e = a.m == 0 ? b.e : (b.m == 0 ? a.e : std::min(a.e, b.e));
    const std::int64_t m = (a.m == 0 ? 0 : a.m << (a.e - e)) + (b.m == 0 ? 0 : b.m << (b.e - e));
    Racional r;
    fmpz_set_si(fmpq_numref(Flint(r)), m);
    fmpz_one(fmpq_denref(Flint(r)));
    if (e - 1 >= 0)
        fmpz_mul_2exp(fmpq_numref(Flint(r)), fmpq_numref(Flint(r)), static_cast<ulong>(e - 1));
    else
        fmpz_mul_2exp(fmpq_denref(Flint(r)), fmpq_denref(Flint(r)), static_cast<ulong>(1 - e));
    fmpq_canonicalise(Flint(r));
    return r;
}

// A whole number beyond every real root of f (Cauchy's bound).
Racional Cota(const fmpz_poly_t f)
{
    const slong n = fmpz_poly_degree(f);
    fmpz_t mayor, c;
    fmpz_init(mayor);
    fmpz_init(c);
    for (slong k = 0; k < n; ++k)
        if (fmpz_cmpabs(f->coeffs + k, mayor) > 0)
            fmpz_abs(mayor, f->coeffs + k);
    fmpz_abs(c, f->coeffs + n);
    fmpz_cdiv_q(mayor, mayor, c);
    fmpz_add_ui(mayor, mayor, 1);
    Racional b;
    fmpz_set(fmpq_numref(Flint(b)), mayor);
    fmpz_clear(mayor);
    fmpz_clear(c);
    return b;
}

// The roots of the square-free f (degree >= 2) found by the search in
// doubles, ascending; false when f's coefficients are beyond the doubles.
// A polynomial the search in memoria has worked on already that is a
// constant multiple of coef (the same roots): the derivatives of P met on
// the way to P's roots, which P' and P'' are up to their content. Each
// coefficient is held to a few units of its last digit, not to the bit:
// the search differentiates P's doubles, while P' reaches here as the
// double of each exact coefficient, rounded once more or once less. The
// search gives only guesses, each proved exactly, and those of either are
// as good.
const std::vector<double> *Proporcional(const std::vector<double> &coef, const RaicesReales::Memoria &memoria)
{
    constexpr double kHolgura = 64 * std::numeric_limits<double>::epsilon();
    for (const RaicesReales::Memoria::Entrada &e : memoria.entradas) {
        const std::vector<double> &c = e.coeficientes;
        if (c.size() != coef.size())
            continue;
        const double factor = c.back() / coef.back();
        bool igual = std::isfinite(factor);
        for (std::size_t k = 0; igual && k < c.size(); ++k)
            igual = std::fabs(c[k] - coef[k] * factor) <= kHolgura * std::fabs(c[k]);
        if (igual)
            return &c;
    }
    return nullptr;
}

bool BuscaEnDoubles(const fmpz_poly_t f, std::vector<RaizMultiple> &halladas,
                    RaicesReales::Memoria *memoria = nullptr)
{
    const slong n = fmpz_poly_degree(f);
    std::vector<double> coef(static_cast<std::size_t>(n) + 1);
    for (slong k = 0; k <= n; ++k) {
        coef[static_cast<std::size_t>(k)] = fmpz_get_d(f->coeffs + k);
        if (!std::isfinite(coef[static_cast<std::size_t>(k)]))
            return false;
    }
    const std::vector<double> *visto = memoria ? Proporcional(coef, *memoria) : nullptr;
    halladas = RaicesReales::Calcula(visto ? *visto : std::move(coef), memoria);
    return true;
}

// Newton's method on f's nearest doubles, each value worked by Horner's
// rule with the error of every product and sum carried along (as if in
// twice the precision of the doubles): near a simple root where plain
// doubles lose the last digits, it still lands on or next to the nearest
// double. Only a guess: the caller proves it.
class NewtonCompensado {
public:
    explicit NewtonCompensado(const fmpz_poly_t f)
    {
        // Each coefficient as the sum of two doubles: whole numbers up to
        // about 2^106 exactly.
        const slong n = fmpz_poly_degree(f);
        fmpz_t d, resto;
        fmpz_init(d);
        fmpz_init(resto);
        for (int derivada = 0; derivada < 2; ++derivada) {
            std::vector<Doble> &c = derivada == 0 ? m_f : m_d;
            for (slong k = derivada; k <= n; ++k) {
                fmpz_mul_si(d, f->coeffs + k, derivada == 0 ? 1 : k);
                const double alto = fmpz_get_d(d);
                fmpz_set_d(resto, alto);
                fmpz_sub(resto, d, resto);
                c.push_back({alto, fmpz_get_d(resto)});
            }
        }
        fmpz_clear(d);
        fmpz_clear(resto);
    }

    std::optional<double> Raiz(double x) const
    {
        for (int paso = 0; paso < 3; ++paso) {
            const double fx = Valor(m_f, x), dx = Valor(m_d, x);
            const double siguiente = x - fx / dx;
            if (!std::isfinite(siguiente))
                return std::nullopt;
            if (siguiente == x)
                break;
            x = siguiente;
        }
        return x;
    }

    // The signs of f at the points x - abajo and x + arriba (powers of two,
    // at most a unit in the last place of x), told from f(x) and f'(x)
    // worked in doubles with a rigorous bound of every error: 0 where the
    // bound cannot tell, for exact signs to decide.
    struct Signos {
        int abajo = 0, arriba = 0;
    };
    Signos SignosCerca(double x, double abajo, double arriba) const;

private:
    struct Doble {
        double alto, bajo;
    };

    static double Valor(const std::vector<Doble> &c, double x)
    {
        double s = c.back().alto, error = c.back().bajo;
        for (std::size_t k = c.size() - 1; k-- > 0;) {
            const double p = s * x, errorP = std::fma(s, x, -p);
            const double t = p + c[k].alto, z = t - p;
            const double errorS = (p - (t - z)) + (c[k].alto - z);
            s = t;
            error = error * x + (errorP + errorS + c[k].bajo);
        }
        return s + error;
    }

    std::vector<Doble> m_f, m_d;
};

NewtonCompensado::Signos NewtonCompensado::SignosCerca(double x, double abajo, double arriba) const
{
    // f(x +- h) = f(x) +- h f'(x) + r, |r| <= h^2 max|f''| / 2 near x. Far
    // from zero and infinity only, where no product underflows and the
    // error terms below are exact.
    constexpr double u = std::numeric_limits<double>::epsilon() / 2;
    const double ax = std::fabs(x);
    if (!(ax >= 0x1p-400 && ax <= 0x1p400) || m_f.size() < 2)
        return {};
    // f(x) by compensated Horner; each coefficient is alto + bajo within
    // 2^-103 of itself. err adds up the size of what the correction holds.
    double s = m_f.back().alto, correccion = m_f.back().bajo;
    double err = std::fabs(correccion), suma = std::fabs(s);
    bool pequeno = false;
    for (std::size_t k = m_f.size() - 1; k-- > 0;) {
        const double p = s * x, errorP = std::fma(s, x, -p);
        pequeno = pequeno || (s != 0.0 && std::fabs(p) < 0x1p-900);
        const double t = p + m_f[k].alto, z = t - p;
        const double errorS = (p - (t - z)) + (m_f[k].alto - z);
        s = t;
        correccion = correccion * x + (errorP + errorS + m_f[k].bajo);
        err = err * ax + (std::fabs(errorP) + std::fabs(errorS) + std::fabs(m_f[k].bajo));
        suma = suma * ax + std::fabs(m_f[k].alto);
    }
    const double f0 = s + correccion;
    const double n = static_cast<double>(m_f.size() - 1);
    const double gamma = (4 * n + 2) * u / (1 - (4 * n + 2) * u);
    const double e0 = u * std::fabs(f0) + gamma * err + 2 * u * u * std::fabs(f0) + 0x1p-99 * suma;
    // f'(x) by plain Horner on the high parts: the evaluation's error and
    // the parts left out, generously.
    double f1 = m_d.back().alto, suma1 = std::fabs(f1);
    for (std::size_t k = m_d.size() - 1; k-- > 0;) {
        f1 = f1 * x + m_d[k].alto;
        suma1 = suma1 * ax + std::fabs(m_d[k].alto);
    }
    const double e1 = (4 * n + 8) * u * suma1;
    if (pequeno || !std::isfinite(e0) || !std::isfinite(e1) || !std::isfinite(f0) || !std::isfinite(f1))
        return {};
    auto signo = [&](double h, double lado) {
        // h * f1 is exact (h a power of two) unless it underflows.
        const double hf1 = h * f1;
        if (std::fma(h, f1, -hf1) != 0.0 || (hf1 != 0.0 && std::fabs(hf1) < 0x1p-900))
            return 0;
        // |f''| <= n(n-1) sum |c_k| y^k / y^2 for |y| <= ax + h, and that
        // sum is within (1 + 2^-52)^n of suma.
        const double q = h / ax;
        const double r = 0.5 * q * q * n * (n - 1) * suma * 1.02;
        const double v = f0 + lado * hf1;
        const double cota = (e0 + h * e1 + r) * (1 + 8 * u) + 2 * u * (std::fabs(f0) + std::fabs(hf1));
        return std::fabs(v) > cota ? (v > 0 ? 1 : -1) : 0;
    };
    return {signo(abajo, -1.0), signo(arriba, 1.0)};
}

// Whether x is the double nearest to a root of f: f changes sign between
// the points halfway to the neighbouring doubles. r gets that bracket.
// rapido, when given, tells most signs there without exact arithmetic; ev,
// when given, is an evaluator of f: on long factors with large
// coefficients its balls tell the rest far cheaper than exact values.
bool EsLaMasCercana(const fmpz_poly_t f, double x, RaizExacta &r, const NewtonCompensado *rapido = nullptr,
                    Evaluador *ev = nullptr)
{
    const double abajo = std::nextafter(x, -HUGE_VAL), arriba = std::nextafter(x, HUGE_VAL);
    if (!std::isfinite(abajo) || !std::isfinite(arriba))
        return false;
    const NewtonCompensado::Signos cerca = rapido ? rapido->SignosCerca(x, (x - abajo) / 2, (arriba - x) / 2)
                                                  : NewtonCompensado::Signos{};
    if (cerca.abajo != 0 && cerca.arriba == cerca.abajo)
        return false;
    r.valor = x;
    r.izquierda = Medio(abajo, x);
    r.derecha = Medio(x, arriba);
    auto signo = [&](const Racional &y) { return ev ? ev->Signo(y) : SignoEn(f, y); };
    const int si = cerca.abajo != 0 ? cerca.abajo : signo(r.izquierda);
    return si != 0 && (cerca.arriba != 0 ? cerca.arriba : signo(r.derecha)) == -si;
}

// From this degree on, a factor's roots are first tried from the guesses
// the roots one derivative up give, each walked to its nearest double.
constexpr slong kGradoConGuias = 16;
// From this degree on, a polynomial whose roots one derivative up are all
// known is not searched in doubles: rounding leaves that search little on
// long products.
constexpr slong kGradoSinBusqueda = 40;

// From this degree on, the halfway points' signs come from balls first.
constexpr slong kGradoConBolas = 32;

// The double nearest to the root of f a guess x is a few units of its
// last digit off, found by walking from x: f has the sign antes left of
// the root and its opposite right of it, so the sign at each halfway
// point says on which side the root lies. False after pasos steps, or at
// a halfway point that is itself a root.
bool CaminaHastaLaMasCercana(const fmpz_poly_t f, double x, int antes, int pasos, RaizExacta &r, Evaluador *ev)
{
    auto signo = [&](double a, double b, Racional &medio) {
        medio = Medio(a, b);
        return ev ? ev->Signo(medio) : SignoEn(f, medio);
    };
    Racional izquierda, derecha;
    double abajo = std::nextafter(x, -HUGE_VAL);
    int si = signo(abajo, x, izquierda);
    for (int paso = 0; paso < pasos && si != 0 && std::isfinite(x); ++paso) {
        if (si != antes) {
            // The root is left of x: one double down.
            derecha = std::move(izquierda);
            x = abajo;
            abajo = std::nextafter(x, -HUGE_VAL);
            si = signo(abajo, x, izquierda);
            if (si == antes) {
                r.valor = x;
                r.izquierda = std::move(izquierda);
                r.derecha = std::move(derecha);
                return true;
            }
            continue;
        }
        const double arriba = std::nextafter(x, HUGE_VAL);
        const int sd = signo(x, arriba, derecha);
        if (sd == -antes) {
            r.valor = x;
            r.izquierda = std::move(izquierda);
            r.derecha = std::move(derecha);
            return true;
        }
        if (sd == 0)
            return false;
        // The root is right of x: one double up.
        izquierda = std::move(derecha);
        abajo = x;
        x = arriba;
    }
    return false;
}

// The root of f between a and b, as its nearest double proved, when
// Newton's steps on values worked to twice the precision of the doubles
// reach it from x: most often where the search's double came short, and
// far cheaper than the steps on balls (Refina), which are left for the
// rest. newton is made on first use, once per f.
bool PorNewton(std::optional<NewtonCompensado> &newton, const fmpz_poly_t f, double x, const Racional &a,
               const Racional &b, RaizExacta &r, Evaluador *ev = nullptr)
{
    if (!std::isfinite(x))
        return false;
    if (!newton)
        newton.emplace(f);
    const std::optional<double> y = newton->Raiz(x);
    RaizExacta cerca;
    cerca.multiplicidad = r.multiplicidad;
    if (!y || !EsLaMasCercana(f, *y, cerca, &*newton, ev) || !(a < cerca.izquierda && cerca.derecha < b))
        return false;
    r = std::move(cerca);
    return true;
}

// The roots of f (square-free, degree >= 2) from the search in doubles,
// each proved exactly. f has no more real roots than were found (its
// degree, or its count of real roots, says so); then either f changes
// sign around each root found within half a unit of its last digit (the
// double is the nearest to the root), or, where rounding put the search
// off, between short decimals that separate the roots found, and the
// bracket is narrowed by exact signs. False, with nothing added, when any
// of it fails.
bool RaicesRapidas(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &halladas,
                   std::vector<RaizExacta> &raices)
{
    const slong n = fmpz_poly_degree(f);
    // As many roots as the degree leaves nothing to count; the count itself
    // is slow on long factors with large coefficients.
    const auto hallados = static_cast<slong>(halladas.size());
    if (hallados < n) {
        CotaTrabajo::Cuenta(CotaTrabajo::Sturm(n, FLINT_ABS(fmpz_poly_max_bits(f))));
        CotaTrabajo::Comprueba();
    }
    if (hallados > n || (hallados < n && hallados != fmpz_poly_num_real_roots(f)))
        return false;
    std::vector<RaizExacta> nuevas(halladas.size());
    std::vector<bool> probada(halladas.size(), false);
    bool todas = true;
    // The search's doubles come short near crowded roots: a few of Newton's
    // steps on compensated values first, far cheaper than an exact sign
    // missed, and a no-op on a double that is the nearest already.
    std::optional<NewtonCompensado> newton;
    std::optional<Evaluador> bolas;
    if (n >= kGradoConBolas)
        bolas.emplace(f);
    Evaluador *ev = bolas ? &*bolas : nullptr;
    for (std::size_t i = 0; i < halladas.size(); ++i) {
        if (halladas[i].multiplicidad != 1 || (i > 0 && !(halladas[i - 1].valor < halladas[i].valor)))
            return false;
        nuevas[i].multiplicidad = multiplicidad;
        if (!newton)
            newton.emplace(f);
        const double x = newton->Raiz(halladas[i].valor).value_or(halladas[i].valor);
        probada[i] = EsLaMasCercana(f, x, nuevas[i], &*newton, ev);
        // Two doubles the steps brought to one root prove it once only.
        todas = todas && probada[i] && (i == 0 || nuevas[i - 1].valor < nuevas[i].valor);
    }
    if (!todas) {
        // Separators: beyond the roots on either side, and a short decimal
        // between each two found; f must change sign between consecutive
        // ones, and then each stretch holds exactly one root.
        const Racional cota = Cota(f);
        std::vector<Racional> separa{-cota};
        for (std::size_t i = 0; i + 1 < halladas.size(); ++i) {
            const Racional a = Medio(halladas[i].valor, halladas[i].valor);
            const Racional b = Medio(halladas[i + 1].valor, halladas[i + 1].valor);
            Racional m = Racional::DesdeDouble(halladas[i].valor / 2 + halladas[i + 1].valor / 2);
            if (!(a < m && m < b))
                m = (a + b) * Racional(1, 2);
            separa.push_back(std::move(m));
        }
        separa.push_back(cota);
        std::vector<int> signos;
        for (const Racional &x : separa)
            signos.push_back(SignoEn(f, x));
        for (std::size_t i = 0; i < halladas.size(); ++i) {
            if (signos[i] == 0 || signos[i + 1] != -signos[i])
                return false;
            RaizExacta &r = nuevas[i];
            if (probada[i] && separa[i] < r.izquierda && r.derecha < separa[i + 1])
                continue;
            if (PorNewton(newton, f, halladas[i].valor, separa[i], separa[i + 1], r, ev))
                continue;
            r.izquierda = separa[i];
            r.derecha = separa[i + 1];
            Refina(f, r, halladas[i].valor);
        }
    }
    for (RaizExacta &r : nuevas)
        raices.push_back(std::move(r));
    return true;
}

// The roots of f (square-free, degree >= 2) between given points that
// should separate them, such as the roots of the polynomial f comes from
// by derivation (between two of its roots lies one of its derivative's):
// taken only when f changes sign as many times as its degree, so every
// root is real and alone in its stretch. Each is narrowed from the
// search's double where that is the nearest, else by exact signs.
bool RaicesEntreSeparadores(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &halladas,
                            const std::vector<double> &separadores, std::vector<RaizExacta> &raices)
{
    const Racional cota = Cota(f);
    std::vector<Racional> puntos{-cota};
    for (double s : separadores) {
        Racional x = Racional::DesdeDouble(s);
        if (puntos.back() < x && x < cota)
            puntos.push_back(std::move(x));
    }
    puntos.push_back(cota);
    // A separator where f vanishes is one of its roots (a multiple root of
    // P is a simple one of P''): taken out exactly, and a point of the
    // quotient's sign like any other.
    fmpz_poly_t g, lineal;
    fmpz_poly_init(g);
    fmpz_poly_init(lineal);
    fmpz_poly_set(g, f);
    std::vector<RaizExacta> nuevas;
    bool bien = true;
    // One evaluator of g for the separators and, on long factors, for the
    // halfway points after them: the precision the first found is kept.
    std::optional<Evaluador> bolas;
    auto signosEn = [&g, &bolas](const std::vector<Racional> &xs) {
        bolas.emplace(g);
        std::vector<int> s;
        s.reserve(xs.size());
        for (const Racional &x : xs)
            s.push_back(bolas->Signo(x));
        return s;
    };
    std::vector<int> signos = signosEn(puntos);
    if (std::find(signos.begin(), signos.end(), 0) != signos.end()) {
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            if (signos[i] != 0)
                continue;
            const Racional &x = puntos[i];
            Racional menos = -x;
            fmpz_poly_set_coeff_fmpz(lineal, 1, fmpq_denref(Flint(x)));
            fmpz_poly_set_coeff_fmpz(lineal, 0, fmpq_numref(Flint(menos)));
            bien = bien && fmpz_poly_divides(g, g, lineal);
            RaizExacta r;
            r.multiplicidad = multiplicidad;
            r.izquierda = r.derecha = x;
            r.valor = x.ADouble();
            nuevas.push_back(std::move(r));
        }
        if (bien)
            signos = signosEn(puntos);
    }
    const slong n = fmpz_poly_degree(g);
    const std::vector<Racional> &quedan = puntos;
    slong cambios = 0;
    for (std::size_t i = 0; i < signos.size(); ++i) {
        bien = bien && signos[i] != 0;
        cambios += i > 0 && signos[i] != signos[i - 1];
    }
    bien = bien && cambios == n;
    std::size_t h = 0;
    std::optional<NewtonCompensado> newton;
    Evaluador *ev = n >= kGradoConBolas ? &*bolas : nullptr;
    for (std::size_t i = 0; bien && i + 1 < quedan.size(); ++i) {
        if (signos[i] == signos[i + 1])
            continue;
        RaizExacta r;
        r.multiplicidad = multiplicidad;
        while (h < halladas.size() && Medio(halladas[h].valor, halladas[h].valor) <= quedan[i])
            ++h;
        // On long factors the guess is walked to the nearest double, a
        // few units of its last digit at most.
        const bool probada = h < halladas.size() &&
                             (n >= kGradoConGuias
                                  ? CaminaHastaLaMasCercana(g, halladas[h].valor, signos[i], 8, r, ev)
                                  : EsLaMasCercana(g, halladas[h].valor, r, nullptr, ev)) &&
                             quedan[i] < r.izquierda && r.derecha < quedan[i + 1];
        if (!probada &&
            !(h < halladas.size() && PorNewton(newton, g, halladas[h].valor, quedan[i], quedan[i + 1], r, ev))) {
            r.izquierda = quedan[i];
            r.derecha = quedan[i + 1];
            Refina(g, r, h < halladas.size() ? halladas[h].valor : std::numeric_limits<double>::quiet_NaN());
        }
        nuevas.push_back(std::move(r));
    }
    fmpz_poly_clear(g);
    fmpz_poly_clear(lineal);
    if (!bien)
        return false;
    for (RaizExacta &r : nuevas)
        raices.push_back(std::move(r));
    return true;
}

// The roots of f (square-free, of degree n >= 2) from n guesses, one per
// root as RaicesDeDerivada gives them when every root is real: each walked
// to its nearest double. n disjoint brackets, each where f changes sign,
// hold a root apiece, so all n roots, one in each: no sign at the
// separators is needed. False, with nothing added, when a walk fails.
bool RaicesDesdeGuias(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &guias,
                      std::vector<RaizExacta> &raices)
{
    const slong n = fmpz_poly_degree(f);
    if (static_cast<slong>(guias.size()) != n)
        return false;
    std::optional<Evaluador> bolas;
    if (n >= kGradoConBolas)
        bolas.emplace(f);
    Evaluador *ev = bolas ? &*bolas : nullptr;
    // Left of the i-th root (from 0) f has the sign of its leading
    // coefficient times (-1)^(n - i), should every root be real; only the
    // way to walk hangs on it, the brackets are proved all the same.
    int antes = (fmpz_sgn(f->coeffs + n) > 0) == (n % 2 == 0) ? 1 : -1;
    std::vector<RaizExacta> nuevas(guias.size());
    for (std::size_t i = 0; i < guias.size(); ++i, antes = -antes) {
        RaizExacta &r = nuevas[i];
        r.multiplicidad = multiplicidad;
        if (!CaminaHastaLaMasCercana(f, guias[i].valor, antes, 8, r, ev) || (i > 0 && !(nuevas[i - 1].derecha < r.izquierda)))
            return false;
    }
    for (RaizExacta &r : nuevas)
        raices.push_back(std::move(r));
    return true;
}

// From x, a root of the square-free f, towards the neighbouring root on
// the side hacia (+1 right, -1 left): that root lies about
// d = -2 f'(x) / f''(x) away, where f is about f'(x) t + f''(x) t^2 / 2.
// The power of two at most half of |d| on that side is the point given;
// none where the step points the other way or f''(x) is 0. Two roots far
// closer than the interval holding them (10^-1000 apart, say) would
// otherwise take a halving for every bit between them.
std::optional<Racional> HaciaLaVecina(const fmpz_poly_t f, const Racional &x, int hacia)
{
    fmpz_poly_t d1, d2;
    fmpz_poly_init(d1);
    fmpz_poly_init(d2);
    fmpz_poly_derivative(d1, f);
    fmpz_poly_derivative(d2, d1);
    Racional v1, v2;
    fmpz_poly_evaluate_fmpq(Flint(v1), d1, Flint(x));
    fmpz_poly_evaluate_fmpq(Flint(v2), d2, Flint(x));
    fmpz_poly_clear(d1);
    fmpz_poly_clear(d2);
    if (v2.EsCero() || v1.EsCero())
        return std::nullopt;
    const Racional paso = Racional(-2) * v1 / v2;
    if (paso.Signo() != hacia)
        return std::nullopt;
    // |d| >= 2^(bits of its numerator - bits of its denominator - 1).
    const slong e = static_cast<slong>(fmpz_bits(fmpq_numref(Flint(paso)))) -
                    static_cast<slong>(fmpz_bits(fmpq_denref(Flint(paso)))) - 2;
    Racional t(hacia);
    if (e >= 0)
        fmpq_mul_2exp(Flint(t), Flint(t), static_cast<flint_bitcnt_t>(e));
    else
        fmpq_div_2exp(Flint(t), Flint(t), static_cast<flint_bitcnt_t>(-e));
    return x + t;
}

// An isolating interval may end at another root of f (one found exactly
// where the isolation split a stretch): the root inside is then strictly
// between its ends. Each such end is moved inwards to a point where f has
// the sign it has next to that end, so that the bracket changes sign
// across the root inside only. f is square-free, so the sign next to a
// root is that of f' there (on the right) or its opposite (on the left).
void AbreExtremos(const fmpz_poly_t f, Racional &izquierda, Racional &derecha)
{
    const int si = SignoEn(f, izquierda), sd = SignoEn(f, derecha);
    if (si != 0 && sd != 0)
        return;
    // The sign of f between the left end and the root inside.
    int antes = si;
    if (antes == 0) {
        fmpz_poly_t d;
        fmpz_poly_init(d);
        fmpz_poly_derivative(d, f);
        antes = SignoEn(d, izquierda);
        fmpz_poly_clear(d);
    }
    bool izquierdaLista = si != 0, derechaLista = sd != 0;
    // Each end that is a root tries the point its step gives first: a
    // point of the sign antes is left of the root inside, any other right
    // of it.
    for (const int hacia : {1, -1}) {
        const bool lista = hacia > 0 ? izquierdaLista : derechaLista;
        if (lista)
            continue;
        const std::optional<Racional> m = HaciaLaVecina(f, hacia > 0 ? izquierda : derecha, hacia);
        if (!m || !(izquierda < *m && *m < derecha))
            continue;
        const int s = SignoEn(f, *m);
        if (s == 0) {
            izquierda = derecha = *m;
            return;
        }
        if (s == antes) {
            izquierda = *m;
            izquierdaLista = true;
        } else {
            derecha = *m;
            derechaLista = true;
        }
    }
    // Halving: a point of that sign is left of the root, any other right
    // of it; each end that is a root is replaced by the first such point
    // on its side.
    const Racional medio(1, 2);
    while (!izquierdaLista || !derechaLista) {
        const Racional m = (izquierda + derecha) * medio;
        const int s = SignoEn(f, m);
        if (s == 0) { // the root inside, exactly
            izquierda = derecha = m;
            return;
        }
        if (s == antes) {
            izquierda = m;
            izquierdaLista = true;
        } else {
            derecha = m;
            derechaLista = true;
        }
    }
}

// The rational root c of multiplicity veces, alone in its interval.
void AgregaRacional(std::vector<RaizExacta> &raices, Racional c, int veces)
{
    RaizExacta r;
    r.multiplicidad = veces;
    r.valor = c.ADouble();
    r.izquierda = c;
    r.derecha = std::move(c);
    raices.push_back(std::move(r));
}

// The roots of f (square-free, degree >= 2) isolated by Descartes' rule,
// each proved from the search's double inside its interval where that is
// the nearest, else narrowed by exact signs.
void RaicesAisladas(const fmpz_poly_t f, int multiplicidad, const std::vector<IntervaloAislante> &intervalos,
                    const std::vector<RaizMultiple> &halladas, std::vector<RaizExacta> &raices)
{
    std::size_t h = 0;
    for (IntervaloAislante i : intervalos) {
        RaizExacta r;
        r.multiplicidad = multiplicidad;
        if (i.izquierda == i.derecha) {
            r.izquierda = r.derecha = i.izquierda;
            r.valor = r.izquierda.ADouble();
            raices.push_back(std::move(r));
            continue;
        }
        AbreExtremos(f, i.izquierda, i.derecha);
        if (i.izquierda == i.derecha) {
            r.izquierda = r.derecha = i.izquierda;
            r.valor = r.izquierda.ADouble();
            raices.push_back(std::move(r));
            continue;
        }
        while (h < halladas.size() && halladas[h].valor <= i.izquierda.ADouble())
            ++h;
        const bool dentro = h < halladas.size() && halladas[h].valor < i.derecha.ADouble();
        if (!(dentro && EsLaMasCercana(f, halladas[h].valor, r) && i.izquierda < r.izquierda &&
              r.derecha < i.derecha)) {
            r.izquierda = i.izquierda;
            r.derecha = i.derecha;
            Refina(f, r, dentro ? halladas[h].valor : std::numeric_limits<double>::quiet_NaN());
        }
        raices.push_back(std::move(r));
    }
}

// The roots of f (square-free, degree >= 2) where the search in doubles
// cannot prove them: roots crowded closer than rounding lets it tell
// apart, clustered in the complex plane, or coefficients beyond the
// doubles. Descartes' rule isolates them; where the search missed some,
// the roots are likely typed fractions crowded together, and the rational
// ones are taken out exactly first.
void RaicesApinadas(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &halladas,
                    std::vector<RaizExacta> &raices)
{
    std::vector<IntervaloAislante> intervalos = AislaRaicesReales(f);
    if (intervalos.size() <= halladas.size()) {
        RaicesAisladas(f, multiplicidad, intervalos, halladas, raices);
        return;
    }
    fmpz_poly_t g;
    fmpz_poly_init(g);
    const LiberaAlInterrumpir libera([&] { fmpz_poly_clear(g); });
    fmpz_poly_set(g, f);
    for (Racional &x : SacaRaicesRacionales(g))
        AgregaRacional(raices, std::move(x), multiplicidad);
    if (fmpz_poly_degree(g) < fmpz_poly_degree(f))
        intervalos = AislaRaicesReales(g);
    RaicesAisladas(g, multiplicidad, intervalos, halladas, raices);
    fmpz_poly_clear(g);
}

// Beyond this degree the real roots of a factor the search came short on
// are isolated rather than counted: FLINT's count costs more there.
constexpr slong kGradoParaContar = 15;

// The roots of f (square-free, degree >= 2): the search in doubles first,
// each root it finds proved exactly; the separators next when the search
// came short (trying them costs less than counting the real roots of a
// long factor); the exact isolation where neither proves them. buscadas,
// when given, is what the search found on f already.
// guias, when not empty, holds a guess for the root in each stretch
// between two separators (RaicesDeDerivada): tried first on long factors,
// it spares both the search and the steps on balls.
void RaicesDeFactor(const fmpz_poly_t f, int multiplicidad, const std::vector<double> &separadores,
                    const std::vector<RaizMultiple> *buscadas, const std::vector<RaizMultiple> &guias,
                    std::vector<RaizExacta> &raices)
{
    if (!guias.empty() && fmpz_poly_degree(f) >= kGradoConGuias &&
        (RaicesDesdeGuias(f, multiplicidad, guias, raices) ||
         RaicesEntreSeparadores(f, multiplicidad, guias, separadores, raices)))
        return;
    std::vector<RaizMultiple> halladas;
    if (buscadas) {
        halladas = *buscadas;
    } else if (!BuscaEnDoubles(f, halladas)) {
        // Coefficients beyond the doubles: the separators, when they part
        // every root, spare the exact isolation.
        halladas.clear();
        if (separadores.empty() || !RaicesEntreSeparadores(f, multiplicidad, halladas, separadores, raices))
            RaicesApinadas(f, multiplicidad, halladas, raices);
        return;
    }
    // What the doubles could not hold (coefficients far beyond their
    // range) is no candidate: only finite values are proved.
    std::erase_if(halladas, [](const RaizMultiple &r) { return !std::isfinite(r.valor); });
    const slong n = fmpz_poly_degree(f);
    const bool corta = static_cast<slong>(halladas.size()) < n;
    if (corta && !separadores.empty() && RaicesEntreSeparadores(f, multiplicidad, halladas, separadores, raices))
        return;
    if ((!corta || n <= kGradoParaContar) && RaicesRapidas(f, multiplicidad, halladas, raices))
        return;
    if (!corta && !separadores.empty() && RaicesEntreSeparadores(f, multiplicidad, halladas, separadores, raices))
        return;
    RaicesApinadas(f, multiplicidad, halladas, raices);
}

// A rational root a/b of the integer f, in lowest terms, has b dividing
// the leading coefficient and a the constant term: a test far cheaper
// than a division.
bool PuedeSerRaiz(const fmpz_poly_t f, const Racional &c)
{
    const fmpz *a = fmpq_numref(Flint(c)), *b = fmpq_denref(Flint(c));
    if (!fmpz_divisible(f->coeffs + fmpz_poly_degree(f), b))
        return false;
    return fmpz_is_zero(f->coeffs) || (!fmpz_is_zero(a) && fmpz_divisible(f->coeffs, a));
}

// Whether b x - a divides f (degree >= 1), and the quotient then, by
// synthetic division: f_n = b q_(n-1), f_k = b q_(k-1) - a q_k, f_0 = -a q_0.
bool DivideEntreLineal(fmpz_poly_t cociente, const fmpz_poly_t f, const fmpz_t a, const fmpz_t b)
{
    const slong n = fmpz_poly_degree(f);
    fmpz_poly_fit_length(cociente, n);
    fmpz_t t;
    fmpz_init(t);
    bool divide = true;
    fmpz_set(t, f->coeffs + n);
    for (slong k = n; k >= 1 && divide; --k) {
        // t = b q_(k-1)
        divide = fmpz_divisible(t, b);
        if (divide) {
            fmpz_divexact(cociente->coeffs + k - 1, t, b);
            fmpz_mul(t, a, cociente->coeffs + k - 1);
            fmpz_add(t, t, f->coeffs + k - 1);
        }
    }
    divide = divide && fmpz_is_zero(t);
    fmpz_clear(t);
    // Every coefficient written counted, then those past the length freed.
    if (cociente->length < n)
        _fmpz_poly_set_length(cociente, n);
    _fmpz_poly_set_length(cociente, divide ? n : 0);
    _fmpz_poly_normalise(cociente);
    return divide;
}

// How many times b x - a divides f, f divided by it as many times.
int SacaLineal(fmpz_poly_t f, const Racional &c)
{
    fmpz_poly_t cociente;
    fmpz_poly_init(cociente);
    int veces = 0;
    while (fmpz_poly_degree(f) >= 1 && DivideEntreLineal(cociente, f, fmpq_numref(Flint(c)), fmpq_denref(Flint(c)))) {
        fmpz_poly_swap(f, cociente);
        ++veces;
    }
    fmpz_poly_clear(cociente);
    return veces;
}

// How far from a cluster the search merged its typed roots may lie: the
// cluster's value is their mean, weighted by multiplicity.
constexpr double kRadioCumulo = 0.025;

// x rounded to cifras significant digits, as printf's "%.*g" writes it
// (but perhaps for a tie, or a digit more or less next to a power of ten:
// it is only a candidate), without going through text.
std::optional<Racional> ConCifras(double x, int cifras)
{
    if (x == 0.0)
        return Racional(0);
    const int escala = cifras - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
    if (escala < -18 || escala > 18) {
        char texto[40];
        std::snprintf(texto, sizeof texto, "%.*g", cifras, x);
        return Racional::DesdeTexto(texto);
    }
    long potencia = 1;
    for (int k = 0; k < std::abs(escala); ++k)
        potencia *= 10;
    if (escala < 0)
        return Racional(std::lround(x / static_cast<double>(potencia))) * Racional(potencia);
    const double m = std::nearbyint(x * static_cast<double>(potencia));
    if (!(std::fabs(m) < 0x1p62))
        return std::nullopt;
    return Racional(static_cast<long>(m), potencia);
}

// The roots of this program are mostly typed decimals: each root the
// search found that reads back as a short decimal and divides f exactly
// is taken out of it, as many times as it divides (its multiplicity), so
// that what is left is most often square-free or nothing. A multiple
// root, which the search finds to fewer digits, is tried rounded to
// fewer too. The search's roots not taken are returned; completas tells
// whether they are all simple and every root taken out divided as often
// as the search counted it, so that they may stand for the search of
// what is left.
std::vector<RaizMultiple> SacaDecimales(fmpz_poly_t f, const std::vector<RaizMultiple> &halladas,
                                        std::vector<RaizExacta> &raices, bool &completas)
{
    std::vector<RaizMultiple> quedan;
    completas = true;
    for (const RaizMultiple &h : halladas) {
        int veces = 0;
        Racional c = Racional::DesdeDouble(h.valor);
        if (fmpz_poly_degree(f) >= 1 && PuedeSerRaiz(f, c))
            veces = SacaLineal(f, c);
        for (int cifras : {12, 8, 5}) {
            if (veces > 0 || h.multiplicidad == 1 || fmpz_poly_degree(f) < 1)
                break;
            const std::optional<Racional> corto = ConCifras(h.valor, cifras);
            if (corto && PuedeSerRaiz(f, *corto)) {
                c = *corto;
                veces = SacaLineal(f, c);
            }
        }
        if (veces > 0) {
            completas = completas && veces == h.multiplicidad;
            AgregaRacional(raices, std::move(c), veces);
            continue;
        }
        // A multiple root found to no short decimal is most often a cluster
        // the search merged, typed roots a few thousandths apart: those
        // within reach are taken out as they divide.
        // Where the search merged roots farther apart, all within the
        // rounding of P's values there, the reach covers the critical
        // points it merged.
        const double radio = kRadioCumulo + std::max({0.0, h.valor - h.izquierda, h.derecha - h.valor});
        int tomadas = 0;
        if (h.multiplicidad > 1 && fmpz_poly_degree(f) >= 1)
            for (Racional &d : DecimalesQuePuedenSerRaiz(f, h.valor, radio))
                if (const int v = SacaLineal(f, d); v > 0) {
                    AgregaRacional(raices, std::move(d), v);
                    tomadas += v;
                }
        completas = completas && (tomadas == h.multiplicidad || (tomadas == 0 && h.multiplicidad == 1));
        if (tomadas == 0)
            quedan.push_back(h);
    }
    return quedan;
}

// The roots of the integer f of degree 1 or 2 by their closed forms, the
// most frequent case by far (P' and P'' of every cubic): a quadratic's
// discriminant says at once whether its roots are none, one double, two
// rational or two irrational ones, and these last are proved from the
// formula's doubles as the search's would be. False, with nothing added,
// where the formula's doubles do not serve (coefficients beyond the
// doubles, two roots with the same nearest double).
bool RaicesCerradas(const fmpz_poly_t f, std::vector<RaizExacta> &raices)
{
    const slong n = fmpz_poly_degree(f);
    // The root b x - a = 0, or the two -B/2A +- s/2A, where s^2 = D.
    auto agrega = [&raices](const fmpz_t a, const fmpz_t b, int multiplicidad) {
        RaizExacta r;
        r.multiplicidad = multiplicidad;
        fmpz_set(fmpq_numref(Flint(r.izquierda)), a);
        fmpz_set(fmpq_denref(Flint(r.izquierda)), b);
        fmpq_canonicalise(Flint(r.izquierda));
        r.derecha = r.izquierda;
        r.valor = r.izquierda.ADouble();
        raices.push_back(std::move(r));
    };
    if (n == 1) {
        fmpz_t a;
        fmpz_init(a);
        fmpz_neg(a, f->coeffs);
        agrega(a, f->coeffs + 1, 1);
        fmpz_clear(a);
        return true;
    }
    if (n != 2)
        return false;
    const fmpz *c = f->coeffs, *b = f->coeffs + 1, *a = f->coeffs + 2;
    fmpz_t d, t, dosA, s;
    fmpz_init(d), fmpz_init(t), fmpz_init(dosA), fmpz_init(s);
    fmpz_mul(d, b, b);
    fmpz_mul(t, a, c);
    fmpz_submul_ui(d, t, 4);
    fmpz_mul_2exp(dosA, a, 1);
    bool hecho = true;
    if (fmpz_sgn(d) == 0) {
        fmpz_neg(t, b);
        agrega(t, dosA, 2);
    } else if (fmpz_sgn(d) > 0 && fmpz_is_square(d)) {
        fmpz_sqrt(s, d);
        // With 2A > 0 the root with -s is the lesser.
        if (fmpz_sgn(dosA) < 0)
            fmpz_neg(s, s);
        fmpz_neg(t, b);
        fmpz_sub(t, t, s);
        agrega(t, dosA, 1);
        fmpz_neg(t, b);
        fmpz_add(t, t, s);
        agrega(t, dosA, 1);
    } else if (fmpz_sgn(d) > 0) {
        // q = -(B + sign(B) sqrt(D)) / 2 loses nothing to cancellation; the
        // roots are q / A and C / q.
        const double da = fmpz_get_d(a), db = fmpz_get_d(b), dc = fmpz_get_d(c), dd = fmpz_get_d(d);
        const double q = -0.5 * (db + std::copysign(std::sqrt(dd), db));
        double x1 = q / da, x2 = dc / q;
        if (x1 > x2)
            std::swap(x1, x2);
        hecho = std::isfinite(da) && std::isfinite(dc) && std::isfinite(dd) && std::isfinite(x1) &&
                std::isfinite(x2) && x1 < x2 && RaicesRapidas(f, 1, {{x1, 1}, {x2, 1}}, raices);
    }
    fmpz_clear(d), fmpz_clear(t), fmpz_clear(dosA), fmpz_clear(s);
    return hecho;
}

// Roots of different factors are isolated apart, each in an interval that
// holds no other root of its own factor but, at an end it holds open, a
// rational neighbour found alone; another factor's root may stand on its
// end (a rational root exactly halfway between two doubles) or inside it.
// Sorted, each interval is halved by its own factor's signs until it lies
// strictly apart from its neighbours', so that every one holds a single
// root of the polynomial and a point between two intervals lies between
// their roots; the order then follows the intervals.
void Separa(std::vector<RaizExacta> &raices, std::vector<const fmpz_poly_struct *> &factores)
{
    // Most often the roots come ordered, each alone in its double.
    bool apartadas = true;
    for (std::size_t k = 0; apartadas && k + 1 < raices.size(); ++k)
        apartadas = raices[k].valor < raices[k + 1].valor && raices[k].derecha < raices[k + 1].izquierda;
    if (apartadas)
        return;
    std::vector<std::size_t> orden(raices.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
        orden[i] = i;
    auto parte = [&](std::size_t i) {
        RaizExacta &r = raices[i];
        const Racional m = (r.izquierda + r.derecha) * Racional(1, 2);
        const int s = SignoEn(factores[i], m);
        // An end may be a neighbouring root of the same factor, which the
        // interval holds open: the other end's sign tells then.
        const int si = SignoEn(factores[i], r.izquierda);
        if (s == 0)
            r.izquierda = r.derecha = m;
        else if (si != 0 ? s == si : s != SignoEn(factores[i], r.derecha))
            r.izquierda = m;
        else
            r.derecha = m;
    };
    // Each step halves an interval; the bound only guards the loop.
    bool cambio = true;
    for (int vuelta = 0; cambio && vuelta < 4000; ++vuelta) {
        std::sort(orden.begin(), orden.end(), [&](std::size_t i, std::size_t j) {
            const RaizExacta &a = raices[i], &b = raices[j];
            if (a.valor != b.valor)
                return a.valor < b.valor;
            return a.izquierda != b.izquierda ? a.izquierda < b.izquierda : a.derecha < b.derecha;
        });
        cambio = false;
        for (std::size_t k = 0; k + 1 < orden.size(); ++k) {
            const std::size_t i = orden[k], j = orden[k + 1];
            const RaizExacta &a = raices[i], &b = raices[j];
            const bool tocan = a.derecha > b.izquierda ||
                               (a.derecha == b.izquierda && (a.EsRacional() || b.EsRacional()));
            if (!tocan || (a.EsRacional() && b.EsRacional()))
                continue;
            // The wider of the two, never a rational root.
            const bool laPrimera =
                !a.EsRacional() && (b.EsRacional() || b.derecha - b.izquierda < a.derecha - a.izquierda);
            parte(laPrimera ? i : j);
            cambio = true;
        }
    }
    std::vector<RaizExacta> ordenadas;
    ordenadas.reserve(raices.size());
    for (std::size_t i : orden)
        ordenadas.push_back(std::move(raices[i]));
    raices = std::move(ordenadas);
}

// The guesses RaicesDeDerivada gives between the separators.
std::vector<RaizMultiple> Guias(const std::vector<double> &separadores, const std::vector<int> &multiplicidades)
{
    std::vector<RaizMultiple> guias;
    for (double x : RaicesDeDerivada::Entre(separadores, multiplicidades))
        guias.push_back({x, 1});
    return guias;
}

// Every distinct real root of p; conBusqueda takes out the roots the search
// in doubles finds as typed decimals, then tries the search on each
// square-free factor of what is left, then the separators, then the
// exact isolation (RaicesDeFactor); without it Arb isolates them.
std::vector<RaizExacta> Raices(const PoliExacto &p, bool conBusqueda, const std::vector<double> &separadores,
                               RaicesReales::Memoria *memoria = nullptr, const std::vector<int> &multiplicidades = {})
{
    std::vector<RaizExacta> raices;
    if (p.Grado() < 1)
        return raices;
    // Degree 1 and 2, by far the most frequent, by their closed forms read
    // straight off p's numerators (the common denominator moves no root):
    // nothing copied, nothing factored, one root or two apart.
    if (conBusqueda && p.Grado() <= 2) {
        const fmpz_poly_struct numeradores{Flint(p)->coeffs, Flint(p)->alloc, Flint(p)->length};
        if (RaicesCerradas(&numeradores, raices))
            return raices;
    }
    fmpz_poly_t f;
    fmpz_poly_init(f);
    // Denominators cleared; the content is taken out only past the closed
    // forms, which do not need it.
    fmpq_poly_get_numerator(f, Flint(p));
    // The factor each root was isolated on (none for the rational ones);
    // the list keeps its room from call to call on this thread.
    thread_local std::vector<const fmpz_poly_struct *> factores;
    factores.clear();
    raices.reserve(static_cast<std::size_t>(fmpz_poly_degree(f)));
    auto deFactor = [&](const fmpz_poly_struct *g) { factores.resize(raices.size(), g); };
    fmpz_poly_factor_t fac;
    fmpz_poly_factor_init(fac);
    const LiberaAlInterrumpir libera([&] { fmpz_poly_factor_clear(fac), fmpz_poly_clear(f); });
    std::vector<RaizMultiple> halladas;
    std::optional<std::vector<RaizMultiple>> guias;
    bool buscada = false, completas = false;
    bool hecho = conBusqueda && fmpz_poly_degree(f) <= 2 && RaicesCerradas(f, raices);
    if (!hecho)
        fmpz_poly_primitive_part(f, f);
    if (!hecho && conBusqueda && !multiplicidades.empty() && fmpz_poly_degree(f) >= kGradoSinBusqueda) {
        // Every root one derivative up known, on a long polynomial whose
        // search in doubles finds little: its multiple roots are roots here
        // one time fewer, taken out as their typed decimals divide, and
        // what is left has its roots between them (RaicesDeFactor).
        for (std::size_t i = 0; i < separadores.size() && i < multiplicidades.size(); ++i)
            if (multiplicidades[i] > 1)
                halladas.push_back({separadores[i], multiplicidades[i] - 1});
        halladas = SacaDecimales(f, halladas, raices, completas);
        deFactor(nullptr);
        completas = false;
        hecho = fmpz_poly_degree(f) < 1 || (fmpz_poly_degree(f) <= 2 && RaicesCerradas(f, raices));
    } else if (!hecho && conBusqueda && fmpz_poly_degree(f) >= 2 &&
               // A long polynomial with repeated roots is rounded beyond
               // what the search can tell: its square-free factors, far
               // shorter, are searched instead.
               (fmpz_poly_degree(f) < kGradoSinBusqueda || EsLibreDeCuadradosModular(f)) &&
               BuscaEnDoubles(f, halladas, memoria)) {
        const slong antes = fmpz_poly_degree(f);
        halladas = SacaDecimales(f, halladas, raices, completas);
        deFactor(nullptr);
        buscada = fmpz_poly_degree(f) == antes;
        // What the typed decimals leave of a cubic, or of any product of
        // them but one quadratic, has its closed form.
        hecho = !buscada && (fmpz_poly_degree(f) < 1 || (fmpz_poly_degree(f) <= 2 && RaicesCerradas(f, raices)));
    }
    deFactor(f);
    // What is left is most often square-free, which a prime tells at once.
    const bool libre = !hecho && (fmpz_poly_degree(f) < 1 || EsLibreDeCuadradosModular(f));
    // Where the search accounted for every root taken out, its other roots
    // are most often all that is left: proved on what is left, they spare
    // searching it again.
    if (libre && !buscada && completas && fmpz_poly_degree(f) > 2 && RaicesRapidas(f, 1, halladas, raices)) {
        deFactor(f);
        hecho = true;
    }
    if (!hecho) {
        if (libre)
            fmpz_poly_factor_insert(fac, f, 1);
        else
            fmpz_poly_factor_squarefree(fac, f);
        for (slong i = 0; i < fac->num; ++i) {
            const fmpz_poly_struct *g = fac->p + i;
            const int m = static_cast<int>(fac->exp[i]);
            if (fmpz_poly_degree(g) == 1) {
                RaizExacta r;
                r.multiplicidad = m;
                fmpz_neg(fmpq_numref(Flint(r.izquierda)), g->coeffs);
                fmpz_set(fmpq_denref(Flint(r.izquierda)), g->coeffs + 1);
                fmpq_canonicalise(Flint(r.izquierda));
                r.derecha = r.izquierda;
                r.valor = r.izquierda.ADouble();
                raices.push_back(std::move(r));
            } else if (fmpz_poly_degree(g) > 1) {
                if (!conBusqueda)
                    RaicesConArb(g, m, raices);
                else
                    // The search of f stands for g when g is f itself.
                {
                    // The guesses, worked out for the first long factor.
                    if (!guias && fmpz_poly_degree(g) >= kGradoConGuias)
                        guias = Guias(separadores, multiplicidades);
                    RaicesDeFactor(g, m, separadores, buscada && libre ? &halladas : nullptr,
                                   guias ? *guias : std::vector<RaizMultiple>{}, raices);
                }
            }
            deFactor(g);
        }
    }
    Separa(raices, factores);
    fmpz_poly_factor_clear(fac);
    fmpz_poly_clear(f);
    return raices;
}

} // namespace

namespace {

// An interval around one root of a square-free f, halved by f's signs:
// signo is the sign f takes between izquierda and the root (0 once the
// root is found rational and both ends are it).
struct Encierro {
    Racional izquierda, derecha;
    int signo = 0;
};

// The sign of f just right of a, a simple root of f: that of f'(a).
int SignoTrasRaiz(const fmpz_poly_t f, const Racional &a)
{
    fmpz_poly_t d;
    fmpz_poly_init(d);
    fmpz_poly_derivative(d, f);
    const int s = SignoEn(d, a);
    fmpz_poly_clear(d);
    return s;
}

Encierro Encierra(const fmpz_poly_t f, const RaizExacta &r)
{
    Encierro e{r.izquierda, r.derecha, 0};
    if (r.EsRacional())
        return e;
    // Most often the halfway points to the neighbours of the root's double
    // enclose it, which saves the halvings down to them.
    const double v = r.valor;
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (std::isfinite(v) && std::isfinite(std::nextafter(v, -inf)) && std::isfinite(std::nextafter(v, inf))) {
        Racional a = Medio(std::nextafter(v, -inf), v), b = Medio(v, std::nextafter(v, inf));
        if (a > r.izquierda && b < r.derecha) {
            const int sa = SignoEn(f, a), sb = SignoEn(f, b);
            if (sa != 0 && sb != 0 && sa != sb)
                return {std::move(a), std::move(b), sa};
        }
    }
    // An end held open may be a neighbouring root.
    const int s = SignoEn(f, e.izquierda);
    e.signo = s != 0 ? s : SignoTrasRaiz(f, e.izquierda);
    return e;
}

void Parte(const fmpz_poly_t f, Encierro &e)
{
    Racional m = (e.izquierda + e.derecha) * Racional(1, 2);
    const int s = SignoEn(f, m);
    if (s == 0) {
        e.izquierda = e.derecha = std::move(m);
        e.signo = 0;
    } else if (s == e.signo) {
        e.izquierda = std::move(m);
    } else {
        e.derecha = std::move(m);
    }
}

// Whether the roots of f enclosed by a and by b lie exactly d apart: then
// the root x of a is also one of f(x + d), so of their greatest common
// divisor g, which as a factor of f has no other root in a's interval; it
// is there exactly when g has a root where a's interval meets b's moved
// back by d.
bool DistanJusto(const fmpz_poly_t f, const Encierro &a, const Encierro &b, const Racional &d)
{
    const Racional desde = std::max(a.izquierda, b.izquierda - d), hasta = std::min(a.derecha, b.derecha - d);
    if (desde > hasta)
        return false;
    PoliExacto q, movido, g;
    fmpq_poly_set_fmpz_poly(Flint(q), f);
    PoliExacto corrido = PoliExacto::Monomio(Racional(1), 1) + PoliExacto::Constante(d);
    fmpq_poly_compose(Flint(movido), Flint(q), Flint(corrido));
    fmpq_poly_gcd(Flint(g), Flint(q), Flint(movido));
    if (g.Grado() < 1)
        return false;
    return g.SignoEn(desde) * g.SignoEn(hasta) <= 0;
}

} // namespace

bool RaicesExactas::MasCercanasQue(const PoliExacto &p, const RaizExacta &a, const RaizExacta &b,
                                   const Racional &distancia)
{
    // The nearest doubles tell most pairs: each within half a unit in its
    // last place of its root.
    const double dif = b.valor - a.valor, d = distancia.ADouble();
    auto ulp = [](double x) { return std::nextafter(std::fabs(x), std::numeric_limits<double>::infinity()) - std::fabs(x); };
    const double margen = 2 * (ulp(a.valor) + ulp(b.valor) + ulp(dif) + ulp(d));
    if (std::isfinite(dif) && std::isfinite(margen)) {
        if (dif < d - margen)
            return true;
        if (dif > d + margen)
            return false;
    }
    // Close to the distance: on intervals with rational ends, halved by
    // the signs of P's square-free part until they tell.
    fmpz_poly_t f;
    fmpz_poly_init(f);
    if (!a.EsRacional() || !b.EsRacional())
        Primitivo(f, LibreDeCuadrados(p));
    Encierro ea = Encierra(f, a), eb = Encierra(f, b);
    bool cerca = dif < d;
    bool justoVisto = false;
    // Each round halves one interval; the bound only guards the loop.
    for (int vuelta = 0; vuelta < 20000; ++vuelta) {
        if (eb.derecha - ea.izquierda < distancia) {
            cerca = true;
            break;
        }
        if (eb.izquierda - ea.derecha >= distancia) {
            cerca = false;
            break;
        }
        // Two irrational roots may lie exactly the distance apart, which
        // no halving tells; a rational and an irrational one never do.
        if (!justoVisto && vuelta >= 64 && ea.signo != 0 && eb.signo != 0) {
            justoVisto = true;
            if (DistanJusto(f, ea, eb, distancia)) {
                cerca = false;
                break;
            }
        }
        const bool laPrimera = eb.signo == 0 || (ea.signo != 0 && ea.derecha - ea.izquierda > eb.derecha - eb.izquierda);
        Parte(f, laPrimera ? ea : eb);
    }
    fmpz_poly_clear(f);
    return cerca;
}

std::vector<RaizExacta> RaicesExactas::Calcula(const PoliExacto &p, const std::vector<double> &separadores,
                                               RaicesReales::Memoria *memoria, const std::vector<int> &multiplicidades)
{
    return Raices(p, true, separadores, memoria, multiplicidades);
}

std::vector<RaizExacta> RaicesExactas::CalculaConArb(const PoliExacto &p) { return Raices(p, false, {}); }

PoliExacto RaicesExactas::LibreDeCuadrados(const PoliExacto &p)
{
    if (p.Grado() < 1)
        return p;
    PoliExacto g, resto;
    fmpq_poly_gcd(Flint(g), Flint(p), Flint(p.Derivada()));
    return p.Divide(g, resto);
}

int RaicesExactas::CuentaDistintas(const PoliExacto &p)
{
    if (p.Grado() < 1)
        return 0;
    const PoliExacto s = LibreDeCuadrados(p);
    fmpz_poly_t f;
    fmpz_poly_init(f);
    Primitivo(f, s);
    const slong n = fmpz_poly_degree(f) >= 1 ? fmpz_poly_num_real_roots(f) : 0;
    fmpz_poly_clear(f);
    return static_cast<int>(n);
}
