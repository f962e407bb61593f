/*
 * Asks for a polynomial with inflections at two or three drawn abscissas. dibujaRequisito draws
 * them into m_abscisaInflexion at 1..n, marks them on the main graph and as letters on the strip
 * below, and lists them. prueba tests P'' at each one, and dibujaP draws an answer over the same
 * marks, so both read the abscissas drawn first.
 */
#include "frmConPuntosInfle.h"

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
    d.concepto = 9;
    d.titulo = QStringLiteral("PUNTOS  de  INFLEXIÓN ");
    d.nombre = "Puntos de Inflexión";
    d.textoGuia = Instruccion::ConPuntosInflexion;
    d.rotulos = {QStringLiteral("Escribe un polinomio que posea los puntos de inflexión dados:"),
                 QStringLiteral("¿Habrá otro polinomio que posea los mismos ptos. de infle.?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloSegundo = QStringLiteral("Escribe otro poli que tenga los mismos puntos de inflexión.");
    d.ayuda0 = Ayuda::ConPuntosInflexion;
    d.apoyo0 = Apoyo::ConPuntosInflexion;
    d.ayuda1 = Ayuda::ConHayOtro;
    d.apoyo1 = Apoyo::ConPuntosInflexionHayOtro;
    d.ayuda2 = Ayuda::ConPuntosInflexionOtro;
    d.apoyo2 = Apoyo::ConPuntosInflexionOtro;
    d.exitoP = FilaExito::TienePuntosInflexion;
    d.exitoQ = FilaExito::SegundoCumplePuntos;
    d.colorP = rt::QBColor(1);
    d.colorQ = rt::QBColor(3);
    d.focoEnNo = true;
    d.empujaAlActivar = true;
    d.algebra = true;
    return d;
}

constexpr std::int32_t Verde = 0x008000; // RGB(0, 128, 0)

} // namespace

frmConPuntosInfle::frmConPuntosInfle(Sesion &sesion)
    : VentanaConstruccion(sesion, Datos())
{
}

void frmConPuntosInfle::dibujaRequisito()
{
    // Rnd lies in [0, 1), so 2 * Rnd() + 2 truncates to 2 or 3.
    m_numInflexiones = static_cast<int>(rt::Int(2 * rt::Rnd() + 2));
    GeneraPoliAleatorio2(static_cast<std::int16_t>(m_numInflexiones), 9, m_abscisaInflexion);
    if (VentanaDibujo *g = VentanaGraficaActual()) {
        MuestraEscalaRecuadro(g->picejGraf(), -10, 10, -200, 200);
        PictureEjes &franja = g->Picejegraf2();
        franja.MinY(0);
        franja.MaxY(2);
        // The strip takes the main graph's x range so each letter sits under its abscissa; its y
        // range 0..2 puts the line and the letters at its top.
        franja.MinX(g->picejGraf().MinX());
        franja.MaxX(g->picejGraf().MaxX());
        franja.Linea(franja.MinX(), 2, franja.MaxX(), 2, rt::QBColor(2));
        // The letters in the colour of the classification's letters: the
        // strip's own grey text would not show on its grey.
        const std::int32_t antes = franja.ForeColor();
        franja.ForeColor(rt::QBColor(3));
        for (int i = 1; i <= m_numInflexiones; ++i) {
            franja.Xactual(m_abscisaInflexion[static_cast<std::size_t>(i)]);
            franja.Yactual(2);
            franja.imprime(QStringLiteral("i"));
        }
        // Restores the strip's own text colour for whatever prints on it later.
        franja.ForeColor(antes);
    }
    SenalaAbscisas(m_abscisaInflexion, m_numInflexiones, 20);
    Cmbraices()->addItem(QStringLiteral("Los puntos de inflexión son:"));
    for (int i = 1; i <= m_numInflexiones; ++i)
        Cmbraices()->addItem(QString::fromStdString(Texto(m_abscisaInflexion[static_cast<std::size_t>(i)])));
}

// |P''(a)| allowed at an abscissa.
constexpr double TOLERANCIA = 0.000001;

std::optional<Rechazo> frmConPuntosInfle::prueba(const PoliPtr &p)
{
    // P'' must have degree at least n to vanish at n distinct abscissas, which takes degree n + 2
    // in P: three inflections need at least a quintic.
    if (p->Grado() < m_numInflexiones + 2)
        return Rechazo{FilaError::GradoBajoParaInflexiones, ""};
    const FuncPolinPtr f = CreaFuncPolin(p);
    const std::vector<double> abscisas(m_abscisaInflexion.begin() + 1,
                                       m_abscisaInflexion.begin() + 1 + m_numInflexiones);
    // Both checks share the zeros of P'', isolated once.
    const std::shared_ptr<const PoliTecleado> tecleado = f->Polder2()->Tecleado();
    CerosComplejos segunda(f->Polder2()->Exacto(), tecleado.get());
    // The index is into abscisas, which starts at the first abscissa, so the message names the
    // value that failed.
    if (const std::optional<std::size_t> i = calculos::PrimeraSinCumplir(segunda, abscisas, TOLERANCIA))
        return Rechazo{FilaError::SegundaDerivadaNoSeAnula, Texto(abscisas[*i])};
    // An inflection is where P'' changes sign, not merely vanishes.
    for (int i = 1; i <= m_numInflexiones; ++i) {
        const double a = m_abscisaInflexion[static_cast<std::size_t>(i)];
        // x^4 shows the case: P'' = 12x^2 vanishes at 0 but keeps its sign, so 0 passes the first
        // check and fails this one.
        if (!calculos::CambiaSignoEn(segunda, a, TOLERANCIA))
            return Rechazo{FilaError::TipoDePuntoEquivocado, Texto(a)};
    }
    return std::nullopt;
}

void frmConPuntosInfle::dibujaP(const PoliPtr &p)
{
    // 20 matches the value SenalaAbscisas was given when the requirement was drawn.
    DibujaSobreAbscisas(p, m_abscisaInflexion, m_numInflexiones, 20, Verde, datos().colorP);
}
