#pragma once
// The real roots of a square-free integer polynomial isolated exactly by
// Descartes' rule of signs, halving the stretches as Vincent, Collins and
// Akritas do (with FLINT's Taylor shifts): no root is ever approximated,
// so roots crowded together or clustered in the complex plane cost only
// the halvings that part them. For the library's own FLINT code.
#include "Exporta.h"
#include "Racional.h"

#include <flint/fmpz_poly.h>

#include <vector>

struct HALMERED_EXPORTA IntervaloAislante {
    // Exactly one root of the polynomial in [izquierda, derecha], where it
    // changes sign; equal ends are that root, found exactly.
    Racional izquierda, derecha;
};

// Every real root of f (square-free, degree >= 1), ascending. Its Taylor
// shifts count against the thread's bound of the work (CotaTrabajo.h):
// past it, the isolation frees what it holds and throws TrabajoExcedido.
HALMERED_EXPORTA std::vector<IntervaloAislante> AislaRaicesReales(const fmpz_poly_t f);

// The sign of f at x from balls of growing precision, for a point of many
// bits (one that parts roots far closer together than the doubles), where
// the exact value would carry the point's size times the degree; 2 when
// the balls, up to a precision that stays cheaper than that, cannot tell.
HALMERED_EXPORTA int SignoConBolas(const fmpz_poly_t f, const Racional &x);
