#pragma once
// Shared state of the program: what the windows and the shared routines
// read and write between them. One definition of each, in Globales.cpp;
// tests put it back to the start-of-run state with ReiniciaGlobales().
#include "Sesion.h"
#include "TablaTextos.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Guided tour: step word, page number, the browser's last address.
extern std::string PasoGuia;
extern std::string PaginaGuia;
extern std::string DireccionGuia;

// The locale's decimal separator, "." or ",".
extern std::string SeparadorDecimal;

// Layout measures taken at start-up, in pixels: the main window's size,
// the usable height below the toolbar, the exercise panel's width and the
// graph window's left edge beside it.
extern int AnchoPantalla;
extern int AltoPantalla;
extern int AltoUtil;
extern int AnchoPanel;
extern int IzqGrafica;
// The screen is exactly 1024 pixels wide / wider than that.
extern bool Pantalla1024;
extern bool PantallaMayor;

// Text tables loaded at start-up: error and success messages (column 0 the
// message, column 1 the detail text), support words and pages, support jumps.
extern TablaTextos Errores;
extern TablaTextos Exitos;
extern TablaTextos ListaApoyos;
extern TablaTextos ListaSaltos;
// The last rows of the message tables that the program's windows show: a
// table that ends before them is damaged.
constexpr int UltimoErrorUsado = 227;
constexpr int UltimoExitoUsado = 78;

// Support page path (under the program folder, beginning "\apoyo") and the
// help book's path.
extern std::string ArchivoApoyo;
extern std::string ArchivoAyuda;

// Start-of-run state of everything above (tables emptied, flags cleared,
// EstadoBarra all true), of the window providers, the drawing legends and
// the last random polynomial, and of whatever registered with RegistraOlvido.
void ReiniciaGlobales();

// Shared state kept by the layers above this one (the exercise catalogue,
// the hub's openers...) registers here, once under a name, how it forgets
// itself; ReiniciaGlobales runs every such step.
void RegistraOlvido(const std::string &nombre, std::function<void()> olvida);
