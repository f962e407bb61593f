#include "RaicesDeFactor.h"

#include "PruebaDeBusqueda.h"
#include "RaicesApinadas.h"

#include <cmath>

namespace {

// Beyond this degree the real roots of a factor the search came short on
// are isolated rather than counted: FLINT's count costs more there.
constexpr slong kGradoParaContar = 15;

} // namespace

void RaicesDeFactor(const fmpz_poly_t f, int multiplicidad, const std::vector<double> &separadores,
                    const std::vector<RaizMultiple> *buscadas, const std::vector<RaizMultiple> &guias,
                    std::vector<RaizExacta> &raices)
{
    if (!guias.empty() && fmpz_poly_degree(f) >= kGradoConGuias &&
        (RaicesDesdeGuias(f, multiplicidad, guias, raices) ||
         RaicesEntreSeparadores(f, multiplicidad, guias, separadores, raices)))
        return;
    std::vector<RaizMultiple> halladas;
    if (buscadas) {
        halladas = *buscadas;
    } else if (!BuscaEnDoubles(f, halladas)) {
        // Coefficients beyond the doubles: the separators, when they part
        // every root, spare the exact isolation.
        halladas.clear();
        if (separadores.empty() || !RaicesEntreSeparadores(f, multiplicidad, halladas, separadores, raices))
            RaicesApinadas(f, multiplicidad, halladas, raices);
        return;
    }
    // What the doubles could not hold (coefficients far beyond their
    // range) is no candidate: only finite values are proved.
    std::erase_if(halladas, [](const RaizMultiple &r) { return !std::isfinite(r.valor); });
    const slong n = fmpz_poly_degree(f);
    const bool corta = static_cast<slong>(halladas.size()) < n;
    if (corta && !separadores.empty() && RaicesEntreSeparadores(f, multiplicidad, halladas, separadores, raices))
        return;
    if ((!corta || n <= kGradoParaContar) && RaicesRapidas(f, multiplicidad, halladas, raices))
        return;
    if (!corta && !separadores.empty() && RaicesEntreSeparadores(f, multiplicidad, halladas, separadores, raices))
        return;
    RaicesApinadas(f, multiplicidad, halladas, raices);
}
