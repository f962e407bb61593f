#pragma once
// Where a derivative of an answer changes sign: the inflection
// construction asks for a change of P'' at each required abscissa, the
// classification construction for the change of P' across each.
// Decided on the exact derivative: each required abscissa, met as
// RaicesPedidas.h says (tested first by the callers), stands for the
// cluster of zeros it has there, complex ones counted.
#include "CollFuncPolin.h"
#include "RacimoDeCeros.h"

#include <cstdint>

namespace calculos {

// Whether the polynomial of type t of f changes sign at x, a required
// point it meets with the zero test's tolerance tol: its cluster there,
// an odd one sought first, holds an odd number of zeros.
bool CambiaSignoEn(const CollFuncPolin &f, std::int16_t t, double x, double tol);

// The class (CLASE_* of ModCalculos.h) of a critical point at x, met by P'
// with the zero test's tolerance tol: an extremum where P' changes sign
// across its cluster at x (a minimum when it is positive after it), none
// where it keeps its sign. Where a class is asked (pedida), the cluster of
// its parity is sought first: a rounded horizontal inflection is an even
// cluster even where P' happens to vanish exactly at x once.
std::int16_t ClasePorCambioDeSigno(const CollFuncPolin &f, double x, double tol, std::int16_t pedida = 0);

// The same on the zeros of P'' (P'), shared with the check that the
// points are met (RaicesPedidas.h) and with the other points.
bool CambiaSignoEn(CerosComplejos &ceros, double x, double tol);
std::int16_t ClasePorCambioDeSigno(CerosComplejos &ceros, double x, double tol, std::int16_t pedida = 0);

} // namespace calculos
