#include "EvaluadorExacto.h"

#include "PuenteFlint.h"
#include "SignoPorBolas.h"

#include <cmath>

namespace {

// Up to this length the exact value costs less than any ball.
constexpr slong kLargoExacto = 9;
// Nor does it at an x of so few bits (numerator and denominator together).
constexpr flint_bitcnt_t kBitsCorto = 16;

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

EvaluadorExacto::EvaluadorExacto(const PoliExacto &p)
    : m_p(p)
{
}

EvaluadorExacto::~EvaluadorExacto() = default;

SignoPorBolas *EvaluadorExacto::Bolas()
{
    const fmpq_poly_struct *p = Flint(m_p);
    if (!m_bolas && fmpq_poly_length(p) > kLargoExacto)
        m_bolas = std::make_unique<SignoPorBolas>(fmpq_poly_numref(p), fmpq_poly_length(p));
    return m_bolas.get();
}

int EvaluadorExacto::SignoEn(const Racional &x)
{
    // The numerators' sign: the denominator is positive.
    if (SignoPorBolas *bolas = Bolas())
        if (const std::optional<int> signo = bolas->Signo(x))
            return *signo;
    return Exacto(x).Signo();
}

double EvaluadorExacto::ValorRedondeado(const Racional &x)
{
    // At a short x (a whole number, a half...: the points of a table of
    // values) the exact value costs less than one ball, and at a root no
    // ball would ever decide the rounding.
    const bool corto = fmpz_bits(fmpq_numref(Flint(x))) + fmpz_bits(fmpq_denref(Flint(x))) <= kBitsCorto;
    SignoPorBolas *bolas = corto ? nullptr : Bolas();
    if (!bolas)
        return Exacto(x).ADouble();
    double d = 0.0;
    arf_t lo, hi;
    arf_init(lo);
    arf_init(hi);
    const bool decidido = bolas->Prueba(x, fmpq_poly_denref(Flint(m_p)), [&](const arb_struct *y) {
        arb_get_lbound_arf(lo, y, ARF_PREC_EXACT);
        arb_get_ubound_arf(hi, y, ARF_PREC_EXACT);
        d = ComoDouble(lo);
        return d == ComoDouble(hi) && !std::isnan(d);
    });
    arf_clear(lo);
    arf_clear(hi);
    return decidido ? d : Exacto(x).ADouble();
}

Racional EvaluadorExacto::Exacto(const Racional &x) const
{
    Racional v;
    fmpq_poly_evaluate_fmpq(Flint(v), Flint(m_p), Flint(x));
    return v;
}
