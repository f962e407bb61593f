#include "RaicesDeDerivada.h"

#include <cmath>
#include <cstddef>

namespace {

// F'/F at x and its derivative, -sum m_j / (x - s_j)^2.
struct Cociente {
    double valor = 0.0, derivada = 0.0;
};

Cociente Evalua(const std::vector<double> &s, const std::vector<int> &m, double x)
{
    Cociente c;
    for (std::size_t j = 0; j < s.size(); ++j) {
        const double inversa = 1.0 / (x - s[j]);
        const double t = m[j] * inversa;
        c.valor += t;
        c.derivada -= t * inversa;
    }
    return c;
}

// The zero of the falling F'/F in (a, b): Newton's steps, the bracket
// narrowed by each value's sign, halving where a step leaves it.
double CeroEntre(const std::vector<double> &s, const std::vector<int> &m, double a, double b)
{
    double x = a / 2 + b / 2;
    for (int paso = 0; paso < 100; ++paso) {
        const Cociente c = Evalua(s, m, x);
        if (c.valor == 0.0 || !std::isfinite(c.valor))
            return x;
        if (c.valor > 0)
            a = x; // still falling towards zero: the root is to the right
        else
            b = x;
        double siguiente = x - c.valor / c.derivada;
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
        ceros.push_back(CeroEntre(raices, multiplicidades, raices[j], raices[j + 1]));
    return ceros;
}
