/*
 * Shows numbered error and success messages from the session's tables in their modal windows, and
 * falls back to the generic row when the number lies outside the table.
 */
#include "ModCadena.h"

#include "Sesion.h"
#include "VentanaMensaje.h"
#include "Ventanas.h"

namespace {
void Muestra(VentanaMensaje *ventana, const std::string &mensaje, const std::string &detalle)
{
    // Without a window the message is dropped silently.
    if (!ventana)
        return;
    ventana->PoneMensaje(mensaje);
    ventana->PoneDetalle(detalle);
    ventana->MuestraBotonDetalles(!detalle.empty());
    ventana->PonEncima();
    ventana->MuestraModal();
}

// Rows 0 through UltimaFila are valid; for example, n = -1 or a number past the table's last row
// gives the fallback row.
bool FueraDeTabla(const TablaTextos &tabla, int n) { return n < 0 || n > tabla.UltimaFila(); }
} // namespace

void MuestraError(const Sesion &sesion, const std::string &texto, std::int16_t n)
{
    const TablaTextos &errores = sesion.Errores;
    if (FueraDeTabla(errores, n))
        Muestra(VentanaError(), errores.Texto(0, ErrorGenerico), {});
    else
        Muestra(VentanaError(), errores.Texto(0, n) + texto, errores.Texto(1, n));
}

void MuestraExito(const Sesion &sesion, std::int16_t n)
{
    const TablaTextos &exitos = sesion.Exitos;
    if (FueraDeTabla(exitos, n))
        Muestra(VentanaExito(), exitos.Texto(0, ExitoGenerico), {});
    else
        Muestra(VentanaExito(), exitos.Texto(0, n), exitos.Texto(1, n));
}
