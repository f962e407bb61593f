#pragma once
// Points between doubles, for proving that a double is the one nearest a
// root: the exact point halfway between two doubles, and the double
// halfway in rank between two (the middle of the doubles between them,
// for halving a bracket in as few steps as it holds doubles).
#include "Exporta.h"
#include "Racional.h"

// The point halfway between two finite doubles, exactly (x itself for
// y == x).
HALMERED_EXPORTA Racional Medio(double x, double y);

// The double halfway in rank between a and b (a < b): a or b itself only
// when they are neighbours.
HALMERED_EXPORTA double EnMedioDeRango(double a, double b);
