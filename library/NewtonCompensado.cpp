#include "NewtonCompensado.h"

#include <cmath>
#include <limits>

NewtonCompensado::NewtonCompensado(const fmpz_poly_t f)
{
    // Each coefficient as the sum of two doubles: whole numbers up to
    // about 2^106 exactly.
    const slong n = fmpz_poly_degree(f);
    fmpz_t d, resto;
    fmpz_init(d);
    fmpz_init(resto);
    for (int derivada = 0; derivada < 2; ++derivada) {
        std::vector<Doble> &c = derivada == 0 ? m_f : m_d;
        for (slong k = derivada; k <= n; ++k) {
            fmpz_mul_si(d, f->coeffs + k, derivada == 0 ? 1 : k);
            const double alto = fmpz_get_d(d);
            if (!std::isfinite(alto)) {
                // Beyond the doubles: no steps and no signs from here.
                m_f.clear();
                m_d.clear();
                derivada = 2;
                break;
            }
            fmpz_set_d(resto, alto);
            fmpz_sub(resto, d, resto);
            c.push_back({alto, fmpz_get_d(resto)});
        }
    }
    fmpz_clear(d);
    fmpz_clear(resto);
}

std::optional<double> NewtonCompensado::Raiz(double x) const
{
    if (m_f.size() < 2 || m_d.empty())
        return std::nullopt;
    for (int paso = 0; paso < 3; ++paso) {
        const double fx = Valor(m_f, x), dx = Valor(m_d, x);
        const double siguiente = x - fx / dx;
        if (!std::isfinite(siguiente))
            return std::nullopt;
        if (siguiente == x)
            break;
        x = siguiente;
    }
    return x;
}

double NewtonCompensado::Valor(const std::vector<Doble> &c, double x)
{
    double s = c.back().alto, error = c.back().bajo;
    for (std::size_t k = c.size() - 1; k-- > 0;) {
        const double p = s * x, errorP = std::fma(s, x, -p);
        const double t = p + c[k].alto, z = t - p;
        const double errorS = (p - (t - z)) + (c[k].alto - z);
        s = t;
        error = error * x + (errorP + errorS + c[k].bajo);
    }
    return s + error;
}

NewtonCompensado::Signos NewtonCompensado::SignosCerca(double x, double abajo, double arriba) const
{
    // f(x +- h) = f(x) +- h f'(x) + r, |r| <= h^2 max|f''| / 2 near x. Far
    // from zero and infinity only, where no product underflows and the
    // error terms below are exact.
    constexpr double u = std::numeric_limits<double>::epsilon() / 2;
    const double ax = std::fabs(x);
    if (!(ax >= 0x1p-400 && ax <= 0x1p400) || m_f.size() < 2 || m_d.empty())
        return {};
    // f(x) by compensated Horner; each coefficient is alto + bajo within
    // 2^-103 of itself. err adds up the size of what the correction holds.
    double s = m_f.back().alto, correccion = m_f.back().bajo;
    double err = std::fabs(correccion), suma = std::fabs(s);
    bool pequeno = false;
    for (std::size_t k = m_f.size() - 1; k-- > 0;) {
        const double p = s * x, errorP = std::fma(s, x, -p);
        pequeno = pequeno || (s != 0.0 && std::fabs(p) < 0x1p-900);
        const double t = p + m_f[k].alto, z = t - p;
        const double errorS = (p - (t - z)) + (m_f[k].alto - z);
        s = t;
        correccion = correccion * x + (errorP + errorS + m_f[k].bajo);
        err = err * ax + (std::fabs(errorP) + std::fabs(errorS) + std::fabs(m_f[k].bajo));
        suma = suma * ax + std::fabs(m_f[k].alto);
    }
    const double f0 = s + correccion;
    const double n = static_cast<double>(m_f.size() - 1);
    const double gamma = (4 * n + 2) * u / (1 - (4 * n + 2) * u);
    const double e0 = u * std::fabs(f0) + gamma * err + 2 * u * u * std::fabs(f0) + 0x1p-99 * suma;
    // f'(x) by plain Horner on the high parts: the evaluation's error and
    // the parts left out, generously.
    double f1 = m_d.back().alto, suma1 = std::fabs(f1);
    for (std::size_t k = m_d.size() - 1; k-- > 0;) {
        f1 = f1 * x + m_d[k].alto;
        suma1 = suma1 * ax + std::fabs(m_d[k].alto);
    }
    const double e1 = (4 * n + 8) * u * suma1;
    if (pequeno || !std::isfinite(e0) || !std::isfinite(e1) || !std::isfinite(f0) || !std::isfinite(f1))
        return {};
    auto signo = [&](double h, double lado) {
        // h * f1 is exact (h a power of two) unless it underflows.
        const double hf1 = h * f1;
        if (std::fma(h, f1, -hf1) != 0.0 || (hf1 != 0.0 && std::fabs(hf1) < 0x1p-900))
            return 0;
        // |f''| <= n(n-1) sum |c_k| y^k / y^2 for |y| <= ax + h, and that
        // sum is within (1 + 2^-52)^n of suma.
        const double q = h / ax;
        const double r = 0.5 * q * q * n * (n - 1) * suma * 1.02;
        const double v = f0 + lado * hf1;
        const double cota = (e0 + h * e1 + r) * (1 + 8 * u) + 2 * u * (std::fabs(f0) + std::fabs(hf1));
        return std::fabs(v) > cota ? (v > 0 ? 1 : -1) : 0;
    };
    return {signo(abajo, -1.0), signo(arriba, 1.0)};
}
