/*
 * Configures the concavity exercise entirely through data handed to VentanaBandas. Datos holds the
 * window's texts, help entries, success rows and colours. Bandas holds what the band machinery
 * uses to check an answer: the error rows for low degree, a missing zero and a wrong sign, plus
 * the tolerance applied.
 */
#include "frmConConcavidad.h"

#include "FilasMensajes.h"
#include "NumerosPantalla.h"

#include "QBColor.h"

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 10;
    d.titulo = QStringLiteral("C O N C A V I D A D ");
    // The caption's spelling at load; every activation writes it plainly.
    d.nombre = "Concavidad";
    d.nombreActivo = "Concavidad";
    d.textoGuia = Instruccion::ConConcavidad;
    d.rotulos = {QStringLiteral("Escribe un polinomio que posea la concavidad indicada:"),
                 QStringLiteral("¿Habrá otro polinomio con la misma concavidad?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) con la concavidad indicada");
    d.rotuloSegundo = QStringLiteral("Proponme otro polinomio con la misma concavidad");
    d.textoLista = QStringLiteral("Puntos de Inflexión y signo de la 2ª derivada");
    d.ayuda0 = Ayuda::ConConcavidad;
    d.apoyo0 = Apoyo::ConConcavidad;
    d.ayuda1 = Ayuda::ConHayOtro;
    d.apoyo1 = Apoyo::ConConcavidadHayOtro;
    d.ayuda2 = Ayuda::ConConcavidadOtro;
    d.apoyo2 = Apoyo::ConConcavidadOtro;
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
    // Order 2 agrees with the f'' strip title and the p'' sign heading set below.
    b.orden = 2;
    b.variedad = 2;
    b.altura = 1;
    b.tituloFranja = "f''";
    b.estilo = {"El signo de p'' es:", true, 12};
    b.encabezadoPuntos = QStringLiteral("Los puntos de inflexión son:");
    // 1e-5 is coarser than the 1e-6 that the classification and extension constructions use for
    // their zero checks.
    b.tolerancia = 1e-5;
    b.errorGrado = FilaError::GradoBajoParaConcavidad;
    b.errorCero = FilaError::SegundaDerivadaNoSeAnulaEnCambio;
    b.errorSigno = FilaError::ConcavidadIncorrecta;
    b.prefijoSigno = false;
    return b;
}

} // namespace

frmConConcavidad::frmConConcavidad(Sesion &sesion)
    : VentanaBandas(sesion, Datos(), Bandas())
{
}
