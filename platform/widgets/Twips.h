#pragma once
// Window measures of the original program are in twips (1/1440 inch);
// on screen we work in pixels at the screen's logical resolution.
#include "Exporta.h"


namespace plataforma {

PLATAFORMA_EXPORTA int TwipsAPixeles(int twips);
PLATAFORMA_EXPORTA int PixelesATwips(int pixeles);

} // namespace plataforma
