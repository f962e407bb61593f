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
    , m_enCero(p)
{
    m_enCero.Centra(0, 0);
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

bool EvaluadorCurva::Decide(double y, double error, double &ordenada) const
{
    // The sign is sure: the value, if near enough, or the side it lies on.
    if (!(std::fabs(y) > error))
        return false;
    if (error <= m_tolerancia || y - error > m_ymax || y + error < m_ymin) {
        ordenada = Acota(y);
        return true;
    }
    return false;
}

double EvaluadorCurva::Ordenada(double x)
{
    if (!std::isfinite(x))
        return 0;
    double y = 0, error = 0, ordenada = 0;
    if (m_enCero.Evalua(x, y, error) && Decide(y, error, ordenada))
        return ordenada;
    return PorBolas(x);
}

double EvaluadorCurva::PorBolas(double x)
{
    ++m_exactas;
    double y = 0, error = 0;
    m_enCero.Evalua(x, y, error);
    if (!m_bolas)
        m_bolas = std::make_unique<Bolas>(m_exacto);
    // A ball's radius is about sum |a_k| |x|^k 2^-precision, and the bound
    // of P's own doubles a few hundred units of roundoff times that sum: start
    // where the radius may come within the tolerance, some bits to spare
    // for the sign.
    std::size_t desde = 0;
    if (error > m_tolerancia) {
        const double bits = std::isfinite(error) ? std::log2(error / m_tolerancia) + 108 : 0.0;
        while (desde < 8 && double(128 << desde) < bits)
            ++desde;
    }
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
    y = arf_get_d(arb_midref(v), ARF_RND_NEAR);
    // A value nearer zero than the doubles still shows its sign.
    if (y == 0)
        y = arf_sgn(arb_midref(v)) * std::numeric_limits<double>::denorm_min();
    return Acota(y);
}

void EvaluadorCurva::Ordenadas(const std::vector<double> &xs, std::vector<double> &ys)
{
    ys.assign(xs.size(), 0.0);
    std::vector<std::size_t> pendientes;
    pendientes.reserve(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k)
        if (std::isfinite(xs[k]))
            pendientes.push_back(k);
    std::stable_sort(pendientes.begin(), pendientes.end(),
                     [&xs](std::size_t a, std::size_t b) { return xs[a] < xs[b]; });
    PorTramos(pendientes, 0, pendientes.size(), xs, ys);
}

void EvaluadorCurva::PorTramos(std::vector<std::size_t> &pendientes, std::size_t ini, std::size_t fin,
                               const std::vector<double> &xs, std::vector<double> &ys)
{
    // Fewer abscissas than this are cheaper on balls than re-expanded.
    constexpr std::size_t kPocas = 8;
    if (fin - ini <= kPocas) {
        for (std::size_t i = ini; i < fin; ++i)
            ys[pendientes[i]] = PorBolas(xs[pendientes[i]]);
        return;
    }
    if (!m_tramo)
        m_tramo = std::make_unique<DesarrolloCentrado>(m_exacto);
    // About the middle of the stretch, or, where that costs too much, P's
    // own doubles and then balls.
    const bool centrado = m_tramo->Centra(xs[pendientes[ini]], xs[pendientes[fin - 1]]);
    const DesarrolloCentrado &desarrollo = centrado ? *m_tramo : m_enCero;
    if (centrado)
        ++m_centrados;
    constexpr std::size_t kBloque = 64;
    double x[kBloque], y[kBloque], error[kBloque];
    std::size_t quedan = ini;
    for (std::size_t i = ini; i < fin; i += kBloque) {
        const std::size_t m = std::min(kBloque, fin - i);
        for (std::size_t j = 0; j < m; ++j)
            x[j] = xs[pendientes[i + j]];
        desarrollo.Evalua(x, m, y, error);
        for (std::size_t j = 0; j < m; ++j) {
            const std::size_t k = pendientes[i + j];
            if (!Decide(y[j], error[j], ys[k]))
                pendientes[quedan++] = k;
        }
    }
    if (quedan == ini)
        return;
    // Where a re-expansion decided less than an eighth of its stretch, its
    // halves would hardly do better (abscissas crowded among roots, values
    // below the doubles): balls cost less than re-expanding down to them.
    if (!centrado || fin - quedan < (fin - ini) / 8) {
        for (std::size_t i = ini; i < quedan; ++i)
            ys[pendientes[i]] = PorBolas(xs[pendientes[i]]);
        return;
    }
    // What is left, in two halves, each about its own middle.
    const std::size_t mitad = ini + (quedan - ini) / 2;
    PorTramos(pendientes, ini, mitad, xs, ys);
    PorTramos(pendientes, mitad, quedan, xs, ys);
}
