/*
 * Sets up the shared points window for critical points and supplies its checks. reglas() gives the
 * caption, tab, mark and a tools panel showing P and P'. datosCamino picks the texts for each
 * road, and alIniciar loads the distinct roots from RaicesDistintas as the points still missing.
 * revisa judges each typed value against that list and termina judges the final Done.
 * m_ultimoAceptado remembers the last accepted value, so typing the same value again gets its own
 * message.
 */
#include "frmPuntosCriticos.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "ModCalculos.h"
#include "NumerosPantalla.h"

#include "RichTextBox.h"
#include "TextoNumero.h"

namespace {
// Colour value 1: a mark all but black.
constexpr std::int32_t ColorPunto = 1;

// These are the settings handed to VentanaPuntos: the P'(x) label for the derivative box, the mark
// {5, ColorPunto, false}, and tools tabs for the polynomial and its first derivative.
VentanaPuntos::Reglas reglas()
{
    VentanaPuntos::Reglas r;
    r.rotulo = QStringLiteral("Escribe el valor de un punto crítico:");
    r.pestana = QStringLiteral("Ptos. Críticos calculados");
    r.borrar = true;
    r.derivada = QStringLiteral("P'(x) =");
    r.marca = {5, ColorPunto, false};
    r.herramientas.polinomios = OpcionesHerramientas::Polinomios::PYDerivada;
    r.herramientas.derivada = 1;
    r.herramientas.rotulos = {QStringLiteral("Polinomio"), QStringLiteral("Derivada")};
    return r;
}
} // namespace

frmPuntosCriticos::frmPuntosCriticos(Sesion &sesion)
    : VentanaPuntos(sesion, QStringLiteral("PUNTOS CRÍTICOS"), reglas())
{
}

// Every road shares the help entry and the toolbar entry. Only the graph-of-P road sets recorre,
// and only the analytic road sets actual.
DatosCamino frmPuntosCriticos::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::PuntosCriticos;
    d.barra = {{4, true}};
    switch (camino) {
    case Camino::GraficaPoli:
        d.instruccion = Instruccion::PuntosCriticosEnGrafica;
        d.apoyo = Apoyo::PuntosCriticosEnGrafica;
        d.titulo = "Quorvane: De gráfica de polinomio a concepto: Calculando Puntos Críticos";
        d.recorre = true;
        d.opcion = 4;
        break;
    case Camino::GraficaDeri:
        d.instruccion = Instruccion::PuntosCriticosDesdeDerivada;
        d.apoyo = Apoyo::PuntosCriticosDesdeDerivada;
        d.titulo = "Quorvane: De gráfica de derivada a concepto del polinomio: Cálculo de Puntos Críticos";
        d.opcion = 2;
        break;
    case Camino::Analitico:
        d.instruccion = Instruccion::PuntosCriticos;
        d.apoyo = Apoyo::PuntosCriticos;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando los Puntos Críticos";
        d.opcion = 5;
        d.actual = 6;
        break;
    }
    return d;
}

// Without a current polynomial nothing is loaded. P' is written into its box only when
// ConceptoResuelto[4] holds; otherwise the box is left untouched.
void frmPuntosCriticos::alIniciar()
{
    if (!sesion().PoliActual)
        return;
    if (sesion().ConceptoResuelto[4])
        sesion().PoliActual->Polder1()->Despliega(*RtfDeri(), "");
    const ResultadoRaices r = RaicesDistintas(*sesion().PoliActual);
    fijaFaltantes(r.raices, r.sinRaices);
    // This is cleared on each start, so a value accepted in an earlier run can't trigger the
    // same-point message.
    m_ultimoAceptado.reset();
}

void frmPuntosCriticos::revisa(double x)
{
    if (sinPuntos()) {
        MuestraError(sesion(), "", FilaError::SinPuntosCriticos);
        return;
    }
    // The graph is read less precisely than the polynomial.
    const double tolerancia = enCaminoGrafico() ? 0.1 : 0.01;
    const int i = buscaFaltante(x, tolerancia);
    // A non-negative index means a missing point matched. It is accepted and remembered, and the
    // message says complete or one more, depending on what remains.
    if (i >= 0) {
        acepta(i, x);
        m_ultimoAceptado = x;
        MuestraExito(sesion(), numFaltantes() == 0 ? FilaExito::CompletoPuntosCriticos : FilaExito::EsPuntoCritico);
        vaciaRespuesta(true);
        return;
    }
    // This is checked only after the search fails, so an exact repeat of the last accepted value
    // gets this message instead of the generic one.
    if (m_ultimoAceptado && x == *m_ultimoAceptado) {
        // The value stays in the box, the number said before the message.
        MuestraError(sesion(), rt::CStr(x), FilaError::MismoPuntoCritico);
        return;
    }
    // Once every point is given, a value that stands for one of them was
    // given already: only a value that is no critical point is told that
    // nothing is left.
    const bool dadoYa = i == Repetido || coincideDado(x, tolerancia);
    // Example: with 0 points left, a value near an earlier point sets dadoYa and gets
    // NoEsPuntoCritico. A value matching nothing gets NoEsPuntoCriticoYaDioTodos.
    MuestraError(sesion(), "",
                 numFaltantes() > 0 || dadoYa ? FilaError::NoEsPuntoCritico : FilaError::NoEsPuntoCriticoYaDioTodos);
    vaciaRespuesta(true);
}

// Done is refused while any point is missing. With none left, Termina(5) is called, and the
// no-critical-points message is chosen when sinPuntos() holds.
void frmPuntosCriticos::termina()
{
    if (numFaltantes() != 0) {
        MuestraError(sesion(), "", FilaError::FaltanPuntosCriticos);
        return;
    }
    Termina(5, sinPuntos() ? FilaExito::SinPuntosCriticos : FilaExito::TerminoPuntosCriticos);
}
