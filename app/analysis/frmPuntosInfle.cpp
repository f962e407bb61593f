/*
 * Sets up the shared points window for inflection points. reglas() sets the captions, the P''(x)
 * box and tools tabs for P and its second derivative, and datosCamino picks the texts for each
 * road. alIniciar loads the points from CalculaInflexiones as the missing list. revisa matches
 * each typed value against that list with one fixed tolerance, and termina finishes once nothing
 * is missing.
 */
#include "frmPuntosInfle.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "ModCalculos.h"
#include "NumerosPantalla.h"

#include "RichTextBox.h"
#include "UCDextavo.h"

namespace {
constexpr std::int32_t ColorPunto = 0x00FF00; // RGB(0, 255, 0)
// The same tolerance holds on every road: a value counts when buscaFaltante finds a missing point
// within 0.005 of it.
constexpr double Tolerancia = 0.005;

VentanaPuntos::Reglas reglas()
{
    VentanaPuntos::Reglas r;
    r.rotulo = QStringLiteral("Escribe  un punto de inflexión:");
    r.pestana = QStringLiteral("Ptos. de Inflexión calculados");
    r.borrar = true;
    r.derivada = QStringLiteral("P''(x) =");
    r.tituloDerivada = QStringLiteral("Segunda derivada de P(x)");
    r.marca = {3, ColorPunto, false};
    r.herramientas.polinomios = OpcionesHerramientas::Polinomios::PYDerivada;
    r.herramientas.derivada = 2;
    r.herramientas.rotulos = {QStringLiteral("Polinomio"), QStringLiteral("2a Derivada")};
    return r;
}
} // namespace

frmPuntosInfle::frmPuntosInfle(Sesion &sesion)
    : VentanaPuntos(sesion, QStringLiteral("PUNTOS  DE  INFLEXIÓN"), reglas())
{
}

DatosCamino frmPuntosInfle::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::PuntosInflexion;
    // actual is 10 on every road. Only the graph-of-P road sets recorre and option 7; every other
    // road, GraficaDeri included, takes the analytic texts and option 9.
    d.actual = 10;
    d.barra = {{4, true}};
    // Only the graph of P has a road of its own here.
    if (camino == Camino::GraficaPoli) {
        d.instruccion = Instruccion::PuntosInflexionEnGrafica;
        d.apoyo = Apoyo::PuntosInflexionEnGrafica;
        d.titulo = "Quorvane: De gráfica de polinomio a concepto: Calculando los Puntos de Inflexión";
        d.recorre = true;
        d.opcion = 7;
    } else {
        d.instruccion = Instruccion::PuntosInflexion;
        d.apoyo = Apoyo::PuntosInflexion;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando los Puntos de Inflexión";
        d.opcion = 9;
    }
    return d;
}

void frmPuntosInfle::alIniciar()
{
    if (!sesion().PoliActual)
        return;
    // P'' is shown only once ConceptoResuelto[8] holds; otherwise the box shows a placeholder
    // instead of a derivative.
    if (sesion().ConceptoResuelto[8])
        sesion().PoliActual->Polder2()->Despliega(*RtfDeri2(), "");
    else
        RtfDeri2()->SetText("¿...?");
    // The answer box is emptied before the missing list is rebuilt.
    txtRespuesta()->Text(QString());
    // Without a root of P'' at all the message differs from a root where
    // P'' keeps its sign.
    fijaFaltantes(CalculaInflexiones(*sesion().PoliActual).raices, sesion().PoliActual->Cuenta(2) == 0);
}

void frmPuntosInfle::revisa(double x)
{
    // With nothing left, the message tells apart having had no inflection points at all from
    // having given them all.
    if (numFaltantes() < 1) {
        MuestraError(sesion(), "", sinPuntos() ? FilaError::SinPuntosInflexion : FilaError::NoQuedanPuntosInflexion);
        return;
    }
    // The check leaves the focus where it is.
    const int i = buscaFaltante(x, Tolerancia);
    // A match is taken off the list, and the message says complete when it was the last one.
    if (i >= 0) {
        acepta(i, x);
        MuestraExito(sesion(), numFaltantes() == 0 ? FilaExito::CompletoPuntosInflexion : FilaExito::EsPuntoInflexion);
    } else {
        // A value given again is no longer in the list either.
        MuestraError(sesion(), "", FilaError::NoEsPuntoInflexion);
    }
    // The box is emptied after a right answer and after a wrong one alike.
    vaciaRespuesta(false);
}

// Termina(9) is reached only once no point is missing, and the message depends on whether there
// were any points.
void frmPuntosInfle::termina()
{
    if (numFaltantes() != 0) {
        MuestraError(sesion(), "", FilaError::FaltanPuntosInflexion);
        return;
    }
    Termina(9, sinPuntos() ? FilaExito::SinPuntosInflexion : FilaExito::TerminoPuntosInflexion);
}
