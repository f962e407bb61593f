#pragma once
// Where the character may stand: clear of the buttons and the text of every
// window of the program the student sees, as near as it can be to the place
// it was sent to.
#include "Exporta.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace LugarPersonaje {

// What the student reads or clicks in ventana, in screen pixels: its
// buttons and other controls, the titles of its menu bar and of its group
// boxes, the text of its labels, the colour of a label that shows only a
// colour, every text box whole (the boxes the student types into and those
// that show a text, empty or not), the lines of a page a viewer shows and
// its scroll bars, and whatever a window marks to be read (MarcaLectura). In a work area of
// subwindows every subwindow counts, its title bar included, without what
// the subwindows above it cover.
PERSONAJE_EXPORTA QList<QRect> ZonasOcupadas(const QWidget &ventana);

// A surface the program draws text on (scales, legends, keys of curves):
// read as a whole.
PERSONAJE_EXPORTA void MarcaLectura(QWidget &superficie);

// ZonasOcupadas of every visible window of the program, their title bars
// included, each without what the windows above it cover: frente first,
// then the windows that stand on top of another, then the rest. The
// windows in propias (the character's own) never count.
PERSONAJE_EXPORTA QList<QRect> ZonasDelPrograma(const QWidget *frente, const QList<const QWidget *> &propias);

// Where a balloon of tamano stands beside the figure's rectangle, both in
// screen pixels, kept within util: on the side of the figure (above, or
// below) where the screen has room for it and it covers least of zonas,
// above on a tie; where neither side has room, the side where it covers
// least, pushed into the screen. arriba, when given, says which side.
PERSONAJE_EXPORTA QRect LugarGlobo(QSize tamano, const QRect &figura, const QRect &util, const QList<QRect> &zonas,
                 bool *arriba = nullptr);

// The top-left corner for a figure of tamano within util: pedido itself
// when neither the figure there nor a balloon of globo beside it (placed
// by LugarGlobo) covers any of zonas; else the nearest place from which
// neither does; where no place is clear, the corner of util where the
// figure covers least, then its balloon.
PERSONAJE_EXPORTA QPoint Elige(QPoint pedido, QSize tamano, const QRect &util, const QList<QRect> &zonas,
             QSize globo = {});

} // namespace LugarPersonaje
