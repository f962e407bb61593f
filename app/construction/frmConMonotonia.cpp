/*
 * Sets up the monotonicity construction purely as data. Datos supplies the window's titles,
 * prompts, help and support topics, success rows and the colours of p and q. Bandas describes the
 * strip of f' sign bands and the error rows used when an answer fails. The constructor hands both
 * records to VentanaBandas, which draws the requirement and tests answers; this class overrides
 * none of its methods.
 */
#include "frmConMonotonia.h"

#include "FilasMensajes.h"
#include "NumerosPantalla.h"

#include "QBColor.h"

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 6;
    d.titulo = QStringLiteral("M O N O T O N Í A");
    d.nombre = "Monotonía";
    d.textoGuia = Instruccion::ConMonotonia;
    d.rotulos = {QStringLiteral("Escribe un polinomio que posea la monotonía indicada:"),
                 QStringLiteral("¿Habrá otro polinomio que posea la misma monotonía?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) con la monotonía indicada");
    d.rotuloRespondido = QStringLiteral("Polinomio p(x) con la monotonía indicada");
    d.rotuloSegundo = QStringLiteral("Ahora otro polinomio q(x) con la misma monotonía");
    d.preguntaOculta = true;
    d.rotuloFinal = QStringLiteral("Polinomio q(x) distinto a p(x) con la misma monotonía");
    d.textoLista = QStringLiteral("Raíces  Reales e Intervalos");
    d.ayuda0 = Ayuda::ConMonotonia;
    d.apoyo0 = Apoyo::ConMonotonia;
    d.ayuda1 = Ayuda::ConHayOtro;
    d.apoyo1 = Apoyo::ConMonotoniaHayOtro;
    d.ayuda2 = Ayuda::ConMonotoniaOtro;
    d.apoyo2 = Apoyo::ConMonotoniaOtro;
    d.exitoP = FilaExito::CumpleLoPedido;
    d.exitoQ = FilaExito::CumpleLoPedido;
    d.colorP = rt::QBColor(1);
    d.colorQ = rt::QBColor(3);
    d.empujaAlActivar = true;
    d.algebra = true;
    return d;
}

DatosBandas Bandas()
{
    DatosBandas b;
    b.orden = 1;
    b.variedad = 3;
    b.altura = 2;
    b.tituloFranja = "f'";
    b.estilo = {"El signo es:", false, 12};
    b.encabezadoPuntos = QStringLiteral("Las raíces reales son:");
    b.tolerancia = 1e-6;
    // The rows a failing answer is reported with: degree too low for the bands, P' not vanishing
    // where the sign changes, and a band with the wrong sign.
    b.errorGrado = FilaError::GradoBajoParaMonotonia;
    b.errorCero = FilaError::DerivadaNoSeAnulaEnCambio;
    b.errorSigno = FilaError::DerivadaSignoEquivocado;
    b.prefijoSigno = true;
    return b;
}

} // namespace

frmConMonotonia::frmConMonotonia(Sesion &sesion)
    : VentanaBandas(sesion, Datos(), Bandas())
{
}
