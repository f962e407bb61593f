/*
 * Puts the shared state back to its start: the window providers are reset, then every registered
 * forget step runs.
 */
#include "EstadoCompartido.h"

#include "Ventanas.h"

#include <map>

namespace {
std::map<std::string, std::function<void()>> &Olvidos()
{
    static std::map<std::string, std::function<void()>> olvidos;
    return olvidos;
}
} // namespace

void OlvidaEstadoCompartido()
{
    Ventanas() = {};
    for (const auto &[nombre, olvida] : Olvidos())
        olvida();
}

void RegistraOlvido(const std::string &nombre, std::function<void()> olvida)
{
    // The same name again replaces its earlier step.
    Olvidos()[nombre] = std::move(olvida);
}
