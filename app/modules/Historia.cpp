/*
 * Fills the report box with the current polynomial's real roots as a fresh numbered list.
 */
#include "Historia.h"

#include "ExpresionRtf.h"
#include "Sesion.h"
#include "TextosHistoria.h"

void HistoriaCalculos(const Sesion &sesion, rt::CajaRtf &caja)
{
    const FuncPolinPtr &poli = sesion.PoliActual;
    if (!poli || poli->Cuenta(0) < 1)
        return;
    EscribeExpresionRtf(caja, "", 1); // a new list
    EscribeListaRtf(caja, RaicesHistoria(*poli));
}
