/*
 * Wraps FLINT's exact rational polynomials: the fmpq_poly lives inside each object's own four-word
 * buffer, reached through Flint(), and every operation writes into a freshly initialised zero
 * polynomial that it returns by value. Copies and moves initialise their buffer before setting or
 * swapping, so every object always holds a valid polynomial for the destructor to clear. Signs and
 * rounded values go through a single-use EvaluadorExacto, and AcotaEn encloses values on an
 * interval with 128-bit balls.
 */
#include "PoliExacto.h"

#include "EvaluadorExacto.h"
#include "PuenteFlint.h"

#include <arb.h>
#include <arb_poly.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

// The buffer m_dato is exactly this size, so a different fmpq_poly layout stops the build instead
// of overrunning the buffer.
static_assert(sizeof(fmpq_poly_struct) == 4 * sizeof(long), "an fmpq_poly is four machine words");

PoliExacto::PoliExacto() { fmpq_poly_init(Flint(*this)); }

PoliExacto::PoliExacto(const PoliExacto &otro)
{
    // fmpq_poly_set needs an initialised destination.
    fmpq_poly_init(Flint(*this));
    fmpq_poly_set(Flint(*this), Flint(otro));
}

PoliExacto::PoliExacto(PoliExacto &&otro) noexcept
{
    // The swap leaves otro holding the zero polynomial just initialised here, which its destructor
    // then clears.
    fmpq_poly_init(Flint(*this));
    fmpq_poly_swap(Flint(*this), Flint(otro));
}

PoliExacto &PoliExacto::operator=(const PoliExacto &otro)
{
    fmpq_poly_set(Flint(*this), Flint(otro));
    return *this;
}

PoliExacto &PoliExacto::operator=(PoliExacto &&otro) noexcept
{
    // otro receives this object's old value and frees it when it is destroyed.
    fmpq_poly_swap(Flint(*this), Flint(otro));
    return *this;
}

PoliExacto::~PoliExacto() { fmpq_poly_clear(Flint(*this)); }

PoliExacto PoliExacto::Constante(const Racional &c) { return Monomio(c, 0); }

PoliExacto PoliExacto::Monomio(const Racional &c, int expon)
{
    PoliExacto p;
    // A negative exponent leaves the zero polynomial, e.g. Monomio(3, -1) is 0.
    if (expon >= 0)
        fmpq_poly_set_coeff_fmpq(Flint(p), expon, Flint(c));
    return p;
}

PoliExacto PoliExacto::Lineal(const Racional &a)
{
    PoliExacto p = Monomio(Racional(1), 1);
    // The constant term is -a, so a = 2 gives x - 2.
    fmpq_poly_set_coeff_fmpq(Flint(p), 0, Flint(-a));
    return p;
}

PoliExacto PoliExacto::DesdeCoeficientes(const std::vector<Racional> &coef)
{
    PoliExacto p;
    // Zero entries are skipped, and the polynomial starts at zero, so trailing zeros of coef lower
    // the degree: {1, 0, 0} gives the constant 1.
    for (std::size_t k = coef.size(); k-- > 0;)
        if (!coef[k].EsCero())
            fmpq_poly_set_coeff_fmpq(Flint(p), static_cast<slong>(k), Flint(coef[k]));
    return p;
}

PoliExacto PoliExacto::DesdeDoubles(const std::vector<double> &coef)
{
    PoliExacto p;
    for (std::size_t k = coef.size(); k-- > 0;)
        if (coef[k] != 0.0)
            fmpq_poly_set_coeff_fmpq(Flint(p), static_cast<slong>(k), Flint(Racional::DesdeDouble(coef[k])));
    return p;
}

int PoliExacto::Grado() const
{
    const slong g = fmpq_poly_degree(Flint(*this));
    // fmpq_poly_degree gives -1 for the zero polynomial.
    return g < 0 ? 0 : static_cast<int>(g);
}

bool PoliExacto::EsCero() const { return fmpq_poly_is_zero(Flint(*this)) != 0; }

Racional PoliExacto::Coeficiente(int expon) const
{
    Racional c;
    if (expon >= 0)
        fmpq_poly_get_coeff_fmpq(Flint(c), Flint(*this), expon);
    return c;
}

bool PoliExacto::CoeficienteEsCero(int expon) const
{
    const fmpq_poly_struct *p = Flint(*this);
    // With a positive common denominator, a coefficient is zero exactly when its numerator is, and
    // anything past the length is zero.
    return expon < 0 || expon >= p->length || fmpz_is_zero(p->coeffs + expon);
}

namespace {

// num / den rounded once to the nearest double, as Racional::ADouble rounds
// the reduced fraction: reducing it first would cost a gcd of long numbers.
double Cociente(const fmpz *num, const fmpz *den)
{
    double d = 0.0;
    // Zero needs no division; when CocienteCorto reports success, its d is used.
    if (fmpz_is_zero(num) || CocienteCorto(num, den, d))
        return d;
    arf_t f;
    arf_init(f);
    // The single rounding happens here, to 53 bits, so the quotient is not rounded twice on the
    // way to a double.
    arf_fmpz_div_fmpz(f, num, den, 53, ARF_RND_NEAR);
    d = arf_get_d(f, ARF_RND_NEAR);
    arf_clear(f);
    return d;
}

} // namespace

std::vector<double> PoliExacto::Doubles() const
{
    std::vector<double> d;
    Doubles(d);
    return d;
}

void PoliExacto::Doubles(std::vector<double> &d) const
{
    // Each numerator over the common denominator.
    const slong n = fmpq_poly_length(Flint(*this));
    // The zero polynomial gives {0.0}, not an empty vector, so d[0] always exists.
    d.assign(static_cast<std::size_t>(n > 0 ? n : 1), 0.0);
    const fmpz *num = fmpq_poly_numref(Flint(*this));
    const fmpz *den = fmpq_poly_denref(Flint(*this));
    for (slong k = 0; k < n; ++k)
        d[static_cast<std::size_t>(k)] = Cociente(num + k, den);
}

int PoliExacto::Terminos() const
{
    const slong n = fmpq_poly_length(Flint(*this));
    const fmpz *num = fmpq_poly_numref(Flint(*this));
    int r = 0;
    for (slong k = 0; k < n; ++k)
        r += fmpz_is_zero(num + k) ? 0 : 1;
    return r;
}

long PoliExacto::Bits() const
{
    const slong n = fmpq_poly_length(Flint(*this));
    if (n == 0)
        return 0;
    const slong num = _fmpz_vec_max_bits(fmpq_poly_numref(Flint(*this)), n);
    // _fmpz_vec_max_bits is negative when the widest numerator is negative, hence the absolute
    // value. Numerators {3, -5} over 4 give 3 + 3 = 6 bits.
    return static_cast<long>((num < 0 ? -num : num) + static_cast<slong>(fmpz_bits(fmpq_poly_denref(Flint(*this)))));
}

PoliExacto operator+(const PoliExacto &a, const PoliExacto &b)
{
    PoliExacto r;
    fmpq_poly_add(Flint(r), Flint(a), Flint(b));
    return r;
}

PoliExacto operator-(const PoliExacto &a, const PoliExacto &b)
{
    PoliExacto r;
    fmpq_poly_sub(Flint(r), Flint(a), Flint(b));
    return r;
}

PoliExacto operator*(const PoliExacto &a, const PoliExacto &b)
{
    PoliExacto r;
    fmpq_poly_mul(Flint(r), Flint(a), Flint(b));
    return r;
}

PoliExacto operator*(const Racional &c, const PoliExacto &p)
{
    PoliExacto r;
    fmpq_poly_scalar_mul_fmpq(Flint(r), Flint(p), Flint(c));
    return r;
}

bool operator==(const PoliExacto &a, const PoliExacto &b) { return fmpq_poly_equal(Flint(a), Flint(b)) != 0; }

PoliExacto PoliExacto::Potencia(int n) const
{
    PoliExacto r;
    // A negative exponent is taken as 0, giving the constant 1.
    fmpq_poly_pow(Flint(r), Flint(*this), static_cast<ulong>(n < 0 ? 0 : n));
    return r;
}

PoliExacto PoliExacto::Derivada() const
{
    PoliExacto r;
    fmpq_poly_derivative(Flint(r), Flint(*this));
    return r;
}

PoliExacto PoliExacto::Integral(const Racional &c) const
{
    PoliExacto r;
    fmpq_poly_integral(Flint(r), Flint(*this));
    // fmpq_poly_integral leaves the constant term 0; it is replaced by c.
    fmpq_poly_set_coeff_fmpq(Flint(r), 0, Flint(c));
    return r;
}

PoliExacto PoliExacto::Divide(const PoliExacto &divisor, PoliExacto &residuo) const
{
    // Checked before FLINT, which would otherwise divide by zero.
    if (divisor.EsCero())
        throw std::domain_error("division entre el polinomio cero");
    PoliExacto q;
    fmpq_poly_divrem(Flint(q), Flint(residuo), Flint(*this), Flint(divisor));
    return q;
}

PoliExacto PoliExacto::DivideEntreLineal(const Racional &a, Racional &residuo) const
{
    // By the remainder theorem, the remainder on division by x - a is P(a). It is found by
    // evaluation, and Divide's own remainder is discarded.
    residuo = Evalua(a);
    PoliExacto r;
    return Divide(Lineal(a), r);
}

Racional PoliExacto::Evalua(const Racional &x) const
{
    Racional v;
    fmpq_poly_evaluate_fmpq(Flint(v), Flint(*this), Flint(x));
    return v;
}

int PoliExacto::SignoEn(const Racional &x) const
{
    // A fresh evaluator on each call: no balls carry over from one point to the next.
    return EvaluadorExacto(*this).SignoEn(x);
}

double PoliExacto::ValorRedondeado(const Racional &x) const
{
    return EvaluadorExacto(*this).ValorRedondeado(x);
}

void PoliExacto::AcotaEn(const Racional &a, const Racional &b, double &minimo, double &maximo) const
{
    constexpr slong precision = 128;
    arb_poly_t p;
    arb_t x, y;
    arf_t lo, hi;
    arb_poly_init(p);
    arb_init(x);
    arb_init(y);
    arf_init(lo);
    arf_init(hi);
    arb_poly_set_fmpq_poly(p, Flint(*this), precision);
    // The ends may come in either order; the interval always runs from the smaller to the larger.
    const bool alReves = b < a;
    // The lower end is rounded down and the upper end up, so the ball contains all of [a, b].
    arf_set_fmpq(lo, Flint(alReves ? b : a), precision, ARF_RND_FLOOR);
    arf_set_fmpq(hi, Flint(alReves ? a : b), precision, ARF_RND_CEIL);
    arb_set_interval_arf(x, lo, hi, precision);
    arb_poly_evaluate(y, p, x, precision);
    arb_get_lbound_arf(lo, y, precision);
    arb_get_ubound_arf(hi, y, precision);
    // Floor and ceiling keep the enclosure valid after rounding to doubles.
    minimo = arf_get_d(lo, ARF_RND_FLOOR);
    maximo = arf_get_d(hi, ARF_RND_CEIL);
    arf_clear(lo);
    arf_clear(hi);
    arb_clear(x);
    arb_clear(y);
    arb_poly_clear(p);
}
