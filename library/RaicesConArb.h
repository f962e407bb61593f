#pragma once
// Arb's path to the real roots: every factor isolated by Arb, without the
// search in doubles. For the library's own FLINT code.
#include "Exporta.h"
#include "RaicesExactas.h"

#include <flint/fmpz_poly.h>

#include <vector>

// The real roots of the square-free integer f (degree >= 2), counted by
// FLINT and isolated by Arb, each narrowed to its nearest double and
// appended to raices with the multiplicity given. The count counts against
// the thread's bound of the work (CotaTrabajo.h).
HALMERED_EXPORTA void RaicesConArb(const fmpz_poly_t f, int multiplicidad, std::vector<RaizExacta> &raices);
