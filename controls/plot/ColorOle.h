#pragma once
// Colours as the hosts give them (0x00BBGGRR) and as Qt draws them.
#include "Exporta.h"

#include <QColor>
#include <cstdint>

PLOTRANE_EXPORTA QColor ColorDeOle(std::int32_t color);
PLOTRANE_EXPORTA std::int32_t OleDeColor(const QColor &color);
// The same colour as a pixel of an RGB32 image (0xffRRGGBB).
PLOTRANE_EXPORTA std::uint32_t PixelDeOle(std::int32_t color);
