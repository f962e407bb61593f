#include "RaicesDeDerivada.h"

#include <cmath>
#include <cstddef>

namespace {

// The zero of the falling F'/F between the roots s_i = a and s_(i+1) = b:
// Newton's steps on h(x) = (x - a)(b - x) F'/F(x)
//   = m_i (b - x) - m_(i+1) (x - a) + (x - a)(b - x) r(x),
// r the sum over the other roots, which has the same zero but no pole in
// [a, b]: it falls from m_i (b - a) to -m_(i+1) (b - a) nearly as a line,
// so the steps come in from the zero of its first two terms in a few,
// where those on F'/F itself, bent towards its poles, overshoot and halve.
// The bracket is narrowed by each value's sign, and halved where a step
// leaves it.
double CeroEntre(const std::vector<double> &s, const std::vector<int> &m, std::size_t i)
{
    double a = s[i], b = s[i + 1];
    const double mi = m[i], md = m[i + 1];
    double x = (mi * b + md * a) / (mi + md);
    if (!(a < x && x < b))
        x = a / 2 + b / 2;
    for (int paso = 0; paso < 100; ++paso) {
        double r = 0.0, dr = 0.0;
        for (std::size_t j = 0; j < s.size(); ++j) {
            if (j == i || j == i + 1)
                continue;
            const double inversa = 1.0 / (x - s[j]);
            const double t = m[j] * inversa;
            r += t;
            dr -= t * inversa;
        }
        const double u = x - s[i], v = s[i + 1] - x;
        const double h = mi * v - md * u + u * v * r;
        const double dh = -mi - md + (v - u) * r + u * v * dr;
        if (h == 0.0 || !std::isfinite(h))
            return x;
        if (h > 0)
            a = x; // still falling towards zero: the root is to the right
        else
            b = x;
        double siguiente = x - h / dh;
        // Within a unit or two of the last digit: as near as the doubles
        // of the s_j tell, and the proof walks what is left. Going on, the
        // steps only bounce off the bracket and halve it to the last bit.
        if (std::fabs(siguiente - x) <= 2 * (std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x)))
            return siguiente;
        if (!(a < siguiente && siguiente < b))
            siguiente = a / 2 + b / 2;
        if (siguiente == x || siguiente == a || siguiente == b)
            return x;
        x = siguiente;
    }
    return x;
}

} // namespace

std::vector<double> RaicesDeDerivada::Entre(const std::vector<double> &raices, const std::vector<int> &multiplicidades)
{
    std::vector<double> ceros;
    if (raices.size() != multiplicidades.size() || raices.size() < 2)
        return ceros;
    for (std::size_t j = 0; j < raices.size(); ++j)
        if (!std::isfinite(raices[j]) || multiplicidades[j] < 1 || (j > 0 && !(raices[j - 1] < raices[j])))
            return ceros;
    ceros.reserve(raices.size() - 1);
    for (std::size_t j = 0; j + 1 < raices.size(); ++j)
        ceros.push_back(CeroEntre(raices, multiplicidades, j));
    return ceros;
}
