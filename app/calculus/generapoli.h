#pragma once
// The random problem polynomials and sorted lists of random integers.
#include "Collpolinomio.h"

#include <cstdint>
#include <vector>

// A new random polynomial of the kind asked for (see RecetasProblema.h);
// the caller keeps it, nothing else does.
[[nodiscard]] PoliPtr DamePolinomioProblema(std::int16_t grado, std::int16_t paridad, std::int16_t cualidad);

// valores(1..cuantos): sorted random integers in -(tope-1)..tope-1, repeats
// allowed; element 0 stays 0. Nothing happens when cuantos <= 0.
void GeneraPoliAleatorio1(std::int16_t cuantos, std::int16_t tope, std::vector<std::int16_t> &valores);
// The same with all values different; the array gets one more element, 0.
void GeneraPoliAleatorio2(std::int16_t cuantos, std::int16_t tope, std::vector<std::int16_t> &valores);
