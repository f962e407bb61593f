#pragma once
// What one run of the program knows and shares between its windows and the
// shared routines. The program makes one at start and hands it to the
// window manager, which hands it to every window it makes; routines that
// read or write it take it as a parameter. A fresh Sesion{} is the state
// of a program that has just started, so a test makes its own.
#include "CollFuncPolin.h"
#include "Collpolinomio.h"

#include <array>
#include <cstdint>

// Concepts in their order (0 real roots ... 12 absolute extrema).
constexpr int NumConceptos = 13;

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
};
