#pragma once
// The roots of a polynomial's factors put in one ascending list. For the
// library's own FLINT code.
#include "Exporta.h"
#include "RaicesExactas.h"

#include <flint/fmpz_poly.h>

#include <vector>

// Roots of different factors are isolated apart, each in an interval that
// holds no other root of its own factor but, at an end it holds open, a
// rational neighbour found alone; another factor's root may stand on its
// end (a rational root exactly halfway between two doubles) or inside it.
// Sorted, each interval is halved by its own factor's signs until it lies
// strictly apart from its neighbours', so that every one holds a single
// root of the polynomial and a point between two intervals lies between
// their roots; the order then follows the intervals.
// factores[i] is the factor raices[i] was isolated on (null for a
// rational root, which is never halved).
HALMERED_EXPORTA void Separa(std::vector<RaizExacta> &raices, std::vector<const fmpz_poly_struct *> &factores);
