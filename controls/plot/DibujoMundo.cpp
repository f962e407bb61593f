/*
 * Turns world coordinates into pixels of the inner box through the world window and draws there,
 * so callers never handle pixels. Each shape drops inputs that are NaN, gets its pixel ends from
 * EscalaMundo and hands them to LienzoImagen. Colour -1 stands for the box's ForeColor in Linea,
 * Polilinea and Rectangulo. The current point lives in the box as pixels and is read and written
 * here in world units.
 */
#include "DibujoMundo.h"

#include "Entero16.h"

#include <cmath>
#include <initializer_list>

namespace {

bool AlgunoNoNumero(std::initializer_list<double> valores)
{
    for (double v : valores)
        if (std::isnan(v))
            return true;
    return false;
}

} // namespace

// The float pen is rounded to a whole pixel before mapping back, so a value set here reads back at
// that pixel's world value.
double DibujoMundo::Xactual() const
{
    return m_escala.PixelToReal(SOBREX, int(rt::RedondeaPar(m_caja.CurrentX())));
}

void DibujoMundo::Xactual(double valor)
{
    m_caja.CurrentX(float(m_escala.EscalaX(valor)));
}

double DibujoMundo::Yactual() const
{
    return m_escala.PixelToReal(SOBREY, int(rt::RedondeaPar(m_caja.CurrentY())));
}

void DibujoMundo::Yactual(double valor)
{
    m_caja.CurrentY(float(m_escala.EscalaY(valor)));
}

bool DibujoMundo::TramoEnPixeles(double x1, double y1, double x2, double y2, int p[4]) const
{
    // A segment through an undefined value has nothing to show.
    if (AlgunoNoNumero({x1, y1, x2, y2}))
        return false;
    // Ends are tried unclipped first; only when they lie more than kLimitePixel apart is the
    // segment clipped to the window, so short segments keep ends outside the window.
    return m_escala.ExtremosEnPixeles(x1, y1, x2, y2, p) || m_escala.RecortaLinea(x1, y1, x2, y2, p);
}

void DibujoMundo::Linea(double x1, double y1, double x2, double y2, std::int32_t color)
{
    int p[4];
    if (!TramoEnPixeles(x1, y1, x2, y2, p))
        return;
    if (color == -1)
        color = m_caja.ForeColor();
    m_caja.Recta(p[0], p[1], p[2], p[3], color);
}

// Segments that are undefined or wholly outside are left out while the others still draw as one
// shape; fewer than two points pass an empty list.
void DibujoMundo::Polilinea(const std::vector<QPointF> &puntos, std::int32_t color)
{
    std::vector<QLine> tramos;
    tramos.reserve(puntos.size());
    int p[4];
    for (std::size_t i = 1; i < puntos.size(); ++i) {
        const QPointF &a = puntos[i - 1], &b = puntos[i];
        if (TramoEnPixeles(a.x(), a.y(), b.x(), b.y(), p))
            tramos.emplace_back(p[0], p[1], p[2], p[3]);
    }
    if (color == -1)
        color = m_caja.ForeColor();
    m_caja.Rectas(tramos, color);
}

void DibujoMundo::Rectangulo(double x1, double y1, double x2, double y2, std::int32_t color)
{
    if (AlgunoNoNumero({x1, y1, x2, y2}))
        return;
    int p[4];
    const bool cabe = m_escala.ExtremosEnPixeles(x1, y1, x2, y2, p);
    if (color == -1)
        color = m_caja.ForeColor();
    // A box is never clipped: one too long is not drawn.
    if (cabe)
        m_caja.Caja(p[0], p[1], p[2], p[3], color);
}

void DibujoMundo::Punto(double x, double y, std::int32_t color)
{
    if (AlgunoNoNumero({x, y}))
        return;
    m_caja.Punto(m_escala.EscalaX(x), m_escala.EscalaY(y), color);
}

void DibujoMundo::Circulo(double x, double y, double r, std::int32_t color, float ini, float fin, float asp)
{
    const EscalaMundo &e = m_escala;
    // The aspect in pixels: world aspect times the box's height over width.
    float a = float((e.MaxX() - e.MinX()) * asp / (e.MaxY() - e.MinY()));
    a = (float(e.AltoCaja()) / float(e.AnchoCaja())) * a;
    // This rejects a negative or NaN radius, and an aspect that is not finite, as from a window or
    // box of zero height or width.
    if (!(r >= 0) || AlgunoNoNumero({x, y}) || !std::isfinite(a))
        return;
    // Pixel y grows downward, so EscalaY(y) minus EscalaY(y + r) is positive for a positive r.
    const int radio = a <= 1 ? e.EscalaX(x + r) - e.EscalaX(x) : e.EscalaY(y) - e.EscalaY(y + r);
    const bool arco = !(ini == 0 && fin == 0);
    m_caja.Elipse(e.EscalaX(x), e.EscalaY(y), radio, color, a, arco, ini, fin);
}

void DibujoMundo::disco(double x, double y, int rpix, std::int32_t color, bool lleno)
{
    if (AlgunoNoNumero({x, y}))
        return;
    const int cx = m_escala.EscalaX(x), cy = m_escala.EscalaY(y);
    if (!lleno) {
        m_caja.Elipse(cx, cy, float(rpix), color, 1.0);
        return;
    }
    // The fill settings are saved and restored after the ellipse, so a filled disc leaves the
    // box's own fill unchanged.
    const std::int32_t relleno = m_caja.FillColor();
    const int estilo = m_caja.FillStyle();
    m_caja.FillColor(color);
    m_caja.FillStyle(0);
    m_caja.Elipse(cx, cy, float(rpix), color, 1.0);
    m_caja.FillColor(relleno);
    m_caja.FillStyle(estilo);
}

double DibujoMundo::AnchoTexto(const QString &cad) const
{
    const int n = int(rt::RedondeaPar(m_caja.AnchoTexto(cad)));
    // Subtracting MinX turns the pixel width into a world width, measured from the box's left
    // edge.
    return m_escala.PixelToReal(SOBREX, n) - m_escala.MinX();
}

void DibujoMundo::imprime(const QString &cad)
{
    m_caja.Escribe(cad);
}

void DibujoMundo::imprimeEntre(const QString &cad, double desde, double hasta)
{
    // Whole columns: a band ending at x and one starting there share none.
    m_caja.EscribeEntre(cad, float(m_escala.EscalaX(desde)), float(m_escala.EscalaX(hasta)));
}

void DibujoMundo::ImprimeEnCoor(const QString &cad, double x, double y)
{
    // Printing moves the pen; saving and restoring it keeps the current point where it was, back
    // on a whole pixel.
    const double xa = Xactual(), ya = Yactual();
    Xactual(x);
    Yactual(y);
    imprime(cad);
    Xactual(xa);
    Yactual(ya);
}

void DibujoMundo::BorraEnCoor(const QString &cad, double x, double y)
{
    const std::int32_t tinta = m_caja.ForeColor();
    // Text printed again in the back colour covers what the same text left there earlier.
    m_caja.ForeColor(m_caja.BackColor());
    ImprimeEnCoor(cad, x, y);
    m_caja.ForeColor(tinta);
}
