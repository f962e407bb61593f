/*
 * Builds and runs the zoom dialog. The constructor lays out, in twips, four bound boxes in a 2 by
 * 2 grid, a preview surface, a scale label and four buttons, and wires each box's Enter and
 * Validate to the handlers with its index. carga picks algebra mode, where the preview plots one
 * record and only "Cerrar" shows, or bounds mode, where the boxes are filled from the main graph
 * or the preview. revisaLimites turns the boxes into m_limitesZoom and sets m_rechazados. grafica
 * then draws PolinomiosZoom either on the preview ("Recuadro") or on the main graph (" Subs.
 * Gráfica"). m_revisando and m_cajaRechazada tie the focus-leave checks to button presses, so that
 * a refused box is reported once.
 */
#include "frmZoom.h"

#include "BotonVentana.h"
#include "ColorRgb.h"
#include "EntradaNumerica.h"
#include "GestorVentanas.h"
#include "frmGrafica2.h"

#include "FilasMensajes.h"
#include "ModCadena.h"
#include "Utilerias.h"
#include "dibujo.h"
#include "Sesion.h"

#include "EsperaModal.h"
#include "PictureEjes.h"
#include "QBColor.h"
#include "TextoNumero.h"
#include "Twips.h"
#include "UCDextavo.h"
#include "Usc.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {
using plataforma::TwipsAPixeles;

// Only a step of exactly 1 takes the singular; 0.5 or 2 get the plural.
std::string Unidad(double paso)
{
    return paso == 1 ? " unidad x marca" : " unids. x marca";
}

// Every button is 1500 by 420 twips.
Usc *Boton(const QString &caption, const QString &nombre, QWidget *padre)
{
    return BotonVentana(caption, nombre, padre, 1500, 420);
}
} // namespace

std::array<std::int32_t, 16> frmZoom::ColoresZoom()
{
    std::array<std::int32_t, 16> colores{};
    // Each pass fills three bands: index i is red 60*i (0 is black), i+5 is green 50*(i+1) with
    // blue 60, and i+10 is blue 50*(i+1). For i=2 the colours are Rgb(120,0,0), Rgb(0,150,60) and
    // Rgb(0,0,150).
    for (int i = 0; i <= 4; ++i) {
        colores[static_cast<std::size_t>(i)] = Rgb(60 * i, 0, 0);
        colores[static_cast<std::size_t>(i + 5)] = Rgb(0, 50 * (i + 1), 60);
        colores[static_cast<std::size_t>(i + 10)] = Rgb(0, 0, 50 * (i + 1));
    }
    colores[15] = Rgb(128, 0, 128);
    return colores;
}

frmZoom::frmZoom(Sesion &sesion)
    : VentanaBase(sesion)
{
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Quorvane: Zoom"));
    // Closing does not delete the widget; closeEvent sends the close to Descarga instead.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    resize(T(3405), T(4230));

    m_fraZoom = new QFrame(this);
    m_fraZoom->setObjectName(QStringLiteral("fraZoom"));
    m_fraZoom->setFrameShape(QFrame::StyledPanel);
    m_fraZoom->setGeometry(0, 0, T(3330), T(2600));
    m_lblZoom1 = new QLabel(m_fraZoom);
    m_lblZoom1->setWordWrap(true);
    m_lblZoom1->setGeometry(T(90), T(60), T(3150), T(800));
    m_fraZoom0 = new QFrame(m_fraZoom);
    m_fraZoom0->setObjectName(QStringLiteral("fraZoom0"));
    m_fraZoom0->setGeometry(T(90), T(900), T(3150), T(1600));
    const char *rotulos[4] = {"Mín. X", "Máx. X", "Mín. Y", "Máx. Y"};
    // The column is i%2 and the row is i/2: 0 Mín. X top left, 1 Máx. X top right, 2 Mín. Y bottom
    // left, 3 Máx. Y bottom right. This is the order of m_limitesZoom.
    for (int i = 0; i < 4; ++i) {
        const int izquierda = (i % 2) * T(1575);
        const int arriba = (i / 2) * T(780);
        auto *rotulo = new QLabel(QString::fromUtf8(rotulos[i]), m_fraZoom0);
        rotulo->setGeometry(izquierda + T(60), arriba, T(1400), T(300));
        auto *caja = new UCDextavo(m_fraZoom0);
        caja->setObjectName(QStringLiteral("UCCZoomExt%1").arg(i));
        caja->setGeometry(izquierda + T(60), arriba + T(300), T(1400), T(400));
        connect(caja, &UCDextavo::TeclaEnter, this, [this, i] { UCCZoomExt_TeclaEnter(i); });
        connect(caja, &UCDextavo::Validate, this, [this, i](bool &cancelar) {
            UCCZoomExt_Validate(i, cancelar);
            // The button press that took the focus stops there: the box is already reported.
            m_cajaRechazada = cancelar;
        });
        m_limites[static_cast<std::size_t>(i)] = caja;
    }

    m_picejZoom = new PictureEjes(this);
    m_picejZoom->setObjectName(QStringLiteral("PicejZoom"));
    m_picejZoom->Escx(2);
    m_picejZoom->Escy(2);
    m_picejZoom->NumDeEscVisible(false);
    m_picejZoom->BackColor(Rgb(224, 224, 224));
    m_picejZoom->ForeColor(Rgb(0, 0, 255));
    m_picejZoom->ColorEjes(Rgb(0, 0, 0));

    m_lblEscala = new QLabel(this);
    m_lblEscala->setObjectName(QStringLiteral("lblEscala"));
    m_lblEscala->setGeometry(0, T(2650), T(3300), T(500));

    m_cmdRecuadro = Boton(QStringLiteral("Recuadro"), QStringLiteral("CmdRecuadro"), this);
    m_cmdNuevaEscala = Boton(QStringLiteral(" Mod. Escala"), QStringLiteral("CmdNuevaEscala"), this);
    m_cmdListaEscala = Boton(QStringLiteral(" Subs. Gráfica"), QStringLiteral("CmdListaEscala"), this);
    m_cmdCancelar = Boton(QStringLiteral("Cerrar"), QStringLiteral("cmdCancelar"), this);
    // "Recuadro" and " Mod. Escala" share one place; the two click handlers swap them, so only one
    // shows at a time.
    m_cmdRecuadro->move(T(90), T(3150));
    m_cmdNuevaEscala->move(T(90), T(3150));
    m_cmdListaEscala->move(T(1740), T(3150));
    m_cmdCancelar->move(T(1740), T(3650));
    connect(m_cmdRecuadro, &Usc::Click, this, [this](int) { CmdRecuadro_Click(); });
    connect(m_cmdNuevaEscala, &Usc::Click, this, [this](int) { CmdNuevaEscala_Click(); });
    connect(m_cmdListaEscala, &Usc::Click, this, [this](int) { CmdListaEscala_Click(); });
    connect(m_cmdCancelar, &Usc::Click, this, [this](int) { cmdCancelar_Click(); });
}

frmZoom *frmZoom::Existente()
{
    return GestorVentanas::instancia().existente<frmZoom>();
}

void frmZoom::carga()
{
    const auto T = [](int twips) { return TwipsAPixeles(twips); };
    // Cleared so that llenaLimites takes the main graph's bounds when there is a main graph.
    ValidaNuevaEscala = false;
    colocaSobreArea(sesion().AnchoPanel - T(1000), T(600));
    m_lblZoom1->setText(QStringLiteral("Elige el rango tanto en el eje  X como en el eje  Y, para ver la porción de "
                                       "gráfica o de segmento deseado."));
    m_picejZoom->setGeometry(0, 0, T(3300), T(2600));
    m_picejZoom->hide();
    m_indiceColor = 0;

    // Algebra mode needs both the flag and a record; with either one missing the dialog falls back
    // to bounds mode.
    if (ZoomAlgebra && FuncionZoom) {
        // Only the expanded polynomial: no bounds to type, none to check.
        m_fraZoom->hide();
        m_picejZoom->show();
        m_picejZoom->raise();
        CollFuncPolin &f = *FuncionZoom;
        // The preview's scale comes from the record's own range, not from any box.
        MuestraEscalaRecuadro(*m_picejZoom, f.Xmin(), f.Xmax(), f.Ymin(), f.Ymax());
        dibujaAlgebra();
        m_cmdNuevaEscala->hide();
        m_cmdListaEscala->hide();
        m_cmdRecuadro->hide();
        m_cmdCancelar->show();
        m_lblEscala->move(0, m_lblEscala->y());
        const double ex = m_picejZoom->Escx();
        const double ey = m_picejZoom->Escy();
        m_lblEscala->setText(QString::fromStdString("Eje X: " + FormateaNumero(ex) + Unidad(ex) + "\nEje Y: "
                                                    + FormateaNumero(ey) + Unidad(ey)));
        m_lblEscala->show();
    } else {
        m_fraZoom->show();
        m_cmdNuevaEscala->hide();
        m_lblEscala->hide();
        // Taken once at load: hiding or showing the main graph later does not change what " Subs.
        // Gráfica" may do.
        m_graficaVista = !graficaOculta();
        llenaLimites();
    }
}

void frmZoom::dibujaAlgebra()
{
    // A record without a polynomial leaves the preview empty.
    if (FuncionZoom && FuncionZoom->Polin())
        GraficaPolinomio(*FuncionZoom->Polin(), *m_picejZoom, rt::QBColor(13), 13);
}

bool frmZoom::graficaOculta()
{
    frmGrafica2 *g = GestorVentanas::instancia().existente<frmGrafica2>();
    // Counts as hidden both when no frmGrafica2 exists and when its surface is hidden.
    return !g || g->picejGraf().isHidden();
}

bool frmZoom::EsDe(const PoliPtr &p) const
{
    // Compares pointers, not polynomial values; a null pointer is never a member.
    return p && std::find(PolinomiosZoom.begin(), PolinomiosZoom.end(), p) != PolinomiosZoom.end();
}

frmZoom *frmZoom::AbrePolinomios(std::vector<PoliPtr> polinomios)
{
    auto &gestor = GestorVentanas::instancia();
    // An open dialog in algebra mode is unloaded first, so the polynomial list never lands on an
    // algebra-mode dialog.
    if (const frmZoom *abierto = Existente(); abierto && abierto->ZoomAlgebra)
        Descarga();
    frmZoom *zoom = gestor.ventana<frmZoom>();
    zoom->PolinomiosZoom = std::move(polinomios);
    gestor.muestra(zoom);
    return zoom;
}

void frmZoom::AbreAlgebra(FuncPolinPtr funcion)
{
    // Any open dialog is unloaded first, so the algebra fields are set on a new dialog before
    // carga reads them.
    Descarga();
    // funcion is captured by reference and moved into the dialog; after this call it is empty.
    QPointer<frmZoom> zoom = GestorVentanas::instancia().ventana<frmZoom>([&funcion](frmZoom &z) {
        z.FuncionZoom = std::move(funcion);
        z.ZoomAlgebra = true;
    });
    plataforma::EsperaModal(*zoom);
}

void frmZoom::Descarga()
{
    GestorVentanas::instancia().descarga<frmZoom>();
}

void frmZoom::showEvent(QShowEvent *evento)
{
    VentanaBase::showEvent(evento);
    // Showing the preview cleared it: the expanded polynomial goes on again.
    if (ZoomAlgebra)
        dibujaAlgebra();
    // The first box takes the focus only in bounds mode; in algebra mode its frame is hidden.
    if (m_limites[0]->isVisible())
        m_limites[0]->setFocus();
}

void frmZoom::closeEvent(QCloseEvent *evento)
{
    // The close is refused here; "Cerrar" unloads through the window manager instead.
    evento->ignore();
    cmdCancelar_Click();
}

void frmZoom::llenaLimites()
{
    m_rechazados = false;
    m_picejZoom->Limpia();
    m_picejZoom->hide();
    // The defaults are the preview's own bounds, which after "Recuadro" are the last accepted
    // ones. While ValidaNuevaEscala is false, the main graph's bounds replace them whenever the
    // main graph exists.
    double limites[4] = {m_picejZoom->MinX(), m_picejZoom->MaxX(), m_picejZoom->MinY(), m_picejZoom->MaxY()};
    frmGrafica2 *g = GestorVentanas::instancia().existente<frmGrafica2>();
    if (!ValidaNuevaEscala && g) {
        PictureEjes &graf = g->picejGraf();
        limites[0] = graf.MinX();
        limites[1] = graf.MaxX();
        limites[2] = graf.MinY();
        limites[3] = graf.MaxY();
    }
    for (std::size_t i = 0; i < 4; ++i)
        m_limites[i]->Text(QString::fromStdString(rt::Formato(limites[i], "###0.0")));
    // " Subs. Gráfica" is offered only when the main graph was on show as the dialog loaded.
    m_cmdListaEscala->setVisible(m_graficaVista);
}

void frmZoom::UCCZoomExt_TeclaEnter(int i)
{
    // Enter runs the same check as the focus leaving, but the result is dropped: m_cajaRechazada
    // stays clear, so the next button press is not swallowed.
    bool cancelar = false;
    UCCZoomExt_Validate(i, cancelar);
}

void frmZoom::UCCZoomExt_Validate(int i, bool &cancelar)
{
    // A check already under way reports its own box; a hidden box has none.
    if (m_revisando || !isVisible() || !m_limites[static_cast<std::size_t>(i)]->isVisible())
        return;
    // A positive code means refused, and it selects the message row BaseErrorValidacion + codigo.
    const std::int16_t codigo = m_limites[static_cast<std::size_t>(i)]->Valida();
    if (codigo > 0) {
        m_revisando = true;
        MuestraError(sesion(), "", static_cast<std::int16_t>(BaseErrorValidacion + codigo));
        m_revisando = false;
        cancelar = true;
    }
}

void frmZoom::revisaLimites(PictureEjes &superficie)
{
    m_rechazados = false;
    m_revisando = true;
    // The first refused box stops the loop and takes the focus; the boxes before it are already
    // copied into m_limitesZoom.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::int16_t codigo = m_limites[i]->Valida();
        if (codigo > 0) {
            MuestraError(sesion(), "", static_cast<std::int16_t>(BaseErrorValidacion + codigo));
            m_limites[i]->setFocus();
            m_rechazados = true;
            m_revisando = false;
            return;
        }
        m_limitesZoom[i] = m_limites[i]->NumAceptado();
    }
    m_revisando = false;
    // For example, Mín. X 2 and Máx. X 2 give a width of 0 and IgualesEnX; 3 and -1 give -4 and
    // InvertidosEnX. X is checked before Y, so at most one message shows.
    const double anchoX = m_limitesZoom[1] - m_limitesZoom[0];
    const double altoY = m_limitesZoom[3] - m_limitesZoom[2];
    if (anchoX <= 0) {
        MuestraError(sesion(), "", anchoX == 0 ? FilaError::IgualesEnX : FilaError::InvertidosEnX);
        m_rechazados = true;
    } else if (altoY <= 0) {
        MuestraError(sesion(), "", altoY == 0 ? FilaError::IgualesEnY : FilaError::InvertidosEnY);
        m_rechazados = true;
    } else {
        superficie.show();
        superficie.raise();
        // Lets the shown surface come up before grafica draws on it.
        QCoreApplication::processEvents();
    }
}

void frmZoom::grafica(PictureEjes &superficie)
{
    // All polynomials are drawn in the colour at m_indiceColor; null entries are skipped.
    MuestraEscalaRecuadro(superficie, m_limitesZoom[0], m_limitesZoom[1], m_limitesZoom[2], m_limitesZoom[3]);
    const std::int32_t color = ColoresZoom()[static_cast<std::size_t>(m_indiceColor)];
    for (const PoliPtr &p : PolinomiosZoom)
        if (p)
            GraficaPolinomio(*p, superficie, color, 13);
}

void frmZoom::escribeClave(PictureEjes &franja)
{
    // The strip under the graph names the curves drawn on it. The graph now
    // holds the zoom's curves alone, all in one colour: the strip names the
    // current polynomial when it is one of them, and nothing else.
    franja.Limpia();
    // The strip stays cleared when there is no current polynomial or when it is not one of the
    // zoom's.
    if (!EsDe(sesion().PoliActual ? sesion().PoliActual->Polin() : nullptr))
        return;
    // The strip's ink and bold are saved here and put back after the label.
    const std::int32_t tinta = franja.ForeColor();
    const bool negrita = franja.FontBold();
    franja.ForeColor(ColoresZoom()[static_cast<std::size_t>(m_indiceColor)]);
    franja.FontBold(true);
    // The label sits 5% of the width in from the left: for a strip from -10 to 10 that is x = -9.
    franja.ImprimeEnCoor(QStringLiteral("P(x)"), franja.MinX() + 0.05 * (franja.MaxX() - franja.MinX()), 2);
    franja.FontBold(negrita);
    franja.ForeColor(tinta);
}

void frmZoom::CmdRecuadro_Click()
{
    // Every press moves the colour on, a press stopped by a refused box too.
    if (!std::exchange(m_cajaRechazada, false)) {
        revisaLimites(*m_picejZoom);
        if (!m_rechazados) {
            // From now on, " Mod. Escala" refills the boxes from the preview and not from the main
            // graph.
            ValidaNuevaEscala = true;
            grafica(*m_picejZoom);
            m_cmdNuevaEscala->show();
            m_cmdListaEscala->hide();
            m_cmdRecuadro->hide();
        }
    }
    // Wraps from 15 back to 0, so sixteen presses cycle through every colour.
    m_indiceColor = m_indiceColor == 15 ? 0 : m_indiceColor + 1;
}

void frmZoom::CmdNuevaEscala_Click()
{
    llenaLimites();
    m_cmdNuevaEscala->hide();
    m_cmdRecuadro->show();
}

void frmZoom::CmdListaEscala_Click()
{
    // Swallows the press that follows a refused box, as in CmdRecuadro_Click.
    if (std::exchange(m_cajaRechazada, false))
        return;
    frmGrafica2 *g = GestorVentanas::instancia().existente<frmGrafica2>();
    // Nothing happens when the main graph is gone or was hidden as the dialog loaded.
    if (!g || !m_graficaVista)
        return;
    // The graph put away since the dialog opened (the report closed, the
    // notice back in its place) comes back with the new bounds while its
    // polynomial is still the current one; with that polynomial gone there
    // is nothing left to put on it.
    const PoliPtr actual = sesion().PoliActual ? sesion().PoliActual->Polin() : nullptr;
    if (g->picejGraf().isHidden() && !EsDe(actual)) {
        Descarga();
        return;
    }
    // The main graph is the surface here, so it is shown and raised only when the bounds hold.
    revisaLimites(g->picejGraf());
    if (m_rechazados)
        return;
    g->MuestraGrafica();
    // Cleared so that a later load of the boxes takes the main graph's bounds again.
    ValidaNuevaEscala = false;
    grafica(g->picejGraf());
    escribeClave(g->Picejegraf2());
    m_cmdNuevaEscala->show();
    m_cmdListaEscala->hide();
    // The dialog closes once the bounds are on the main graph.
    Descarga();
}

void frmZoom::cmdCancelar_Click()
{
    Descarga();
}
