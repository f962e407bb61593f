/*
 * Sets up the first-derivative exercise on VentanaConDerivada. muestraProblema makes the hidden
 * polynomial the session's current one and draws only its derivative. Once p is accepted, dibujaP
 * keeps it in m_p, and dibujaQ shows it together with q. Both go through muestraCurvas, which
 * builds a record of P' and of each answer, takes the union of their windows, clears the graph and
 * draws P' followed by the answers. muestraCurvas relies on sesion().PoliActual, set by
 * muestraProblema, and does nothing without it.
 */
#include "frmConDerivada.h"

#include "CalculoAparte.h"
#include "Sesion.h"
#include "NumerosPantalla.h"
#include "SesionPolinomio.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "CreaFuncPolin.h"
#include "FilasMensajes.h"

#include "PictureEjes.h"
#include "QBColor.h"

#include <algorithm>

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 4;
    d.titulo = QStringLiteral("PRIMERA  DERIVADA");
    d.nombre = "Primer Derivada";
    d.textoGuia = Instruccion::ConDerivada;
    d.rotulos = {QStringLiteral("Escribe un polinomio que tenga esta derivada:"),
                 QStringLiteral("¿Existirá otro, distinto al anterior, con la misma derivada?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) con la derivada indicada:");
    d.rotuloSegundo = QStringLiteral("Escribe ahora otro distinto y con la misma derivada:");
    d.ayuda0 = Ayuda::ConDerivada;
    d.apoyo0 = Apoyo::ConDerivada;
    d.ayuda1 = Ayuda::ConHayOtro;
    d.apoyo1 = Apoyo::ConDerivadaHayOtro;
    d.ayuda2 = Ayuda::ConDerivadaOtro;
    d.apoyo2 = Apoyo::ConDerivadaOtro;
    d.exitoP = FilaExito::TieneDerivadaDibujada;
    d.exitoQ = FilaExito::SegundoMismaDerivada;
    d.errorNo = FilaError::SiHayOtrosConDerivada;
    d.colorP = rt::QBColor(3);
    d.colorQ = rt::QBColor(4);
    return d;
}

DatosDerivada DatosDeDerivada()
{
    DatosDerivada d;
    d.orden = 1;
    d.gradoMaximo = 4;
    d.boton = QStringLiteral("Derivada");
    d.etiqueta = QStringLiteral("p'(x) =");
    d.errorGrado = FilaError::GradoNoCorrespondeDerivada;
    d.errorVarios = FilaError::DerivadaVariosTerminos;
    d.curvaEnVarios = true;
    d.desplazamiento = 1; // P's exponent, one above its derivative's
    return d;
}

} // namespace

frmConDerivada::frmConDerivada(Sesion &sesion)
    : VentanaConDerivada(sesion, Datos(), DatosDeDerivada())
{
}

void frmConDerivada::muestraProblema()
{
    // Set before the window check, so the current polynomial is the problem's even when no graph
    // window is open.
    TomaPoliActual(sesion(), Problema());
    const FuncPolinPtr prima = CreaFuncPolin(sesion().PoliActual->Polder1());
    VentanaDibujo *g = VentanaGraficaActual();
    if (!g)
        return;
    g->picejGraf().Limpia();
    // The scale here fits P' alone; only muestraCurvas widens it to take in the answers.
    MuestraEscalaEjes(*prima);
    Dibuja(*prima->Polin(), rt::QBColor(1));
}

void frmConDerivada::dibujaP(const PoliPtr &p)
{
    m_p = p;
    muestraCurvas({{p, datos().colorP}});
}

void frmConDerivada::dibujaQ(const PoliPtr &q)
{
    muestraCurvas({{m_p, datos().colorP}, {q, datos().colorQ}});
}

void frmConDerivada::muestraCurvas(const std::vector<std::pair<PoliPtr, std::int32_t>> &curvas)
{
    VentanaDibujo *g = VentanaGraficaActual();
    // Without a current polynomial there is no P' to draw, so the graph is left as it is.
    if (!g || !sesion().PoliActual)
        return;
    // P' fits a window of its own, often far from where p and q (of a
    // degree one higher) turn: the window takes in each curve's own one.
    const PoliPtr prima = sesion().PoliActual->Polder1();
    // The typed curves' records, off the window's thread.
    const std::vector<FuncPolinPtr> registros = CalculaAparte([&] {
        // P' goes first, so registros[0] always exists to seed the bounds. Null curves, such as
        // m_p before any p is accepted, get no record.
        std::vector<FuncPolinPtr> r{CreaFuncPolin(prima)};
        for (const auto &[curva, color] : curvas)
            if (curva)
                r.push_back(CreaFuncPolin(curva));
        return r;
    });
    // Union of all boxes: if P' spans x from -3 to 3 and p spans -5 to 2, the window runs from -5
    // to 3.
    double xmin = registros[0]->Xmin(), xmax = registros[0]->Xmax();
    double ymin = registros[0]->Ymin(), ymax = registros[0]->Ymax();
    for (const FuncPolinPtr &c : registros) {
        xmin = std::min(xmin, c->Xmin());
        xmax = std::max(xmax, c->Xmax());
        ymin = std::min(ymin, c->Ymin());
        ymax = std::max(ymax, c->Ymax());
    }
    g->picejGraf().Limpia();
    MuestraEscalaRecuadro(g->picejGraf(), xmin, xmax, ymin, ymax);
    Dibuja(*prima, rt::QBColor(1));
    for (const auto &[curva, color] : curvas)
        if (curva)
            Dibuja(*curva, color);
}
