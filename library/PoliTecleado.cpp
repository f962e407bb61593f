#include "PoliTecleado.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

// A truncated series in t = x - r, in balls: a centre and a radius per
// coefficient. The radii are a tolerance, not a proof, so doubles do: each
// step adds a little for its own rounding.
//
// Two enclosures are carried, since each alone lets some wrong answer
// through: intervals per product (tight for one product, loose where a
// typed number recurs, as in (x - 3.1)^8), and the first-order effect of
// each typed number (exact for recurring numbers, loose where the rounding
// is large against the value, as in (x - 4.1)(x - 3.9) at 4).
struct PoliTecleado::Serie {
    std::vector<double> centro, radio;
    std::vector<double> lineal;             // the values with every number as typed
    std::vector<std::vector<double>> efecto; // d lineal / d (typed number k), times its rounding
};

namespace {

constexpr double Ulp = 1e-15;

using Serie = PoliTecleado::Serie;

Serie Producto(const Serie &a, const Serie &b)
{
    const std::size_t largo = a.centro.size();
    Serie r{std::vector<double>(largo, 0.0), std::vector<double>(largo, 0.0), std::vector<double>(largo, 0.0),
            std::vector<std::vector<double>>(a.efecto.size(), std::vector<double>(largo, 0.0))};
    for (std::size_t i = 0; i < largo; ++i)
        for (std::size_t j = 0; i + j < largo; ++j) {
            // The range of one product of two balls, taken from its ends:
            // tighter than the product of the centres with the radii
            // around it.
            const double ia = a.centro[i] - a.radio[i], sa = a.centro[i] + a.radio[i];
            const double ib = b.centro[j] - b.radio[j], sb = b.centro[j] + b.radio[j];
            const double x1 = ia * ib, x2 = ia * sb, x3 = sa * ib, x4 = sa * sb;
            const double bajo = std::min({x1, x2, x3, x4}), alto = std::max({x1, x2, x3, x4});
            r.centro[i + j] += (bajo + alto) / 2;
            r.radio[i + j] += (alto - bajo) / 2 + Ulp * (std::fabs(bajo) + std::fabs(alto));
            r.lineal[i + j] += a.lineal[i] * b.lineal[j];
            for (std::size_t k = 0; k < a.efecto.size(); ++k)
                r.efecto[k][i + j] += a.lineal[i] * b.efecto[k][j] + a.efecto[k][i] * b.lineal[j];
        }
    return r;
}

} // namespace

PoliTecleado::Ptr PoliTecleado::Numero(const Racional &valor, double radio)
{
    auto p = std::shared_ptr<PoliTecleado>(new PoliTecleado(Tipo::Numero));
    p->m_valor = valor;
    p->m_radio = radio;
    return p;
}

PoliTecleado::Ptr PoliTecleado::Equis(int n)
{
    auto p = std::shared_ptr<PoliTecleado>(new PoliTecleado(Tipo::Equis));
    p->m_n = n;
    return p;
}

PoliTecleado::Ptr PoliTecleado::Suma(const Ptr &a, const Ptr &b)
{
    return Ptr(new PoliTecleado(Tipo::Suma, a, b));
}

PoliTecleado::Ptr PoliTecleado::Producto(const Ptr &a, const Ptr &b)
{
    return Ptr(new PoliTecleado(Tipo::Producto, a, b));
}

PoliTecleado::Ptr PoliTecleado::Potencia(const Ptr &a, int n)
{
    auto p = std::shared_ptr<PoliTecleado>(new PoliTecleado(Tipo::Potencia, a));
    p->m_n = n;
    return p;
}

PoliTecleado::Ptr PoliTecleado::Derivada() const
{
    auto p = std::make_shared<PoliTecleado>(*this);
    ++p->m_derivada;
    return p;
}

long PoliTecleado::Numera(Numeros &numeros) const
{
    if (m_tipo == Tipo::Numero && m_radio > 0 && numeros.count(this) == 0)
        numeros.emplace(this, numeros.size());
    long productos = m_tipo == Tipo::Producto ? 1 : 0;
    for (int e = m_tipo == Tipo::Potencia ? m_n : 0; e > 0; e >>= 1)
        productos += 2;
    if (m_a)
        productos += m_a->Numera(numeros);
    if (m_b)
        productos += m_b->Numera(numeros);
    return productos;
}

void PoliTecleado::Evalua(double r, int largo, const Numeros &numeros, Serie &serie) const
{
    const auto n = static_cast<std::size_t>(largo);
    serie.centro.assign(n, 0.0);
    serie.radio.assign(n, 0.0);
    serie.lineal.assign(n, 0.0);
    serie.efecto.assign(numeros.size(), std::vector<double>(n, 0.0));
    switch (m_tipo) {
    case Tipo::Numero:
        serie.centro[0] = serie.lineal[0] = m_valor.ADouble();
        serie.radio[0] = m_radio + Ulp * std::fabs(serie.centro[0]);
        if (const auto k = numeros.find(this); k != numeros.end())
            serie.efecto[k->second][0] = m_radio;
        break;
    case Tipo::Equis: {
        // (r + t)^n, its binomial coefficients.
        double c = std::pow(r, m_n);
        for (std::size_t i = 0; i < n && static_cast<int>(i) <= m_n; ++i) {
            serie.centro[i] = serie.lineal[i] = c;
            serie.radio[i] = Ulp * std::fabs(c) * (m_n + 1);
            c = r != 0 ? c * (m_n - static_cast<int>(i)) / (static_cast<double>(i) + 1) / r
                       : (static_cast<int>(i) + 1 == m_n ? 1.0 : 0.0);
        }
        break;
    }
    case Tipo::Suma: {
        Serie b;
        m_a->Evalua(r, largo, numeros, serie);
        m_b->Evalua(r, largo, numeros, b);
        for (std::size_t i = 0; i < n; ++i) {
            const double grande = std::fabs(serie.centro[i]) + std::fabs(b.centro[i]);
            serie.centro[i] += b.centro[i];
            serie.radio[i] += b.radio[i] + Ulp * grande;
            serie.lineal[i] += b.lineal[i];
            for (std::size_t k = 0; k < numeros.size(); ++k)
                serie.efecto[k][i] += b.efecto[k][i];
        }
        break;
    }
    case Tipo::Producto: {
        Serie a, b;
        m_a->Evalua(r, largo, numeros, a);
        m_b->Evalua(r, largo, numeros, b);
        serie = ::Producto(a, b);
        break;
    }
    case Tipo::Potencia: {
        Serie base;
        m_a->Evalua(r, largo, numeros, base);
        serie.centro[0] = serie.lineal[0] = 1.0;
        for (int e = m_n; e > 0; e >>= 1) {
            if (e & 1)
                serie = ::Producto(serie, base);
            if (e > 1)
                base = ::Producto(base, base);
        }
        break;
    }
    }
}

PoliTecleado::Bolas PoliTecleado::TaylorEn(const Racional &r, int n) const
{
    const int derivada = m_derivada;
    Numeros numeros;
    const long productos = Numera(numeros);
    // A text with no rounded number, or whose series would take long, is
    // judged as typed: each product writes as many series as there are
    // rounded numbers, and more, of n + derivada terms each.
    const double trabajo = static_cast<double>(productos) * static_cast<double>(numeros.size() + 2) *
                           static_cast<double>(n + derivada) * static_cast<double>(n + derivada);
    if (numeros.empty() || trabajo > TrabajoMaximo)
        return {};
    Serie serie;
    Evalua(r.ADouble(), n + derivada, numeros, serie);
    Bolas bolas;
    for (int j = 0; j < n; ++j) {
        // The j-th Taylor coefficient of the derivative is (j + d)!/j!
        // times the (j + d)-th of the polynomial.
        const auto i = static_cast<std::size_t>(j + derivada);
        double factor = 1;
        for (int d = 1; d <= derivada; ++d)
            factor *= j + d;
        double efecto = 0;
        for (const std::vector<double> &e : serie.efecto)
            efecto += std::fabs(e[i]);
        const double centro = serie.centro[i] * factor, radio = serie.radio[i] * factor * (1 + 1e-9);
        const double lineal = serie.lineal[i] * factor;
        efecto = efecto * factor * (1 + 1e-9) + Ulp * std::fabs(lineal);
        if (!std::isfinite(centro) || !std::isfinite(radio) || !std::isfinite(lineal) || !std::isfinite(efecto))
            return {};
        bolas.centro.push_back(Racional::DesdeDouble(centro));
        bolas.radio.push_back(Racional::DesdeDouble(radio));
        if (bolas.cerosPosibles == j && std::fabs(centro) <= radio && std::fabs(lineal) <= efecto)
            ++bolas.cerosPosibles;
    }
    return bolas;
}
