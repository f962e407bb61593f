/*
 * Runs the concavity exercise on top of the shared interval window: alIniciar loads the open
 * intervals of P'' and notes whether P is a line, and each "Listo" turns the chosen option into a
 * quality code and hands the two ends to EvaluaIntervalo. A polynomial whose concavity never
 * changes is checked by revisaDominio as the single interval (-inf, inf); otherwise juzga compares
 * the answer with the intervals still open. Once m_ultimo is -1 everything is given, and only then
 * does CmdOk_Click finish the exercise.
 */
#include "frmConcavidad.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"

#include "UCDextavo.h"
#include "Usc.h"

#include <QRadioButton>
#include <QTabWidget>

frmConcavidad::frmConcavidad(Sesion &sesion)
    : VentanaIntervalos(sesion, [] {
        DisenoIntervalos d;
        d.titulo = QStringLiteral("CONCAVIDAD");
        d.cualidades = {QStringLiteral("Cóncava hacia arriba"), QStringLiteral("Cóncava hacia abajo"),
                        QStringLiteral("      Sin Concavidad")};
        d.herramientas.polinomios = OpcionesHerramientas::Polinomios::PYDerivada;
        d.herramientas.derivada = 2;
        d.herramientas.soltar = false;
        return d;
    }())
{
    // The connection runs on each click of the second point option, so the tab text is set again
    // every time it is chosen.
    PanelHerramientas *h = herramientas();
    // This window words its point tab for P'' without "de".
    connect(h->OptPuntPolioDeri(1), &QRadioButton::clicked, this,
            [h] { h->stabRaices()->setTabText(0, QStringLiteral("Evaluación puntual P´´(x)")); });
}

DatosCamino frmConcavidad::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::Concavidad;
    d.exito = FilaExito::TerminoConcavidad;
    d.actual = 11;
    d.barra = {{4, true}, {6, true}};
    if (camino == Camino::GraficaPoli) {
        d.instruccion = Instruccion::ConcavidadEnGrafica;
        d.apoyo = Apoyo::ConcavidadEnGrafica;
        d.titulo = "Quorvane: De gráfica de polinomio a concepto: Calculando Concavidad";
        d.recorre = true;
        d.opcion = 8;
    } else {
        d.instruccion = Instruccion::Concavidad;
        d.apoyo = Apoyo::Concavidad;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando la Concavidad";
        // The derivative road's chooser offers no concavity.
        d.opcion = camino == Camino::Analitico ? 10 : -1;
    }
    return d;
}

void frmConcavidad::alIniciar()
{
    // Clears the boxes and options first, so a start without a polynomial still leaves an empty
    // form.
    cmdBorrar_Click(1);
    if (!sesion().PoliActual)
        return;
    const ResultadoConcavidad r = IntervalosConcavidad(*sesion().PoliActual);
    cargaAbiertos(r);
    m_sinConcavidad = r.esRecta;
    // Keeps the value m_ultimo has after loading, so EvaluaIntervalo can tell a single whole-line
    // interval (below 1) from several.
    m_ultimoInicial = m_ultimo;
}

void frmConcavidad::cmdListo_Click(int)
{
    // The option index gives the code: 0 gives 1 (upwards), 1 gives -1 (downwards), and 2 gives -3
    // (no concavity). With no option checked, the previous code is judged again.
    if (const int i = elegida(); i >= 0)
        m_cualidad = 1 - 2 * i;
    EvaluaIntervalo();
}

void frmConcavidad::EvaluaIntervalo()
{
    if (m_abiertos.empty())
        return;
    if (!leeExtremosOAnula())
        return;
    const double t = tolerancia();
    if (m_izq > m_der) {
        MuestraError(sesion(), "", FilaError::IzquierdoMayorQueDerecho);
        desmarcaCualidades();
        txtraices2(0)->setFocus();
        return;
    }
    // "No concavity" is judged before the intervals, and the ends are only checked for order. It
    // is right only for a line, and then it finishes the list.
    if (m_cualidad == CODIGO_RECTA) {
        if (!m_sinConcavidad)
            return MarcaError(FilaError::SiTieneConcavidad);
        MuestraExito(sesion(), FilaExito::SinConcavidad);
        desmarcaCualidades();
        m_ultimo = -1;
        cmdListo()->Enabled(false);
        CmdOk()->Enabled(true);
        return;
    }
    if (m_ultimoInicial < 1)
        return revisaDominio();
    // After everything is given, any further interval is refused before juzga is reached.
    if (m_ultimo == -1)
        return MarcaError(FilaError::YaDioTodosLosIntervalos);
    // The same tolerance t is used for both of juzga's comparisons.
    const Juicio juicio = juzga(m_izq, m_der, m_cualidad, t, t);
    if (const int n = mensajeDe(juicio, {FilaError::ConcavidadEquivocada, FilaError::IntervaloRepetido,
                                         FilaError::ConcavidadDemasiadoLarga, FilaError::RevisaExtremoIzquierdo,
                                         FilaError::IntervaloSinInicio}))
        return MarcaError(n);
    const int i = juicio.indice;
    const Intervalo intervalo = m_abiertos[static_cast<std::size_t>(i)];
    // m_ultimo is read before aceptaAbierto. A value below 1 here picks the message for the last
    // interval.
    MuestraExito(sesion(), m_ultimo < 1 ? FilaExito::CompletoConcavidad : FilaExito::IntervaloCorrecto);
    cmdBorrar_Click(1);
    CmdOk()->Enabled(true);
    const bool arriba = m_cualidad == CODIGO_POSITIVO;
    // Upwards is written as " Convexa" and downwards as " Cóncava".
    agregaOracion(intervalo, arriba ? " Convexa" : " Cóncava");
    dibujaBanda(intervalo, 1, arriba ? "+" : "-", "f''");
    txtraices2(0)->setFocus();
    aceptaAbierto(i, true);
}

void frmConcavidad::revisaDominio()
{
    // This is the quality of the whole line, compared with the chosen code when the ends are
    // right.
    const int signo = m_signos.front();
    int error = 0;
    // Checked in this order: degree, then left end, then right end. Only when all three pass is
    // the quality alone judged.
    if (sesion().PoliActual->Polin()->Grado() < 2)
        error = FilaError::NoEsMinimoOSinConcavidad;
    else if (m_izq != -INFINITO)
        error = FilaError::RevisaExtremoIzquierdo;
    else if (m_der != INFINITO)
        error = FilaError::RevisaInfinito;
    else if (m_cualidad != signo)
        return MarcaError(FilaError::ConcavidadIncorrecta);
    if (error) {
        // A wrong interval leaves the list open; a wrong quality is said too.
        MarcaError(error);
        if (m_cualidad != signo) {
            MuestraError(sesion(), "", FilaError::ConcavidadGlobalEquivocada);
            desmarcaCualidades();
        }
        return;
    }
    MuestraExito(sesion(), FilaExito::CompletoConcavidad);
    desmarcaCualidades();
    // The whole-line band gets an extra 0.2 argument that the per-interval bands do not get.
    dibujaBanda(m_abiertos.front(), 1, m_cualidad == CODIGO_POSITIVO ? "+" : "-", "f''", 0.2);
    CmdOk()->Enabled(true);
    txtraices2(0)->setFocus();
    // Marks the list as complete, so CmdOk_Click may finish.
    m_ultimo = -1;
}

void frmConcavidad::CmdOk_Click(int)
{
    // m_ultimo is -1 only after a right whole-line answer, a right "no concavity", or the last
    // open interval.
    if (m_ultimo != -1) {
        MuestraError(sesion(), "", FilaError::FaltanIntervalosConcavidad);
        return;
    }
    Termina(10);
}
