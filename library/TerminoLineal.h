#pragma once
// A term of a polynomial in the linear text that the polynomial entry box
// writes and the parser reads ("-3/4x^(2)", "+0.5x"), with its exact
// coefficient: the text a shown polynomial copies as, so that pasted into
// the entry box it is the same polynomial, not the one its short display
// form would give.
#include "Exporta.h"
#include "Racional.h"

#include <string>

// c·x^expon (c not zero): its sign ("+" left out for the leading term),
// then |c| unless it is 1 and expon > 0, then "x" and "^(expon)" as the
// exponent needs. A coefficient that is a short decimal is written with the
// separator of rt::SeparadorDecimal ("0.25"); any other as a whole number or
// a fraction ("1/3"), which the parser reads as the coefficient.
HALMERED_EXPORTA std::string TerminoLineal(const Racional &c, int expon, bool primero);
