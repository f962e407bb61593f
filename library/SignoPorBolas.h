#pragma once
// The sign of an integer polynomial at many rational points from Arb's
// balls of growing precision, for the library's own FLINT code. The
// coefficients are rounded once per precision and each point starts at the
// precision that last decided one (a point that no ball decides leaves it
// where it was), so a run of points with the same cancellation pays for
// its bits once. Where a ball cannot tell and the point may be a root (its
// numerator and denominator divide the end coefficients), or no precision
// up to a ceiling beyond which the exact value is cheaper tells, the
// caller takes the value exactly, its own way: at a root no bits would do.
#include "Exporta.h"
#include "Racional.h"

#include <arb_poly.h>

#include <optional>

class HALMERED_EXPORTA SignoPorBolas {
public:
    // The polynomial of these largo >= 2 whole coefficients, lowest degree
    // first, the last not 0; they must outlive the object, unchanged.
    SignoPorBolas(const fmpz *coeficientes, slong largo);
    ~SignoPorBolas();
    SignoPorBolas(const SignoPorBolas &) = delete;
    SignoPorBolas &operator=(const SignoPorBolas &) = delete;

    // The exact sign at x, or nothing where only the exact value tells it.
    std::optional<int> Signo(const Racional &x);

    // The balls of the value at x (over divisor > 0, when given) until
    // decide(y) is true; false where the exact value is needed.
    template <class Decide>
    bool Prueba(const Racional &x, const fmpz *divisor, Decide decide);

private:
    static constexpr slong kPrecisionInicial = 128;
    // The ball of the value at x at that precision.
    const arb_struct *Bola(const Racional &x, const fmpz *divisor, slong precision);
    // The precision beyond which the exact value at x is cheaper.
    slong Tope(const Racional &x) const;
    // Whether more bits are worth trying after a ball y that did not
    // decide: not where y is exact or x may be a root.
    bool SigueTras(const arb_struct *y, const Racional &x) const;

    const fmpz *m_c;
    slong m_largo;
    slong m_bits;
    arb_poly_t m_bola;
    arb_t m_x, m_y;
    // The precision the coefficients are rounded to, and where the next
    // point starts.
    slong m_redondeo = 0;
    slong m_precision = kPrecisionInicial;
};

template <class Decide>
bool SignoPorBolas::Prueba(const Racional &x, const fmpz *divisor, Decide decide)
{
    const slong tope = Tope(x);
    slong precision = m_precision;
    while (precision > kPrecisionInicial && precision > tope)
        precision /= 2;
    for (; precision <= tope; precision *= 2) {
        const arb_struct *y = Bola(x, divisor, precision);
        if (decide(y)) {
            m_precision = precision;
            return true;
        }
        if (!SigueTras(y, x))
            break;
    }
    return false;
}
