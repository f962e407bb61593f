#pragma once
// The bank of recipes for random problem polynomials. A kind is the degree
// (1 to 15), the parity option (0: the parity of the degree, 1: none) and
// the quality (the number of a recipe within that degree and parity).
#include "Racional.h"

#include <array>
#include <cstdint>
#include <string>

// The coefficients a recipe writes, x^k in element k: the exact number the
// recipe means, and the double nearest to it. What it does not write is 0.
struct CoeficientesProblema {
    std::array<double, 16> Coef{};
    std::array<Racional, 16> CoefExacto{};
};

// The coefficients of a random polynomial of the kind asked for; a kind
// without a recipe keeps the terms drawn before it was found out (often
// none).
[[nodiscard]] CoeficientesProblema GeneraCoeficientes(std::int16_t grado, std::int16_t paridad, std::int16_t cualidad);

// A random sign: (-1) raised to the integer nearest to 10 r.
int SignoAzar();

// The quality a kind promises, as the problem window lists it; empty for
// the kinds without a name of their own.
std::string NombreCualidad(std::int16_t grado, std::int16_t paridad, std::int16_t cualidad);
