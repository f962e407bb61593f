/*
 * Base of the graph roads. A derived road adds its options with agregaOpcion, gets its Cancelar
 * from creaCancelar and calls entraPantalla when it loads. Each option click then opens an
 * exercise through AbreEjercicio, passing the option's concept and the road. m_lista ties the
 * options to their open exercises: CierraEjerciciosDe closes them through it, and its
 * alCerrarCamino callback leaves the road. Every exit runs through sale, guarded by m_saliendo.
 * sale restores the graph, runs the road's alDejarCamino, pops the context, clears the session's
 * flags and brings the hub forward.
 */
#include "VentanaCamino.h"

#include "HubSesion.h"
#include "Reinicio.h"
#include "SesionPolinomio.h"

#include "Sesion.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "generapoli.h"
#include "princip.h"

#include "Azar.h"
#include "Entero16.h"
#include "Usc.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QRadioButton>

VentanaCamino::VentanaCamino(Sesion &sesion, const QString &nombre, Camino camino)
    : VentanaPanel(sesion, nombre)
    , m_camino(camino)
{
    // "al inicio" is added before "al menú anterior", so it comes first among the return entries.
    m_mnuInicio = agregaRegreso(QStringLiteral("al &inicio"), [this] { mnuInicio_Click(); });
    m_mnuAnterior = agregaRegreso(QStringLiteral("al menú &anterior"), [this] { cmdCancelar_Click(); });
    // When the list reports that the road is to close, the road leaves through sale directly,
    // without the CierraEjerciciosDe step that Cancelar adds.
    m_lista.alCerrarCamino([this] { sale(); });
}

void VentanaCamino::agregaOpcion(QGridLayout &rejilla, int k, int concepto, const QString &caption, int fila,
                                 int columna)
{
    auto *o = new QRadioButton(caption, rejilla.parentWidget());
    // Each option gets a name built from k, so it can be found by name.
    o->setObjectName(QStringLiteral("OptGraCon%1").arg(k));
    // Blue captions on light grey: the road's own look, kept when one greys.
    QPalette paleta = o->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 255));
    paleta.setColor(o->backgroundRole(), QColor(192, 192, 192));
    o->setPalette(paleta);
    // Without auto-fill the palette's background colour is not painted behind the option.
    o->setAutoFillBackground(true);
    rejilla.addWidget(o, fila, columna);
    m_lista.agrega(k, o);
    m_conceptos[k] = concepto;
    // Only the first option's parent is watched for resizes; the later options are taken to share
    // the same grid parent.
    if (!m_grupoOpciones) {
        m_grupoOpciones = rejilla.parentWidget();
        m_grupoOpciones->installEventFilter(this);
    }
    connect(o, &QRadioButton::clicked, this, [this, k] { OptGraCon_Click(k); });
}

bool VentanaCamino::eventFilter(QObject *objeto, QEvent *evento)
{
    // A resize of the option group refits the fonts; the event still passes on, so the filter
    // never consumes it.
    if (objeto == m_grupoOpciones && evento->type() == QEvent::Resize)
        ajustaOpciones();
    return VentanaPanel::eventFilter(objeto, evento);
}

// Every caption whole: on a narrow panel the options' font shrinks, down to
// 7 points, until both columns fit; on a wide one it is the window's own.
void VentanaCamino::ajustaOpciones()
{
    // The options' font is reset to the window's font before each fit, so a widened panel can grow
    // the font back. A font sized in pixels gives pointSizeF() -1, which stops the loop after one
    // pass.
    QFont fuente = font();
    for (;;) {
        for (const auto &[k, concepto] : m_conceptos)
            OptGraCon(k)->setFont(fuente);
        // Each round sets every option's font first, because the group's minimum size hint depends
        // on it. From 10 points, for example, the sizes go 10, 9.5, … 7.0 and stop there if they
        // still do not fit.
        if (m_grupoOpciones->minimumSizeHint().width() <= m_grupoOpciones->width() || fuente.pointSizeF() <= 7)
            return;
        fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
    }
}

Usc *VentanaCamino::creaCancelar(QWidget *padre)
{
    m_cmdCancelar = new Usc(padre);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    m_cmdCancelar->Caption(QStringLiteral("Cancelar"));
    // Never squeezed away by a long instruction text.
    m_cmdCancelar->setMinimumSize(m_cmdCancelar->sizeHint());
    connect(m_cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });
    return m_cmdCancelar;
}

void VentanaCamino::entraPantalla(Ayuda::Tema ayuda, Apoyo::Fila apoyo, const std::string &titulo, bool zoom)
{
    m_contexto.ayuda = ayuda;
    m_contexto.apoyo = apoyo;
    m_contexto.barra = sesion().EstadoBarra;
    // Slot 8 of the copied bar state takes the road's zoom flag; the session's own EstadoBarra is
    // left unchanged.
    m_contexto.barra[8] = zoom;
    m_contexto.titulo = titulo;
    m_contexto.entra();
    // The exercises' "a proponer un polinomio" and the entry window know a
    // road is open.
    sesion().PidePoliDesdeEjercicio = true;
    if (HubSesion *hub = HubAbierto())
        hub->PoneEstadoMenus(EstadoHub::CaminoAbierto);
}

void VentanaCamino::ponAyuda(Ayuda::Tema ayuda, Apoyo::Fila apoyo)
{
    m_contexto.ayuda = ayuda;
    m_contexto.apoyo = apoyo;
    // Unlike entraPantalla, which only stores values in the context, this writes the help topic
    // and support row into the session too, so they take effect at once.
    sesion().NumAyuda = ayuda;
    sesion().NumApoyo = apoyo;
}

void VentanaCamino::sorteaProblema()
{
    // With Rnd below 1, the degree runs from 1 to 10, a from 0 to 1 and b from 0 to 2.
    const auto grado = static_cast<std::int16_t>(rt::Int(rt::Rnd() * 10 + 1));
    const auto a = static_cast<std::int16_t>(rt::Int(2 * rt::Rnd()));
    const auto b = static_cast<std::int16_t>(rt::Int(3 * rt::Rnd()));
    TomaPoliActual(sesion(), DamePolinomioProblema(grado, a, b));
    // Marked as not given, so nothing that waits for a student's polynomial takes this one.
    sesion().PoliDado = false;
}

void VentanaCamino::centraEnCancelar()
{
    // Roads without a Cancelar button skip this step.
    if (m_cmdCancelar)
        CentraCursor(*m_cmdCancelar);
}

void VentanaCamino::alActivar()
{
    // Back from an exercise: no option stays chosen, a finished one only greyed.
    m_lista.DesmarcaOpciones();
    // aplica, not entra, so returning from an exercise does not push the context a second time.
    m_contexto.aplica();
    centraEnCancelar();
}

void VentanaCamino::OptGraCon_Click(int k)
{
    if (m_saliendo)
        return;
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->PoneRecorreGraf(recorreEnEjercicios());
    // at() throws for a k that agregaOpcion never added.
    AbreEjercicio(m_conceptos.at(k), m_camino, m_lista);
}

void VentanaCamino::cmdCancelar_Click()
{
    if (m_saliendo)
        return;
    // The road's exercises go first: nothing is left working on a road
    // that is gone.
    CierraEjerciciosDe(m_lista);
    sale();
}

void VentanaCamino::sale()
{
    if (m_saliendo)
        return;
    // Set before any other step, so a re-entry while leaving (the list's close callback, a close
    // request during descarga) returns at once.
    m_saliendo = true;
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->RestauraDiseno();
    alDejarCamino();
    m_contexto.sale();
    sesion().PoliDado = false;
    sesion().PidePoliDesdeEjercicio = false;
    // The window is unloaded before the hub is raised, so the hub comes to the front last.
    descarga();
    if (HubSesion *hub = HubAbierto()) {
        hub->MuestraLogos();
        hub->AlFrente();
    }
}

void VentanaCamino::mnuInicio_Click()
{
    RegresaAlInicio(sesion());
}

// Same pattern as the chooser's: the first close request runs Cancelar and answers false; after
// that, requests answer true.
bool VentanaCamino::alPedirDescarga()
{
    if (m_saliendo)
        return true;
    cmdCancelar_Click();
    return false;
}

// When the frame closes, only the context and the request flag are undone; the hub is not raised.
void VentanaCamino::alDescargar()
{
    m_saliendo = true;
    m_contexto.sale();
    sesion().PidePoliDesdeEjercicio = false;
}
