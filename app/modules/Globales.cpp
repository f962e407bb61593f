/*
 * Defines the program-wide globals and restores them to their start-of-run values: texts, layout
 * measures, tables, the random polynomial, window providers and legends, followed by each forget
 * step registered by name.
 */
#include "Globales.h"

#include "Ventanas.h"
#include "dibujo.h"
#include "generapoli.h"

#include <map>

std::string PasoGuia;
std::string PaginaGuia;
std::string DireccionGuia;

std::string SeparadorDecimal = ".";

int AnchoPantalla = 0;
int AltoPantalla = 0;
int AltoUtil = 0;
int AnchoPanel = 0;
int IzqGrafica = 0;
bool Pantalla1024 = false;
bool PantallaMayor = false;

TablaTextos Errores;
TablaTextos Exitos;
TablaTextos ListaApoyos;
TablaTextos ListaSaltos;

std::string ArchivoApoyo;
std::string ArchivoAyuda;

namespace {
std::map<std::string, std::function<void()>> &Olvidos()
{
    // A function-local static is built at its first use, so registrations made while other files
    // initialise still find the map ready.
    static std::map<std::string, std::function<void()>> olvidos;
    return olvidos;
}
} // namespace

void ReiniciaGlobales()
{
    PasoGuia.clear();
    PaginaGuia.clear();
    DireccionGuia.clear();
    SeparadorDecimal.assign(1, '.');
    AnchoPantalla = AltoPantalla = AltoUtil = AnchoPanel = IzqGrafica = 0;
    Pantalla1024 = PantallaMayor = false;
    Errores.Limpia();
    Exitos.Limpia();
    ListaApoyos.Limpia();
    ListaSaltos.Limpia();
    ArchivoApoyo.clear();
    ArchivoAyuda.clear();
    PoliAzar.reset();
    Ventanas() = {};
    OlvidaLeyendas();
    for (const auto &[nombre, olvida] : Olvidos())
        olvida();
}

void RegistraOlvido(const std::string &nombre, std::function<void()> olvida)
{
    // Registering again under a name replaces the earlier step, so each name runs once per reset.
    Olvidos()[nombre] = std::move(olvida);
}
