/*
 * Maps each construction concept, numbered 0 to 12, to a function that opens its window, in a
 * table built once on first use. HayConstruccion tells whether a number has an opener;
 * AbreConstruccion checks that first, then runs the opener with the exercise opener and the return
 * callback, and reports whether it ran.
 */
#include "RegistroConstrucciones.h"

#include "VentanaConstruccion.h"
#include "frmConClaPtoCriti.h"
#include "frmConConcavidad.h"
#include "frmConDerivada.h"
#include "frmConDerivada2.h"
#include "frmConExtension.h"
#include "frmConMaxMinAbs.h"
#include "frmConMonotonia.h"
#include "frmConParidad.h"
#include "frmConPosi.h"
#include "frmConPtoCritico.h"
#include "frmConPuntosInfle.h"
#include "frmConRango.h"
#include "frmConRaices.h"

#include <array>
#include <functional>

namespace {

using Abridor = std::function<void(AbridorEjercicio &, const VentanaConstruccion::Regreso &)>;

// The lambda captures nothing, so each table entry only fixes which window type
// VentanaConstruccion::Abre builds.
template <class T> Abridor Ventana()
{
    return [](AbridorEjercicio &a, const VentanaConstruccion::Regreso &r) { VentanaConstruccion::Abre<T>(a, r); };
}

// By concept; a concept without its window yet stays empty.
const std::array<Abridor, 13> &Construcciones()
{
    static const std::array<Abridor, 13> tabla = {
        Ventana<frmConRaices>(), // 0 real roots
        Ventana<frmConPosi>(),   // 1 sign
        Ventana<frmConParidad>(), // 2 parity
        Ventana<frmConExtension>(), // 3 extension
        Ventana<frmConDerivada>(),   // 4 first derivative
        Ventana<frmConPtoCritico>(), // 5 critical points
        Ventana<frmConMonotonia>(),  // 6 monotonicity
        Ventana<frmConClaPtoCriti>(), // 7 classification
        Ventana<frmConDerivada2>(),  // 8 second derivative
        Ventana<frmConPuntosInfle>(), // 9 inflection points
        Ventana<frmConConcavidad>(), // 10 concavity
        Ventana<frmConRango>(), // 11 range
        Ventana<frmConMaxMinAbs>(), // 12 absolute extrema
    };
    return tabla;
}

} // namespace

bool HayConstruccion(int concepto)
{
    // The range check comes first, so a negative number or one of 13 and above never indexes the
    // array; an empty std::function converts to false.
    return concepto >= 0 && concepto < 13 && static_cast<bool>(Construcciones()[static_cast<std::size_t>(concepto)]);
}

bool AbreConstruccion(int concepto, AbridorEjercicio &abridor, const std::function<VentanaBase *()> &regreso)
{
    // Without this guard an empty entry would throw std::bad_function_call when called.
    if (!HayConstruccion(concepto))
        return false;
    Construcciones()[static_cast<std::size_t>(concepto)](abridor, regreso);
    return true;
}
