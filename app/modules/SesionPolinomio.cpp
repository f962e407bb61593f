/*
 * Makes a polynomial the session's current one: RegistroAparte builds its record, then
 * TomaRegistroActual stores it, marks it given and resets all concept progress.
 */
#include "SesionPolinomio.h"

#include "CalculoAparte.h"
#include "Sesion.h"

void TomaPoliActual(Sesion &sesion, const PoliPtr &p)
{
    // Made off the window's thread, published here whole.
    TomaRegistroActual(sesion, RegistroAparte(sesion, p));
}

void TomaRegistroActual(Sesion &sesion, FuncPolinPtr registro)
{
    sesion.PoliActual = std::move(registro);
    sesion.PoliDado = true;
    sesion.ConceptoResuelto.fill(false);
    sesion.ConceptoActual = 0;
}
