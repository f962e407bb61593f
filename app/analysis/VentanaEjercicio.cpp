/*
 * Builds the shared body of an exercise window: the Regresar menu, a locked box showing P, the
 * instruction label, an answer frame and a tools frame. It also implements the load and every way
 * out. Abre calls inicia once per load, which reads the road's DatosCamino, fills the window and
 * pushes a screen context. m_niveles counts those pushes so sale and OtroPolinomio pop exactly
 * them. m_saliendo is set on the way out, after which Termina, Cancela, OtroPolinomio, Reinicia
 * and the boxes' leave check do nothing. Subclasses add controls through zonaRespuesta,
 * agregaListoCancelar, conectaCaja and agregaHerramientas.
 */
#include "VentanaEjercicio.h"

#include "EntradaNumerica.h"
#include "PanelHerramientas.h"

#include "Sesion.h"
#include "ModCadena.h"
#include "VentanaDibujo.h"
#include "Reinicio.h"
#include "Ventanas.h"
#include "modTexto.h"
#include "princip.h"

#include "RichTextBox.h"
#include "UCDextavo.h"
#include "Usc.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <utility>

VentanaEjercicio::VentanaEjercicio(Sesion &sesion, const QString &titulo, QWidget *parent)
    : VentanaPanel(sesion, titulo, parent)
{
    QVBoxLayout *v = columna();
    // The three Regresar entries lead to Cancela, OtroPolinomio and Reinicia.
    m_mnuReConceptos = agregaRegreso(QStringLiteral("a determinar otra &característica"), [this] { Cancela(); });
    m_mnuReProPoli = agregaRegreso(QStringLiteral("a proponer un &polinomio"), [this] { OtroPolinomio(); });
    m_mnuReinicio = agregaRegreso(QStringLiteral("al &inicio"), [this] { Reinicia(); });

    m_fraTitulo = new QGroupBox(QStringLiteral("Función por analizar"), this);
    auto *filaPoli = new QHBoxLayout(m_fraTitulo);
    m_lbldaspoli = new QLabel(QStringLiteral("P(x) ="), m_fraTitulo);
    m_rtfDasPoli2 = new RichTextBox(m_fraTitulo);
    m_rtfDasPoli2->SetLocked(true);
    m_rtfDasPoli2->SetMuestraPolinomio(true);
    filaPoli->addWidget(m_lbldaspoli);
    filaPoli->addWidget(m_rtfDasPoli2, 1);
    m_fraTitulo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    v->addWidget(m_fraTitulo);

    m_lblraicesm = new QLabel(this);
    m_lblraicesm->setWordWrap(true);
    m_lblraicesm->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    v->addWidget(m_lblraicesm);

    auto *marcoMedio = new QFrame(this);
    marcoMedio->setFrameShape(QFrame::StyledPanel);
    marcoMedio->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_zonaRespuesta = new QVBoxLayout(marcoMedio);
    v->addWidget(marcoMedio);

    m_fraHerramienta = new QGroupBox(QStringLiteral("Herramienta"), this);
    m_zonaHerramienta = new QVBoxLayout(m_fraHerramienta);
    v->addWidget(m_fraHerramienta, 1);
    // Windows without tools keep their controls at the top.
    v->addStretch(0);
}

PanelHerramientas *VentanaEjercicio::agregaHerramientas(const OpcionesHerramientas &opciones)
{
    m_herramientas = new PanelHerramientas(sesion(), opciones, m_fraHerramienta);
    m_zonaHerramienta->addWidget(m_herramientas);
    PanelHerramientas *h = m_herramientas;
    // Enter in the point box can be switched off by enterPunto. The start and step boxes always
    // validate on Enter, and either one is skipped when the panel has none.
    conectaCaja(*h->cajaPunto(), [h] { h->cmdListoPuntual_Click(1); },
                OpcionesCaja{opciones.enterPunto, true, opciones.soltar});
    for (UCDextavo *caja : {h->cajaInicio(), h->cajaPaso()})
        if (caja)
            conectaCaja(*caja, [h] { h->cmdListoRango_Click(1); }, OpcionesCaja{true, true, opciones.soltar});
    return h;
}

void VentanaEjercicio::entraContexto(Ayuda::Tema ayuda, Apoyo::Fila apoyo, const std::string &titulo)
{
    EntraPantalla(sesion(), ayuda, apoyo, sesion().EstadoBarra, titulo);
    // Each push is counted so that every way out pops it together with the first context.
    ++m_niveles;
}

QHBoxLayout *VentanaEjercicio::agregaListoCancelar(Usc *&listo, Usc *&cancelar)
{
    QHBoxLayout *fila = filaListoCancelar(*m_zonaRespuesta, listo, cancelar, [this] { Cancela(); });
    SalidaSinRevisar(*cancelar);
    return fila;
}


void VentanaEjercicio::conectaCaja(UCDextavo &caja, std::function<void()> accion, OpcionesCaja opciones)
{
    UCDextavo *c = &caja;
    // A ValidaCajaNumerica result of 1 or more means the entry was rejected, so accion runs only
    // on a valid entry.
    if (opciones.enter)
        connect(c, &UCDextavo::TeclaEnter, this, [this, c, accion] {
            if (ValidaCajaNumerica(sesion(), *c) >= 1)
                return;
            accion();
        });
    // Drops are refused at the Qt level unless soltar is set; when they are accepted, the dropped
    // string replaces the box's text unchanged.
    c->Caja()->setAcceptDrops(opciones.soltar);
    if (opciones.soltar)
        connect(c, &UCDextavo::DragDrop, this,
                [c](QObject *, const QString &valor, float, float) { c->Text(valor); });
    if (!opciones.salida)
        return;
    // A box still empty may be left: its action reports it when it runs.
    // A button whose action validates the box reports the entry itself,
    // once; any other (and a cancel) waits until the entry is mended.
    c->AnulaClicAlRechazar(true);
    connect(c, &UCDextavo::Validate, this, [this, c](bool &cancel) {
        // The check is skipped while leaving, for an empty box, and when the control taking the
        // focus checks the box itself. Otherwise a bad entry sets cancel and the focus stays in
        // the box.
        if (m_saliendo || c->Text().isEmpty() || DestinoRevisaCaja(QApplication::focusWidget(), *c))
            return;
        if (ValidaCajaNumerica(sesion(), *c) >= 1)
            cancel = true;
    });
}

void VentanaEjercicio::inicia(Camino camino, AbridorEjercicio &abridor)
{
    m_camino = camino;
    m_abridor = Enlace<AbridorEjercicio>(&abridor);
    m_datos = datosCamino(camino);

    ocupaPanel();

    // P is displayed only on the analytic road and only when a polynomial exists; every other case
    // shows "¿...?".
    if (camino == Camino::Analitico && sesion().PoliActual && sesion().PoliActual->Polin())
        sesion().PoliActual->Polin()->Despliega(*m_rtfDasPoli2, "");
    else
        m_rtfDasPoli2->SetText("¿...?");
    m_lblraicesm->setText(QString::fromStdString(TextoInstrucciones(m_datos.instruccion, "")));

    if (m_herramientas && m_tablaAlCargar)
        m_herramientas->LlenaTabla();

    // alIniciar runs after the frame's controls and the tools' table are filled, so a subclass can
    // build on them.
    alIniciar();

    if (m_datos.recorre)
        ponRecorreGraf(*m_datos.recorre);
    // The toolbar flags must be in EstadoBarra before entraContexto, because the push reads them.
    // An index outside the array makes at() throw.
    for (const auto &[boton, valor] : m_datos.barra)
        sesion().EstadoBarra.at(static_cast<std::size_t>(boton)) = valor;
    entraContexto(m_datos.ayuda, m_datos.apoyo, m_datos.titulo);
}

void VentanaEjercicio::alActivar()
{
    if (QWidget *w = controlRespuesta())
        w->setFocus();
}

bool VentanaEjercicio::alPedirDescarga()
{
    // The context pushed at load must go with the window, and the opener's
    // option must be free again.
    if (m_saliendo)
        return true;
    // The normal way out unloads the window itself, so this request is refused.
    Cancela();
    return false;
}

void VentanaEjercicio::ponRecorreGraf(bool activo)
{
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->PoneRecorreGraf(activo);
}

void VentanaEjercicio::sale()
{
    m_saliendo = true;
    // std::exchange sets m_niveles to 0 while popping, so no later call can pop the same contexts
    // twice.
    RegresaPantalla(sesion(), std::exchange(m_niveles, 0));
    descarga();
}

void VentanaEjercicio::Termina(int concepto)
{
    Termina(concepto, m_datos.exito);
}

void VentanaEjercicio::Termina(int concepto, std::int16_t exito)
{
    if (m_saliendo)
        return;
    if (exito > 0)
        MuestraExito(sesion(), exito);
    // at() throws when concepto is outside ConceptoResuelto.
    sesion().ConceptoResuelto.at(static_cast<std::size_t>(concepto)) = true;
    if (m_datos.actual)
        sesion().ConceptoActual = *m_datos.actual;
    if (AbridorEjercicio *a = abridor(); a && m_datos.opcion >= 0)
        a->DeshabilitaOpcion(m_datos.opcion);
    // On the graph road the cursor read-out is switched off only when the road had switched it on.
    if (m_camino == Camino::GraficaPoli && m_datos.recorre.value_or(false))
        ponRecorreGraf(false);
    alSalir(true);
    sale();
}

void VentanaEjercicio::Cancela()
{
    if (m_saliendo)
        return;
    // Only graph roads uncheck the opener's option; on the analytic road it stays as it was.
    if (AbridorEjercicio *a = abridor(); a && m_camino != Camino::Analitico && m_datos.opcion >= 0)
        a->DesmarcaOpcion(m_datos.opcion);
    if (m_camino == Camino::GraficaPoli)
        ponRecorreGraf(false);
    alSalir(false);
    sale();
}

void VentanaEjercicio::OtroPolinomio()
{
    if (m_saliendo)
        return;
    // This way out skips alSalir. It pops the contexts before the road's chooser closes, and drops
    // the opener before unloading, so the opener is never reached from here again.
    m_saliendo = true;
    // Each window pops the contexts it pushed: this one here, a road's
    // chooser as it closes, the hub as it starts over.
    RegresaPantalla(sesion(), std::exchange(m_niveles, 0));
    if (AbridorEjercicio *a = abridor(); a && m_camino != Camino::Analitico)
        a->CierraCamino();
    m_abridor.reset();
    descarga();
    // The polynomial is cleared only after the unload, just before the hub's otroPolinomio
    // callback runs (when one is set).
    sesion().PoliDado = false;
    sesion().PoliActual.reset();
    if (SalidasEjercicios().otroPolinomio)
        SalidasEjercicios().otroPolinomio();
}

void VentanaEjercicio::Reinicia()
{
    // Reinicia pops no contexts and does not set m_saliendo itself; it only closes the chooser and
    // calls RegresaAlInicio.
    if (m_saliendo)
        return;
    // The road's chooser goes first, so that nothing is left on the road.
    if (AbridorEjercicio *a = abridor(); a && m_camino != Camino::Analitico)
        a->CierraCamino();
    RegresaAlInicio(sesion());
}
