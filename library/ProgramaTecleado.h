#pragma once
// A typed polynomial's tree as steps in post-order, each taking its
// operands from a stack of values and leaving its result there: walked so,
// a sum of as many terms as a pasted text holds needs no recursion. Sums
// and products are taken two at a time, from the first term on, so the
// stack stays as shallow as the text's brackets.
#include "Racional.h"

#include <cstddef>
#include <vector>

struct PasoTecleado {
    enum class Clase { Numero, Equis, Suma, Producto, Potencia };
    Clase clase;
    // x's power or the power's exponent; for a number, the index of its
    // rounded number, or -1 when it is exact.
    int n = 0;
    const Racional *valor = nullptr; // an exact number's value
};

struct ProgramaTecleado {
    std::vector<PasoTecleado> pasos;
    // Per rounded number: the middle of the range it may stand for, and
    // half its width.
    std::vector<Racional> centro, semiancho;
    long productos = 0; // products of series the walk takes
};
