/*
 * Implements the surface's property writes. Each write stores its value in the settings, the inner
 * box or the world window, reports the property's name to AlCambiarPropiedad through Notifica, and
 * most then call Redibuja. Redibuja clears the box, draws the axes through the world origin when
 * they are shown, and then tells AlBorrar. Extremes and scales are checked first: a refused write
 * shows a message and leaves everything as it was, with no notice and no redraw. Colour, width,
 * mode, style and fill writes notify without redrawing, so they show only on later drawing.
 */
#include "SuperficieEjes.h"

#include "Avisos.h"

#include <utility>

namespace {

// Indexed like the window's ends: an even index is a minimum and the next index is its maximum.
// ValidaExtremo relies on that pairing, and it also uses the name at the written index for the
// notice.
const char *const NOMBRES_EXTREMOS[4] = {"MinX", "MaxX", "MinY", "MaxY"};

} // namespace

SuperficieEjes::SuperficieEjes() = default;

void SuperficieEjes::Redimensiona(int ancho, int alto)
{
    m_caja.Redimensiona(ancho, alto);
    Redibuja();
}

void SuperficieEjes::Notifica(const QString &nombre)
{
    if (AlCambiarPropiedad)
        AlCambiarPropiedad(nombre);
}

void SuperficieEjes::ValidaExtremo(double nuevo, int indice)
{
    const bool esMinimo = indice % 2 == 0;
    // A minimum is checked against its own maximum, a maximum against its minimum. With MinX -10,
    // writing MaxX 5 is accepted, while writing MinX 12 against MaxX 10 is refused.
    const bool acepta = esMinimo ? nuevo < m_escala.Extremo(indice + 1) : nuevo > m_escala.Extremo(indice - 1);
    if (!acepta) {
        // The same text whichever end of the axis was written.
        const int minimo = esMinimo ? indice : indice - 1;
        // Writing MinY (index 2) or MaxY (index 3) both give minimo 2, so the text names MaxY and
        // then MinY.
        rt::MuestraAviso(std::string("El valor del extremo ") + NOMBRES_EXTREMOS[minimo + 1]
                             + " es menor o igual que el del extremo " + NOMBRES_EXTREMOS[minimo],
                         "ERROR: Extremo mal definido");
        return;
    }
    m_escala.Extremo(indice, nuevo);
    Notifica(QString::fromLatin1(NOMBRES_EXTREMOS[indice]));
    Redibuja();
}

void SuperficieEjes::ValidaEscala(double nuevo, const QString &nombre)
{
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(nuevo > 0)) {
        rt::MuestraAviso("El valor de " + nombre.toStdString() + " debe ser positivo",
                         "ERROR: Escala mal definida");
        return;
    }
    if (nombre == QLatin1String("EscX"))
        m_ajustes.escx = nuevo;
    else if (nombre == QLatin1String("EscY"))
        m_ajustes.escy = nuevo;
    Notifica(nombre);
    Redibuja();
}

void SuperficieEjes::EjesVisibles(bool valor)
{
    // An unchanged value returns at once, with neither notice nor redraw.
    if (valor == m_ajustes.ejesVisibles)
        return;
    m_ajustes.ejesVisibles = valor;
    Notifica(QStringLiteral("EjesVisibles"));
    Redibuja();
}

void SuperficieEjes::ReticulaVisible(bool valor)
{
    if (valor == m_ajustes.reticulaVisible)
        return;
    m_ajustes.reticulaVisible = valor;
    Notifica(QStringLiteral("ReticulaVisible"));
    Redibuja();
}

void SuperficieEjes::NumDeEscVisible(bool valor)
{
    m_ajustes.numerosVisibles = valor;
    Notifica(QStringLiteral("NumDeEscVisible"));
    Redibuja();
}

void SuperficieEjes::FrecNumEscX(int valor)
{
    m_ajustes.frecX = valor;
    Notifica(QStringLiteral("FrecNumEscX"));
    Redibuja();
}

void SuperficieEjes::FrecNumEscY(int valor)
{
    m_ajustes.frecY = valor;
    Notifica(QStringLiteral("FrecNumEscY"));
    Redibuja();
}

void SuperficieEjes::EtiquetaX(const QString &valor)
{
    m_ajustes.etiquetaX = valor;
    Notifica(QStringLiteral("EtiquetaX"));
    Redibuja();
}

void SuperficieEjes::EtiquetaY(const QString &valor)
{
    m_ajustes.etiquetaY = valor;
    Notifica(QStringLiteral("EtiquetaY"));
    Redibuja();
}

void SuperficieEjes::ColorEjes(std::int32_t valor)
{
    // No redraw here; Traza reads this colour the next time the axes are drawn.
    m_ajustes.colorEjes = valor;
    Notifica(QStringLiteral("ColorEjes"));
}

void SuperficieEjes::AutoReDraw(bool valor)
{
    m_caja.AutoRedraw(valor);
    Notifica(QStringLiteral("AutoReDraw"));
}

void SuperficieEjes::BackColor(std::int32_t valor)
{
    m_caja.BackColor(valor);
    Notifica(QStringLiteral("BackColor"));
    Redibuja();
}

void SuperficieEjes::DrawWidth(int valor)
{
    m_caja.DrawWidth(valor);
    Notifica(QStringLiteral("DrawWidth"));
}

void SuperficieEjes::DrawMode(int valor)
{
    m_caja.DrawMode(valor);
    Notifica(QStringLiteral("DrawMode"));
}

void SuperficieEjes::DrawStyle(int valor)
{
    m_caja.DrawStyle(valor);
    Notifica(QStringLiteral("DrawStyle"));
}

void SuperficieEjes::FillColor(std::int32_t valor)
{
    m_caja.FillColor(valor);
    Notifica(QStringLiteral("FillColor"));
}

void SuperficieEjes::FillStyle(int valor)
{
    m_caja.FillStyle(valor);
    Notifica(QStringLiteral("FillStyle"));
}

void SuperficieEjes::ForeColor(std::int32_t valor)
{
    m_caja.ForeColor(valor);
    Notifica(QStringLiteral("ForeColor"));
}

void SuperficieEjes::Font(const QFont &valor)
{
    m_caja.Fuente(valor);
    Notifica(QStringLiteral("Font"));
    Redibuja();
}

void SuperficieEjes::EscalaVentana(double xinf, double yinf, double xsup, double ysup)
{
    // Ends may come in any order: EscalaVentana(5, 0, -5, 10) sets x to -5..5 and y to 0..10.
    if (xinf > xsup)
        std::swap(xinf, xsup);
    if (yinf > ysup)
        std::swap(yinf, ysup);
    // An axis whose ends are not ordered (equal, or not numbers) is
    // reported and keeps its window: an equal pair would leave nothing to
    // divide by.
    const bool xValido = xinf < xsup;
    const bool yValido = yinf < ysup;
    if (!xValido)
        rt::MuestraAviso("El valor del extremo MaxX es menor o igual que el del extremo MinX",
                         "ERROR: Extremo mal definido");
    if (!yValido)
        rt::MuestraAviso("El valor del extremo MaxY es menor o igual que el del extremo MinY",
                         "ERROR: Extremo mal definido");
    // With the axes shown, this pair clears the box before and after the ends change and reports
    // EjesVisibles twice. With the axes hidden, both writes return at once.
    const bool ejes = EjesVisibles();
    EjesVisibles(false);
    if (xValido) {
        m_escala.Extremo(MINIMAX, xinf);
        m_escala.Extremo(MAXIMAX, xsup);
    }
    if (yValido) {
        m_escala.Extremo(MINIMAY, yinf);
        m_escala.Extremo(MAXIMAY, ysup);
    }
    EjesVisibles(ejes);
    Redibuja();
}

void SuperficieEjes::Redibuja()
{
    // Clearing comes first so that the axes land on an empty box. AlBorrar comes last, once the
    // host's drawing is gone.
    m_caja.Borra();
    if (m_ajustes.ejesVisibles)
        m_trazo.Traza(0, 0);
    if (AlBorrar)
        AlBorrar();
}
