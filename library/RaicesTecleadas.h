#pragma once
// The roots a student typed, taken out exactly: decimals and fractions
// the search in doubles finds, each divided out of the polynomial as often
// as it divides. For the library's own FLINT code.
#include "Exporta.h"
#include "RaicesExactas.h"
#include "RaicesReales.h"

#include <flint/fmpz_poly.h>

#include <vector>

// The rational root c of multiplicity veces, alone in its interval.
HALMERED_EXPORTA void AgregaRacional(std::vector<RaizExacta> &raices, Racional c, int veces);

// The roots of this program are mostly typed decimals: each root the
// search found that reads back as a short decimal and divides f exactly
// is taken out of it, as many times as it divides (its multiplicity), so
// that what is left is most often square-free or nothing. A multiple
// root, which the search finds to fewer digits, is tried rounded to
// fewer too. The search's roots not taken are returned; completas tells
// whether they are all simple and every root taken out divided as often
// as the search counted it, so that they may stand for the search of
// what is left.
// Every root taken out is proved (b x - a divides f exactly) and appended
// to raices as a rational root with the multiplicity it divided with.
HALMERED_EXPORTA std::vector<RaizMultiple> SacaDecimales(fmpz_poly_t f, const std::vector<RaizMultiple> &halladas,
                                        std::vector<RaizExacta> &raices, bool &completas);
