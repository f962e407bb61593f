/*
 * Builds the extension exercise: two boxes that accept infinity, for the limits of P at minus and
 * plus infinity, plus Listo, Cancelar and point and range evaluation tools. alIniciar clears the
 * boxes and computes the expected limits with ExtensionPolinomio. CmdExtensaListo_Click sends each
 * filled, unsolved box to revisa, which marks it solved, draws its legend and locks it, and the
 * exercise finishes once both are solved. m_resuelto is shared by revisa, DibujaLimites and
 * alSalir, and the tools panel's clear callback redraws legends from it.
 */
#include "frmextension.h"

#include "EntradaNumerica.h"
#include "NumerosPantalla.h"
#include "PanelHerramientas.h"

#include "FilasMensajes.h"
#include "Sesion.h"
#include "ModCadena.h"
#include "ModCalculos.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"

#include "Grid.h"
#include "PictureEjes.h"
#include "UCDextavo.h"
#include "Usc.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr std::int32_t ColorLeyendas = 0xFF0000; // QBColor(9), bright blue
// This applies only to a constant polynomial: a typed limit within 0.01 of its value is right.
constexpr double ToleranciaLimite = 0.01;
} // namespace

frmextension::frmextension(Sesion &sesion)
    : VentanaEjercicio(sesion, QStringLiteral("EXTENSION"))
{
    m_fraExtensa = new QFrame(this);
    auto *rejilla = new QGridLayout(m_fraExtensa);
    const QStringList rotulos{QStringLiteral("Si x → -∞ ,  P(x) →"), QStringLiteral("Si x → +∞ ,  P(x) →")};
    for (int i = 0; i < 2; ++i) {
        auto *caja = new UCDextavo(m_fraExtensa);
        caja->HayInfinito(true);
        m_limites[static_cast<std::size_t>(i)] = caja;
        rejilla->addWidget(new QLabel(rotulos[i], m_fraExtensa), i, 0);
        rejilla->addWidget(caja, i, 1);
        // Confirming inside either box runs the same check as the Listo button.
        conectaCaja(*caja, [this] { CmdExtensaListo_Click(1); });
    }
    zonaRespuesta()->addWidget(m_fraExtensa, 0, Qt::AlignHCenter);
    agregaListoCancelar(m_listo, m_cancelar);
    connect(m_listo, &Usc::Click, this, &frmextension::CmdExtensaListo_Click);
    RevisaCajas(*m_listo, {m_limites[0], m_limites[1]});

    OpcionesHerramientas opciones;
    opciones.puntosGrafica = true;
    opciones.tituloPunto = QStringLiteral("Evaluación Puntual");
    opciones.tituloRango = QStringLiteral("Evaluación por Rango");
    PanelHerramientas *h = agregaHerramientas(opciones);
    h->lblrango1()->setText(QStringLiteral("Valor inicial     Incremento"));
    // After the graph is cleared, the legends of limits already solved are drawn again.
    h->AlLimpiarGrafica([this] { DibujaLimites(m_resuelto[0], m_resuelto[1]); });
}

// The graph-of-P road and the graph-of-P' road both set recorre. The analytic and graph-of-P roads
// use option 3, and the derivative road uses option 1.
DatosCamino frmextension::datosCamino(Camino camino) const
{
    DatosCamino d;
    d.ayuda = Ayuda::Extension;
    d.exito = FilaExito::TerminoExtension;
    d.actual = 4;
    d.barra = {{4, true}};
    switch (camino) {
    case Camino::Analitico:
        d.instruccion = Instruccion::Extension;
        d.apoyo = Apoyo::Extension;
        d.recorre = false;
        d.titulo = "Quorvane: De la expresión analítica del polinomio a su visualización gráfica: "
                   "Calculando la extensión de la función";
        d.opcion = 3;
        break;
    case Camino::GraficaPoli:
        d.instruccion = Instruccion::ExtensionEnGrafica;
        d.apoyo = Apoyo::ExtensionEnGrafica;
        d.titulo = "Quorvane: De gráfica de polinomio a concepto: Calculando la Extensión";
        d.recorre = true;
        d.opcion = 3;
        break;
    case Camino::GraficaDeri:
        d.instruccion = Instruccion::ExtensionDesdeDerivada;
        d.apoyo = Apoyo::ExtensionDesdeDerivada;
        d.titulo = "Quorvane: De gráfica de derivada a concepto: Calculando la Extensión de la Función";
        d.recorre = true;
        d.opcion = 1;
        break;
    }
    return d;
}

void frmextension::alIniciar()
{
    PanelHerramientas *h = herramientas();
    const bool analitico = camino() == Camino::Analitico;
    // Plotting and clearing sample points are offered only on the analytic road.
    h->cmdGraficaPtos()->setVisible(analitico);
    h->cmdLimpiaGraf()->setVisible(analitico);
    if (camino() == Camino::GraficaDeri) {
        // Only the graph of P' is seen: the tools read P' (the limits asked
        // are still those of P).
        h->stabRaices()->setTabText(0, sesion().Pantalla1024 ? QStringLiteral("Evaluación puntual de P'(x)")
                                                    : QStringLiteral("Evalúa P'(x)"));
        h->stabRaices()->setTabText(1, sesion().Pantalla1024 ? QStringLiteral("Evaluación por rango de P'(x)")
                                                    : QStringLiteral("Evalúa rango de P'(x)"));
        h->lblPuntual1()->setText(QStringLiteral("P'("));
        h->PoneEncabezado(QStringLiteral("P'(x)"));
        h->FijaPolinomio(1);
        h->LlenaTabla();
    }
    for (auto *c : m_limites)
        c->Text(QString());
    // Both limits start unsolved each time the window starts, and ErrorPoli is reset.
    m_resuelto = {false, false};
    sesion().ErrorPoli = false;
    // With no polynomial, m_limMenos and m_limMas keep whatever values they held before.
    if (sesion().PoliActual && sesion().PoliActual->Polin()) {
        const Limites l = ExtensionPolinomio(*sesion().PoliActual->Polin());
        m_limMenos = l.limMenos;
        m_limMas = l.limMas;
    }
}

QWidget *frmextension::controlRespuesta() const
{
    return m_limites[0];
}

bool frmextension::revisa(int i, bool otraEnRevision)
{
    UCDextavo *caja = m_limites[static_cast<std::size_t>(i)];
    // A result of 1 or more from ValidaCajaNumerica means the box is unusable. Returning false
    // then stops the click before the other box is checked.
    if (ValidaCajaNumerica(sesion(), *caja) >= 1) {
        caja->setFocus();
        return false;
    }
    const double v = caja->NumAceptado();
    const Collpolinomio &p = *sesion().PoliActual->Polin();
    const bool constante = p.Grado() < 1;
    // A constant c tends to c at both ends, held against its exact value;
    // nothing else is accepted for it. An infinite limit is the infinity
    // typed itself, never a number near its size.
    const bool acierto =
        constante ? !EsInfinito(v) && (Racional::DesdeDouble(v) - p.Exacto().Evalua(Racional(0))).Abs() <
                                          Racional::DesdeDouble(ToleranciaLimite)
                  : v == (i == 0 ? m_limMenos : m_limMas);
    if (acierto) {
        m_resuelto[static_cast<std::size_t>(i)] = true;
        // For a constant, no legend is drawn, the box is not locked and the focus is not moved.
        if (!constante) {
            DibujaLimites(m_resuelto[0], m_resuelto[1]);
            caja->Locked(true);
        }
        // "One more to go" only while the other limit is still open.
        if (!otraEnRevision && !m_resuelto[static_cast<std::size_t>(1 - i)])
            MuestraExito(sesion(), FilaExito::UnLimiteCorrecto);
        if (!constante)
            m_limites[static_cast<std::size_t>(1 - i)]->setFocus();
        return true;
    }
    // A miss in box 1 always reports LimiteMasInfinito. A miss in box 0 reports LimiteDeConstante
    // for a constant and LimiteMenosInfinito otherwise.
    MuestraError(sesion(), "", i == 1 ? FilaError::LimiteMasInfinito
                            : (constante ? FilaError::LimiteDeConstante : FilaError::LimiteMenosInfinito));
    caja->setFocus();
    return false;
}

void frmextension::CmdExtensaListo_Click(int)
{
    if (!sesion().PoliActual || !sesion().PoliActual->Polin())
        return;
    // Only boxes that hold text and are not yet solved are checked. Each revisa call is told
    // whether the other box is also being checked.
    const bool revisarMenos = !m_limites[0]->Text().isEmpty() && !m_resuelto[0];
    const bool revisarMas = !m_limites[1]->Text().isEmpty() && !m_resuelto[1];
    // The legend colour is set before the checks, so legends drawn by revisa use ColorLeyendas.
    if (VentanaDibujo *g = VentanaGraficaActual())
        g->picejGraf().ForeColor(ColorLeyendas);
    // Box 0 goes first, and a failure there leaves box 1 unchecked on this click.
    if (revisarMenos && !revisa(0, revisarMas))
        return;
    if (revisarMas && !revisa(1, revisarMenos))
        return;
    // Both limits may be solved over separate clicks; the exercise finishes only when both are.
    if (m_resuelto[0] && m_resuelto[1])
        Termina(3);
}

void frmextension::DibujaLimites(bool menos, bool mas)
{
    VentanaDibujo *g = VentanaGraficaActual();
    // A constant has no infinite limit to show.
    if (!g || !sesion().PoliActual || !sesion().PoliActual->Polin() || sesion().PoliActual->Polin()->Grado() < 1)
        return;
    PictureEjes &graf = g->picejGraf();
    graf.FontName(QStringLiteral("Arial"));
    auto leyenda = [&graf](double x, double limite) {
        const QString texto = limite >= 0 ? QStringLiteral("y → + ∞") : QStringLiteral("y → - ∞");
        // The right legend is drawn wider than its 45 pixels: keep its end
        // on the graph.
        graf.Xactual(std::min(x, graf.muevepixel(0, graf.MaxX(), -5) - graf.AnchoTexto(texto)));
        // Example: the plus legend starts 45 pixels left of MaxX. If its text is wider than 40
        // pixels, min() pulls it left so that it ends 5 pixels from the edge.
        graf.Yactual(limite >= 0 ? graf.muevepixel(1, graf.MaxY(), 1) : graf.muevepixel(1, graf.MinY(), -18));
        graf.imprime(texto);
    };
    if (menos)
        leyenda(graf.muevepixel(0, graf.MinX(), 5), m_limMenos);
    if (mas)
        leyenda(graf.muevepixel(0, graf.MaxX(), -45), m_limMas);
}

void frmextension::alSalir(bool terminado)
{
    if (camino() != Camino::Analitico)
        return;
    // Cancelling forgets the accepted limits: the graph keeps only the roots.
    if (!terminado)
        m_resuelto = {false, false};
    // m_resuelto is reset before this clear because the constructor's clear callback redraws
    // legends from it. After a finished exit, the accepted legends come back.
    herramientas()->cmdLimpiaGraf_Click(1);
}
