#include "SeparaRaices.h"

#include "SignosExactos.h"

#include <algorithm>
#include <utility>

void Separa(std::vector<RaizExacta> &raices, std::vector<const fmpz_poly_struct *> &factores)
{
    // Most often the roots come ordered, each alone in its double.
    bool apartadas = true;
    for (std::size_t k = 0; apartadas && k + 1 < raices.size(); ++k)
        apartadas = raices[k].valor < raices[k + 1].valor && raices[k].derecha < raices[k + 1].izquierda;
    if (apartadas)
        return;
    std::vector<std::size_t> orden(raices.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
        orden[i] = i;
    auto parte = [&](std::size_t i) {
        RaizExacta &r = raices[i];
        const Racional m = (r.izquierda + r.derecha) * Racional(1, 2);
        const int s = SignoEn(factores[i], m);
        // An end may be a neighbouring root of the same factor, which the
        // interval holds open: the other end's sign tells then.
        const int si = SignoEn(factores[i], r.izquierda);
        if (s == 0)
            r.izquierda = r.derecha = m;
        else if (si != 0 ? s == si : s != SignoEn(factores[i], r.derecha))
            r.izquierda = m;
        else
            r.derecha = m;
    };
    // Each step halves an interval; the bound only guards the loop.
    bool cambio = true;
    for (int vuelta = 0; cambio && vuelta < 4000; ++vuelta) {
        std::sort(orden.begin(), orden.end(), [&](std::size_t i, std::size_t j) {
            const RaizExacta &a = raices[i], &b = raices[j];
            if (a.valor != b.valor)
                return a.valor < b.valor;
            return a.izquierda != b.izquierda ? a.izquierda < b.izquierda : a.derecha < b.derecha;
        });
        cambio = false;
        for (std::size_t k = 0; k + 1 < orden.size(); ++k) {
            const std::size_t i = orden[k], j = orden[k + 1];
            const RaizExacta &a = raices[i], &b = raices[j];
            const bool tocan = a.derecha > b.izquierda ||
                               (a.derecha == b.izquierda && (a.EsRacional() || b.EsRacional()));
            if (!tocan || (a.EsRacional() && b.EsRacional()))
                continue;
            // The wider of the two, never a rational root.
            const bool laPrimera =
                !a.EsRacional() && (b.EsRacional() || b.derecha - b.izquierda < a.derecha - a.izquierda);
            parte(laPrimera ? i : j);
            cambio = true;
        }
    }
    std::vector<RaizExacta> ordenadas;
    ordenadas.reserve(raices.size());
    for (std::size_t i : orden)
        ordenadas.push_back(std::move(raices[i]));
    raices = std::move(ordenadas);
}
