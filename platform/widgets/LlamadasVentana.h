#pragma once
// Window calls the routines make on the desktop: keep a window on top,
// read a window's rectangle on the screen, move the mouse pointer.
#include "Exporta.h"

#include <QPoint>

class QWidget;

namespace plataforma {

// Keeps the window above all others, without moving or resizing it.
PLATAFORMA_EXPORTA void PoneEncima(QWidget &ventana);

// The window's frame on the screen, right and bottom exclusive (left + width).
struct PLATAFORMA_EXPORTA RectanguloPantalla {
    int izquierda = 0;
    int arriba = 0;
    int derecha = 0;
    int abajo = 0;
};
PLATAFORMA_EXPORTA RectanguloPantalla RectanguloVentana(const QWidget &ventana);

// Moves the mouse pointer; the last position asked is kept, so that tests
// can read it where the platform has no pointer.
PLATAFORMA_EXPORTA void MueveCursor(QPoint posicion);
PLATAFORMA_EXPORTA QPoint UltimaPosicionCursor();

} // namespace plataforma
