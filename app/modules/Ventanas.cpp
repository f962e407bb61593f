/*
 * Hands out the window providers the shell registers, kept in one registry created on first call,
 * and turns each provider into a lookup that gives nullptr while it is unset.
 */
#include "Ventanas.h"

#include "VentanaPrincipal.h"

ProveedoresVentanas &Ventanas()
{
    static ProveedoresVentanas proveedores;
    return proveedores;
}

namespace {
template <typename T>
T *Pide(const std::function<T *()> &proveedor)
{
    return proveedor ? proveedor() : nullptr;
}
} // namespace

VentanaMensaje *VentanaError() { return Pide(Ventanas().error); }
VentanaMensaje *VentanaExito() { return Pide(Ventanas().exito); }
VentanaPrincipal *VentanaPrincipalActual() { return Pide(Ventanas().principal); }
VentanaDibujo *VentanaGraficaActual() { return Pide(Ventanas().grafica); }

void HabilitaMenusPrincipal(bool si)
{
    if (VentanaPrincipal *p = VentanaPrincipalActual())
        p->HabilitaMenus(si);
}
