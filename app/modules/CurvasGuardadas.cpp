/*
 * Caches recently drawn curves in a list ordered by last use, evaluating only when nothing kept
 * matches.
 */
#include "CurvasGuardadas.h"

#include "EvaluadorCurva.h"

void CurvasGuardadas::Ordenadas(const PoliExacto &p, const std::vector<double> &xs, double ymin, double ymax,
                                double tolerancia, std::vector<double> &ys)
{
    for (auto c = m_curvas.begin(); c != m_curvas.end(); ++c) {
        // Every input must match exactly, with the cheap numbers compared before the vectors and
        // the polynomial.
        if (c->ymin == ymin && c->ymax == ymax && c->tolerancia == tolerancia && c->xs == xs && c->p == p) {
            // Moving the hit to the front keeps the back as the curve used longest ago, which
            // pop_back drops.
            m_curvas.splice(m_curvas.begin(), m_curvas, c);
            ys = c->ys;
            return;
        }
    }
    ++m_evaluadas;
    EvaluadorCurva curva(p);
    curva.Marco(ymin, ymax, tolerancia);
    curva.Ordenadas(xs, ys);
    // A capacity of 0 evaluates every time and keeps nothing.
    if (m_capacidad == 0)
        return;
    if (m_curvas.size() >= m_capacidad)
        m_curvas.pop_back();
    m_curvas.push_front({p, xs, ymin, ymax, tolerancia, ys});
}
