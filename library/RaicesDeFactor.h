#pragma once
// The roots of one square-free factor, by the cheapest way that proves
// them. For the library's own FLINT code.
#include "Exporta.h"
#include "RaicesExactas.h"
#include "RaicesReales.h"

#include <flint/fmpz_poly.h>

#include <vector>

// The roots of f (square-free, degree >= 2): the search in doubles first,
// each root it finds proved exactly; the separators next when the search
// came short (trying them costs less than counting the real roots of a
// long factor); the exact isolation where neither proves them. buscadas,
// when given, is what the search found on f already.
// guias, when not empty, holds a guess for the root in each stretch
// between two separators (RaicesDeDerivada): tried first on long factors,
// it spares both the search and the steps on balls.
// Every real root of f is appended to raices with the multiplicity given,
// each alone in an interval with rational ends and with its nearest double.
HALMERED_EXPORTA void RaicesDeFactor(const fmpz_poly_t f, int multiplicidad, const std::vector<double> &separadores,
                    const std::vector<RaizMultiple> *buscadas, const std::vector<RaizMultiple> &guias,
                    std::vector<RaizExacta> &raices);
