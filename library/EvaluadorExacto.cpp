#include "EvaluadorExacto.h"

#include "PuenteFlint.h"

#include <arb.h>
#include <arb_poly.h>

#include <cmath>
#include <cstdlib>

namespace {

// Up to this length the exact value costs less than any ball.
constexpr slong kLargoExacto = 9;
// Nor does it at an x of so few bits (numerator and denominator together).
constexpr flint_bitcnt_t kBitsCorto = 16;
constexpr slong kPrecisionInicial = 128;

// x rounded to 53 bits then to a double, as Racional::ADouble rounds: each
// step keeps the order, so two ends that give the same double give it for
// everything between them too.
double ComoDouble(const arf_t x)
{
    arf_t r;
    arf_init(r);
    arf_set_round(r, x, 53, ARF_RND_NEAR);
    const double d = arf_get_d(r, ARF_RND_NEAR);
    arf_clear(r);
    return d;
}

} // namespace

struct EvaluadorExacto::Bolas {
    Bolas()
    {
        arb_poly_init(bola);
        arb_init(x);
        arb_init(y);
        arf_init(lo);
        arf_init(hi);
    }
    ~Bolas()
    {
        arb_poly_clear(bola);
        arb_clear(x);
        arb_clear(y);
        arf_clear(lo);
        arf_clear(hi);
    }
    Bolas(const Bolas &) = delete;
    Bolas &operator=(const Bolas &) = delete;

    // The numerators rounded to precision p, once per precision.
    void Redondea(const fmpq_poly_struct *p, slong precision)
    {
        if (redondeo == precision)
            return;
        const slong n = fmpq_poly_length(p);
        arb_poly_fit_length(bola, n);
        _arb_poly_set_length(bola, n);
        for (slong k = 0; k < n; ++k)
            arb_set_round_fmpz(bola->coeffs + k, fmpq_poly_numref(p) + k, precision);
        redondeo = precision;
    }

    arb_poly_t bola;
    arb_t x, y;
    arf_t lo, hi;
    slong redondeo = 0;
    // Where the next point starts: the precision that last decided.
    slong precision = kPrecisionInicial;
};

EvaluadorExacto::EvaluadorExacto(const PoliExacto &p)
    : m_p(p)
{
}

EvaluadorExacto::~EvaluadorExacto() = default;

template <class Decide>
bool EvaluadorExacto::PruebaBolas(const Racional &x, bool valor, Decide decide)
{
    const fmpq_poly_struct *p = Flint(m_p);
    const slong n = fmpq_poly_length(p);
    if (n <= kLargoExacto)
        return false;
    if (!m_bolas)
        m_bolas = std::make_unique<Bolas>();
    Bolas &b = *m_bolas;
    // Beyond this many bits the exact value is cheaper.
    const slong bits = std::abs(_fmpz_vec_max_bits(fmpq_poly_numref(p), n)) +
                       static_cast<slong>(fmpz_bits(fmpq_numref(Flint(x))) + fmpz_bits(fmpq_denref(Flint(x))));
    const slong tope = 4 * (bits + 16 * n) + 256;
    slong precision = b.precision;
    while (precision > kPrecisionInicial && precision > tope)
        precision /= 2;
    for (; precision <= tope; precision *= 2) {
        b.Redondea(p, precision);
        arb_set_fmpq(b.x, Flint(x), precision);
        arb_poly_evaluate(b.y, b.bola, b.x, precision);
        if (valor)
            arb_div_fmpz(b.y, b.y, fmpq_poly_denref(p), precision);
        if (decide(b)) {
            b.precision = precision;
            return true;
        }
        // An exact ball that is not decided is the exact value: no more
        // bits would tell more.
        if (arb_is_exact(b.y))
            break;
    }
    // A point that no ball decides (a root, mostly) leaves the next
    // point's start where it was.
    return false;
}

int EvaluadorExacto::SignoEn(const Racional &x)
{
    int signo = 0;
    if (PruebaBolas(x, false, [&signo](const Bolas &b) {
            signo = arb_is_positive(b.y) ? 1 : arb_is_negative(b.y) ? -1 : 0;
            return signo != 0;
        }))
        return signo;
    return Exacto(x).Signo();
}

double EvaluadorExacto::ValorRedondeado(const Racional &x)
{
    // At a short x (a whole number, a half...: the points of a table of
    // values) the exact value costs less than one ball, and at a root no
    // ball would ever decide the rounding.
    const bool corto = fmpz_bits(fmpq_numref(Flint(x))) + fmpz_bits(fmpq_denref(Flint(x))) <= kBitsCorto;
    double d = 0.0;
    if (!corto && PruebaBolas(x, true, [&d](Bolas &b) {
            arb_get_lbound_arf(b.lo, b.y, ARF_PREC_EXACT);
            arb_get_ubound_arf(b.hi, b.y, ARF_PREC_EXACT);
            d = ComoDouble(b.lo);
            return d == ComoDouble(b.hi) && !std::isnan(d);
        }))
        return d;
    return Exacto(x).ADouble();
}

Racional EvaluadorExacto::Exacto(const Racional &x) const
{
    Racional v;
    fmpq_poly_evaluate_fmpq(Flint(v), Flint(m_p), Flint(x));
    return v;
}
