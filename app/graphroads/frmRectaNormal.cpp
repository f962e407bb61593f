/*
 * Judges the normal-line exercise on top of VentanaRecta, which gets this window's titles,
 * instruction rows, help topics and colour from the constructor. Both judges evaluate P'(a) and
 * P(a) exactly as rationals, then compare slope and ordinate within an absolute tolerance. Where
 * P'(a) is exactly 0 the normal is vertical: it is judged as slope 0 and ordinate a, so the
 * student writes the constant a. A right vertical normal is drawn here as a line across the graph;
 * every other right answer uses the base drawing.
 */
#include "frmRectaNormal.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCalculos.h"
#include "NumerosPantalla.h"

#include "Azar.h"
#include "PictureEjes.h"
#include "QBColor.h"

#include <QLabel>

namespace {
// Absolute, not relative: a slope of 2 accepts 2.000005 and refuses 2.00002.
constexpr double Tolerancia = 0.00001;

bool Fuera(const Racional &a, const Racional &b)
{
    return (a - b).Abs() > Racional::DesdeDouble(Tolerancia);
}

// The slope of the normal at a where P'(a) is not 0, exactly.
Racional PendienteNormal(const Collpolinomio &prima, const Racional &a)
{
    // Precondition: P'(a) is not 0, so callers test DerivadaNula first. With P'(a) = 4 this gives
    // -1/4.
    return Racional(-1) / prima.Exacto().Evalua(a);
}

// P'(a) is exactly 0: the tangent is horizontal.
bool DerivadaNula(const CollFuncPolin &f, double a)
{
    // Callers use this to choose the vertical case before dividing by P'(a).
    return EsCeroEn(*f.Polder1(), a, 0);
}
} // namespace

frmRectaNormal::frmRectaNormal(Sesion &sesion)
    : VentanaRecta(sesion, {QStringLiteral("RECTA  NORMAL"), "Quorvane: Cálculo de Recta Normal",
                    Instruccion::NormalInicio, Instruccion::NormalEcuacion, Instruccion::NormalAbscisa,
                    Instruccion::NormalDaPolinomio, Instruccion::NormalPolinomioPropuesto, Apoyo::RectaNormal,
                    Ayuda::RectaNormal, Apoyo::NormalARectaDada, 0x000080 /* RGB(128, 0, 0) */,
                    QStringLiteral("Evaluación puntual de y(x)"), true,
                    {{4, false}, {7, false}, {8, false}}})
{
}

void frmRectaNormal::alCargar()
{
    rt::Randomize();
    VentanaRecta::alCargar();
    LblRecTan(1)->setText(QStringLiteral("Elige una opción del menú"));
}

bool frmRectaNormal::normalVertical() const
{
    // False while the session has no current polynomial.
    return sesion().PoliActual && DerivadaNula(*sesion().PoliActual, AbscisaPunto());
}

void frmRectaNormal::rotulaRespuesta()
{
    LblRecTan(0)->setText(normalVertical() ? QStringLiteral(" x = ") : QStringLiteral(" y = "));
}

VentanaRecta::Juicio frmRectaNormal::juzgaRecta(const CollFuncPolin &f, double a) const
{
    const Collpolinomio &t = *f.Polin();
    // Anything of degree above 1 is not a line and is refused before any slope is computed.
    if (t.Grado() > 1)
        return {FilaError::NormalGradoMayor, false};
    // A vertical normal is written as the constant a.
    const bool vertical = DerivadaNula(*sesion().PoliActual, a);
    const Racional x = Racional::DesdeDouble(a);
    const Racional pendiente = vertical ? Racional(0) : PendienteNormal(*sesion().PoliActual->Polder1(), x);
    // Worked case: P = x^2 at a = 1 gives P'(1) = 2, slope -1/2, and ordinate 1 - (-1/2)(1) = 3/2,
    // so the expected line is y = -x/2 + 3/2.
    const Racional ordenada = vertical ? x : sesion().PoliActual->Polin()->Exacto().Evalua(x) - pendiente * x;
    if (Fuera(pendiente, Pendiente(t)))
        return {FilaError::PendienteEquivocada, true};
    if (Fuera(ordenada, Ordenada(t)))
        return {vertical ? FilaError::NormalVertical : FilaError::OrdenadaEquivocada, true};
    return {};
}

VentanaRecta::Juicio frmRectaNormal::juzgaPolinomio(const CollFuncPolin &f, double a) const
{
    // Here the session's polynomial is the given line and f is the student's polynomial.
    const Collpolinomio &recta = *sesion().PoliActual->Polin();
    const Racional x = Racional::DesdeDouble(a);
    const Racional pendiente = DerivadaNula(f, a) ? Racional(0) : PendienteNormal(*f.Polder1(), x);
    if (Fuera(pendiente, Pendiente(recta)))
        return {FilaError::PendienteNormalNoEsLaDeLaRecta, true};
    // The student's curve must also meet the line at a.
    if (Fuera(recta.Exacto().Evalua(x), f.Polin()->Exacto().Evalua(x)))
        return {FilaError::NoPasaPorPuntoDeRecta, true};
    return {};
}

void frmRectaNormal::dibujaAcierto(const Collpolinomio &t)
{
    PictureEjes *graf = superficie();
    // Only when the student typed the line, it is vertical, and there is a graph.
    if (!RectaDada() && normalVertical() && graf) {
        rotulaRespuesta();
        // Spans the graph's whole visible height at x = a.
        graf->Linea(AbscisaPunto(), graf->MinY(), AbscisaPunto(), graf->MaxY(), rt::QBColor(1));
        return;
    }
    VentanaRecta::dibujaAcierto(t);
}

void frmRectaNormal::reabre()
{
    Abre<frmRectaNormal>();
}
