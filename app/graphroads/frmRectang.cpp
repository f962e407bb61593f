#include "frmRectang.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCalculos.h"
#include "NumerosPantalla.h"

namespace {
// A typed line is compared within this (relative above 1): rounding in the
// last digits never refuses a right line.
constexpr double ToleranciaRecta = 1e-5;
// A polynomial's slope and value at a, against the given line.
constexpr double ToleranciaPolinomio = 0.001;
} // namespace

frmRectang::frmRectang(Sesion &sesion)
    : VentanaRecta(sesion, {QStringLiteral("RECTA  TANGENTE"), "Quorvane: Cálculo de Recta Tangente",
                    Instruccion::TangenteInicio, Instruccion::TangenteEcuacion,
                    Instruccion::TangentePolinomioPropuesto, Instruccion::TangenteDaPolinomio,
                    Instruccion::TangenteAbscisa, Apoyo::RectaTangente, Ayuda::RectaTangente,
                    Apoyo::TangenteARectaDada, 0x0000FF /* RGB(255, 0, 0) */,
                    QStringLiteral("Evaluación puntual de Y(x)"), false,
                    {{2, true}, {4, true}, {7, false}, {8, false}}})
{
}

VentanaRecta::Juicio frmRectang::juzgaRecta(const CollFuncPolin &f, double a) const
{
    const Collpolinomio &t = *f.Polin();
    if (t.Grado() > 1)
        return {FilaError::TangenteGradoMayor, false};
    // The tangent at a, exactly: beside a multiple root a rounded P'(a)
    // is noise far above the tolerance.
    const Racional x = Racional::DesdeDouble(a);
    const Racional pendiente = sesion().PoliActual->Polder1()->Exacto().Evalua(x);
    const Racional ordenada = sesion().PoliActual->Polin()->Exacto().Evalua(x) - pendiente * x;
    if (!DentroTolerancia(Pendiente(t), pendiente, ToleranciaRecta))
        return {FilaError::PendienteEquivocada, true};
    if (!DentroTolerancia(Ordenada(t), ordenada, ToleranciaRecta))
        return {FilaError::OrdenadaEquivocada, true};
    return {};
}

VentanaRecta::Juicio frmRectang::juzgaPolinomio(const CollFuncPolin &f, double a) const
{
    const Collpolinomio &t = *f.Polin();
    if (t.Grado() <= 1)
        return {FilaError::GradoMenorQueDos, false};
    const Collpolinomio &recta = *sesion().PoliActual->Polin();
    const Racional x = Racional::DesdeDouble(a);
    const Racional tolerancia = Racional::DesdeDouble(ToleranciaPolinomio);
    if ((f.Polder1()->Exacto().Evalua(x) - Pendiente(recta)).Abs() > tolerancia)
        return {FilaError::PendienteNoEsLaDeLaRecta, true};
    if ((t.Exacto().Evalua(x) - recta.Exacto().Evalua(x)).Abs() > tolerancia)
        return {FilaError::NoPasaPorPuntoDeRecta, true};
    return {};
}

void frmRectang::reabre()
{
    Abre<frmRectang>();
}
