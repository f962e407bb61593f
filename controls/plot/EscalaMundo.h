#pragma once
// The world window of the plotting surface and its mapping onto the pixels
// of the inner box, both ways, with segments clipped to the window. It
// reads the box's size and draws nothing.
#include "EnumeracionesEjes.h"
#include "Exporta.h"
#include "LienzoImagen.h"

class PLOTRANE_EXPORTA EscalaMundo {
public:
    // Two pixels on the same side of the box stay within this many of each
    // other: 16-bit pixel arithmetic, as the drawing needs it.
    static constexpr int kLimitePixel = 32760;

    explicit EscalaMundo(const LienzoImagen &caja) : m_caja(caja) {}

    // The ends of the window by indextr; written as given, unchecked.
    double Extremo(int indice) const { return m_extremos[indice]; }
    void Extremo(int indice, double valor) { m_extremos[indice] = valor; }
    double MinX() const { return m_extremos[MINIMAX]; }
    double MaxX() const { return m_extremos[MAXIMAX]; }
    double MinY() const { return m_extremos[MINIMAY]; }
    double MaxY() const { return m_extremos[MAXIMAY]; }

    int AnchoCaja() const { return m_caja.Ancho(); }
    int AltoCaja() const { return m_caja.Alto(); }

    int EscalaX(double x) const;
    int EscalaY(double y) const;
    double PixelToReal(int eje, int p) const;
    // The world value despl pixels beyond coorR on the axis eje.
    double muevepixel(int eje, double coorR, int despl) const;

    // The pixel ends (x, y, x, y) of a segment or box; false when they lie
    // too far apart on either axis to be drawn at once.
    bool ExtremosEnPixeles(double x1, double y1, double x2, double y2, int p[4]) const;
    // The same for the segment clipped to the window; false when nothing of
    // it is left to draw.
    bool RecortaLinea(double x1, double y1, double x2, double y2, int p[4]) const;

private:
    const LienzoImagen &m_caja;
    double m_extremos[4] = {-10, 10, -10, 10};
};
