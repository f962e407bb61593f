#include "RaicesPedidas.h"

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

// A point strictly between two consecutive roots of the simple s (an end
// that two intervals share is neither's root).
Racional Entre(const PoliExacto &s, RaizExacta &a, RaizExacta &b)
{
    while (a.derecha > b.izquierda) {
        Estrecha(s, a);
        Estrecha(s, b);
    }
    return (a.derecha + b.izquierda) * Racional(1, 2);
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

// p's distinct real roots with its square-free part, found once for every
// required point.
struct RaicesDe {
    explicit RaicesDe(const PoliExacto &poli)
        : p(poli)
        , s(RaicesExactas::LibreDeCuadrados(poli))
        , raices(RaicesExactas::Calcula(poli))
    {
    }
    // Whether root j lies within DistanciaPedida() of r.
    bool Cerca(std::size_t j, const Racional &r) const
    {
        return EnIntervalo(s, raices[j], r - DistanciaPedida(), r + DistanciaPedida());
    }
    const PoliExacto &p;
    PoliExacto s;
    std::vector<RaizExacta> raices;
};

// Whether |p| has a local minimum in [a, b], where p has no root, whose
// value is at most tol.
bool MinimoCercano(const PoliExacto &p, const Racional &a, const Racional &b, const Racional &tol)
{
    const PoliExacto d = p.Derivada();
    if (d.EsCero())
        return false;
    const int signo = p.SignoEn(a); // p's sign all over [a, b]
    const RaicesDe criticos(d);
    // Walking left from +inf, the sign of p' right of each of its roots.
    int despues = d.Principal().Signo();
    for (std::size_t j = criticos.raices.size(); j-- > 0;) {
        const RaizExacta &c = criticos.raices[j];
        const bool cambia = c.multiplicidad % 2 == 1;
        // |p| falls into c and rises out of it: p' takes p's sign after c.
        if (cambia && despues == signo && EnIntervalo(criticos.s, c, a, b)) {
            if (c.EsRacional()) {
                if (p.Evalua(c.izquierda).Abs() <= tol)
                    return true;
            } else {
                // On c's interval signo * p falls to c and rises after it,
                // so its least value there is at most tol exactly when it
                // is so at an end, or reaches tol inside.
                const PoliExacto q = Racional(signo) * p - PoliExacto::Constante(tol);
                if (q.SignoEn(c.izquierda) <= 0 || q.SignoEn(c.derecha) <= 0)
                    return true;
                const RaicesDe nivel(q);
                for (std::size_t i = 0; i < nivel.raices.size(); ++i)
                    if (EnIntervalo(nivel.s, nivel.raices[i], c.izquierda, c.derecha))
                        return true;
            }
        }
        if (cambia)
            despues = -despues;
    }
    return false;
}

// Whether p (not zero) meets the required point r: its zero test, then a
// root close to r or a lifted double one.
bool Cumple(const RaicesDe &p, const Racional &r, const Racional &tol)
{
    if (p.p.Evalua(r).Abs() > tol)
        return false;
    for (std::size_t j = 0; j < p.raices.size(); ++j)
        if (p.Cerca(j, r))
            return true;
    return MinimoCercano(p.p, r - DistanciaPedida(), r + DistanciaPedida(), tol);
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

// The index of the root of p, among its roots, that lies in [a, b], an
// interval holding exactly one root of p; s is p without repeated roots.
std::size_t IndiceDe(const std::vector<RaizAsignada> &raices, const PoliExacto &s, const Racional &a,
                     const Racional &b)
{
    for (std::size_t j = 0; j < raices.size(); ++j) {
        const RaizExacta &r = raices[j].raiz;
        const Racional lo = r.izquierda > a ? r.izquierda : a;
        const Racional hi = r.derecha < b ? r.derecha : b;
        if (lo <= hi && RaizEn(s, lo, hi))
            return j;
    }
    return raices.size();
}

// Gives the roots of p that r, where p is c (not zero), stands for to the
// required root k: those reached from r while h = p (p - c) stays
// negative, that is while p stays between 0 and c.
void AsignaPorTolerancia(const PoliExacto &p, const PoliExacto &sp, std::vector<RaizAsignada> &raices,
                         const Racional &r, const Racional &c, int k)
{
    const PoliExacto h = p * (p - PoliExacto::Constante(c));
    const PoliExacto sh = RaicesExactas::LibreDeCuadrados(h);
    std::vector<RaizExacta> hr = RaicesExactas::Calcula(h);
    std::size_t i0 = 0;
    while (i0 < hr.size() && !(hr[i0].izquierda <= r && r <= hr[i0].derecha))
        ++i0;
    if (i0 == hr.size())
        return;
    auto asigna = [&](RaizExacta &raiz) {
        if (raiz.EsRacional() ? p.SignoEn(raiz.izquierda) == 0 : RaizEn(sp, raiz.izquierda, raiz.derecha)) {
            const std::size_t j = IndiceDe(raices, sp, raiz.izquierda, raiz.derecha);
            if (j < raices.size() && raices[j].pedida < 0)
                raices[j].pedida = k;
        }
    };
    for (std::size_t i = i0; i + 1 < hr.size() && h.SignoEn(Entre(sh, hr[i], hr[i + 1])) < 0; ++i)
        asigna(hr[i + 1]);
    for (std::size_t i = i0; i > 0 && h.SignoEn(Entre(sh, hr[i - 1], hr[i])) < 0; --i)
        asigna(hr[i - 1]);
}

} // namespace

std::vector<RaizAsignada> AsignaRaices(const PoliExacto &p, const std::vector<Racional> &pedidas)
{
    std::vector<RaizAsignada> raices;
    for (const RaizExacta &r : RaicesExactas::Calcula(p))
        raices.push_back({r, -1});
    if (raices.empty())
        return raices;
    const PoliExacto sp = RaicesExactas::LibreDeCuadrados(p);
    // Exact roots first: a root that a required one is stays with it.
    for (std::size_t k = 0; k < pedidas.size(); ++k)
        if (p.Evalua(pedidas[k]).EsCero()) {
            const std::size_t j = IndiceDe(raices, sp, pedidas[k], pedidas[k]);
            if (j < raices.size())
                raices[j].pedida = static_cast<int>(k);
        }
    for (std::size_t k = 0; k < pedidas.size(); ++k) {
        const Racional c = p.Evalua(pedidas[k]);
        if (!c.EsCero())
            AsignaPorTolerancia(p, sp, raices, pedidas[k], c, static_cast<int>(k));
    }
    return raices;
}

Racional DistanciaPedida()
{
    return Racional(1, 1000);
}

std::optional<std::size_t> PrimeraSinCumplir(const PoliExacto &p, const std::vector<Racional> &pedidas,
                                             const Racional &tol)
{
    if (p.EsCero())
        return std::nullopt;
    const RaicesDe raices(p);
    for (std::size_t k = 0; k < pedidas.size(); ++k)
        if (!Cumple(raices, pedidas[k], tol))
            return k;
    return std::nullopt;
}

std::optional<std::size_t> PrimeraSinCumplir(const Collpolinomio &p, const std::vector<double> &pedidas, double tol)
{
    std::vector<Racional> exactas;
    for (double a : pedidas)
        exactas.push_back(Racional::DesdeDouble(a));
    return PrimeraSinCumplir(p.Exacto(), exactas, Racional::DesdeDouble(tol));
}

std::vector<RaizAsignada> RaicesCercaDe(const PoliExacto &p, const std::vector<Racional> &pedidas)
{
    const RaicesDe raices(p);
    std::vector<RaizAsignada> asignadas;
    for (std::size_t j = 0; j < raices.raices.size(); ++j) {
        asignadas.push_back({raices.raices[j], -1});
        for (std::size_t k = 0; k < pedidas.size() && asignadas.back().pedida < 0; ++k)
            if (raices.Cerca(j, pedidas[k]))
                asignadas.back().pedida = static_cast<int>(k);
    }
    return asignadas;
}

bool TieneOtraRaizReal(const PoliExacto &p, const std::vector<Racional> &pedidas)
{
    for (const RaizAsignada &r : RaicesCercaDe(p, pedidas))
        if (r.pedida < 0)
            return true;
    return false;
}

int SignoDespues(const PoliExacto &p, std::vector<RaizAsignada> &raices, std::size_t j)
{
    if (j + 1 >= raices.size())
        return p.Principal().Signo();
    return p.SignoEn(Entre(RaicesExactas::LibreDeCuadrados(p), raices[j].raiz, raices[j + 1].raiz));
}

bool AntesDe(const PoliExacto &p, const Racional &a, RaizExacta r)
{
    return AntesDeRaiz(RaicesExactas::LibreDeCuadrados(p), a, r);
}

std::optional<int> BandaConOtroSigno(const PoliExacto &p, const std::vector<Racional> &abscisas,
                                     const std::vector<int> &signos)
{
    if (p.EsCero())
        return 0;
    const std::size_t k = abscisas.size();
    std::vector<bool> rota(k + 1, false);
    // A root of odd multiplicity that no abscissa accounts for: p takes
    // both signs in the band it lies in.
    const RaicesDe raices(p);
    for (std::size_t j = 0; j < raices.raices.size(); ++j) {
        const RaizExacta &r = raices.raices[j];
        if (r.multiplicidad % 2 == 0 ||
            std::any_of(abscisas.begin(), abscisas.end(), [&](const Racional &a) { return raices.Cerca(j, a); }))
            continue;
        // Outside every abscissa's stretch: right of those whose stretch
        // ends left of it.
        rota[static_cast<std::size_t>(std::count_if(abscisas.begin(), abscisas.end(), [&](const Racional &a) {
            return AntesDeRaiz(raices.s, a + DistanciaPedida(), r);
        }))] = true;
    }
    for (std::size_t j = 0; j <= k; ++j)
        if (rota[j] || SignoEnBanda(p, abscisas, j) != signos.at(j))
            return static_cast<int>(j);
    return std::nullopt;
}

} // namespace calculos
