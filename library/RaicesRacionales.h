#pragma once
// The rational roots of an integer polynomial, found modulo a prime and
// taken out by exact division: a typed product of many factors has its
// roots crowded beyond what any search in floating point can tell apart,
// but each of them is a short fraction. For the library's own FLINT code.
#include "Exporta.h"
#include "Racional.h"

#include <flint/fmpz_poly.h>

#include <vector>

// Takes out of f, square-free and of degree >= 1, every rational root a/b
// whose numerator and denominator are below 2^30 in size (those of typed
// decimals and fractions); f becomes the quotient. A root is taken only
// when b x - a divides f exactly; larger fractions, should f have any,
// stay in it.
HALMERED_EXPORTA std::vector<Racional> SacaRaicesRacionales(fmpz_poly_t f);

// Whether f (degree >= 1) is square-free, told modulo a prime: a repeated
// factor over the integers stays repeated there. False means "perhaps
// not", to be decided exactly.
HALMERED_EXPORTA bool EsLibreDeCuadradosModular(const fmpz_poly_t f);

// The decimals of at most three places within radio of centro (a cluster
// of roots the search in doubles merged, as in (x - 1)^2 (x - 1.01)^3)
// where f (degree >= 1) vanishes modulo a prime, ascending: the only ones
// that can be roots of f, each still to be confirmed by exact division.
HALMERED_EXPORTA std::vector<Racional> DecimalesQuePuedenSerRaiz(const fmpz_poly_t f, double centro, double radio);
