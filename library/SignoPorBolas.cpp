#include "SignoPorBolas.h"

#include "PuenteFlint.h"
#include "SignosExactos.h"

#include <cstdlib>

SignoPorBolas::SignoPorBolas(const fmpz *coeficientes, slong largo)
    : m_c(coeficientes), m_largo(largo), m_bits(std::abs(_fmpz_vec_max_bits(coeficientes, largo)))
{
    arb_poly_init(m_bola);
    arb_init(m_x);
    arb_init(m_y);
}

SignoPorBolas::~SignoPorBolas()
{
    arb_poly_clear(m_bola);
    arb_clear(m_x);
    arb_clear(m_y);
}

std::optional<int> SignoPorBolas::Signo(const Racional &x)
{
    int signo = 0;
    // An exact ball is the value itself, 0 included.
    if (Prueba(x, nullptr, [&signo](const arb_struct *y) {
            signo = arb_is_positive(y) ? 1 : arb_is_negative(y) ? -1 : 0;
            return signo != 0 || arb_is_exact(y);
        }))
        return signo;
    return std::nullopt;
}

const arb_struct *SignoPorBolas::Bola(const Racional &x, const fmpz *divisor, slong precision)
{
    if (m_redondeo != precision) {
        arb_poly_fit_length(m_bola, m_largo);
        _arb_poly_set_length(m_bola, m_largo);
        for (slong k = 0; k < m_largo; ++k)
            arb_set_round_fmpz(m_bola->coeffs + k, m_c + k, precision);
        m_redondeo = precision;
    }
    arb_set_fmpq(m_x, Flint(x), precision);
    arb_poly_evaluate(m_y, m_bola, m_x, precision);
    if (divisor)
        arb_div_fmpz(m_y, m_y, divisor, precision);
    return m_y;
}

slong SignoPorBolas::Tope(const Racional &x) const
{
    const slong bits = m_bits + static_cast<slong>(fmpz_bits(fmpq_numref(Flint(x))) + fmpz_bits(fmpq_denref(Flint(x))));
    return 4 * (bits + 16 * m_largo) + 256;
}

bool SignoPorBolas::SigueTras(const arb_struct *y, const Racional &x) const
{
    // An exact ball that does not decide is the exact value: no more bits
    // would tell more. At a root itself no bits would do, and x may be one
    // only if its numerator and denominator divide the end coefficients:
    // then the exact value at once.
    return !arb_is_exact(y) && !PuedeSerRaiz(m_c, m_largo, x);
}
