/*
 * Sets up the second-derivative exercise. muestraProblema builds the hidden polynomial and its
 * first and second derivatives, then fits the graph to all three before drawing only P''. Checking
 * and drawing of p and q are left to VentanaConDerivada, configured by Datos and DatosDeDerivada.
 */
#include "frmConDerivada2.h"

#include "NumerosPantalla.h"
#include "Utilerias.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "CreaFuncPolin.h"
#include "FilasMensajes.h"

#include "PictureEjes.h"
#include "QBColor.h"

#include <vector>

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 8;
    d.titulo = QStringLiteral("SEGUNDA  DERIVADA");
    d.nombre = "Segunda Derivada";
    d.textoGuia = Instruccion::ConSegundaDerivada;
    d.rotulos = {QStringLiteral("Escribe un polinomio que tenga esta 2ª derivada:"),
                 QStringLiteral("¿Existirá otro, distinto al anterior, con la misma 2ª derivada?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) con 2ª derivada dibujada:");
    d.rotuloSegundo = QStringLiteral("Escribe otro, distinto al anterior, con la misma 2ª derivada:");
    d.ayuda0 = Ayuda::ConSegundaDerivada;
    d.apoyo0 = Apoyo::ConSegundaDerivada;
    d.ayuda1 = Ayuda::ConHayOtro;
    d.apoyo1 = Apoyo::ConSegundaDerivadaHayOtro;
    d.ayuda2 = Ayuda::ConSegundaDerivadaOtro;
    d.apoyo2 = Apoyo::ConSegundaDerivadaOtro;
    d.exitoP = FilaExito::TieneSegundaDerivada;
    d.exitoQ = FilaExito::SegundoCumple;
    d.errorNo = FilaError::SiHayOtrosConDerivada;
    d.colorP = rt::QBColor(3);
    d.colorQ = rt::QBColor(4);
    d.reajusta = false;
    d.focoQueda = true;
    return d;
}

DatosDerivada DatosDeDerivada()
{
    DatosDerivada d;
    d.orden = 2;
    d.gradoMaximo = 8;
    d.boton = QStringLiteral("Segunda Derivada");
    d.etiqueta = QStringLiteral("p''(x) =");
    d.errorGrado = FilaError::GradoNoCorrespondeSegunda;
    d.errorVarios = FilaError::DerivadaVariosCoeficientes;
    return d;
}

} // namespace

frmConDerivada2::frmConDerivada2(Sesion &sesion)
    : VentanaConDerivada(sesion, Datos(), DatosDeDerivada())
{
}

void frmConDerivada2::muestraProblema()
{
    // Unlike the first-derivative exercise, this one does not make the problem the session's
    // current polynomial.
    const FuncPolinPtr f = CreaFuncPolin(Problema());
    const FuncPolinPtr prima = CreaFuncPolin(f->Polder1());
    const FuncPolinPtr segunda = CreaFuncPolin(f->Polder2());
    std::vector<double> xs, ys;
    // Each record contributes its two x bounds and two y bounds, six values per axis, which
    // MinMaxArreglo reduces to one window.
    for (const FuncPolinPtr &r : {f, prima, segunda}) {
        xs.insert(xs.end(), {r->Xmin(), r->Xmax()});
        ys.insert(ys.end(), {r->Ymin(), r->Ymax()});
    }
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    MinMaxArreglo(xs, 5, xmin, xmax);
    MinMaxArreglo(ys, 5, ymin, ymax);
    VentanaDibujo *g = VentanaGraficaActual();
    if (!g)
        return;
    g->picejGraf().Limpia();
    MuestraEscalaRecuadro(g->picejGraf(), xmin, xmax, ymin, ymax);
    // P and P' only widen the window; the student sees P'' alone.
    Dibuja(*f->Polder2(), rt::QBColor(1));
}
