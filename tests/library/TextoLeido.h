#pragma once
// A text as a student types it, read by the program's parser: its
// exponents put in parentheses, as the entry box hands them out.
#include "ClsParserPoli.h"
#include "Collpolinomio.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

// The text read, differentiated d times.
inline PoliPtr Leido(const std::string &texto, int d = 0)
{
    const std::string lineal = std::regex_replace(texto, std::regex("\\^([0-9]+)"), "^($1)");
    PoliPtr p;
    int posicion = 0;
    EXPECT_EQ(ParserPoli().Polinomio(lineal, p, posicion), 0) << lineal;
    for (int i = 0; p && i < d; ++i)
        p = p->Prima();
    return p;
}
