/*
 * Pushes, re-applies and pops a window's screen context on the session, and m_dentro keeps it to
 * one push per entra and sale pair.
 */
#include "ContextoVentana.h"

#include "Sesion.h"
#include "VentanaPrincipal.h"
#include "Ventanas.h"
#include "princip.h"

void ContextoVentana::entra()
{
    if (m_dentro) {
        aplica();
        return;
    }
    EntraPantalla(*m_sesion, ayuda, apoyo, barra, titulo);
    m_dentro = true;
}

void ContextoVentana::aplica() const
{
    m_sesion->NumAyuda = ayuda;
    m_sesion->NumApoyo = apoyo;
    // The flags in force, for the next window that pushes from them.
    m_sesion->EstadoBarra = barra;
    if (VentanaPrincipal *principal = VentanaPrincipalActual()) {
        for (int i = 1; i <= NumBotonesBarra; ++i)
            principal->HabilitaBoton(i, barra[static_cast<std::size_t>(i)]);
        principal->PoneTitulo(titulo);
    }
}

void ContextoVentana::sale()
{
    if (!m_dentro)
        return;
    m_dentro = false;
    RegresaPantalla(*m_sesion, 1);
}

std::array<bool, 10> ContextoVentana::Barra(std::initializer_list<bool> botones)
{
    // Index 0 stays false and at most eight values fill indices 1 to 8. For example, Barra({true,
    // false}) gives false, true, then false up to index 9.
    std::array<bool, 10> estado{};
    std::size_t i = 1;
    for (bool b : botones)
        if (i <= 8)
            estado[i++] = b;
    return estado;
}
