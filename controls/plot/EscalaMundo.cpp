#include "EscalaMundo.h"

#include "Entero16.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double LIMITE_PIXEL = EscalaMundo::kLimitePixel;

// A world value made pixel: clamped so that two pixels on the same side of
// the box stay within 32760 of each other, half pixels going up. Only an
// invalid result (not a number) falls back on the plain value.
int APixel(double v, double respaldo)
{
    if (std::isnan(v)) {
        if (std::isnan(respaldo))
            return 0;
        return int(rt::RedondeaPar(std::clamp(respaldo, -LIMITE_PIXEL, LIMITE_PIXEL)));
    }
    if (v > LIMITE_PIXEL)
        v = LIMITE_PIXEL;
    else if (v < -LIMITE_PIXEL)
        v = -LIMITE_PIXEL;
    return int(std::floor(v + 0.5));
}

bool CabeEnPixeles(int p1, int p2)
{
    return std::abs(p1 - p2) <= EscalaMundo::kLimitePixel;
}

// One stage of the clipping: when the segment crosses the edge b of the
// axis a (an end lying on the edge does not count), the end beyond it
// moves onto it, its other coordinate o following the segment. The first
// end is the one beyond when it lies below b (fueraPorDebajo) or above it.
void CortaEnBorde(double &a1, double &o1, double &a2, double &o2, double b, bool fueraPorDebajo)
{
    if (!((a2 - b) * (a1 - b) < 0))
        return;
    const double s = (o2 - o1) / (a2 - a1);
    if (fueraPorDebajo ? a1 < b : a1 > b) {
        o1 = (b - a1) * s + o1;
        a1 = b;
    } else {
        o2 = (b - a1) * s + o1;
        a2 = b;
    }
}

} // namespace

int EscalaMundo::EscalaX(double x) const
{
    const double w = AnchoCaja();
    const double v = ((x - MinX()) / (MaxX() - MinX())) * w;
    return APixel(v, x - MinX());
}

int EscalaMundo::EscalaY(double y) const
{
    const double h = AltoCaja();
    const double v = (1 - (y - MinY()) / (MaxY() - MinY())) * h;
    return APixel(v, (1 - (y - MinY())) * h);
}

double EscalaMundo::PixelToReal(int eje, int p) const
{
    if (eje == SOBREX)
        return ((MaxX() - MinX()) * p) / AnchoCaja() + MinX();
    if (eje == SOBREY)
        return ((MaxY() - MinY()) * (AltoCaja() - p)) / AltoCaja() + MinY();
    return 0;
}

double EscalaMundo::muevepixel(int eje, double coorR, int despl) const
{
    if (eje != SOBREX && eje != SOBREY)
        return 0;
    const int p = eje == SOBREX ? EscalaX(coorR) : EscalaY(coorR);
    const long long q = static_cast<long long>(p) + despl;
    // A move that would leave the pixel range is refused, not clamped.
    const int destino = (q > LIMITE_PIXEL || q < -LIMITE_PIXEL) ? p : int(q);
    return PixelToReal(eje, destino);
}

bool EscalaMundo::ExtremosEnPixeles(double x1, double y1, double x2, double y2, int p[4]) const
{
    p[0] = EscalaX(x1);
    p[1] = EscalaY(y1);
    p[2] = EscalaX(x2);
    p[3] = EscalaY(y2);
    return CabeEnPixeles(p[0], p[2]) && CabeEnPixeles(p[1], p[3]);
}

bool EscalaMundo::RecortaLinea(double x1, double y1, double x2, double y2, int p[4]) const
{
    // Bottom, top, left and right edge in turn, each on the ends as the
    // one before left them.
    CortaEnBorde(y1, x1, y2, x2, MinY(), true);
    CortaEnBorde(y1, x1, y2, x2, MaxY(), false);
    CortaEnBorde(x1, y1, x2, y2, MinX(), true);
    CortaEnBorde(x1, y1, x2, y2, MaxX(), false);
    // Arithmetic that went out of range leaves nothing to draw.
    for (double v : {x1, y1, x2, y2})
        if (!std::isfinite(v))
            return false;
    return ExtremosEnPixeles(x1, y1, x2, y2, p);
}
