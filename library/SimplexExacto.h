#pragma once
// Whether some point of a box of rational bounds meets a set of two-sided
// linear constraints, decided exactly in rationals: the general simplex of
// SMT solvers (one slack per constraint, the variables held within their
// bounds, a violated slack repaired by a pivot), with Bland's rule, so it
// always ends. Doubles would not do: the coefficients of a Taylor
// expansion, binomials times powers of the point, cancel exactly.
#include "Exporta.h"
#include "Racional.h"

#include <cstddef>
#include <utility>
#include <vector>

class HALMERED_EXPORTA SimplexExacto {
public:
    using Fila = std::vector<std::pair<std::size_t, Racional>>;

    // A variable with bajo <= x <= alto (bajo <= alto); returns its index.
    std::size_t Variable(const Racional &bajo, const Racional &alto);
    // bajo <= sum of coef * x[indice] <= alto over the pairs of fila.
    void Restriccion(const Fila &fila, const Racional &bajo, const Racional &alto);

    // Counts its work against the bound open on the thread (CotaTrabajo)
    // and gives up, answering false, once the bound is passed: the caller's
    // next check of the bound then refuses the text.
    bool Factible() const;

private:
    std::vector<Racional> m_bajo, m_alto;
    std::vector<Fila> m_filas;
    std::vector<Racional> m_filaBajo, m_filaAlto;
};
