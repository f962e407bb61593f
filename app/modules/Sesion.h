#pragma once
// What one run of the program knows and shares between its windows and the
// shared routines. The program makes one at start and hands it to the
// window manager, which hands it to every window it makes; routines that
// read or write it take it as a parameter. A fresh Sesion{} is the state
// of a program that has just started, so a test makes its own.
#include "CollFuncPolin.h"
#include "Collpolinomio.h"
#include "ContextoPantalla.h"

#include <array>
#include <cstdint>
#include <vector>

// Concepts in their order (0 real roots ... 12 absolute extrema).
constexpr int NumConceptos = 13;
// Toolbar buttons, by their index 1 to 8.
constexpr int NumBotonesBarra = 8;

struct Sesion {
    // The polynomial and the concepts solved on it.
    FuncPolinPtr PoliActual;     // the current polynomial's record; empty when none was given
    PoliPtr PoliPropuesto;       // typed and confirmed in the polynomial window
    PoliPtr PoliRespuesta1;      // typed as first and second derivative
    PoliPtr PoliRespuesta2;      // (released after each check)
    std::array<bool, NumConceptos> ConceptoResuelto{};
    std::int16_t ConceptoActual = 0; // the concept last finished; 0 when none
    bool PoliDado = false;           // a polynomial has just been given in the hub

    // The roads the windows are on.
    bool ModoAlgebra = false;            // the polynomial window expands products
    bool ModoGrafCualidades = false;     // the report opened from the hub's graph-and-qualities view
    bool PidePoliDesdeEjercicio = false; // a road or line window opened the polynomial window
    bool HistoriaAbierta = false;        // the report window is open
    bool ErrorPoli = false;              // the last polynomial parse failed

    // The screen-context stack that every window pushes as it opens and
    // pops as it leaves (see princip.h).
    std::vector<ContextoPantalla> PilaPantallas; // element k saved by the push that reached level k;
                                                 // element 0 the start context
    int NivelPila = 0;                           // 0 = nothing pushed
    std::int16_t NumAyuda = 0;                   // help topic of the screen in front
    std::int16_t NumApoyo = 0;                   // support row of the screen in front
    // Toolbar flags the next EntraPantalla applies (elements 1 to 8 drive buttons).
    std::array<bool, 10> EstadoBarra{true, true, true, true, true, true, true, true, true, true};
};
