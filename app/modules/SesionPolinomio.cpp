#include "SesionPolinomio.h"

#include "CalculoAparte.h"
#include "Globales.h"

void TomaPoliActual(const PoliPtr &p)
{
    // Made off the window's thread, published here whole.
    TomaRegistroActual(RegistroAparte(p));
}

void TomaRegistroActual(FuncPolinPtr registro)
{
    PoliActual = std::move(registro);
    PoliDado = true;
    ConceptoResuelto.fill(false);
    ConceptoActual = 0;
}
