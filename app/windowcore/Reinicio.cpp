/*
 * Closes the exercises, unloads every managed window as at a restart, then resets the session's
 * polynomial state and restores the first screen.
 */
#include "Reinicio.h"

#include "CatalogoEjercicios.h"
#include "GestorVentanas.h"

#include "Sesion.h"
#include "Ventanas.h"
#include "princip.h"

void RegresaAlInicio(Sesion &sesion, bool conservaConceptos)
{
    CierraEjercicios();
    GestorVentanas::instancia().descargaTodas(true);

    sesion.PoliDado = false;
    sesion.PoliActual.reset();
    sesion.PidePoliDesdeEjercicio = false;
    // The flags are copied before RegresaPantalla so that conservaConceptos can restore them
    // afterwards.
    const auto resueltos = sesion.ConceptoResuelto;
    // Last, so that nothing popped on the way leaves the first screen.
    RegresaPantalla(sesion, 0);
    if (conservaConceptos)
        sesion.ConceptoResuelto = resueltos;
    HabilitaMenusPrincipal(true);
    sesion.PasoGuia = "Rollo";
    sesion.ConceptoActual = 0;
}
