#pragma once
// Every window whole on the screen it opens on: a window placed (by the
// program or by the window manager) partly off its screen, or larger than
// the screen's free area, is brought inside it, frame included.
#include "Exporta.h"

class QWidget;

namespace plataforma {

// Keeps the top-level window whole on its screen as it opens: now, at each
// showing where the program placed it, and once the window manager has
// framed and placed it (the frame's size is known only then). A window the
// student moves afterwards stays where it is put. Calling it again changes
// nothing.
PLATAFORMA_EXPORTA void EnteraEnPantalla(QWidget &ventana);

} // namespace plataforma
