/*
 * Sets up the critical-point classification exercise and checks typed answers against it. Datos
 * fills the window's fixed texts, help entries and colours. dibujaRequisito draws random critical
 * abscissas and gives each a class from Clases. It lists them in the combo and prints each class's
 * letter in the lower strip under its abscissa. prueba checks the degree, checks that P' vanishes
 * at every abscissa, and checks that ClasificaCriticos finds the requested class at each one.
 * m_abscisaCritica and m_tipoRequerido are read from index 1 with slot 0 unused, so every loop
 * runs from 1 to m_numCriticos.
 */
#include "frmConClaPtoCriti.h"

#include "NumerosPantalla.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "CambiosDeSigno.h"
#include "CreaFuncPolin.h"
#include "FilasMensajes.h"
#include "ModCalculos.h"
#include "RaicesPedidas.h"
#include "generapoli.h"

#include "Azar.h"
#include "Entero16.h"
#include "PictureEjes.h"
#include "QBColor.h"

#include <QComboBox>

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 7;
    d.titulo = QStringLiteral("CLASIFICACION  DE  CRITICOS");
    d.nombre = "Clasificación de P. Críticos";
    d.textoGuia = Instruccion::ConClasificacion;
    d.rotulos = {QStringLiteral("Escribe un polinomio que posea los puntos críticos indicados:"),
                 QStringLiteral("¿Habrá otro polinomio que posea los mismos puntos críticos?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) con los críticos señalados");
    d.rotuloSegundo = QStringLiteral("Escribe ahora el otro polinomio que cumple lo mismo");
    d.ayuda0 = Ayuda::ConClasificacion;
    d.apoyo0 = Apoyo::ConClasificacion;
    d.ayuda1 = Ayuda::ConHayOtro;
    d.apoyo1 = Apoyo::ConClasificacionHayOtro;
    d.ayuda2 = Ayuda::ConClasificacionOtro;
    d.apoyo2 = Apoyo::ConClasificacionOtro;
    d.exitoP = FilaExito::TienePuntosCriticos;
    d.exitoQ = FilaExito::SegundoCumplePuntos;
    d.colorP = rt::QBColor(1);
    d.colorQ = rt::QBColor(3);
    d.sinRotuloQ = true;
    d.empujaAlActivar = true;
    d.algebra = true;
    return d;
}

constexpr std::int32_t Azul = 0xFF0000; // RGB(0, 0, 255)
// |P'(a)| allowed at a critical abscissa.
constexpr double TOLERANCIA_PRIMERA = 0.000001;

// One entry per class: the code compared with ClasificaCriticos' result, the letter printed in the
// strip and the word used in the combo line.
struct Clase {
    std::int16_t codigo;
    const char *letra;
    const char *palabra;
};

// By the draw Int(3 Rnd): minimum, maximum, inflection.
constexpr Clase Clases[] = {
    {CLASE_MINIMO, "m", "mínimo"},
    {CLASE_MAXIMO, "M", "Máximo"},
    {CLASE_NINGUNO, "i", "inflexión"},
};

} // namespace

frmConClaPtoCriti::frmConClaPtoCriti(Sesion &sesion)
    : VentanaConstruccion(sesion, Datos())
{
}

void frmConClaPtoCriti::dibujaRequisito()
{
    // Int(Rnd*3+2), with Rnd in [0,1), gives 2, 3 or 4 critical points.
    m_numCriticos = static_cast<int>(rt::Int(rt::Rnd() * 3 + 2));
    GeneraPoliAleatorio2(static_cast<std::int16_t>(m_numCriticos), 9, m_abscisaCritica);
    // n+1 slots, so each required class sits at the same 1-based index as its abscissa.
    m_tipoRequerido.assign(static_cast<std::size_t>(m_numCriticos) + 1, 0);
    VentanaDibujo *g = VentanaGraficaActual();
    if (g)
        MuestraEscalaRecuadro(g->picejGraf(), -10, 10, -2000, 2000);
    SenalaAbscisas(m_abscisaCritica, m_numCriticos, 200);
    // The strip's x range is copied from the main graph so that each letter, printed at its
    // abscissa, lands under the same point of the curve.
    PictureEjes *franja = g ? &g->Picejegraf2() : nullptr;
    if (franja) {
        franja->MinX(g->picejGraf().MinX());
        franja->MaxX(g->picejGraf().MaxX());
        franja->ForeColor(rt::QBColor(3));
        franja->FontSize(12);
        franja->FontBold(true);
    }
    for (int i = 1; i <= m_numCriticos; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Classes are drawn independently, so several points may share one class. A draw of Rnd*3
        // = 2.4 takes index 2, inflection.
        const Clase &c = Clases[static_cast<std::size_t>(rt::Int(rt::Rnd() * 3))];
        m_tipoRequerido[k] = c.codigo;
        Cmbraices()->addItem(QStringLiteral("El punto en: %1 es un %2")
                                 .arg(QString::fromStdString(Texto(m_abscisaCritica[k])), QString::fromUtf8(c.palabra)));
        if (franja) {
            franja->Xactual(m_abscisaCritica[k]);
            franja->Yactual(3);
            franja->imprime(QString::fromUtf8(c.letra));
        }
    }
    if (franja)
        franja->FontBold(false);
}

std::vector<std::int16_t> frmConClaPtoCriti::ClasificaCriticos(CerosComplejos &prima) const
{
    // Slot 0 stays 0 and is never compared.
    std::vector<std::int16_t> clases(static_cast<std::size_t>(m_numCriticos) + 1, 0);
    for (int i = 1; i <= m_numCriticos; ++i) {
        const double a = m_abscisaCritica[static_cast<std::size_t>(i)];
        std::int16_t &clase = clases[static_cast<std::size_t>(i)];
        // The sign of P' on both sides of its cluster of zeros at a (where
        // a is a simple zero, that of P''(a)), the cluster of the class
        // asked sought first.
        clase = calculos::ClasePorCambioDeSigno(prima, a, TOLERANCIA_PRIMERA,
                                                m_tipoRequerido[static_cast<std::size_t>(i)]);
    }
    return clases;
}

std::optional<Rechazo> frmConClaPtoCriti::prueba(const PoliPtr &p)
{
    // n critical points need n zeros of P', so P' must have degree at least n and P at least n+1.
    // Three points reject any cubic.
    if (p->Grado() < m_numCriticos + 1)
        return Rechazo{FilaError::GradoBajoParaClasificados, ""};
    const FuncPolinPtr f = CreaFuncPolin(p);
    // A 0-based copy of abscissas 1..n, so the index returned by PrimeraSinCumplir is read from
    // this copy, not from m_abscisaCritica.
    const std::vector<double> abscisas(m_abscisaCritica.begin() + 1, m_abscisaCritica.begin() + 1 + m_numCriticos);
    // Both checks share the zeros of P', isolated once.
    const std::shared_ptr<const PoliTecleado> tecleado = f->Polder1()->Tecleado();
    CerosComplejos prima(f->Polder1()->Exacto(), tecleado.get());
    if (const std::optional<std::size_t> i = calculos::PrimeraSinCumplir(prima, abscisas, TOLERANCIA_PRIMERA))
        return Rechazo{FilaError::DerivadaNoSeAnulaEnClasificado, Texto(abscisas[*i])};
    const std::vector<std::int16_t> clases = ClasificaCriticos(prima);
    // Reached only once P' vanishes at every abscissa. The first mismatch in ascending order is
    // the one reported.
    for (int i = 1; i <= m_numCriticos; ++i)
        if (clases[static_cast<std::size_t>(i)] != m_tipoRequerido[static_cast<std::size_t>(i)])
            return Rechazo{FilaError::TipoDePuntoEquivocado, Texto(m_abscisaCritica[static_cast<std::size_t>(i)])};
    return std::nullopt;
}

void frmConClaPtoCriti::dibujaP(const PoliPtr &p)
{
    DibujaSobreAbscisas(p, m_abscisaCritica, m_numCriticos, 200, Azul, datos().colorP);
}

// q ends in p's colour, drawn over its own path.
void frmConClaPtoCriti::dibujaQ(const PoliPtr &q)
{
    Dibuja(*q, datos().colorQ);
    Dibuja(*q, datos().colorP);
}
