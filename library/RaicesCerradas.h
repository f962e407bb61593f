#pragma once
// Degree 1 and 2 by their closed forms. For the library's own FLINT code.
#include "Exporta.h"
#include "RaicesExactas.h"

#include <flint/fmpz_poly.h>

#include <vector>

// The roots of the integer f of degree 1 or 2 by their closed forms, the
// most frequent case by far (P' and P'' of every cubic): a quadratic's
// discriminant says at once whether its roots are none, one double, two
// rational or two irrational ones, and these last are proved from the
// formula's doubles as the search's would be. False, with nothing added,
// where the formula's doubles do not serve (coefficients beyond the
// doubles, two roots with the same nearest double).
// The roots are appended to raices, ascending, each alone in its interval
// (a rational one is both ends) with its nearest double.
HALMERED_EXPORTA bool RaicesCerradas(const fmpz_poly_t f, std::vector<RaizExacta> &raices);
