#pragma once
// What the program shares outside the session: the window providers
// (Ventanas.h) and whatever the layers above register here. One run has one
// of each; tests put it back to the start-of-run state.
#include <functional>
#include <string>

// Start-of-run state of the window providers and of whatever registered
// with RegistraOlvido.
void OlvidaEstadoCompartido();

// Shared state kept by the layers above this one (the exercise catalogue,
// the hub's openers...) registers here, once under a name, how it forgets
// itself; OlvidaEstadoCompartido runs every such step.
void RegistraOlvido(const std::string &nombre, std::function<void()> olvida);
