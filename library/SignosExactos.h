#pragma once
// Exact signs of integer polynomials at rational points, and what they
// need: the whole polynomial of an exact one, a bound beyond its roots, the
// cheap test that a fraction may be a root. For the library's own FLINT
// code.
#include "Exporta.h"
#include "PoliExacto.h"
#include "Racional.h"

#include <flint/fmpz_poly.h>

// P with its denominators cleared and its content taken out: the same
// roots, integer coefficients.
HALMERED_EXPORTA void Primitivo(fmpz_poly_t f, const PoliExacto &p);

// The sign of f at x (-1, 0 or 1), exact whatever the size of x: by Horner
// in whole numbers on b^n f(a/b), no fraction ever reduced; from balls
// first at a point of many bits. Counts against the thread's bound of the
// work (CotaTrabajo.h).
HALMERED_EXPORTA int SignoEn(const fmpz_poly_t f, const Racional &x);

// False when c cannot be a root of f (degree >= 1): a rational root a/b in
// lowest terms has b dividing the leading coefficient and, unless it is 0,
// a the lowest coefficient that is not 0 (the constant term of f over the
// power of x it holds). True is no proof: only a division or a sign
// decides.
HALMERED_EXPORTA bool PuedeSerRaiz(const fmpz_poly_t f, const Racional &c);
// The same for the polynomial of these largo >= 2 whole coefficients,
// lowest degree first, the last not 0.
HALMERED_EXPORTA bool PuedeSerRaiz(const fmpz *coeficientes, slong largo, const Racional &c);

// A whole number beyond the absolute value of every real root of f
// (degree >= 1; Cauchy's bound).
HALMERED_EXPORTA Racional Cota(const fmpz_poly_t f);
