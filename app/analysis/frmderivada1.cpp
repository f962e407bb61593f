/*
 * Specialises the derivative window for P'. The Reglas passed to the base give order 1 and the
 * error rows for wrong degree or wrong coefficients. The overrides supply the road texts, the
 * comparison of the typed polynomial with the derivative, what is re-enabled after an error, and
 * that the answer is held in PoliRespuesta1.
 */
#include "frmderivada1.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCalculos.h"
#include "NumerosPantalla.h"

#include "RichTextPolin.h"
#include "Usc.h"

frmderivada1::frmderivada1(Sesion &sesion)
    : VentanaDerivada(sesion, QStringLiteral("PRIMER DERIVADA"), QStringLiteral("p'(x) ="),
                      Reglas{1, FilaError::DerivadaGradoMayor, FilaError::DerivadaGradoMenor,
                             FilaError::DerivadaUnCoeficiente, FilaError::DerivadaVariosCoeficientes, 4, true})
{
}

DatosCamino frmderivada1::datosCamino(Camino) const
{
    DatosCamino d;
    d.instruccion = Instruccion::Derivada;
    d.ayuda = Ayuda::Derivada;
    d.apoyo = Apoyo::Derivada;
    d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
               "Calculando la primer derivada";
    d.barra = {{4, true}};
    d.recorre = false;
    d.opcion = 4;
    d.exito = FilaExito::DerivadaCorrecta;
    d.actual = 5;
    return d;
}

// An exact match, where the difference has no terms, returns 0 without further comparison.
// Otherwise the result of ComparaDerivada with tolerance 0.001 is returned, and it fills termino.
int frmderivada1::TerminosErroneos(const Collpolinomio &respuesta, const Collpolinomio &derivada,
                                   std::int16_t &termino) const
{
    if (derivada.Resta(respuesta)->Cuenta() == 0)
        return 0;
    return ComparaDerivada(respuesta, derivada, 0.001, termino);
}

// Focus goes back to the polynomial box only after a coefficient error. In every case Otro is
// enabled and the box unlocked, so the answer can be retyped.
void frmderivada1::TrasError(bool deCoeficiente)
{
    if (deCoeficiente)
        RtpPidePoliR()->setFocus();
    cmdotro()->Enabled(true);
    RtpPidePoliR()->Locked(false);
}

PoliPtr &frmderivada1::Respuesta() const
{
    return sesion().PoliRespuesta1;
}
