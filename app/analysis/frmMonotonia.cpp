/*
 * Runs the monotonicity exercise on the shared interval window. alIniciar loads P's monotonicity
 * intervals and the number of changes. Each option picks a quality code through alElegir, and
 * "Listo" validates the left box before RevisaIntervalo. With no change of quality, only (-inf,
 * inf) with the right quality is accepted, and it finishes the exercise at once. Otherwise juzga
 * matches the answer with the open intervals. MarcaError and cmdBorrar_Click both clear the chosen
 * quality back to CualidadNinguna, so each check needs a fresh choice.
 */
#include "frmMonotonia.h"

#include "EntradaNumerica.h"
#include "NumerosPantalla.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"

#include "UCDextavo.h"
#include "Usc.h"

namespace {
// This is the "nothing chosen" code, the same as the header's starting value of m_cualidad.
constexpr int CualidadNinguna = 5;
// Indexed by option position: "no decreciente" and "no creciente" both map to CODIGO_CONSTANTE, so
// juzga cannot tell them apart.
constexpr std::array<int, 4> Cualidades{CODIGO_POSITIVO, CODIGO_NEGATIVO, CODIGO_CONSTANTE, CODIGO_CONSTANTE};
} // namespace

frmMonotonia::frmMonotonia(Sesion &sesion)
    : VentanaIntervalos(sesion, [] {
        DisenoIntervalos d;
        d.titulo = QStringLiteral("MONOTONÍA");
        d.cualidades = {QStringLiteral("P(x)  creciente"), QStringLiteral("P(x) decreciente"),
                        QStringLiteral("P(x)  no decreciente"), QStringLiteral("P(x)  no creciente")};
        d.herramientas.polinomios = OpcionesHerramientas::Polinomios::PYDerivada;
        d.herramientas.derivada = 1;
        d.herramientas.soltar = false;
        return d;
    }())
{
    // The table stays empty until the range tool is used.
    sinTablaAlCargar();
}

DatosCamino frmMonotonia::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::Monotonia;
    d.barra = {{4, true}};
    switch (camino) {
    case Camino::Analitico:
        d.instruccion = Instruccion::Monotonia;
        d.apoyo = Apoyo::Monotonia;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando la monotonía de la función";
        d.opcion = 6;
        d.exito = FilaExito::TerminoMonotonia;
        // Only the analytic road sets actual, to 7.
        d.actual = 7;
        break;
    case Camino::GraficaPoli:
        d.instruccion = Instruccion::MonotoniaEnGrafica;
        d.apoyo = Apoyo::MonotoniaEnGrafica;
        d.titulo = "Quorvane: De gráfica de polinomio a concepto: Calculando  Monotonía";
        d.recorre = true;
        d.opcion = 5;
        d.exito = FilaExito::TerminoMonotonia;
        break;
    case Camino::GraficaDeri:
        d.instruccion = Instruccion::MonotoniaDesdeDerivada;
        d.apoyo = Apoyo::MonotoniaDesdeDerivada;
        d.titulo = "Quorvane: De la gráfica de derivada a concepto de polinomio: Calculando Monotonía";
        d.opcion = 3;
        d.exito = FilaExito::TerminoMonotoniaEnGrafica;
        break;
    }
    return d;
}

void frmMonotonia::alIniciar()
{
    cmdBorrar_Click(1);
    if (!sesion().PoliActual)
        return;
    const ResultadoIntervalos r = IntervalosMonotonia(*sesion().PoliActual);
    cargaAbiertos(r);
    // m_cambios is the count from IntervalosMonotonia. Below 1, the whole line is one interval
    // with one quality.
    m_cambios = r.n;
}

void frmMonotonia::alElegir(int indice)
{
    m_cualidad = Cualidades[static_cast<std::size_t>(indice)];
    cmdListo()->Enabled(true);
}

void frmMonotonia::cmdBorrar_Click(int razon)
{
    VentanaIntervalos::cmdBorrar_Click(razon);
    // Done after the base's clearing, so a cleared form always has no quality chosen.
    m_cualidad = CualidadNinguna;
}

void frmMonotonia::MarcaError(int n)
{
    marcaError(n);
    m_cualidad = CualidadNinguna;
}

void frmMonotonia::cmdListo_Click(int)
{
    // A bad left end clears the whole form, quality included, not just that box.
    if (ValidaCajaNumerica(sesion(), *txtraices2(0)) >= 1) {
        cmdBorrar_Click(1);
        txtraices2(0)->setFocus();
        return;
    }
    RevisaIntervalo();
}

void frmMonotonia::RevisaIntervalo()
{
    if (m_abiertos.empty())
        return;
    const double t = tolerancia();
    // The option's state is tested, not m_cualidad, so a quality left over from before does not
    // count.
    if (elegida() < 0) {
        MuestraError(sesion(), "", FilaError::RevisaOpcion);
        txtraices2(0)->setFocus();
        return;
    }
    m_izq = txtraices2(0)->NumAceptado();
    if (!leeExtremo(1, m_der))
        return;
    // Equal ends pass this test; only left above right is refused.
    if (m_izq > m_der)
        return MarcaError(FilaError::IzquierdoMayorQueDerecho);
    if (m_cambios < 1) {
        // One quality on the whole line: only (-inf, inf) with it, which
        // finishes the exercise at once.
        if (m_izq != -INFINITO)
            return MarcaError(FilaError::RevisaExtremoIzquierdo);
        if (m_der != INFINITO)
            return MarcaError(FilaError::DerechoEsMasInfinito);
        if (m_cualidad != m_signos.front())
            return MarcaError(FilaError::MonotoniaGlobalEquivocada);
        m_ultimo = -1;
        // The band mark is "+" for increasing, "-" for decreasing and "c" for constant.
        const char *marca = m_cualidad == CODIGO_POSITIVO ? "+" : m_cualidad == CODIGO_NEGATIVO ? "-" : "c";
        dibujaBanda(m_abiertos.front(), 2, marca, "f'");
        // m_ultimo is already -1, so CmdOk_Click finishes the exercise.
        CmdOk_Click(1);
        return;
    }
    if (m_ultimo == -1)
        return MarcaError(FilaError::YaDioTodosLosIntervalos);
    // Given already: within 1 % on every road.
    const Juicio juicio = juzga(m_izq, m_der, m_cualidad, t, 0.01);
    if (const int n = mensajeDe(juicio, {FilaError::MonotoniaEquivocada, FilaError::IntervaloRepetido,
                                         FilaError::MonotoniaDemasiadoLarga, FilaError::IntervaloDemasiadoCorto,
                                         FilaError::IntervaloSinInicio}))
        return MarcaError(n);
    const int i = juicio.indice;
    const Intervalo intervalo = m_abiertos[static_cast<std::size_t>(i)];
    MuestraExito(sesion(), m_ultimo < 1 ? FilaExito::CompletoMonotonia : FilaExito::IntervaloCorrecto);
    // Read before cmdBorrar_Click below resets m_cualidad to CualidadNinguna.
    const bool crece = m_cualidad == CODIGO_POSITIVO;
    agregaOracion(intervalo, crece ? " Creciente" : " Decreciente");
    dibujaBanda(intervalo, 2, crece ? "+" : "-", "f'");
    cmdBorrar_Click(1);
    CmdOk()->Enabled(true);
    // The interval was copied by value above, so the sentence and the band use the ends as they
    // were judged.
    aceptaAbierto(i, false);
}

void frmMonotonia::CmdOk_Click(int)
{
    if (m_ultimo != -1) {
        MuestraError(sesion(), "", FilaError::FaltanIntervalosMonotonia);
        return;
    }
    // A constant is neither increasing nor decreasing: its own message.
    const bool constante = sesion().PoliActual && sesion().PoliActual->Polin()->Grado() == 0;
    // Only the analytic road gives a constant its own closing message; the other roads finish with
    // the road's exito row.
    if (camino() == Camino::Analitico && constante)
        Termina(6, FilaExito::ConstanteSinMonotonia);
    else
        Termina(6);
}
