/*
 * Runs the range exercise on the shared intervals window: the tool options are relabelled for P
 * and P', and the two typed ends of the range are checked. alIniciar computes the expected range
 * with RangoPolinomio and sets m_pendientes to 1. EvaluaIntervaloRango reads both ends, handles a
 * constant apart, and otherwise tests each end with ExtremoCasiIgual. On success muestraRango
 * writes and draws the range and m_pendientes drops to 0, which CmdOk_Click needs before
 * Termina(11).
 */
#include "frmRango.h"

#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "ExtremosExactos.h"
#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "Utilerias.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"

#include "PictureEjes.h"
#include "QBColor.h"
#include "RichTextBox.h"
#include "UCDextavo.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

// The design is built by a lambda that is called at once, so the base receives it complete.
// Dropping (soltar) is off here.
frmRango::frmRango(Sesion &sesion)
    : VentanaIntervalos(sesion, [] {
        DisenoIntervalos d;
        d.titulo = QStringLiteral("RANGO");
        d.rotulo = QStringLiteral("Intervalo");
        d.antes = QStringLiteral("  (");
        d.herramientas.polinomios = OpcionesHerramientas::Polinomios::PYDerivada;
        d.herramientas.derivada = 1;
        d.herramientas.soltar = false;
        return d;
    }())
{
    fraTitulo()->setTitle(QStringLiteral("Función por analizar:"));
    PanelHerramientas *h = herramientas();
    // Both the point-evaluation pair and the graph-point pair of options are renamed, so every
    // choice reads Polinomio or 1a Derivada.
    for (QRadioButton *o : {h->OptPuntPolioDeri(0), h->OptPolioDeri(0)})
        o->setText(QStringLiteral("Polinomio"));
    for (QRadioButton *o : {h->OptPuntPolioDeri(1), h->OptPolioDeri(1)})
        o->setText(QStringLiteral("1a Derivada"));
}

// The derivative road keeps the plain Apoyo::Rango support text but gets its own instruction. Only
// the graph-of-P road sets recorre.
DatosCamino frmRango::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::Rango;
    d.exito = FilaExito::TerminoRango;
    d.actual = 13;
    d.barra = {{4, true}};
    switch (camino) {
    case Camino::Analitico:
        d.instruccion = Instruccion::Rango;
        d.apoyo = Apoyo::Rango;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando el Rango";
        d.opcion = 11;
        break;
    case Camino::GraficaPoli:
        d.instruccion = Instruccion::RangoEnGrafica;
        d.apoyo = Apoyo::RangoEnGrafica;
        d.titulo = "Quorvane: De gráfica de polinomio a concepto: Calculando el Rango";
        d.recorre = true;
        d.opcion = 10;
        break;
    case Camino::GraficaDeri:
        d.instruccion = Instruccion::RangoDesdeDerivada;
        d.apoyo = Apoyo::Rango;
        d.titulo = "Quorvane: De la gráfica de derivada a concepto de polinomio: Calculando el Rango";
        d.opcion = 6;
        break;
    }
    return d;
}

void frmRango::alIniciar()
{
    // Without a polynomial neither m_rango nor m_pendientes is set here.
    if (!sesion().PoliActual)
        return;
    // A constant's range is closed: [c , c].
    if (sesion().PoliActual->Polin()->Grado() == 0) {
        lblposi3()->setText(QStringLiteral("["));
        lblgrafica3()->setText(QStringLiteral("]"));
    }
    // The expected range is computed once and held for every later check. m_pendientes 1 means the
    // range is still to be found.
    m_rango = RangoPolinomio(*sesion().PoliActual);
    m_pendientes = 1;
}

void frmRango::EvaluaIntervaloRango()
{
    double a = 0;
    double b = 0;
    // If there is no polynomial or either end can't be read, the check stops here.
    if (!sesion().PoliActual || !leeExtremo(0, a) || !leeExtremo(1, b))
        return;
    if (a > b) {
        MuestraError(sesion(), "", FilaError::IzquierdoMayorQueDerecho);
        txtraices2(0)->setFocus();
        return;
    }
    // This one tolerance serves both the constant branch and the general one.
    const double t = tolerancia();
    // For a constant c, both ends must be near c. Example with P = 3: [3 , 3] is accepted; [3 , 5]
    // gives RangoConstanteUnValor because a != b; [2 , 2] gives RangoConstanteOtroValor.
    if (sesion().PoliActual->Polin()->Grado() == 0) {
        const double c = sesion().PoliActual->Polin()->Eval(0);
        if (CasiIgual(a, c, t) && CasiIgual(b, c, t)) {
            // The caption before the boxes says it all now.
            if (m_lblIntervalo)
                m_lblIntervalo->hide();
            lblposi3()->setText(QStringLiteral("Intervalo ["));
            lblgrafica3()->setText(QStringLiteral("]"));
            MuestraExito(sesion(), FilaExito::ConstanteConRango);
            m_pendientes = 0;
        } else {
            MuestraError(sesion(), "", a == b ? FilaError::RangoConstanteOtroValor : FilaError::RangoConstanteUnValor);
        }
        return;
    }
    // This test comes after the constant branch, so a constant's range can be accepted again and
    // again.
    if (m_pendientes == 0) {
        MuestraError(sesion(), "", FilaError::RangoYaEncontrado);
        return;
    }
    const Intervalo &r = m_rango.rango;
    const Collpolinomio &p = *sesion().PoliActual->Polin();
    // The lower end is judged first. The message is chosen in this order: infinity typed, equal
    // ends, a value at or below the minimum when one exists, and otherwise too large.
    if (!ExtremoCasiIgual(p, true, a, t)) {
        std::int16_t error = FilaError::InferiorDemasiadoGrande;
        if (a == INFINITO)
            error = FilaError::RevisaInfinito;
        else if (a == b)
            error = FilaError::ExtremosIguales;
        else if (m_rango.conMinimo && a <= r.izquierdo) // every value is above minus infinity
            error = FilaError::InferiorDemasiadoPequeno;
        MuestraError(sesion(), "", error);
        return;
    }
    if (!ExtremoCasiIgual(p, false, b, t)) {
        MuestraError(sesion(), "", FilaError::RangoSuperiorEquivocado);
        return;
    }
    // On success cmdBorrar_Click(1) is called, the range is shown, and m_pendientes becomes 0.
    // That blocks further checks and lets CmdOk_Click finish.
    MuestraExito(sesion(), FilaExito::EsElRango);
    cmdBorrar_Click(1);
    muestraRango();
    m_pendientes = 0;
}

// The sentence follows conMinimo and conMaximo. Example: a minimum of 2 with no maximum gives "["
// + FormateaNumero(2) + " , inf]", and no bound at all gives "[-inf , + inf ]".
void frmRango::muestraRango()
{
    const Intervalo &r = m_rango.rango;
    const bool desdeMenosInf = !m_rango.conMinimo;
    const bool hastaMasInf = !m_rango.conMaximo;
    std::string s = "\nP(x) e  ";
    if (desdeMenosInf)
        s += hastaMasInf ? "[-inf , + inf ]" : "[-inf , " + FormateaNumero(r.derecho) + "] ";
    else
        s += "[" + FormateaNumero(r.izquierdo) + " , " + (hastaMasInf ? "inf]" : FormateaNumero(r.derecho) + "]");
    rtbIntervalos()->SetText(s);
    herramientas()->stabRaices()->setCurrentWidget(rtbIntervalos());

    VentanaDibujo *g = VentanaGraficaActual();
    if (!g)
        return;
    PictureEjes &graf = g->picejGraf();
    // The segment is drawn on x = 0. An unbounded end is replaced by the graph's current MinY or
    // MaxY, so the segment runs to the edge.
    graf.Linea(0, desdeMenosInf ? graf.MinY() : r.izquierdo, 0, hastaMasInf ? graf.MaxY() : r.derecho,
               rt::QBColor(2));
}

// Done is refused until the range was accepted, in the constant case as well.
void frmRango::CmdOk_Click(int)
{
    if (m_pendientes != 0) {
        MuestraError(sesion(), "", FilaError::RangoSinEncontrar);
        return;
    }
    Termina(11);
}
