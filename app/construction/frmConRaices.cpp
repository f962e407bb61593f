/*
 * Asks for a polynomial vanishing at one to six drawn whole numbers. dibujaRequisito fills
 * m_raizDada at 1..n, marks the values on the x axis and lists them. prueba tests an answer
 * against the same values, and remarca draws the marks again from them.
 */
#include "frmConRaices.h"

#include "NumerosPantalla.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "FilasMensajes.h"
#include "ModCalculos.h"
#include "RaicesPedidas.h"
#include "generapoli.h"

#include "Azar.h"
#include "QBColor.h"

#include <QComboBox>

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 0;
    d.titulo = QStringLiteral("RAÍCES");
    d.nombre = "Raíces Reales";
    d.textoGuia = Instruccion::ConRaices;
    d.rotulos = {QStringLiteral("Escribe el polinomio que tenga las raíces indicadas:"),
                 QStringLiteral("¿Habrá más polinomios que pasen por estas raíces?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) que pasa por las raíces dibujadas");
    d.rotuloSegundo = QStringLiteral("Escribe ahora otro polinomio que tenga las mismas raíces:");
    d.rotuloFinal = QStringLiteral("Otro polinomio q(x) que pasa por las mismas raíces");
    d.textoLista = QStringLiteral("Raíces  Reales");
    d.ayuda0 = Ayuda::ConRaices;
    d.apoyo0 = Apoyo::ConRaices;
    d.apoyo1 = Apoyo::ConRaicesHayOtro;
    d.ayuda2 = Ayuda::ConRaicesOtro;
    d.apoyo2 = Apoyo::ConRaicesOtro;
    d.exitoP = FilaExito::CumpleYPregunta;
    d.exitoQ = FilaExito::SegundoCumple;
    d.sinRecorrido = true;
    d.colorP = rt::QBColor(2);
    d.colorQ = rt::QBColor(3);
    return d;
}

} // namespace

frmConRaices::frmConRaices(Sesion &sesion)
    : VentanaConstruccion(sesion, Datos())
{
}

void frmConRaices::dibujaRequisito()
{
    m_numRaicesDadas = rt::EnteroAzar1(6);
    // The roots land at 1..n, so the loops here and MarcaRaices start at index 1.
    GeneraPoliAleatorio1(static_cast<std::int16_t>(m_numRaicesDadas), 10, m_raizDada);
    if (VentanaDibujo *g = VentanaGraficaActual())
        MuestraEscalaRecuadro(g->picejGraf(), -10, 10, -100, 100);
    MarcaRaices(m_raizDada, 1, m_numRaicesDadas);
    for (int i = 1; i <= m_numRaicesDadas; ++i)
        Cmbraices()->addItem(QString::fromStdString(Texto(m_raizDada[static_cast<std::size_t>(i)])));
}

std::optional<Rechazo> frmConRaices::prueba(const PoliPtr &p)
{
    // Degree below the number of listed values is rejected before any evaluation: three listed
    // roots need at least degree 3, even if one of them repeats.
    if (p->Grado() < m_numRaicesDadas)
        return Rechazo{FilaError::GradoMenorQueRaicesOPuntos, ""};
    // Each listed root a root of P, or one that rounding moved or lifted
    // off the axis by no more than the check allows.
    const std::vector<double> raices(m_raizDada.begin() + 1, m_raizDada.begin() + 1 + m_numRaicesDadas);
    // For roots -3 and 4, x^2 - x - 12 passes, while x^2 - 12 fails and the message names
    // raices[*i], here -3.
    if (const std::optional<std::size_t> i = calculos::PrimeraSinCumplir(*p, raices, 1e-6))
        return Rechazo{FilaError::NoSeAnulaEn, Texto(raices[*i])};
    return std::nullopt;
}

void frmConRaices::remarca()
{
    MarcaRaices(m_raizDada, 1, m_numRaicesDadas);
}
