#pragma once
// The roots of a square-free integer polynomial (degree >= 2) from guesses
// in doubles, each proved exactly: from the search in doubles
// (RaicesReales), from points that part its roots, or from one guess per
// root. Each of the Raices functions either appends all of f's real
// roots to raices, each in an interval with rational ends that holds it
// alone and with its nearest double, or returns false and appends nothing.
// For the library's own FLINT code.
#include "Exporta.h"
#include "RaicesExactas.h"
#include "RaicesReales.h"

#include <flint/fmpz_poly.h>

#include <vector>

// From this degree on, a factor's roots are first tried from the guesses
// the roots one derivative up give, each walked to its nearest double.
constexpr slong kGradoConGuias = 16;

// The roots of the square-free f (degree >= 2) found by the search in
// doubles, ascending; false when f's coefficients are beyond the doubles.
// memoria, when given, keeps the search's work for the next call and
// stands for the search of a constant multiple of f met before.
HALMERED_EXPORTA bool BuscaEnDoubles(const fmpz_poly_t f, std::vector<RaizMultiple> &halladas,
                    RaicesReales::Memoria *memoria = nullptr);

// The roots of f (square-free, degree >= 2) from the search in doubles,
// each proved exactly. f has no more real roots than were found (its
// degree, or its count of real roots, says so); then either f changes
// sign around each root found within half a unit of its last digit (the
// double is the nearest to the root), or, where rounding put the search
// off, between short decimals that separate the roots found, and the
// bracket is narrowed by exact signs. False, with nothing added, when any
// of it fails.
HALMERED_EXPORTA bool RaicesRapidas(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &halladas,
                   std::vector<RaizExacta> &raices);

// The roots of f (square-free, degree >= 2) between given points that
// should separate them, such as the roots of the polynomial f comes from
// by derivation (between two of its roots lies one of its derivative's):
// taken only when f changes sign as many times as its degree, so every
// root is real and alone in its stretch. Each is narrowed from the
// search's double where that is the nearest, else by exact signs.
HALMERED_EXPORTA bool RaicesEntreSeparadores(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &halladas,
                            const std::vector<double> &separadores, std::vector<RaizExacta> &raices);

// The roots of f (square-free, of degree n >= 2) from n guesses, one per
// root as RaicesDeDerivada gives them when every root is real: each walked
// to its nearest double. n disjoint brackets, each where f changes sign,
// hold a root apiece, so all n roots, one in each: no sign at the
// separators is needed. False, with nothing added, when a walk fails.
HALMERED_EXPORTA bool RaicesDesdeGuias(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &guias,
                      std::vector<RaizExacta> &raices);
