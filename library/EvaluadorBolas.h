#pragma once
// An integer polynomial's sign at a point, and Laguerre's step towards a
// root, from balls of its values (Arb): the sign returned is always the
// exact one, taken exactly only where the balls cannot tell it
// (SignoPorBolas). Far cheaper than exact values on long polynomials with
// large coefficients, whose exact values run to thousands of bits. For the
// library's own FLINT code.
#include "Exporta.h"
#include "Racional.h"
#include "SignoPorBolas.h"

#include <arb_poly.h>
#include <flint/fmpz_poly.h>

// Laguerre's working precision grows where cancellation eats it, up to a
// ceiling beyond which the exact value is cheaper; it is kept from call to
// call.
class HALMERED_EXPORTA EvaluadorBolas {
public:
    // f must outlive the evaluator.
    explicit EvaluadorBolas(const fmpz_poly_t f);
    ~EvaluadorBolas();
    EvaluadorBolas(const EvaluadorBolas &) = delete;
    EvaluadorBolas &operator=(const EvaluadorBolas &) = delete;

    // The exact sign of f at x.
    int Signo(const Racional &x);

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
    Lectura Lee(double x);

private:
    // The coefficients rounded to the working precision (balls that hold
    // the exact ones): long coefficients would otherwise be read whole at
    // every step of every evaluation.
    void Redondea();
    static Racional Exacto(double x);
    const fmpz_poly_struct *m_f;
    SignoPorBolas m_signos;
    arb_poly_t m_exacta, m_bola, m_derivada, m_segunda;
    arb_t m_x, m_y, m_d, m_d2;
    slong m_precision = 128;
    slong m_tope = 0;
};
