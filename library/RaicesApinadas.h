#pragma once
// The exact isolation of roots the search in doubles cannot prove, by
// Descartes' rule (AislamientoDescartes). For the library's own FLINT code.
#include "Exporta.h"
#include "RaicesExactas.h"
#include "RaicesReales.h"

#include <flint/fmpz_poly.h>

#include <vector>

// The roots of f (square-free, degree >= 2) where the search in doubles
// cannot prove them: roots crowded closer than rounding lets it tell
// apart, clustered in the complex plane, or coefficients beyond the
// doubles. Descartes' rule isolates them; where the search missed some,
// the roots are likely typed fractions crowded together, and the rational
// ones are taken out exactly first.
// Every real root of f is appended to raices, ascending but for the
// rational ones taken out first, each alone in its interval and with its
// nearest double; the search's doubles (halladas), where one lies in an
// interval and is the nearest, spare the narrowing.
HALMERED_EXPORTA void RaicesApinadas(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &halladas,
                    std::vector<RaizExacta> &raices);
