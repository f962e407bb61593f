#include "CollFuncPolin.h"

#include "Entero16.h"
#include "TextoNumero.h"

#include <cmath>
#include <functional>
#include <utility>

CollFuncPolin::CollFuncPolin()
{
    // Room for the roots of P, P' and P'' of a classroom polynomial at once.
    m_raices.reserve(16);
}

void CollFuncPolin::Precis(std::int16_t v)
{
    m_precis = v;
    // Powers of ten up to 10^22 are exact doubles, so one division gives
    // the correctly rounded value without the cost of pow.
    const int e = v < 0 ? -v : v;
    if (e > 22) {
        m_tolerancia = std::pow(10.0, -v);
    } else {
        double potencia = 1.0;
        for (int i = 0; i < e; ++i)
            potencia *= 10.0;
        m_tolerancia = v < 0 ? potencia : 1.0 / potencia;
    }
    // The exact tolerance is the number the double reads as when typed; up
    // to 10^18 a power of ten is a machine word: no reading of the double.
    if (e > 18) {
        m_toleranciaExacta = Racional::DesdeDouble(m_tolerancia);
        return;
    }
    long exacta = 1;
    for (int i = 0; i < e; ++i)
        exacta *= 10;
    m_toleranciaExacta = v < 0 ? Racional(exacta) : Racional(1, exacta);
}

PoliPtr CollFuncPolin::PoliVacio() const
{
    if (!m_poliVacio)
        m_poliVacio = Collpolinomio::Nuevo();
    return m_poliVacio;
}

RaizPtr CollFuncPolin::Agrega(double raiz, std::int16_t tpol)
{
    auto nueva = std::make_shared<ClsRaices>();
    Coloca(nueva, raiz, tpol);
    return nueva;
}

void CollFuncPolin::Coloca(RaizPtr nueva, double raiz, std::int16_t tpol, std::size_t desde,
                           const ClsRaices *propias, std::size_t cuantas)
{
    nueva->Raiz(raiz);
    nueva->tipopol(tpol);
    const double tolerancia = Tolerancia();
    for (auto it = m_raices.begin() + static_cast<std::ptrdiff_t>(desde); it != m_raices.end(); ++it) {
        const ClsRaices &r = **it;
        const bool propia = propias && std::less_equal<const ClsRaices *>()(propias, &r) &&
                            std::less<const ClsRaices *>()(&r, propias + cuantas);
        if (r.tipopol() == tpol && !propia && std::fabs(r.Raiz() - raiz) < tolerancia) {
            nueva->Raiz(r.Raiz());
            m_raices.insert(it, std::move(nueva));
            return;
        }
        if ((r.tipopol() == tpol && r.Raiz() > raiz) || r.tipopol() > tpol) {
            m_raices.insert(it, std::move(nueva));
            return;
        }
    }
    m_raices.push_back(std::move(nueva));
}

RaizPtr CollFuncPolin::Elemento(long posicion) const
{
    if (posicion >= 1 && posicion <= static_cast<long>(m_raices.size()))
        return m_raices[static_cast<std::size_t>(posicion - 1)];
    auto fuera = std::make_shared<ClsRaices>();
    fuera->Raiz(-1e308);
    fuera->tipopol(-1);
    return fuera;
}

RaizPtr CollFuncPolin::ElementoClave(const std::string &clave) const
{
    long posicion = 0;
    try {
        posicion = rt::CInt(rt::Val(clave));
    } catch (const rt::ErrorDesbordamiento &) {
        posicion = 0;
    }
    return Elemento(posicion);
}

long CollFuncPolin::Cuenta(std::int16_t t) const
{
    std::int16_t n = 0;
    for (const auto &r : m_raices)
        if (r->tipopol() == t)
            n = rt::SumaEntero(n, 1);
    return n;
}
