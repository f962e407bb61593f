#pragma once
// The scale legends of the graph window's legend panel, kept by the window
// they are written on: the texts last written (or built, for an accepted
// zoom box) and their places in the panel's world units, so that the next
// scale can erase them.
#include <array>
#include <string>

struct LeyendasEscala {
    std::string LeyendaX;
    std::string LeyendaY;
    std::array<double, 2> PosLeyendaX{};
    std::array<double, 2> PosLeyendaY{};
};
