/*
 * Asks for a polynomial whose derivative vanishes at three drawn abscissas. dibujaRequisito fills
 * m_abscisaCritica at 1..3, lists the values and marks them across the x axis. prueba checks P' at
 * each one and dibujaP draws an answer together with the same marks, so both rely on the abscissas
 * drawn first.
 */
#include "frmConPtoCritico.h"

#include "NumerosPantalla.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "FilasMensajes.h"
#include "ModCalculos.h"
#include "RaicesPedidas.h"
#include "generapoli.h"

#include "QBColor.h"

#include <QComboBox>

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 5;
    d.titulo = QStringLiteral("PUNTOS   CRÍTICOS");
    d.nombre = "Puntos críticos";
    d.textoGuia = Instruccion::ConPuntosCriticos;
    d.rotulos = {QStringLiteral("Escribe un polinomio que posea los puntos críticos indicados:"),
                 QStringLiteral("¿Habrá otro polinomio que posea los mismos críticos?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) que tiene los críticos indicados");
    d.rotuloSegundo = QStringLiteral("Escribe otro polinomio con los mismos críticos");
    d.ayuda0 = Ayuda::ConPuntosCriticos;
    d.apoyo0 = Apoyo::ConPuntosCriticos;
    d.ayuda1 = Ayuda::ConHayOtro;
    d.apoyo1 = Apoyo::ConPuntosCriticosHayOtro;
    d.ayuda2 = Ayuda::ConPuntosCriticosOtro;
    d.apoyo2 = Apoyo::ConPuntosCriticosOtro;
    d.exitoP = FilaExito::TienePuntosCriticos;
    d.exitoQ = FilaExito::SegundoCumplePuntos;
    d.colorP = rt::QBColor(1);
    d.colorQ = rt::QBColor(3);
    d.sinRotuloQ = true;
    d.empujaAlActivar = true;
    d.algebra = true;
    return d;
}

// Laid out with red in the low byte and blue in the high one, as the RGB(0, 0, 255) note shows.
constexpr std::int32_t Azul = 0xFF0000; // RGB(0, 0, 255)

} // namespace

frmConPtoCritico::frmConPtoCritico(Sesion &sesion)
    : VentanaConstruccion(sesion, Datos())
{
}

void frmConPtoCritico::dibujaRequisito()
{
    GeneraPoliAleatorio1(NumCriticos, 9, m_abscisaCritica);
    if (VentanaDibujo *g = VentanaGraficaActual())
        MuestraEscalaRecuadro(g->picejGraf(), -10, 10, -2000, 2000);
    Cmbraices()->addItem(QStringLiteral("Los puntos críticos son:"));
    for (int i = 1; i <= NumCriticos; ++i)
        Cmbraices()->addItem(QString::fromStdString(Texto(m_abscisaCritica[static_cast<std::size_t>(i)])));
    SenalaAbscisas(m_abscisaCritica, NumCriticos, 200);
}

std::optional<Rechazo> frmConPtoCritico::prueba(const PoliPtr &p)
{
    // P' must have degree 3 to vanish at three distinct points without being zero, so P needs
    // degree 4: for -2, 1, 5, P' = (x + 2)(x - 1)(x - 5) integrates to a quartic.
    if (p->Grado() < NumCriticos + 1)
        return Rechazo{FilaError::GradoBajoParaCriticos, ""};
    const PoliPtr prima = p->Prima();
    // Skips slot 0 so the returned index maps straight to criticos[*i] in the message.
    const std::vector<double> criticos(m_abscisaCritica.begin() + 1, m_abscisaCritica.begin() + 1 + NumCriticos);
    if (const std::optional<std::size_t> i = calculos::PrimeraSinCumplir(*prima, criticos, 0.00001))
        return Rechazo{FilaError::DerivadaNoSeAnulaEnCritico, Texto(criticos[*i])};
    return std::nullopt;
}

void frmConPtoCritico::dibujaP(const PoliPtr &p)
{
    // 200 matches the value SenalaAbscisas was given when the requirement was drawn.
    DibujaSobreAbscisas(p, m_abscisaCritica, NumCriticos, 200, Azul, datos().colorP);
}
