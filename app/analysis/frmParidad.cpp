/*
 * Asks whether P is odd, even or neither, and compares the choice with ParidadPolinomio computed
 * in alIniciar. A wrong choice shows the error row matching its index and clears the options; a
 * right one finishes with the matching success row. On the analytic road an extra tab lists P's
 * distinct real roots, once the roots concept is solved, and the sample points plotted with the
 * tools are cleared when the window goes. On the derivative's road the tools are set to P'.
 */
#include "frmParidad.h"

#include "ControlesRespuesta.h"
#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "ExpresionRtf.h"
#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "Utilerias.h"

#include "RichTextBox.h"
#include "Usc.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

frmParidad::frmParidad(Sesion &sesion)
    : VentanaEjercicio(sesion, QStringLiteral("PARIDAD"))
{
    m_grupo = new QButtonGroup(this);
    const QStringList textos{QStringLiteral("P(x) es impar"), QStringLiteral("P(x) es par"),
                             QStringLiteral("Sin paridad")};
    // Options in this order: 0 odd, 1 even, 2 no parity. esCorrecta and the message offsets depend
    // on that order.
    m_opciones = CreaOpciones(*this, *zonaRespuesta(), *m_grupo, textos, [this](int i) { OptParidad_Click(i); });
    agregaListoCancelar(m_listo, m_cancelar);
    connect(m_listo, &Usc::Click, this, &frmParidad::cmdListo_Click);

    OpcionesHerramientas opciones;
    opciones.puntosGrafica = true;
    PanelHerramientas *h = agregaHerramientas(opciones);
    h->PuntoConFormato(true);
    // The roots box is a locked page of the tools' tab widget, filled by MuestraRaicesDadas.
    m_rtbraices = new RichTextBox(h->stabRaices());
    m_rtbraices->SetLocked(true);
    h->stabRaices()->addTab(m_rtbraices, QStringLiteral("&Raíces reales dadas"));
}

DatosCamino frmParidad::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::Paridad;
    d.actual = 3;
    if (camino == Camino::GraficaPoli) {
        d.instruccion = Instruccion::ParidadEnGrafica;
        d.apoyo = Apoyo::ParidadEnGrafica;
        d.titulo = "Quorvane: De gráfica de polinomio a concepto: Paridad de la función.";
        d.recorre = true;
        d.barra = {{7, false}, {8, true}};
        d.opcion = 2;
    } else {
        d.instruccion = Instruccion::Paridad;
        d.apoyo = Apoyo::Paridad;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando la Paridad de la función";
        d.barra = {{7, true}, {8, false}};
        // The derivative road's chooser has no parity option.
        d.opcion = camino == Camino::Analitico ? 2 : -1;
    }
    return d;
}

void frmParidad::alIniciar()
{
    PanelHerramientas *h = herramientas();
    // On the derivative's road the tools read P'.
    if (camino() == Camino::GraficaDeri) {
        h->FijaPolinomio(1);
        h->LlenaTabla();
    }
    const bool analitico = camino() == Camino::Analitico;
    if (analitico)
        MuestraRaicesDadas();
    // The roots tab is usable only on the analytic road with the roots concept solved. On other
    // roads its text is not refreshed by alIniciar.
    h->stabRaices()->setTabEnabled(PestanaRaices, analitico && sesion().ConceptoResuelto[0]);
    h->cmdGraficaPtos()->setVisible(analitico);
    h->cmdLimpiaGraf()->setVisible(analitico);

    m_listo->Enabled(false);
    desmarca();
    // Without a polynomial, m_paridad keeps its earlier value.
    if (sesion().PoliActual && sesion().PoliActual->Polin())
        m_paridad = ParidadPolinomio(*sesion().PoliActual->Polin());
}

QWidget *frmParidad::controlRespuesta() const
{
    return m_opciones[0];
}

void frmParidad::MuestraRaicesDadas()
{
    if (!sesion().ConceptoResuelto[0]) {
        m_rtbraices->SetText("Para poderte mostrar las raíces reales de este polinomio, es necesario que las "
                             "calcules primero.");
        return;
    }
    // Cuenta(0) below 1 is taken as no real roots, and gets a sentence instead of a list.
    if (!sesion().PoliActual || sesion().PoliActual->Cuenta(0) < 1) {
        m_rtbraices->SetText(" La función propuesta no tiene raíces reales");
        return;
    }
    m_rtbraices->SetText("");
    EscribeExpresionRtf(*m_rtbraices, "", 1);
    // A repeated root is listed once.
    std::vector<std::string> lista;
    for (double raiz : RaicesRealesDistintas(*sesion().PoliActual).raices)
        lista.push_back(FormateaNumero(raiz));
    EscribeListaRtf(*m_rtbraices, lista);
}

void frmParidad::OptParidad_Click(int)
{
    m_listo->Enabled(true);
}

bool frmParidad::esCorrecta(int i) const
{
    switch (i) {
    case 0: return m_paridad.impar;
    case 1: return m_paridad.par;
    // Index 2 and any other index are judged as "no parity".
    default: return m_paridad.ninguna;
    }
}

void frmParidad::desmarca()
{
    DesmarcaGrupo(*m_grupo);
}

void frmParidad::cmdListo_Click(int)
{
    const int elegida = m_grupo->checkedId();
    if (elegida < 0) {
        MuestraError(sesion(), "", FilaError::SinParidadElegida);
        // "Listo" goes off until an option is clicked again, since a click is what turns it back
        // on.
        m_listo->Enabled(false);
        return;
    }
    if (!esCorrecta(elegida)) {
        // The error rows follow NoEsImpar in option order. For example, choosing "par" (1) wrongly
        // shows row NoEsImpar + 1.
        MuestraError(sesion(), "", static_cast<std::int16_t>(FilaError::NoEsImpar + elegida));
        desmarca();
        m_listo->Enabled(false);
        return;
    }
    // The success rows follow EsImpar in the same way, so a right "Sin paridad" (2) shows EsImpar
    // + 2.
    Termina(2, static_cast<std::int16_t>(FilaExito::EsImpar + elegida));
}

// Runs whether or not the exercise was finished.
void frmParidad::alSalir(bool)
{
    // The sample points go with the window.
    if (camino() == Camino::Analitico)
        herramientas()->cmdLimpiaGraf_Click(1);
}
