/*
 * Asks for a polynomial with a given range: the whole line, or a half-line closed at a
 * whole-number end. dibujaRequisito draws the kind and the end and stores them as m_rangoInferior
 * and m_rangoSuperior, with ±INFINITO for an open side. It then marks the range on the y axis and
 * lists it. prueba compares the answer's exact extremes with those two ends.
 */
#include "frmConRango.h"

#include "NumerosPantalla.h"
#include "VentanaDibujo.h"
#include "Ventanas.h"
#include "dibujo.h"

#include "ExtremosExactos.h"
#include "FilasMensajes.h"
#include "ModCalculos.h"
#include "generapoli.h"

#include "Azar.h"
#include "Entero16.h"
#include "PictureEjes.h"
#include "QBColor.h"

#include <QComboBox>
#include <cmath>

namespace {

DatosConstruccion Datos()
{
    DatosConstruccion d;
    d.concepto = 11;
    d.titulo = QStringLiteral("R A N G O");
    d.nombre = "Rango de una Función";
    d.textoGuia = Instruccion::ConRango;
    d.rotulos = {QStringLiteral("Proponme un polinomio que posea el rango propuesto."),
                 QStringLiteral("¿Habrá más polinomios que tengan el mismo rango?"),
                 QStringLiteral("Polinomio p(x) desarrollado"), QStringLiteral("Polinomio q(x) desarrollado")};
    d.rotuloAceptado = QStringLiteral("Polinomio p(x) con el rango dibujado");
    d.rotuloSegundo = QStringLiteral("Proponme otro polinomio que tenga el mismo rango.");
    d.textoLista = QStringLiteral("Rango  de   la   función");
    d.ayuda0 = Ayuda::ConRango;
    d.apoyo0 = Apoyo::ConRango;
    d.apoyo1 = Apoyo::ConRangoHayOtro;
    d.ayuda2 = Ayuda::ConRangoOtro;
    d.apoyo2 = Apoyo::ConRangoOtro;
    d.exitoP = FilaExito::TieneRango;
    d.exitoQ = FilaExito::SegundoCumpleExtremos;
    d.errorNo = FilaError::SiHayOtrosConRango;
    d.focoEnNo = true;
    d.colorP = rt::QBColor(1);
    d.colorQ = rt::QBColor(3);
    return d;
}

bool Infinito(double x)
{
    // Exact equality, so only an end stored as ±INFINITO counts as open.
    return std::fabs(x) == INFINITO;
}

} // namespace

frmConRango::frmConRango(Sesion &sesion)
    : VentanaConstruccion(sesion, Datos())
{
}

void frmConRango::dibujaRequisito()
{
    // Kind 1 is the whole line, 2 a range closed above at e, 3 one closed below at e; e gets a
    // random sign and stays 0 for kind 1.
    const int tipo = rt::EnteroAzar1(3);
    double e = 0;
    if (tipo != 1) {
        const int signo = rt::CInt(10.0 * rt::Rnd()) % 2 == 0 ? 1 : -1;
        e = rt::EnteroAzar0(10) * signo;
    }
    m_rangoInferior = tipo == 3 ? e : -INFINITO;
    m_rangoSuperior = tipo == 2 ? e : INFINITO;
    const double y1 = tipo == 3 ? e : -10;
    const double y2 = tipo == 2 ? e : 10;

    if (VentanaDibujo *g = VentanaGraficaActual()) {
        PictureEjes &graf = g->picejGraf();
        MuestraEscalaRecuadro(graf, -10, 10, -10, 10);
        graf.Linea(0, y1, 0, y2, rt::QBColor(1));
        graf.Linea(0.1, y1, 0.1, y2, rt::QBColor(1));
    }
    const QString izquierda = tipo == 3 ? "[" + QString::fromStdString(Texto(e)) : QStringLiteral("(-∞");
    // For kind 2 with e = -4 the item reads (-∞ , -4].
    const QString derecha = tipo == 2 ? QString::fromStdString(Texto(e)) + "]" : QStringLiteral("∞)");
    Cmbraices()->addItem(QStringLiteral("El RANGO es: ") + izquierda + " , " + derecha);
}

std::optional<Rechazo> frmConRango::prueba(const PoliPtr &p)
{
    // Ends are compared exactly: the extreme values are decided on the
    // exact answer (ExtremosExactos.h), with no rounding to forgive.
    // A constant's range is the single value [c, c].
    const bool rectaEntera = m_rangoInferior + m_rangoSuperior == 0;
    // Rejects when the flags match: a whole-line range with even degree, or a half-line with odd
    // degree; x^3 passes for the whole line, x^2 does not.
    const bool gradoPar = p->Grado() % 2 == 0;
    if (rectaEntera == gradoPar)
        return Rechazo{FilaError::GradoNoPermiteRango, ""};
    // The lower end is settled first. When it differs, the row depends on whether that end was
    // open, whether the answer has a minimum at all, and otherwise on how the minimum compares:
    // for [3, ∞), x^2 + 1 gets SaleDelRango and x^2 + 5 gets NoBajaHastaInferior.
    if (!MismoExtremo(*p, true, m_rangoInferior)) {
        if (Infinito(m_rangoInferior))
            return Rechazo{FilaError::RangoNoAcotadoAbajo, ""};
        if (!TieneExtremo(*p, true))
            return Rechazo{ComparaExtremo(*p, false, m_rangoInferior) > 0 ? FilaError::NoAcotadoAbajo
                                                                          : FilaError::NoAcotadoAbajoNiLlega,
                           ""};
        return Rechazo{ComparaExtremo(*p, true, m_rangoInferior) < 0 ? FilaError::SaleDelRango
                                                                     : FilaError::NoBajaHastaInferior,
                       ""};
    }
    if (!MismoExtremo(*p, false, m_rangoSuperior)) {
        // An open required top the answer does not share, or an answer with no maximum, gets one
        // row; otherwise the row tells whether the maximum lies above or below the required end.
        if (Infinito(m_rangoSuperior) || !TieneExtremo(*p, false))
            return Rechazo{FilaError::SuperiorNoEsElPedido, ""};
        return Rechazo{ComparaExtremo(*p, false, m_rangoSuperior) > 0 ? FilaError::SaleDelRango
                                                                      : FilaError::NoSubeHastaSuperior,
                       ""};
    }
    return std::nullopt;
}
