/*
 * Asks whether P has an absolute maximum, an absolute minimum, both or neither, and compares the
 * choice with MaxMinAbsoluto computed in alIniciar. A right single-extremum choice leads to
 * PideValorExtremo. It either finishes at once (on the road from P''s graph) or shows a value row
 * whose second "Listo" checks P at the extremum within a tolerance. A constant is accepted as
 * having both extrema. "Terminar" stays off until a complete right answer, and alSalir tidies up
 * the opener and graph only when the exercise was finished.
 */
#include "frmMaxMinAbs.h"

#include "ControlesRespuesta.h"
#include "EntradaNumerica.h"
#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "ExtremosExactos.h"
#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"

#include "UCDextavo.h"
#include "Usc.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Compared with m_grupo->checkedId() in cmdListo_Click; each value names the option in the same
// position in textos.
enum Opcion { Ambos = 0, Ninguno = 1, SoloMinimo = 2, SoloMaximo = 3 };
} // namespace

frmMaxMinAbs::frmMaxMinAbs(Sesion &sesion)
    : VentanaEjercicio(sesion, QStringLiteral("EXTREMOS ABSOLUTOS"))
{
    fraTitulo()->setTitle(QStringLiteral("Función por analizar:"));
    m_grupo = new QButtonGroup(this);
    const QStringList textos{QStringLiteral("Tiene máximo absoluto y tiene mínimo absoluto"),
                             QStringLiteral("No tiene máximo absoluto ni mínimo absoluto"),
                             QStringLiteral("Tiene mínimo absoluto y no tiene máximo absoluto"),
                             QStringLiteral("Tiene máximo absoluto y no tiene mínimo absoluto")};
    // Any choice just enables "Listo"; it is judged only on the click.
    m_opciones = CreaOpciones(*this, *zonaRespuesta(), *m_grupo, textos, [this](int) { m_listo->Enabled(true); });

    auto *filaValor = new QHBoxLayout;
    m_lblPide = new QLabel(this);
    m_lblValor = new QLabel(QStringLiteral(" P(xo) = "), this);
    m_valor = new UCDextavo(this);
    // The value box takes no infinity, since an extremum is a finite value.
    m_valor->HayInfinito(false);
    filaValor->addWidget(m_lblPide);
    filaValor->addWidget(m_lblValor);
    filaValor->addWidget(m_valor, 1);
    zonaRespuesta()->addLayout(filaValor);
    // Enter in the value box does nothing; leaving it with a bad number is refused.
    conectaCaja(*m_valor, {}, OpcionesCaja{false, true, false});

    auto *botones = new QHBoxLayout;
    m_listo = BotonEnFila(*this, *botones, QStringLiteral("Listo"));
    m_listo2 = BotonEnFila(*this, *botones, QStringLiteral("Listo"));
    // "Borrar" gets no click handler here; cierraOpciones only turns it off.
    m_otro = BotonEnFila(*this, *botones, QStringLiteral("Borrar"));
    m_ok = BotonEnFila(*this, *botones, QStringLiteral("Terminar"));
    m_cancelar = BotonEnFila(*this, *botones, QStringLiteral("Cancelar"));
    zonaRespuesta()->addLayout(botones);
    connect(m_listo, &Usc::Click, this, &frmMaxMinAbs::cmdListo_Click);
    connect(m_listo2, &Usc::Click, this, &frmMaxMinAbs::CmdListo2_Click);
    connect(m_ok, &Usc::Click, this, &frmMaxMinAbs::CmdOk_Click);
    connect(m_cancelar, &Usc::Click, this, [this](int) { Cancela(); });
    // The second "Listo" has m_valor as its box to check, and "Cancelar" leaves without checking.
    RevisaCajas(*m_listo2, {m_valor});
    SalidaSinRevisar(*m_cancelar);

    fraHerramienta()->setTitle(QStringLiteral("Herramienta"));
    OpcionesHerramientas opciones;
    // Only the point tool is wanted here, for P or its derivative, under the two renamed options.
    opciones.soloPunto = true;
    opciones.polinomios = OpcionesHerramientas::Polinomios::PYDerivada;
    // Enter and drops do nothing in this window's boxes.
    opciones.enterPunto = false;
    opciones.soltar = false;
    PanelHerramientas *h = agregaHerramientas(opciones);
    h->OptPuntPolioDeri(0)->setText(QStringLiteral("Polinomio"));
    h->OptPuntPolioDeri(1)->setText(QStringLiteral("Derivada"));
}

DatosCamino frmMaxMinAbs::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::ExtremosAbsolutos;
    d.actual = 12;
    switch (camino) {
    case Camino::Analitico:
        d.instruccion = Instruccion::ExtremosAbsolutos;
        d.apoyo = Apoyo::ExtremosAbsolutos;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando Máximos y Mínimos Absolutos";
        d.opcion = 12;
        break;
    case Camino::GraficaPoli:
        d.instruccion = Instruccion::ExtremosAbsolutosEnGrafica;
        d.apoyo = Apoyo::ExtremosAbsolutosEnGrafica;
        d.titulo = "Quorvane: De gráfica de polinomio a concepto: Calculando  los Extremos absolutos";
        d.opcion = 9;
        break;
    case Camino::GraficaDeri:
        d.instruccion = Instruccion::ExtremosAbsolutosDesdeDerivada;
        d.apoyo = Apoyo::ExtremosAbsolutos;
        d.titulo = "Quorvane: De la gráfica de derivada a concepto de polinomio: Calculando Extremos absolutos";
        d.opcion = 5;
        break;
    }
    return d;
}

void frmMaxMinAbs::alIniciar()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_lblPide, m_lblValor, m_valor, m_listo2})
        w->hide();
    // A restart also forgets which value was asked and whether a constant was solved.
    m_pideMaximo = m_pideMinimo = m_constanteResuelta = false;
    restablece();
    // "Terminar" waits for a complete answer.
    m_ok->Enabled(false);
    // Without a polynomial, m_extremos keeps what it held before.
    if (sesion().PoliActual)
        m_extremos = MaxMinAbsoluto(*sesion().PoliActual);
}

QWidget *frmMaxMinAbs::controlRespuesta() const
{
    // Focus goes to the value box once it is shown, and to the first option otherwise.
    return m_valor->isVisible() ? static_cast<QWidget *>(m_valor) : m_opciones[0];
}

void frmMaxMinAbs::restablece()
{
    DesmarcaGrupo(*m_grupo);
    m_listo->Enabled(false);
}

void frmMaxMinAbs::cierraOpciones()
{
    for (auto *o : m_opciones)
        o->setEnabled(false);
    m_otro->Enabled(false);
}

void frmMaxMinAbs::errorConValor(int n)
{
    MuestraError(sesion(), m_valor->Text().toStdString(), static_cast<std::int16_t>(n));
}

void frmMaxMinAbs::cmdListo_Click(int)
{
    // The constant case is checked before sinExtremo, both for "both" and for "neither".
    const bool constante = sesion().PoliActual && sesion().PoliActual->Polin()->Grado() == 0;
    const bool sinExtremo = m_extremos.sinExtremo;
    // When sinExtremo is set, both flags are false whatever conMaximo and conMinimo hold.
    const bool hayMaximo = !sinExtremo && m_extremos.conMaximo;
    const bool hayMinimo = !sinExtremo && m_extremos.conMinimo;
    switch (m_grupo->checkedId()) {
    case Ambos:
        if (constante) {
            // Every value of a constant is both its maximum and its minimum.
            MuestraExito(sesion(), FilaExito::ConstanteConExtremos);
            m_constanteResuelta = true;
            restablece();
            cierraOpciones();
            m_ok->Enabled(true);
            return;
        }
        // The message names the extremum P lacks: with only a maximum, the minimum is missing. If
        // P has both and is not a constant, no message is given here and the choice is just
        // cleared.
        if (sinExtremo)
            MuestraError(sesion(), "", FilaError::SinMaximoAbsoluto);
        else if (hayMaximo)
            MuestraError(sesion(), "", FilaError::SinMinimoAbsoluto);
        else if (hayMinimo)
            MuestraError(sesion(), "", FilaError::SinMaximoAbsoluto);
        restablece();
        return;
    case Ninguno:
        // A constant is refused as "neither" even when sinExtremo is set. That case gets
        // RevisaOpcion, and any P with an extremum gets SiTieneExtremoAbsoluto.
        if (!sinExtremo || constante) {
            MuestraError(sesion(), "", sinExtremo ? FilaError::RevisaOpcion : FilaError::SiTieneExtremoAbsoluto);
            restablece();
            return;
        }
        Termina(12, camino() == Camino::GraficaDeri ? FilaExito::SinExtremosAbsolutosEnGrafica
                                                    : FilaExito::SinExtremosAbsolutos);
        return;
    case SoloMinimo:
        if (sinExtremo || !hayMinimo) {
            // These errors also carry the text of the value box, through errorConValor.
            errorConValor(sinExtremo ? FilaError::NoTieneSoloMinimo : FilaError::SinMinimoAbsoluto);
            restablece();
            return;
        }
        m_pideMinimo = true;
        PideValorExtremo();
        return;
    case SoloMaximo:
        if (sinExtremo || !hayMaximo) {
            errorConValor(sinExtremo ? FilaError::NoTieneSoloMaximo : FilaError::SinMaximoAbsoluto);
            restablece();
            return;
        }
        m_pideMaximo = true;
        PideValorExtremo();
        return;
    // checkedId() is -1 when nothing is checked, so a click without a choice does nothing.
    default:
        return;
    }
}

void frmMaxMinAbs::PideValorExtremo()
{
    // The options and "Borrar" go off before the road is checked, so the choice cannot change from
    // here on.
    cierraOpciones();
    if (camino() == Camino::GraficaDeri) {
        // Only the graph of P' is seen: the right option is the whole answer.
        Termina(12, m_pideMinimo ? FilaExito::MinimoSinMaximo : FilaExito::MaximoSinMinimo);
        return;
    }
    m_lblPide->setText(m_pideMinimo ? QStringLiteral("Escribe el valor del mínimo absoluto")
                                    : QStringLiteral("Escribe el valor del máximo absoluto"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_lblPide, m_lblValor, m_valor, m_listo2})
        w->show();
    // The first "Listo" is hidden so only the value's "Listo" stays in the row.
    m_listo->hide();
    m_valor->setFocus();
    MuestraExito(sesion(), FilaExito::EscribaValor);
}

void frmMaxMinAbs::CmdListo2_Click(int)
{
    // A box that fails validation stops here, before any value is read.
    if (ValidaCajaNumerica(sesion(), *m_valor) >= 1)
        return;
    // On a graphic road the value is read off a picture, so it gets 0.1. The analytic road gets
    // 0.001.
    const double t = enCaminoGrafico() ? 0.1 : 0.001;
    const double v = m_valor->NumAceptado();
    if (!m_pideMinimo && !m_pideMaximo)
        return;
    if (!sesion().PoliActual || !ExtremoCasiIgual(*sesion().PoliActual->Polin(), m_pideMinimo, v, t)) {
        errorConValor(m_pideMinimo ? FilaError::ValorMinimoEquivocado : FilaError::ValorMaximoEquivocado);
        return;
    }
    MuestraExito(sesion(), m_pideMinimo ? FilaExito::ValorMinimoAbsoluto : FilaExito::ValorMaximoAbsoluto);
    // The value's "Listo" goes off after a right value, and "Terminar" comes on.
    m_listo2->Enabled(false);
    m_ok->Enabled(true);
}

void frmMaxMinAbs::CmdOk_Click(int)
{
    Termina(12);
}

void frmMaxMinAbs::alSalir(bool terminado)
{
    // Closing without finishing leaves the opener's options and the graph's read-out as they are.
    if (!terminado)
        return;
    // Finished: the opener's options are all free of a choice, and the
    // cursor read-out of the graph road is off.
    if (AbridorEjercicio *a = abridor())
        a->DesmarcaOpciones();
    if (camino() == Camino::GraficaPoli)
        if (VentanaDibujo *g = VentanaGraficaActual())
            g->PoneRecorreGraf(false);
}
