#include "RaicesPedidas.h"

#include "RacimoDeCeros.h"
#include "RaicesExactas.h"

#include <algorithm>
#include <cstddef>

namespace calculos {

namespace {

// Whether the simple polynomial s vanishes in [a, b], which holds at most
// one of its roots.
bool RaizEn(const PoliExacto &s, const Racional &a, const Racional &b)
{
    const int sa = s.SignoEn(a);
    const int sb = s.SignoEn(b);
    return sa == 0 || sb == 0 || sa != sb;
}

// Halves r's interval, keeping the root of the simple polynomial s.
void Estrecha(const PoliExacto &s, RaizExacta &r)
{
    if (r.EsRacional())
        return;
    const Racional m = (r.izquierda + r.derecha) * Racional(1, 2);
    if (s.SignoEn(m) == 0)
        r.izquierda = r.derecha = m;
    else if (RaizEn(s, r.izquierda, m))
        r.derecha = m;
    else
        r.izquierda = m;
}

// Whether a is left of the root r of the simple polynomial s (a is not
// that root).
bool AntesDeRaiz(const PoliExacto &s, const Racional &a, RaizExacta r)
{
    while (!r.EsRacional() && r.izquierda <= a && a <= r.derecha)
        Estrecha(s, r);
    return a < r.izquierda;
}

// Whether the root r of the simple polynomial s lies in [a, b].
bool EnIntervalo(const PoliExacto &s, RaizExacta r, const Racional &a, const Racional &b)
{
    for (;;) {
        if (r.derecha < a || b < r.izquierda)
            return false;
        if (a <= r.izquierda && r.derecha <= b)
            return true;
        // r's interval holds a or b, which may be r itself.
        if (r.izquierda <= a && a <= r.derecha && s.SignoEn(a) == 0)
            return true;
        if (r.izquierda <= b && b <= r.derecha && s.SignoEn(b) == 0)
            return true;
        Estrecha(s, r);
    }
}

// The sign of p at an exact point of band j (as BandaConOtroSigno counts
// them) where p does not vanish, outside the stretches the abscissas
// account for: half a unit beyond an outer abscissa, or halfway between
// two; where a root of even multiplicity lies there, the next of p's
// degree + 1 points towards the band's right end (or further out), which
// cannot all be roots.
int SignoEnBanda(const PoliExacto &p, const std::vector<Racional> &abscisas, std::size_t j)
{
    const std::size_t k = abscisas.size();
    const Racional medio(1, 2);
    const Racional inicio = k == 0 ? Racional(0)
                            : j == 0 ? abscisas[0] - medio
                            : j == k ? abscisas[k - 1] + medio
                                     : (abscisas[j - 1] + abscisas[j]) * medio;
    const Racional paso = k == 0 ? Racional(1)
                          : j == 0 ? -medio
                          : j == k ? medio
                                   : (abscisas[j] - inicio) / Racional(p.Grado() + 1);
    Racional x = inicio;
    for (int i = 0; i <= p.Grado(); ++i, x = x + paso)
        if (const int signo = p.SignoEn(x); signo != 0)
            return signo;
    return 0;
}

} // namespace

std::optional<std::size_t> PrimeraSinCumplir(CerosComplejos &ceros, const std::vector<Racional> &pedidas,
                                             const Racional &tol)
{
    const PoliExacto &p = ceros.Poli();
    if (p.EsCero())
        return std::nullopt;
    for (std::size_t k = 0; k < pedidas.size(); ++k)
        if (p.Evalua(pedidas[k]).Abs() > tol || !ceros.RacimoEn(pedidas[k], tol, CerosPedidos::Cualquiera()))
            return k;
    return std::nullopt;
}

std::optional<std::size_t> PrimeraSinCumplir(const PoliExacto &p, const std::vector<Racional> &pedidas,
                                             const Racional &tol, const PoliTecleado *tecleado)
{
    CerosComplejos ceros(p, tecleado);
    return PrimeraSinCumplir(ceros, pedidas, tol);
}

std::optional<std::size_t> PrimeraSinCumplir(CerosComplejos &ceros, const std::vector<double> &pedidas, double tol)
{
    std::vector<Racional> exactas;
    for (double a : pedidas)
        exactas.push_back(Racional::DesdeDouble(a));
    return PrimeraSinCumplir(ceros, exactas, Racional::DesdeDouble(tol));
}

std::optional<std::size_t> PrimeraSinCumplir(const Collpolinomio &p, const std::vector<double> &pedidas, double tol)
{
    CerosComplejos ceros(p.Exacto(), p.Tecleado().get());
    return PrimeraSinCumplir(ceros, pedidas, tol);
}

std::vector<RaizAsignada> RaicesCercaDe(CerosComplejos &ceros, const std::vector<Racional> &pedidas,
                                        const Racional &tol, const std::vector<CerosPedidos> &pedidos)
{
    const PoliExacto &p = ceros.Poli();
    const PoliExacto s = RaicesExactas::LibreDeCuadrados(p);
    std::vector<RaizAsignada> asignadas;
    for (const RaizExacta &r : RaicesExactas::Calcula(p))
        asignadas.push_back({r, -1});
    for (std::size_t k = 0; k < pedidas.size(); ++k) {
        const CerosPedidos pedido = k < pedidos.size() ? pedidos[k] : CerosPedidos::Cualquiera();
        const std::optional<RacimoDeCeros> racimo = ceros.RacimoEn(pedidas[k], tol, pedido);
        if (!racimo)
            continue;
        for (RaizAsignada &r : asignadas)
            if (r.pedida < 0 && EnIntervalo(s, r.raiz, pedidas[k] - racimo->radio, pedidas[k] + racimo->radio))
                r.pedida = static_cast<int>(k);
    }
    return asignadas;
}

std::vector<RaizAsignada> RaicesCercaDe(const PoliExacto &p, const std::vector<Racional> &pedidas,
                                        const Racional &tol, const std::vector<CerosPedidos> &pedidos,
                                        const PoliTecleado *tecleado)
{
    CerosComplejos ceros(p, tecleado);
    return RaicesCercaDe(ceros, pedidas, tol, pedidos);
}

bool TieneOtraRaizReal(CerosComplejos &ceros, const std::vector<Racional> &pedidas, const Racional &tol,
                       const std::vector<CerosPedidos> &pedidos)
{
    for (const RaizAsignada &r : RaicesCercaDe(ceros, pedidas, tol, pedidos))
        if (r.pedida < 0)
            return true;
    return false;
}

bool TieneOtraRaizReal(const PoliExacto &p, const std::vector<Racional> &pedidas, const Racional &tol,
                       const std::vector<CerosPedidos> &pedidos, const PoliTecleado *tecleado)
{
    CerosComplejos ceros(p, tecleado);
    return TieneOtraRaizReal(ceros, pedidas, tol, pedidos);
}

std::optional<int> BandaConOtroSigno(CerosComplejos &ceros, const std::vector<Racional> &abscisas,
                                     const std::vector<int> &signos, const Racional &tol,
                                     const std::vector<CerosPedidos> &pedidos)
{
    const PoliExacto &p = ceros.Poli();
    if (p.EsCero())
        return 0;
    const std::size_t k = abscisas.size();
    std::vector<bool> rota(k + 1, false);
    // A root of odd multiplicity outside every abscissa's cluster: p takes
    // both signs in the band it lies in, right of the abscissas left of it.
    const PoliExacto s = RaicesExactas::LibreDeCuadrados(p);
    for (const RaizAsignada &r : RaicesCercaDe(ceros, abscisas, tol, pedidos))
        if (r.pedida < 0 && r.raiz.multiplicidad % 2 == 1)
            rota[static_cast<std::size_t>(std::count_if(abscisas.begin(), abscisas.end(), [&](const Racional &a) {
                return AntesDeRaiz(s, a, r.raiz);
            }))] = true;
    for (std::size_t j = 0; j <= k; ++j)
        if (rota[j] || SignoEnBanda(p, abscisas, j) != signos.at(j))
            return static_cast<int>(j);
    return std::nullopt;
}

std::optional<int> BandaConOtroSigno(const PoliExacto &p, const std::vector<Racional> &abscisas,
                                     const std::vector<int> &signos, const Racional &tol,
                                     const std::vector<CerosPedidos> &pedidos, const PoliTecleado *tecleado)
{
    CerosComplejos ceros(p, tecleado);
    return BandaConOtroSigno(ceros, abscisas, signos, tol, pedidos);
}

} // namespace calculos
