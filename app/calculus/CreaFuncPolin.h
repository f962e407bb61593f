#pragma once
// The function record of a polynomial, as every window and routine that
// makes a polynomial current builds it.
#include "CollFuncPolin.h"
#include "Collpolinomio.h"

// A new record for p (shared, not copied): precision 6, P', P'', the real
// roots of the three and a fitted window.
FuncPolinPtr CreaFuncPolin(PoliPtr p);
