#include "DesarrolloCentrado.h"

#include "PuenteFlint.h"

#include <arf.h>
#include <flint/fmpz_poly.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {
constexpr double kU = DBL_EPSILON / 2; // unit roundoff
// The most bits a coefficient of the re-expansion may reach: beyond it the
// exact work costs more than the balls it would spare.
constexpr slong kBitsMaximos = slong(1) << 16;
} // namespace

// The numerators of P over their common denominator, and the room the
// re-expansion is worked in.
struct DesarrolloCentrado::Exacto {
    explicit Exacto(const PoliExacto &p)
    {
        const fmpq_poly_struct *q = Flint(p);
        fmpz_poly_init(numeradores);
        fmpz_poly_init(trabajo);
        fmpz_init(denominador);
        fmpz_init(centro);
        arf_init(redondeo);
        const slong n = fmpq_poly_length(q);
        fmpz_poly_fit_length(numeradores, n);
        _fmpz_vec_set(numeradores->coeffs, fmpq_poly_numref(q), n);
        _fmpz_poly_set_length(numeradores, n);
        fmpz_set(denominador, fmpq_poly_denref(q));
        bits = std::abs(_fmpz_vec_max_bits(numeradores->coeffs, n));
    }
    ~Exacto()
    {
        fmpz_poly_clear(numeradores);
        fmpz_poly_clear(trabajo);
        fmpz_clear(denominador);
        fmpz_clear(centro);
        arf_clear(redondeo);
    }
    Exacto(const Exacto &) = delete;
    Exacto &operator=(const Exacto &) = delete;

    fmpz_poly_t numeradores, trabajo;
    fmpz_t denominador, centro;
    arf_t redondeo;
    slong bits = 0;
};

DesarrolloCentrado::DesarrolloCentrado(const PoliExacto &p)
    : m_exacto(std::make_unique<Exacto>(p))
{
}

DesarrolloCentrado::~DesarrolloCentrado() = default;

bool DesarrolloCentrado::Centra(double a, double b)
{
    m_coef.clear();
    m_tamano.clear();
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    const double medio = a / 2 + b / 2;
    const double ancho = std::fabs(b - a);
    if (!std::isfinite(ancho))
        return false;
    // The centre is the middle rounded to a sixty-fourth of the stretch (a
    // few bits), c = m 2^q with m whole.
    Exacto &e = *m_exacto;
    slong q = 0;
    m_centro = 0;
    fmpz_zero(e.centro);
    if (medio != 0) {
        int exponente = ancho > 0 ? std::ilogb(ancho) - 6 : std::ilogb(medio) - 24;
        exponente = std::max(exponente, std::ilogb(medio) - 52);
        const double m = std::nearbyint(std::ldexp(medio, -exponente));
        fmpz_set_d(e.centro, m);
        q = exponente;
        if (q > 0) {
            fmpz_mul_2exp(e.centro, e.centro, static_cast<ulong>(q));
            q = 0;
        }
        m_centro = std::ldexp(m, exponente);
    }
    // With s = -q: P(m/2^s + t) = A(m + 2^s t) / (2^(s n) den), where
    // A(v) = sum num_k 2^(s (n - k)) v^k is whole; shift A by m exactly.
    const slong s = -q;
    const slong n = fmpz_poly_length(e.numeradores);
    const slong grado = n > 0 ? n - 1 : 0;
    if (grado * (s + static_cast<slong>(fmpz_bits(e.centro))) + e.bits > kBitsMaximos)
        return false;
    fmpz_poly_fit_length(e.trabajo, n);
    for (slong k = 0; k < n; ++k)
        fmpz_mul_2exp(e.trabajo->coeffs + k, e.numeradores->coeffs + k, static_cast<ulong>(s * (grado - k)));
    _fmpz_poly_set_length(e.trabajo, n);
    if (!fmpz_is_zero(e.centro))
        fmpz_poly_taylor_shift(e.trabajo, e.trabajo, e.centro);

    // b_k = B_k / (den 2^(s (n - k))), rounded once to the nearest double.
    // Rounded below the normal doubles, a coefficient's error is no longer
    // relative: its size then carries enough for the bound of Evalua to
    // cover it.
    const double bajoNormales = std::ldexp(1.0, -1020);
    m_coef.assign(static_cast<std::size_t>(n > 0 ? n : 1), 0.0);
    m_tamano.assign(m_coef.size(), 0.0);
    for (slong k = 0; k < n; ++k) {
        const fmpz *bk = e.trabajo->coeffs + k;
        if (fmpz_is_zero(bk))
            continue;
        if (fmpz_is_one(e.denominador))
            arf_set_round_fmpz(e.redondeo, bk, 53, ARF_RND_NEAR);
        else
            arf_fmpz_div_fmpz(e.redondeo, bk, e.denominador, 53, ARF_RND_NEAR);
        arf_mul_2exp_si(e.redondeo, e.redondeo, -s * (grado - k));
        const double d = arf_get_d(e.redondeo, ARF_RND_NEAR);
        if (!std::isfinite(d)) {
            m_coef.clear();
            m_tamano.clear();
            return false;
        }
        const auto i = static_cast<std::size_t>(k);
        m_coef[i] = d;
        m_tamano[i] = std::fabs(d) < DBL_MIN ? std::fabs(d) + bajoNormales : std::fabs(d);
    }
    return true;
}

// Horner on the values and on their sizes: the rounding error of the value,
// the coefficients' own rounding included, stays below (2n + 2) u sum |b_k|
// |t|^k; twice that covers the rounding of the sum itself, and the last
// term any underflow. M abscissas at once, so that their chains of
// multiplications overlap.
template <std::size_t M>
void DesarrolloCentrado::Horner(const double *xs, double *ys, double *errores) const
{
    const std::size_t n = m_coef.size();
    double t[M], at[M], resto[M], valor[M], suma[M];
    for (std::size_t j = 0; j < M; ++j) {
        // t = x - c, and what its rounding left out, exactly (Knuth's sum).
        t[j] = xs[j] - m_centro;
        const double v = t[j] - xs[j];
        resto[j] = (xs[j] - (t[j] - v)) + (-m_centro - v);
        at[j] = std::fabs(t[j]);
        valor[j] = 0;
        suma[j] = 0;
    }
    for (std::size_t k = n; k-- > 0;) {
        const double b = m_coef[k], tamano = m_tamano[k];
        for (std::size_t j = 0; j < M; ++j) {
            valor[j] = valor[j] * t[j] + b;
            suma[j] = suma[j] * at[j] + tamano;
        }
    }
    const double margen = double(4 * n + 4) * kU;
    const double abajo = double(2 * n + 2) * std::numeric_limits<double>::denorm_min();
    for (std::size_t j = 0; j < M; ++j) {
        double error = margen * suma[j] + abajo;
        if (resto[j] != 0) {
            // P moves by at most |resto| max |P'| between the two abscissas.
            const double lejos = at[j] + std::fabs(resto[j]);
            double derivada = 0;
            for (std::size_t k = n; k-- > 1;)
                derivada = derivada * lejos + double(k) * m_tamano[k];
            error += std::fabs(resto[j]) * derivada * (1 + margen);
        }
        const bool finito = std::isfinite(xs[j]) && std::isfinite(valor[j]) && std::isfinite(error);
        ys[j] = valor[j];
        errores[j] = finito ? error : std::numeric_limits<double>::infinity();
    }
}

void DesarrolloCentrado::Evalua(const double *xs, std::size_t m, double *ys, double *errores) const
{
    if (m_coef.empty()) {
        for (std::size_t j = 0; j < m; ++j) {
            ys[j] = 0;
            errores[j] = std::numeric_limits<double>::infinity();
        }
        return;
    }
    std::size_t j = 0;
    for (; j + 4 <= m; j += 4)
        Horner<4>(xs + j, ys + j, errores + j);
    for (; j < m; ++j)
        Horner<1>(xs + j, ys + j, errores + j);
}

bool DesarrolloCentrado::Evalua(double x, double &y, double &error) const
{
    Evalua(&x, 1, &y, &error);
    return std::isfinite(error);
}
