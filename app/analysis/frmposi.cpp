/*
 * Runs the sign exercise on the shared intervals window: the student picks positive or negative,
 * types a band's two ends and presses Listo. alIniciar loads the expected open intervals from
 * IntervalosSigno with cargaAbiertos, and alElegir stores the chosen sign in m_signo.
 * cmdListo_Click judges the band with juzga; an accepted band gets its sentence and drawing and is
 * marked with aceptaAbierto. CmdOk_Click calls Termina(1) only when m_ultimo is -1.
 */
#include "frmposi.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"

#include "UCDextavo.h"
#include "Usc.h"

frmposi::frmposi(Sesion &sesion)
    : VentanaIntervalos(sesion, [] {
        DisenoIntervalos d;
        d.titulo = QStringLiteral("SIGNO");
        d.cualidades = {QStringLiteral("P(x) es positiva"), QStringLiteral("P(x) es negativa")};
        d.borrar = QStringLiteral("Borrar");
        d.pestana = QStringLiteral("Intervalos  calculados");
        d.soltar = true;
        d.herramientas.puntosGrafica = true;
        return d;
    }())
{
}

// Every road uses option 1 except the derivative road, which gets -1. The two toolbar lists differ
// only in entries 7 and 8.
DatosCamino frmposi::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::Signo;
    d.exito = FilaExito::TerminoSigno;
    d.actual = 2;
    d.opcion = 1;
    if (camino == Camino::GraficaPoli) {
        d.instruccion = Instruccion::SignoEnGrafica;
        d.apoyo = Apoyo::SignoEnGrafica;
        d.titulo = "Quorvane: De la gráfica del polinomio deducir el concepto: Calculando el Signo de la Función";
        d.recorre = true;
        d.barra = {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, false}, {8, true}};
    } else {
        d.instruccion = Instruccion::Signo;
        d.apoyo = Apoyo::Signo;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando el Signo de la Función";
        d.recorre = false;
        d.barra = {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, false}};
        // The derivative road's chooser offers no sign.
        if (camino == Camino::GraficaDeri)
            d.opcion = -1;
    }
    return d;
}

void frmposi::alIniciar()
{
    PanelHerramientas *h = herramientas();
    const bool analitico = camino() == Camino::Analitico;
    h->cmdGraficaPtos()->setVisible(analitico);
    h->cmdLimpiaGraf()->setVisible(analitico);
    // Listo and OK stay disabled until a sign is chosen in alElegir.
    CmdOk()->Enabled(false);
    cmdListo()->Enabled(false);
    desmarcaCualidades();
    txtraices2(0)->Text(QString());
    txtraices2(1)->Text(QString());
    if (sesion().PoliActual)
        cargaAbiertos(IntervalosSigno(*sesion().PoliActual));
}

void frmposi::alElegir(int indice)
{
    // Option 0 means positive (+1); any other index means negative (-1).
    m_signo = indice == 0 ? 1 : -1;
    cmdListo()->Enabled(true);
    CmdOk()->Enabled(true);
}

// This clears the sign and both ends, then disables Listo until a sign is picked again. OK is left
// as it is.
void frmposi::LimpiaRespuesta()
{
    desmarcaCualidades();
    cmdListo()->Enabled(false);
    txtraices2(0)->Text(QString());
    txtraices2(1)->Text(QString());
    txtraices2(0)->setFocus();
}

void frmposi::EvaluaIntervalo(int n)
{
    // Shows the row that sustituye returns for n, then clears the answer.
    MuestraError(sesion(), "", static_cast<std::int16_t>(sustituye(n)));
    LimpiaRespuesta();
}

void frmposi::cmdListo_Click(int)
{
    // Nothing happens when no intervals were loaded or an end can't be read.
    if (m_abiertos.empty() || !leeExtremo(0, m_izq) || !leeExtremo(1, m_der))
        return;
    if (m_izq > m_der) {
        MuestraError(sesion(), "", FilaError::IzquierdoMayorQueDerecho);
        LimpiaRespuesta();
        return;
    }
    const double t = tolerancia();
    // Example: P = x^2 + 1 needs -inf, +inf and positive. A left end of -5 gives BandaSinInicio,
    // and a wrong sign gives SignoSinRaicesEquivocado.
    if (m_abiertos.size() == 1) {
        // No real root: one sign on the whole line, and no sentence.
        if (m_izq != -INFINITO)
            return EvaluaIntervalo(FilaError::BandaSinInicio);
        if (m_der != INFINITO)
            return EvaluaIntervalo(FilaError::RevisaInfinito);
        if (m_signo != m_signos.front()) {
            MuestraError(sesion(), "", FilaError::SignoSinRaicesEquivocado);
            LimpiaRespuesta();
            return;
        }
        // m_ultimo = -1 marks everything given, so the direct CmdOk_Click(1) finishes at once.
        m_ultimo = -1;
        dibujaBanda(m_abiertos.front(), 3, m_signo == 1 ? "+" : "-", "f");
        CmdOk_Click(1);
        return;
    }
    // A negative m_ultimo means no band is left to give.
    if (m_ultimo < 0) {
        MuestraError(sesion(), "", FilaError::YaDioTodosLosIntervalos);
        LimpiaRespuesta();
        return;
    }
    // A band already given: within 1 % on every road, whatever the road's tolerance.
    const Juicio juicio = juzga(m_izq, m_der, m_signo, t, 0.01);
    const int j = juicio.indice;
    switch (juicio.veredicto) {
    case Juicio::Acepta:
        break;
    case Juicio::OtraCualidad:
        // Both ends stay: only the sign needs changing.
        MuestraError(sesion(), "", FilaError::SignoEquivocado);
        return;
    case Juicio::YaDado:
        MuestraError(sesion(), "", FilaError::IntervaloRepetido);
        LimpiaRespuesta();
        return;
    // The message depends on llegaAlDerecho(j): BandaDemasiadoLarga when it holds,
    // IntervaloDemasiadoCorto otherwise.
    case Juicio::OtroDerecho:
        return EvaluaIntervalo(llegaAlDerecho(j) ? FilaError::BandaDemasiadoLarga
                                                 : FilaError::IntervaloDemasiadoCorto);
    case Juicio::Ninguno:
        return EvaluaIntervalo(FilaError::BandaSinInicio);
    }
    // The band is copied and m_ultimo is read before aceptaAbierto(j, true) is called.
    const Intervalo banda = m_abiertos[static_cast<std::size_t>(j)];
    MuestraExito(sesion(), m_ultimo > 0 ? FilaExito::IntervaloCorrecto : FilaExito::CompletoSigno);
    LimpiaRespuesta();
    agregaOracion(banda, m_signo == 1 ? " Positiva" : " Negativa");
    dibujaBanda(banda, 3, m_signo == 1 ? "+" : "-", "f");
    aceptaAbierto(j, true);
}

void frmposi::CmdOk_Click(int)
{
    if (m_ultimo != -1) {
        MuestraError(sesion(), "", FilaError::FaltanBandasDeSigno);
        return;
    }
    Termina(1);
}

// Unlike LimpiaRespuesta, this clears only the left end and leaves Listo's state alone.
void frmposi::cmdBorrar_Click(int)
{
    desmarcaCualidades();
    txtraices2(0)->Text(QString());
    txtraices2(0)->setFocus();
}

void frmposi::alSalir(bool terminado)
{
    // Cancelling on the analytic road takes the sample points away.
    if (!terminado && camino() == Camino::Analitico)
        herramientas()->cmdLimpiaGraf_Click(1);
}
