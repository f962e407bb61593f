/*
 * Runs the critical-point classification exercise: the critical points of the current polynomial
 * are asked one at a time, in ClasificaPuntosCriticos' order, and the student picks inflection,
 * maximum or minimum. A choice enables Listo. A wrong class shows an error and clears the options;
 * a right one shows success and moves the instruction to the next abscissa. The last right answer
 * closes the window. The monotony intervals are listed as support once concept 6 is solved, and
 * the options open only once concept 5 is solved and the polynomial has critical points.
 */
#include "frmClaPtoCri.h"

#include "ControlesRespuesta.h"
#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "ModCalculos.h"
#include "Utilerias.h"
#include "modTexto.h"

#include "Usc.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The class each option stands for.
constexpr std::array<std::int16_t, 3> ClaseDeOpcion{CLASE_NINGUNO, CLASE_MAXIMO, CLASE_MINIMO};

std::string Extremo(double x)
{
    return FormateaNumero(x);
}
} // namespace

frmClaPtoCri::frmClaPtoCri(Sesion &sesion)
    : VentanaEjercicio(sesion, QStringLiteral("CLASIFICACION DE CRITICOS"))
{
    auto *marco = new QGroupBox(this);
    auto *v = new QVBoxLayout(marco);
    // Tight rows: on a small screen the tools below need the room.
    v->setContentsMargins(6, 2, 6, 2);
    v->setSpacing(0);
    m_grupo = new QButtonGroup(this);
    const QStringList textos{QStringLiteral("En x se tiene un punto de inflexión"),
                             QStringLiteral("En x se tiene un máximo"), QStringLiteral("En x se tiene un mínimo")};
    // Each button gets its index as its group id and passes it on click, so the same index reaches
    // OptParidad_Click and ClaseDeOpcion.
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(textos[i], marco);
        m_opciones[static_cast<std::size_t>(i)] = o;
        m_grupo->addButton(o, i);
        v->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { OptParidad_Click(i); });
    }
    // A fixed height keeps the question block from stretching when the window grows.
    marco->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    zonaRespuesta()->addWidget(marco);
    agregaListoCancelar(m_listo, m_cancelar);
    connect(m_listo, &Usc::Click, this, &frmClaPtoCri::cmdListo_Click);

    zonaRespuesta()->addWidget(new QLabel(QStringLiteral("Intervalos de monotonía:"), this));
    m_lisInterMono = new QListWidget(this);
    // The list stays between 26 and 90 pixels high, so a longer list scrolls.
    m_lisInterMono->setMinimumHeight(26);
    m_lisInterMono->setMaximumHeight(90);
    zonaRespuesta()->addWidget(m_lisInterMono);

    OpcionesHerramientas opciones;
    opciones.polinomios = OpcionesHerramientas::Polinomios::Tres;
    opciones.rotulosFijos = true;
    agregaHerramientas(opciones)->PuntoConFormato(true);
    // On a small screen the list of intervals gives way (it scrolls): the
    // question and the tools keep their rows whole.
    m_lisInterMono->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

DatosCamino frmClaPtoCri::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::Clasificacion;
    // Every road shares the help and the bar entry; only the graph road sets recorre, and only the
    // analytic road sets actual.
    d.barra = {{4, true}};
    switch (camino) {
    case Camino::GraficaPoli:
        d.instruccion = Instruccion::ClasificacionEnGrafica;
        d.apoyo = Apoyo::ClasificacionEnGrafica;
        d.titulo = "Quorvane: De la gráfica al concepto de la función: Clasificando los Puntos Críticos";
        d.recorre = true;
        d.opcion = 6;
        break;
    case Camino::GraficaDeri:
        d.instruccion = Instruccion::ClasificacionDesdeDerivada;
        d.apoyo = Apoyo::ClasificacionDesdeDerivada;
        d.titulo = "Quorvane: De gráfica de derivada a concepto: Encontrando la Clasificación de los Puntos "
                   "Críticos";
        d.opcion = 4;
        break;
    case Camino::Analitico:
        d.instruccion = Instruccion::Clasificacion;
        d.apoyo = Apoyo::Clasificacion;
        d.titulo = "Quorvane: Del concepto a su visualización gráfica: Clasificando los Puntos Críticos";
        d.opcion = 7;
        d.actual = 8;
        break;
    }
    return d;
}

void frmClaPtoCri::alIniciar()
{
    // m_actual indexes the point being asked; m_respuesta goes back to 0, which cmdListo_Click
    // treats as no choice made.
    m_actual = 0;
    m_respuesta = 0;
    limpia();
    if (sesion().PoliActual) {
        const PuntosCriticos p = ClasificaPuntosCriticos(*sesion().PoliActual);
        m_abscisas = p.x;
        m_clases = p.clase;
        m_sinCriticos = p.sinPuntos;
    }
    // Listo waits for a choice.
    m_listo->Enabled(false);
    // The options open only when concept 5 is solved and there is a point to classify.
    const bool hayQueElegir = sesion().ConceptoResuelto[5] && !m_sinCriticos;
    for (auto *o : m_opciones)
        o->setEnabled(hayQueElegir);
    // The instruction word is "primero" at 14 points while concept 5 is unsolved, "no tiene" when
    // there are no critical points, and otherwise the first abscissa. front() is reached only in
    // that last case.
    if (!sesion().ConceptoResuelto[5])
        ponInstruccion("primero", 14);
    else if (m_sinCriticos)
        ponInstruccion("no tiene", 10);
    else
        ponInstruccion(FormateaNumero(m_abscisas.front()), 10);
    // The tools help once the critical points are known, and never on the
    // derivative's road, where they would give P away.
    herramientas()->stabRaices()->setEnabled(sesion().ConceptoResuelto[5] && camino() != Camino::GraficaDeri);
    llenaMonotonia();
}

void frmClaPtoCri::ponInstruccion(const std::string &palabra, int puntos)
{
    // The size is set on the label's own font before the text, so each call fixes the size for the
    // instruction it writes.
    QFont f = lblraicesm()->font();
    f.setPointSize(puntos);
    lblraicesm()->setFont(f);
    lblraicesm()->setText(QString::fromStdString(TextoInstrucciones(datosCamino(camino()).instruccion, palabra)));
}

void frmClaPtoCri::llenaMonotonia()
{
    m_lisInterMono->clear();
    // Until concept 6 is solved, or with no polynomial, the list holds only a reminder to compute
    // the intervals.
    if (!sesion().ConceptoResuelto[6] || !sesion().PoliActual) {
        m_lisInterMono->addItem(QStringLiteral("Hay que calcularlos."));
        return;
    }
    const ResultadoIntervalos r = IntervalosMonotonia(*sesion().PoliActual);
    // A single interval means P keeps one direction over the whole domain; its code picks the
    // sentence.
    if (r.intervalos.size() == 1) {
        m_lisInterMono->addItem(r.codigos.front() == CODIGO_POSITIVO
                                    ? QStringLiteral("P(x) es Creciente en todo el dominio")
                                    : QStringLiteral(" P(x) es Decreciente en todo el dominio"));
        return;
    }
    for (std::size_t i = 0; i < r.intervalos.size(); ++i) {
        const Intervalo &t = r.intervalos[i];
        const std::string q = r.codigos[i] == CODIGO_POSITIVO ? " Creciente" : " Decreciente";
        std::string linea;
        // An infinite end is written as -inf or inf instead of a number; the left end is checked
        // first, so only one end is ever written as infinity.
        if (EsMenosInfinito(t.izquierdo))
            linea = "En  [-inf , " + Extremo(t.derecho) + "] ;  P(x) es" + q;
        else if (EsMasInfinito(t.derecho))
            linea = "En  [" + Extremo(t.izquierdo) + " , inf] ;  P(x) es" + q;
        else
            linea = "En  [" + Extremo(t.izquierdo) + " , " + Extremo(t.derecho) + "] ;  P(x) es" + q;
        m_lisInterMono->addItem(QString::fromStdString(linea + ";  \n"));
    }
}

void frmClaPtoCri::OptParidad_Click(int indice)
{
    // The option index becomes a class through ClaseDeOpcion; nothing is judged until Listo.
    m_respuesta = ClaseDeOpcion[static_cast<std::size_t>(indice)];
    m_listo->Enabled(true);
}

void frmClaPtoCri::limpia()
{
    DesmarcaGrupo(*m_grupo);
}

void frmClaPtoCri::cmdListo_Click(int)
{
    // Listo does nothing while no choice is held or after the last point has been classified.
    if (m_respuesta == 0 || m_actual >= static_cast<int>(m_clases.size()))
        return;
    const std::int16_t clase = m_clases[static_cast<std::size_t>(m_actual)];
    if (m_respuesta != clase) {
        // The wrong class is kept: Listo again says the same.
        MuestraError(sesion(), "", m_respuesta == CLASE_MAXIMO   ? FilaError::NoEsMaximo
                         : m_respuesta == CLASE_MINIMO ? FilaError::NoEsMinimoOSinConcavidad
                                                       : FilaError::NoEsInflexionCritica);
        // Only the radio buttons are cleared; m_respuesta and the enabled Listo stay as they were.
        limpia();
        return;
    }
    // The last point skips its own success row; ClasificoTodos is handed to cierra instead.
    if (m_actual + 1 == static_cast<int>(m_clases.size())) {
        cierra(FilaExito::ClasificoTodos);
        return;
    }
    MuestraExito(sesion(), m_respuesta == CLASE_MAXIMO   ? FilaExito::EsMaximo
                 : m_respuesta == CLASE_MINIMO ? FilaExito::EsMinimo
                                               : FilaExito::EsInflexionCritica);
    // Worked: with three points, right answers move m_actual from 0 to 1 and from 1 to 2; the
    // third, where m_actual + 1 equals 3, closes the window.
    ++m_actual;
    ponInstruccion(FormateaNumero(m_abscisas[static_cast<std::size_t>(m_actual)]), 10);
}

void frmClaPtoCri::cierra(std::int16_t exito)
{
    // With concept 5 solved the window finishes through Termina with 7 and the given row;
    // otherwise it shows the row only when positive, then cancels.
    if (sesion().ConceptoResuelto[5]) {
        Termina(7, exito);
        return;
    }
    if (exito > 0)
        MuestraExito(sesion(), exito);
    VentanaEjercicio::Cancela();
}

void frmClaPtoCri::Cancela()
{
    // With no critical points there is nothing to answer, so cancelling counts as finishing
    // through cierra with 0.
    if (m_sinCriticos)
        cierra(0);
    else
        VentanaEjercicio::Cancela();
}
