#include "EvaluadorCurva.h"

#include "Collpolinomio.h"
#include "PuenteFlint.h"

#include <arb.h>
#include <arb_poly.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {
// How far off the frame, in frame heights, an ordinate is drawn at most.
constexpr double kAlturasFuera = 1e6;
constexpr double kU = DBL_EPSILON / 2; // unit roundoff
} // namespace

// The exact polynomial as balls, one rounding of its numerators per
// precision tried, kept for the next abscissas.
struct EvaluadorCurva::Bolas {
    explicit Bolas(const PoliExacto &p)
        : m_p(Flint(p))
    {
        const slong n = fmpq_poly_length(m_p);
        m_bits = std::abs(_fmpz_vec_max_bits(fmpq_poly_numref(m_p), n)) + 16 * n;
        arb_init(m_x);
        arb_init(m_y);
        arf_init(m_cota);
        fmpq_init(m_q);
    }
    ~Bolas()
    {
        for (arb_poly_struct &nivel : m_niveles)
            arb_poly_clear(&nivel);
        arb_clear(m_x);
        arb_clear(m_y);
        arf_clear(m_cota);
        fmpq_clear(m_q);
    }
    Bolas(const Bolas &) = delete;
    Bolas &operator=(const Bolas &) = delete;

    // P(x) at the k-th precision tried (128 bits doubled k times), or
    // nullptr once more bits would cost more than the exact value.
    const arb_struct *Valor(double x, std::size_t k)
    {
        int e = 0;
        std::frexp(x, &e);
        const slong tope = 4 * (m_bits + 53 + std::abs(e)) + 256;
        if (k > 40 || (slong(128) << k) > tope)
            return nullptr;
        const slong precision = slong(128) << k;
        while (m_niveles.size() <= k) {
            // The numerators rounded once per precision, kept for the next abscissas.
            const slong n = fmpq_poly_length(m_p);
            arb_poly_struct &nivel = m_niveles.emplace_back();
            arb_poly_init(&nivel);
            arb_poly_fit_length(&nivel, n);
            for (slong i = 0; i < n; ++i)
                arb_set_round_fmpz(nivel.coeffs + i, fmpq_poly_numref(m_p) + i, slong(128) << (m_niveles.size() - 1));
            _arb_poly_set_length(&nivel, n);
        }
        arb_set_d(m_x, x); // exact: a double is a binary number
        arb_poly_evaluate(m_y, &m_niveles[k], m_x, precision);
        arb_div_fmpz(m_y, m_y, fmpq_poly_denref(m_p), precision);
        return m_y;
    }

    // P(x) exactly, as a ball around it.
    const arb_struct *Exacto(double x)
    {
        arf_set_d(m_cota, x);
        arf_get_fmpq(m_q, m_cota);
        fmpq_poly_evaluate_fmpq(m_q, m_p, m_q);
        arb_set_fmpq(m_y, m_q, 64);
        return m_y;
    }

    // The ends of v rounded outwards to doubles.
    double Bajo(const arb_t v)
    {
        arb_get_lbound_arf(m_cota, v, 64);
        return arf_get_d(m_cota, ARF_RND_FLOOR);
    }
    double Alto(const arb_t v)
    {
        arb_get_ubound_arf(m_cota, v, 64);
        return arf_get_d(m_cota, ARF_RND_CEIL);
    }

private:
    const fmpq_poly_struct *m_p;
    std::vector<arb_poly_struct> m_niveles;
    arb_t m_x, m_y;
    arf_t m_cota;
    fmpq_t m_q;
    slong m_bits = 0;
};

EvaluadorCurva::EvaluadorCurva(const PoliExacto &p)
    : m_exacto(p)
{
    m_exacto.Doubles(m_coef);
}

EvaluadorCurva::EvaluadorCurva(const Collpolinomio &p)
    : EvaluadorCurva(p.Exacto())
{
}

EvaluadorCurva::~EvaluadorCurva() = default;

void EvaluadorCurva::Marco(double ymin, double ymax, double tolerancia)
{
    if (!(ymin <= ymax) || !std::isfinite(ymin) || !std::isfinite(ymax)) {
        ymin = -1;
        ymax = 1;
    }
    const double alto = std::max(ymax - ymin, DBL_MIN);
    m_ymin = ymin;
    m_ymax = ymax;
    m_tolerancia = tolerancia > 0 ? tolerancia : alto * 1e-6;
    // Zero stays within these, so an ordinate taken to them keeps its sign.
    m_lejosAbajo = std::max(std::min(ymin, 0.0) - kAlturasFuera * alto, -DBL_MAX / 4);
    m_lejosArriba = std::min(std::max(ymax, 0.0) + kAlturasFuera * alto, DBL_MAX / 4);
}

double EvaluadorCurva::Acota(double y) const { return std::clamp(y, m_lejosAbajo, m_lejosArriba); }

double EvaluadorCurva::Ordenada(double x)
{
    if (!std::isfinite(x))
        return 0;
    // Horner on the values and on their sizes: the rounding error of the
    // value, the coefficients' own rounding included, stays below
    // (2n + 2) u sum |a_k| |x|^k; twice that covers the rounding of the sum
    // itself, and the last term any underflow.
    const std::size_t n = m_coef.size();
    const double ax = std::fabs(x);
    double y = 0, s = 0;
    for (std::size_t k = n; k-- > 0;) {
        y = y * x + m_coef[k];
        s = s * ax + std::fabs(m_coef[k]);
    }
    const double error = double(4 * n + 4) * kU * s + double(2 * n + 2) * std::numeric_limits<double>::denorm_min();
    if (std::isfinite(y) && std::isfinite(error) && std::fabs(y) > error) {
        // The sign is sure: the value, if near enough, or the side it lies on.
        if (error <= m_tolerancia || y - error > m_ymax || y + error < m_ymin)
            return Acota(y);
    }
    // A ball's radius is about s 2^-precision: start where it may come
    // within the tolerance, some bits to spare for the sign.
    std::size_t desde = 0;
    if (std::isfinite(s) && s > m_tolerancia) {
        const double bits = std::log2(s / m_tolerancia) + 64;
        while (desde < 8 && double(128 << desde) < bits)
            ++desde;
    }
    return PorBolas(x, desde);
}

double EvaluadorCurva::PorBolas(double x, std::size_t desde)
{
    ++m_exactas;
    if (!m_bolas)
        m_bolas = std::make_unique<Bolas>(m_exacto);
    const arb_struct *v = nullptr;
    for (std::size_t k = desde;; ++k) {
        v = m_bolas->Valor(x, k);
        if (!v) {
            v = m_bolas->Exacto(x);
            break;
        }
        if (arb_is_zero(v))
            return 0;
        if (arb_contains_zero(v))
            continue; // the sign is not known yet
        if (mag_get_d(arb_radref(v)) <= m_tolerancia)
            break;
        if (m_bolas->Bajo(v) > m_ymax || m_bolas->Alto(v) < m_ymin)
            break; // off the frame, on a side now known
    }
    if (arb_is_zero(v))
        return 0;
    double y = arf_get_d(arb_midref(v), ARF_RND_NEAR);
    // A value nearer zero than the doubles still shows its sign.
    if (y == 0)
        y = arf_sgn(arb_midref(v)) * std::numeric_limits<double>::denorm_min();
    return Acota(y);
}

void EvaluadorCurva::Ordenadas(const std::vector<double> &xs, std::vector<double> &ys)
{
    ys.resize(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k)
        ys[k] = Ordenada(xs[k]);
}
