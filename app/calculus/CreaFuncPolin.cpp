/*
 * Builds a record for p, finding the roots of P, P' and P'' only after each one is set.
 */
#include "CreaFuncPolin.h"

#include "VentanaGrafica.h"

FuncPolinPtr CreaFuncPolin(PoliPtr p)
{
    auto f = CollFuncPolin::Nuevo();
    f->Precis(6);
    f->Polin(p);
    f->CalculaRaices(0);
    // A null p is derived from the record's empty polynomial instead.
    f->Polder1((p ? p : f->PoliVacio())->Prima());
    f->Polder2(f->Polder1()->Prima());
    f->CalculaRaices(1);
    f->CalculaRaices(2);
    CalculaVentana(*f);
    return f;
}
