// Pixel offsets are whole numbers of 32 bits, so an origin far outside the
// window only puts its parts out of sight.
#include "TrazoEjes.h"

#include "Entero16.h"
#include "TextoNumero.h"

#include <algorithm>
#include <cmath>

namespace {

// A counted loop on a float counter, as the drawing needs it: repeated
// addition, end included. It also stops when the counter can no longer
// grow, so no window makes it endless.
template <class Cuerpo>
void Recorre(double desde, double hasta, double paso, Cuerpo &&cuerpo)
{
    constexpr int MAXIMO_VUELTAS = 100000;
    if (!(paso != 0) || std::isnan(desde) || std::isnan(hasta))
        return;
    int vueltas = 0;
    for (double c = desde; paso > 0 ? c <= hasta : c >= hasta;) {
        cuerpo(c);
        const double siguiente = c + paso;
        if (siguiente == c || ++vueltas >= MAXIMO_VUELTAS)
            break;
        c = siguiente;
    }
}

QString TextoNumero(double valor)
{
    return QString::fromStdString(rt::CStr(valor));
}

// A tick number that the box's edge would cut is left out: half a number
// reads wrong ("-48" showing only its top, "-10" as "0"). Its extent along
// one side of the box, from inicio over largo pixels, against that side.
bool CabeEnCaja(double inicio, double largo, int lado)
{
    return inicio >= 0 && inicio + largo <= lado;
}

// A number written as a print item: a blank for its sign when it is not
// negative, and a blank behind.
QString ElementoImpreso(double valor)
{
    return (valor < 0 ? QString() : QStringLiteral(" ")) + TextoNumero(valor) + QLatin1Char(' ');
}

} // namespace

void TrazoEjes::Traza(double Posx, double Posy)
{
    const std::int32_t c = m_ajustes.colorEjes;
    const int w = m_escala.AnchoCaja(), h = m_escala.AltoCaja();
    const int x0 = m_escala.EscalaX(Posx), y0 = m_escala.EscalaY(Posy);

    m_caja.Recta(0, y0, w, y0, c);
    m_caja.Recta(x0, h, x0, 0, c);
    m_caja.Recta(x0 - 6, 12, x0, 0, c);
    m_caja.RectaHasta(x0 + 6, 13, c);
    m_caja.Recta(w - 12, y0 - 5, w - 3, y0, c);
    m_caja.RectaHasta(w - 13, y0 + 5, c);

    double escx = m_ajustes.escx, escy = m_ajustes.escy;
    TrazaMarcas(escx, escy, c);
    TrazaEtiquetas(m_ajustes.etiquetaX, m_ajustes.etiquetaY);
}

void TrazoEjes::TrazaMarcas(double &escx, double &escy, std::int32_t color)
{
    const int x0 = m_escala.EscalaX(0), y0 = m_escala.EscalaY(0);

    // Marks closer than 10 pixels would merge: a tenth of the axis instead.
    if (m_escala.EscalaX(escx) - x0 < 10) {
        escx = std::max(std::fabs(m_escala.MinX()), std::fabs(m_escala.MaxX())) / 10;
        m_ajustes.escx = escx;
    }
    if (escx < m_escala.MaxX())
        Recorre(escx, m_escala.muevepixel(SOBREX, m_escala.MaxX(), FLECHAX), escx, [&](double x) {
            const int px = m_escala.EscalaX(x);
            m_caja.Recta(px, y0 + 4, px, y0 - 4, color);
        });
    if (-escx > m_escala.MinX())
        Recorre(-escx, m_escala.MinX(), -escx, [&](double x) {
            const int px = m_escala.EscalaX(x);
            m_caja.Recta(px, y0 + 4, px, y0 - 4, color);
        });

    if (std::abs(m_escala.EscalaY(escy) - y0) < 10) {
        escy = std::max(std::fabs(m_escala.MinY()), std::fabs(m_escala.MaxY())) / 10;
        m_ajustes.escy = escy;
    }
    if (escy < m_escala.MaxY())
        Recorre(escy, m_escala.muevepixel(SOBREY, m_escala.MaxY(), 8), escy, [&](double y) {
            const int py = m_escala.EscalaY(y);
            m_caja.Recta(x0 + 4, py, x0 - 4, py, color);
        });
    if (-escy > m_escala.MinY())
        Recorre(-escy, m_escala.MinY(), -escy, [&](double y) {
            const int py = m_escala.EscalaY(y);
            m_caja.Recta(x0 + 4, py, x0 - 4, py, color);
        });

    if (m_ajustes.numerosVisibles)
        TrazaNumeros(m_ajustes.escx, m_ajustes.escy);
    if (m_ajustes.reticulaVisible)
        TrazaReticula(escx, escy, color);
}

void TrazoEjes::TrazaNumeros(double escx, double escy)
{
    const int x0 = m_escala.EscalaX(0), y0 = m_escala.EscalaY(0);
    // A frequency below 1 writes the number of every tick.
    const int frecX = std::max(m_ajustes.frecX, 1);
    const int frecY = std::max(m_ajustes.frecY, 1);

    // X numbers centred on their ticks; one that would come within 3
    // pixels of the previous one (counting from the origin) is skipped, and
    // so is one that the box's edge would cut. Below the axis, or above it
    // when the axis lies along the bottom edge and the numbers below it
    // could not be seen; above, they keep clear of the axis label.
    const int anchoCaja = m_escala.AnchoCaja();
    const int altoCaja = m_escala.AltoCaja();
    const float altoNumero = m_caja.AltoTexto(QStringLiteral("0"));
    const bool xArriba = y0 + 10 + altoNumero > altoCaja && y0 >= 0 && y0 <= altoCaja
                         && y0 - 6 - altoNumero >= 0;
    const int filaX = xArriba ? int(y0 - 6 - altoNumero) : y0 + 10;
    const double finNumerosX = xArriba
        ? m_escala.EscalaX(m_escala.MaxX()) - m_caja.AnchoTexto(m_ajustes.etiquetaX) - 6 - 3
        : double(anchoCaja);
    const auto numeroXCabe = [&](double plumaX, float ancho) {
        return CabeEnCaja(plumaX, ancho, anchoCaja) && plumaX + ancho <= finNumerosX;
    };
    int ultimo = x0;
    double paso = frecX * escx;
    Recorre(paso, m_escala.muevepixel(SOBREX, m_escala.MaxX(), -8), paso, [&](double x) {
        const QString s = TextoNumero(x);
        const float ancho = m_caja.AnchoTexto(s);
        const double plumaX = m_escala.EscalaX(x) - ancho / 2.0;
        m_caja.CurrentX(float(plumaX));
        if (plumaX > ultimo + 3 && numeroXCabe(plumaX, ancho))
            EscribeEn(s, plumaX, filaX);
        ultimo = int(rt::RedondeaPar(m_caja.CurrentX()));
    });
    ultimo = x0;
    paso = -frecX * escx;
    Recorre(paso, m_escala.MinX(), paso, [&](double x) {
        const QString s = TextoNumero(x);
        const float ancho = m_caja.AnchoTexto(s);
        const double plumaX = m_escala.EscalaX(x) - ancho / 2.0;
        const int izquierda = int(rt::RedondeaPar(float(plumaX)));
        if (plumaX + ancho < ultimo - 3 && numeroXCabe(plumaX, ancho))
            EscribeEn(s, plumaX, filaX);
        ultimo = izquierda;
    });

    // Y numbers beside their ticks, right of the axis, or left of it when
    // the axis lies along the right edge; no overlap test, but one that the
    // top or bottom edge would cut is left out too.
    const auto numeroY = [&](double y) {
        const QString s = ElementoImpreso(y);
        const int plumaY = m_escala.EscalaY(y) - 6;
        const float ancho = m_caja.AnchoTexto(s);
        double plumaX = x0 + 8;
        if (plumaX + ancho > anchoCaja && x0 >= 0 && x0 <= anchoCaja)
            plumaX = x0 - 8 - ancho;
        if (CabeEnCaja(plumaY, m_caja.AltoTexto(s), altoCaja))
            EscribeEn(s, plumaX, plumaY);
    };
    paso = frecY * escy;
    Recorre(paso, m_escala.muevepixel(SOBREY, m_escala.MaxY(), 8), paso, numeroY);
    paso = -frecY * escy;
    Recorre(paso, m_escala.MinY(), paso, numeroY);
}

void TrazoEjes::TrazaReticula(double escx, double escy, std::int32_t color)
{
    // Columns out of the box have no dot to show.
    const int ancho = m_escala.AnchoCaja();
    auto cuadrante = [&](double pasoX, double finX, double pasoY, double finY) {
        Recorre(pasoX, finX, pasoX, [&](double x) {
            const int px = m_escala.EscalaX(x);
            if (px < 0 || px >= ancho)
                return;
            Recorre(pasoY, finY, pasoY, [&](double y) { m_caja.Punto(px, m_escala.EscalaY(y), color); });
        });
    };
    if (escx < m_escala.MaxX() && escy < m_escala.MaxY())
        cuadrante(escx, m_escala.MaxX(), escy, m_escala.MaxY());
    if (-escx > m_escala.MinX() && escy < m_escala.MaxY())
        cuadrante(-escx, m_escala.MinX(), escy, m_escala.MaxY());
    if (escx < m_escala.MaxX() && -escy > m_escala.MinY())
        cuadrante(escx, m_escala.MaxX(), -escy, m_escala.MinY());
    if (-escx > m_escala.MinX() && -escy > m_escala.MinY())
        cuadrante(-escx, m_escala.MinX(), -escy, m_escala.MinY());
}

void TrazoEjes::TrazaEtiquetas(const QString &etiquetaX, const QString &etiquetaY)
{
    const int x0 = m_escala.EscalaX(0), y0 = m_escala.EscalaY(0);
    const float anchoY = m_caja.AnchoTexto(etiquetaY);
    EscribeEn(etiquetaY, x0 - anchoY - 6, m_escala.EscalaY(m_escala.MaxY()) + 5, true);
    const float anchoX = m_caja.AnchoTexto(etiquetaX);
    EscribeEn(etiquetaX, m_escala.EscalaX(m_escala.MaxX()) - anchoX - 6, y0 - 20, true);
}

void TrazoEjes::EscribeEn(const QString &texto, double px, double py, bool saltoLinea)
{
    m_caja.CurrentX(float(px));
    m_caja.CurrentY(float(py));
    m_caja.Escribe(texto, saltoLinea);
}
