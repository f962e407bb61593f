#include "EvaluadorBolas.h"

#include "PuntosMedios.h"
#include "SignosExactos.h"

#include <cmath>
#include <cstdlib>
#include <limits>

EvaluadorBolas::EvaluadorBolas(const fmpz_poly_t f)
    : m_f(f), m_signos(f->coeffs, fmpz_poly_length(f))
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

EvaluadorBolas::~EvaluadorBolas()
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

int EvaluadorBolas::Signo(const Racional &x)
{
    if (const std::optional<int> signo = m_signos.Signo(x))
        return *signo;
    return SignoEn(m_f, x);
}

EvaluadorBolas::Lectura EvaluadorBolas::Lee(double x)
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

void EvaluadorBolas::Redondea()
{
    arb_poly_set_round(m_bola, m_exacta, m_precision);
    arb_poly_derivative(m_derivada, m_bola, m_precision);
    arb_poly_derivative(m_segunda, m_derivada, m_precision);
}

Racional EvaluadorBolas::Exacto(double x) { return Medio(x, x); }
