#pragma once
// The ordinates of the curves drawn last, each kept with all it was
// evaluated for: the exact polynomial, the abscissas (the window's pixel
// columns), the frame and the tolerance. A curve drawn again on a window
// that has not changed, as a flash and its erasing or a repaint, is not
// evaluated again.
#include "PoliExacto.h"

#include <cstddef>
#include <list>
#include <vector>

class CurvasGuardadas {
public:
    explicit CurvasGuardadas(std::size_t capacidad = 8)
        : m_capacidad(capacidad)
    {
    }

    // ys for p at xs in the frame [ymin, ymax] within the tolerance (see
    // EvaluadorCurva): the kept ones, or evaluated and kept in place of
    // the curve used longest ago.
    void Ordenadas(const PoliExacto &p, const std::vector<double> &xs, double ymin, double ymax, double tolerancia,
                   std::vector<double> &ys);

    // How many curves have been evaluated rather than found kept.
    long Evaluadas() const { return m_evaluadas; }

private:
    struct Curva {
        PoliExacto p;
        std::vector<double> xs;
        double ymin, ymax, tolerancia;
        std::vector<double> ys;
    };
    std::size_t m_capacidad;
    std::list<Curva> m_curvas; // the one used last first
    long m_evaluadas = 0;
};
