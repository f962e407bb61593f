#pragma once
// The rounding judgement: whether the typed digits may be a rounded
// multiple zero at a point.
#include "Exporta.h"
#include "ProgramaTecleado.h"
#include "Racional.h"

// The largest m, 0 to tope, such that one choice of all the rounded
// numbers of the typed polynomial, each within its range, makes the first
// m Taylor coefficients at r of its derivada-th derivative vanish
// together.
//
// Decided exactly: each Taylor coefficient is an affine form in the
// numbers' offsets from the middle of their ranges, with a bound on the
// rest where typed factors multiply (products of offsets); where the
// coefficients are the typed numbers themselves the rest is 0 and the
// conditions are exactly linear. The offsets are then sought by an exact
// simplex, numbers whose offsets move the coefficients alike taken as one.
// The work is counted against the bound open on the thread, and held to
// TrabajoMaximoRedondeo of its own: past either, the largest m proven so far is
// the answer (the caller's next check of the bound refuses the text where
// that one is passed). So rounding explains at most what was proven.
constexpr long long TrabajoMaximoRedondeo = 150'000'000;
HALMERED_EXPORTA int CerosPorRedondeo(const ProgramaTecleado &programa, const Racional &r, int derivada, int tope);
