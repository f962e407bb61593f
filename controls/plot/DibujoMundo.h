#pragma once
// Drawing in world units on the inner box: lines, boxes, points, circles
// and text, placed through the world window.
#include "EscalaMundo.h"
#include "Exporta.h"
#include "LienzoImagen.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

class PLOTRANE_EXPORTA DibujoMundo {
public:
    DibujoMundo(LienzoImagen &caja, const EscalaMundo &escala) : m_caja(caja), m_escala(escala) {}

    // The box's current point in world units.
    double Xactual() const;
    void Xactual(double valor);
    double Yactual() const;
    void Yactual(double valor);

    void Linea(double x1, double y1, double x2, double y2, std::int32_t color = -1);
    // The segments between consecutive points, each as Linea would draw
    // it, but as one shape: every pixel of the path is combined once with
    // the draw mode, joints included.
    void Polilinea(const std::vector<QPointF> &puntos, std::int32_t color = -1);
    void Rectangulo(double x1, double y1, double x2, double y2, std::int32_t color = -1);
    void Punto(double x, double y, std::int32_t color);
    void Circulo(double x, double y, double r, std::int32_t color,
                 float ini = 0.0f, float fin = 0.0f, float asp = 1.0f);
    void disco(double x, double y, int rpix, std::int32_t color, bool lleno = false);
    double AnchoTexto(const QString &cad) const;
    void imprime(const QString &cad);
    void imprimeEntre(const QString &cad, double desde, double hasta);
    void ImprimeEnCoor(const QString &cad, double x, double y);
    void BorraEnCoor(const QString &cad, double x, double y);

private:
    // The pixel ends of a segment as Linea draws it, clipped to the window
    // when too long; false when nothing of it is to be drawn.
    bool TramoEnPixeles(double x1, double y1, double x2, double y2, int p[4]) const;

    LienzoImagen &m_caja;
    const EscalaMundo &m_escala;
};
