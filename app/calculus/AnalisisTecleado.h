#pragma once
// A typed polynomial analysed as the program analyses it: the function
// record (P, P', P'' and their real roots) and every analysis the
// exercises judge answers with, the exact comparison of the extremes
// included, all within the bound of the work (CotaTrabajo). A text whose
// analysis would pass it is refused, at once, whatever machine runs it;
// one accepted is analysed within well under a second of CPU.
#include "CollFuncPolin.h"
#include "ModCalculos.h"

#include <array>

struct AnalisisTecleado {
    // Past the bound: nothing else but the work holds a value then.
    bool rechazado = false;
    // The work counted (CotaTrabajo).
    long long trabajo = 0;
    FuncPolinPtr registro;
    ResultadoIntervalos signo, monotonia;
    ResultadoConcavidad concavidad;
    ResultadoRaices inflexiones;
    PuntosCriticos criticos;
    ExtremosAbsolutos extremos;
    Rango rango;
    // Where the minimum (0) and the maximum (1) stand against the value
    // shown for them (ComparaExtremo); 2 where p has none.
    std::array<int, 2> comparaExtremo{2, 2};
};

// p analysed within maximo units of work (CotaTrabajo::Maximo unless a
// test asks for another).
AnalisisTecleado AnalizaTecleado(const PoliPtr &p, long long maximo);
AnalisisTecleado AnalizaTecleado(const PoliPtr &p);

// The derivative typed on the road from the graph of the derivative: the
// road works on its antiderivative P (no constant term) and draws the
// typed one. P analysed as above and the record of the derivative made,
// both within one bound of the work; past it, neither.
struct AnalisisDerivadaTecleada {
    bool rechazado = false;
    long long trabajo = 0;
    PoliPtr primitiva;
    FuncPolinPtr registroPrimitiva, registroDerivada;
};

// The antiderivative of p with constant term 0, exact (x^2/3 stays a
// third); the empty polynomial gives the empty polynomial.
PoliPtr PrimitivaSinConstante(const Collpolinomio &p);

AnalisisDerivadaTecleada AnalizaDerivadaTecleada(const PoliPtr &derivada, long long maximo);
AnalisisDerivadaTecleada AnalizaDerivadaTecleada(const PoliPtr &derivada);
