/*
 * Sets up the limits-at-infinity exercise. dibujaRequisito draws a random sign for each end's
 * limit and writes it in the graph's corner. It then picks a count of x-axis points whose parity
 * matches the limits, and generates and marks them. prueba requires a degree at least that count
 * and a zero at each point within 1e-6. It also requires limits whose signs are not opposite to
 * the ones drawn. remarca redraws the point marks.
 */
#include "frmConExtension.h"

#include "NumerosPantalla.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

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
    d.concepto = 3;
    d.titulo = QStringLiteral("LIMITES   A   INFINITO");
    d.nombre = "Extensión o Límites a Infinito.";
    d.textoGuia = Instruccion::ConExtension;
    d.rotulos = {QStringLiteral("Escribe el polinomio que deseas proponer:"),
                 QStringLiteral("¿Existirá otro, distinto al anterior con idénticas propiedades?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) que pasa por los puntos indicados");
    d.rotuloSegundo = QStringLiteral("Dame otro polinomio q(x)¹#p(x) y que pase por los puntos");
    d.rotuloSegundoNo = QStringLiteral("Dame otro polinomio q(x), que pase por los puntos");
    d.ayuda0 = Ayuda::ConExtension;
    d.apoyo0 = Apoyo::ConExtension;
    d.apoyo1 = Apoyo::ConExtensionHayOtro;
    d.ayuda2 = Ayuda::ConExtensionOtro;
    d.apoyo2 = Apoyo::ConExtensionOtro;
    d.exitoP = FilaExito::CumpleYPregunta;
    d.exitoQ = FilaExito::SegundoCumple;
    d.focoEnNo = true;
    d.colorP = rt::QBColor(1);
    d.colorQ = rt::QBColor(3);
    return d;
}

} // namespace

frmConExtension::frmConExtension(Sesion &sesion)
    : VentanaConstruccion(sesion, Datos())
{
}

int frmConExtension::DibujaPuntosExtension(int extremo)
{
    // The parity of CInt(10 Rnd) picks +1 or -1. The value is returned even without a graph
    // window, so the requirement still exists.
    const int limite = rt::CInt(10.0 * rt::Rnd()) % 2 == 0 ? 1 : -1;
    VentanaDibujo *g = VentanaGraficaActual();
    if (!g)
        return limite;
    PictureEjes &graf = g->picejGraf();
    graf.ForeColor(rt::QBColor(9));
    // Left end: 5 pixels in from MinX. Right end: 45 pixels in from MaxX, leaving room for the
    // text.
    graf.Xactual(extremo == 0 ? graf.muevepixel(0, graf.MinX(), 5) : graf.muevepixel(0, graf.MaxX(), -45));
    graf.Yactual(limite < 0 ? graf.muevepixel(1, graf.MinY(), -18) : graf.muevepixel(1, graf.MaxY(), 1));
    graf.imprime(limite < 0 ? QStringLiteral("y → −∞") : QStringLiteral("y → +∞"));
    return limite;
}

void frmConExtension::dibujaRequisito()
{
    if (VentanaDibujo *g = VentanaGraficaActual())
        MuestraEscalaRecuadro(g->picejGraf(), -10, 10, -2000, 2000);
    m_limiteMenos = DibujaPuntosExtension(0);
    m_limiteMas = DibujaPuntosExtension(1);
    // Equal limits ask for an even number of points, different ones an odd.
    int n = rt::EnteroAzar1(4);
    // Adds one when the parity is wrong: equal limits with n = 3 become 4, and limits -1 and +1
    // with n = 2 become 3.
    if ((m_limiteMenos == m_limiteMas) == (n % 2 != 0))
        ++n;
    m_numRaicesPedidas = n;
    GeneraPoliAleatorio1(static_cast<std::int16_t>(n), 10, m_raizPedida);
    MarcaRaices(m_raizPedida, 1, n);
    for (int i = 1; i <= n; ++i)
        Cmbraices()->addItem(QString::fromStdString(Texto(m_raizPedida[static_cast<std::size_t>(i)])));
}

std::optional<Rechazo> frmConExtension::prueba(const PoliPtr &a)
{
    // n prescribed zeros need a degree of at least n.
    if (a->Grado() < m_numRaicesPedidas)
        return Rechazo{FilaError::GradoMenorQueRaicesOPuntos, ""};
    for (int i = 1; i <= m_numRaicesPedidas; ++i) {
        const double r = m_raizPedida[static_cast<std::size_t>(i)];
        if (calculos::PrimeraSinCumplir(*a, {r}, 1e-6))
            return Rechazo{FilaError::NoSeAnulaEn, Texto(r)};
    }
    const Limites l = ExtensionPolinomio(*a);
    // A negative product means the answer's limit at that end has the opposite sign to the one
    // asked.
    if (m_limiteMenos * l.limMenos < 0)
        return Rechazo{FilaError::SinLimitePedidoMenosInfinito, ""};
    if (m_limiteMas * l.limMas < 0)
        return Rechazo{FilaError::SinLimitePedidoMasInfinito, ""};
    return std::nullopt;
}

void frmConExtension::remarca()
{
    MarcaRaices(m_raizPedida, 1, m_numRaicesPedidas);
}
