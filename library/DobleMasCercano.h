#pragma once
// The double nearest to a root of a square-free integer polynomial, proved:
// f changes sign between the points halfway from that double to its
// neighbours (r.izquierda and r.derecha, rational, hold exactly that one
// root; a rational root found so is both ends). Each function differs in
// where it starts from. For the library's own FLINT code.
#include "Exporta.h"
#include "EvaluadorBolas.h"
#include "NewtonCompensado.h"
#include "RaicesExactas.h"
#include "Racional.h"

#include <flint/fmpz_poly.h>

#include <limits>
#include <optional>

// Narrows [izquierda, derecha], where the square-free f changes sign once,
// until both ends round to the same double; that double is the one
// nearest the root. Laguerre's steps (on balls, so never misled by
// rounding) from inicio, or from the middle, find the double, each point
// narrowing the bracket by its sign; the halfway points to its neighbours
// then prove it, moving out a few units of its last digit at a time
// should the root lie beyond; halving in the ranks of the doubles where
// Laguerre cannot go on.
// Never fails: the bracket given must change sign once, around the root.
HALMERED_EXPORTA void Refina(const fmpz_poly_t f, RaizExacta &raiz, double inicio = std::numeric_limits<double>::quiet_NaN());

// Whether x is the double nearest to a root of f: f changes sign between
// the points halfway to the neighbouring doubles. r gets that bracket.
// rapido, when given, tells most signs there without exact arithmetic; ev,
// when given, is an evaluator of f: on long factors with large
// coefficients its balls tell the rest far cheaper than exact values.
HALMERED_EXPORTA bool EsLaMasCercana(const fmpz_poly_t f, double x, RaizExacta &r, const NewtonCompensado *rapido = nullptr,
                    EvaluadorBolas *ev = nullptr);

// The double nearest to the root of f a guess x is a few units of its
// last digit off, found by walking from x: f has the sign antes left of
// the root and its opposite right of it, so the sign at each halfway
// point says on which side the root lies. False after pasos steps, or at
// a halfway point that is itself a root.
HALMERED_EXPORTA bool CaminaHastaLaMasCercana(const fmpz_poly_t f, double x, int antes, int pasos, RaizExacta &r, EvaluadorBolas *ev);

// The root of f between a and b, as its nearest double proved, when
// Newton's steps on values worked to twice the precision of the doubles
// reach it from x: most often where the search's double came short, and
// far cheaper than the steps on balls (Refina), which are left for the
// rest. newton is made on first use, once per f.
HALMERED_EXPORTA bool PorNewton(std::optional<NewtonCompensado> &newton, const fmpz_poly_t f, double x, const Racional &a,
               const Racional &b, RaizExacta &r, EvaluadorBolas *ev = nullptr);
