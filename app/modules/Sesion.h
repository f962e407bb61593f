#pragma once
// What one run of the program knows and shares between its windows and the
// shared routines. The program makes one at start and hands it to the
// window manager, which hands it to every window it makes; routines that
// read or write it take it as a parameter. A fresh Sesion{} is the state
// of a program that has just started, so a test makes its own.
#include "CollFuncPolin.h"
#include "Collpolinomio.h"
#include "ContextoPantalla.h"
#include "FilasMensajes.h"
#include "TablaTextos.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Concepts in their order (0 real roots ... 12 absolute extrema).
constexpr int NumConceptos = 13;
// Toolbar buttons, by their index 1 to 8.
constexpr int NumBotonesBarra = 8;
// The last rows of the message tables that the program's windows show, the
// highest of their named rows: a table
// that ends before them is damaged.
constexpr int UltimoErrorUsado = UltimaFilaNombrada(FilasErrorNombradas);
constexpr int UltimoExitoUsado = UltimaFilaNombrada(FilasExitoNombradas);

struct Sesion {
    // One run, one session: a copy would be a second run that the windows
    // never see, so it cannot be made by mistake (auto s = sesion()). A test
    // starts the run again by moving a fresh one in (s = Sesion{}).
    Sesion() = default;
    Sesion(const Sesion &) = delete;
    Sesion &operator=(const Sesion &) = delete;
    Sesion(Sesion &&) = default;
    Sesion &operator=(Sesion &&) = default;

    // The polynomial and the concepts solved on it.
    FuncPolinPtr PoliActual;     // the current polynomial's record; empty when none was given
    PoliPtr PoliPropuesto;       // typed and confirmed in the polynomial window
    PoliPtr PoliRespuesta1;      // typed as first and second derivative
    PoliPtr PoliRespuesta2;      // (released after each check)
    std::array<bool, NumConceptos> ConceptoResuelto{};
    std::int16_t ConceptoActual = 0; // the concept last finished; 0 when none
    bool PoliDado = false;           // a polynomial has just been given in the hub
    // The record the last analysis of a typed polynomial made off the
    // window's thread (AnalisisAparte), kept for the window that asks for
    // that polynomial's record next (RegistroAparte), which takes it once.
    PoliPtr PoliAnalizado;
    FuncPolinPtr RegistroAnalizado;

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

    // Layout measures taken at start-up, in pixels: the main window's size,
    // the usable height below the toolbar, the exercise panel's width and
    // the graph window's width beside it (IzqGrafica = AnchoPantalla -
    // AnchoPanel; the graph window's left edge is AnchoPanel).
    int AnchoPantalla = 0;
    int AltoPantalla = 0;
    int AltoUtil = 0;
    int AnchoPanel = 0;
    int IzqGrafica = 0;
    bool Pantalla1024 = false;  // the screen is exactly 1024 pixels wide
    bool PantallaMayor = false; // the screen is wider than that

    // The guided tour: its step word, its page number, the browser's last address.
    std::string PasoGuia;
    std::string PaginaGuia;
    std::string DireccionGuia;

    // The locale's decimal separator, "." or ",".
    std::string SeparadorDecimal = ".";

    // Text tables loaded at start-up: error and success messages (column 0
    // the message, column 1 the detail text), support words and pages,
    // support jumps.
    TablaTextos Errores;
    TablaTextos Exitos;
    TablaTextos ListaApoyos;
    TablaTextos ListaSaltos;

    // The support page on show (under the program folder, beginning
    // "\apoyo") and the help book's path.
    std::string ArchivoApoyo;
    std::string ArchivoAyuda;
};
