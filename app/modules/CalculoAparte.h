#pragma once
// The maths on a student's polynomial (its function record, the judging of
// a typed one) run off the window's thread, so that no typed text freezes
// the window (EsperaTrabajo): within a short wait as if in place, beyond it
// with the busy cursor and the student's input dropped. The thread's own
// caches of the exact arithmetic are freed when the work ends.
#include "CollFuncPolin.h"
#include "Collpolinomio.h"
#include "EsperaTrabajo.h"

struct Sesion;

// Frees the exact arithmetic's caches of the calling thread.
void LiberaCachesDelHilo();

// calculo() on a thread of its own; its result. It must read only what the
// window's thread leaves alone while it waits and build its own objects.
template <class F>
std::invoke_result_t<F &> CalculaAparte(F &&calculo)
{
    return plataforma::EsperaTrabajo::Calcula([&] {
        struct Limpieza {
            ~Limpieza() { LiberaCachesDelHilo(); }
        } limpieza;
        return calculo();
    });
}

// A typed polynomial analysed that way as the exercises will analyse it,
// within the bound of the work (AnalizaTecleado); true when it is refused.
// The record made is kept in the session for the next RegistroAparte(p).
bool AnalisisAparte(Sesion &sesion, const PoliPtr &p);

// CreaFuncPolin(p), made that way, or the one the last AnalisisAparte(p)
// made, handed over once.
FuncPolinPtr RegistroAparte(Sesion &sesion, const PoliPtr &p);
