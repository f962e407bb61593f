#pragma once
// The ordinates a curve is drawn with. Horner's rule on the doubles of a
// long expanded polynomial cancels catastrophically (the product of thirty
// typed factors swings by 1e32 where its true value is a few units), so
// each value comes with a running bound on its rounding error: where the
// bound shows the double good to the given tolerance, and its sign sure,
// the double is taken; elsewhere the exact polynomial is evaluated at the
// abscissa (a double, so an exact binary number) on balls of growing
// precision, exactly as a last resort.
//
// Every ordinate is within the tolerance of the true value and has its
// sign, or, where the true value lies off the frame [ymin, ymax], lies off
// it on the same side, with the same sign; none is a NaN or an infinity.
#include "Exporta.h"
#include "PoliExacto.h"

#include <memory>
#include <vector>

class Collpolinomio;

class HALMERED_EXPORTA EvaluadorCurva {
public:
    explicit EvaluadorCurva(const PoliExacto &p);
    explicit EvaluadorCurva(const Collpolinomio &p);
    ~EvaluadorCurva();
    EvaluadorCurva(const EvaluadorCurva &) = delete;
    EvaluadorCurva &operator=(const EvaluadorCurva &) = delete;

    // The frame the curve is drawn in and how close (in its units) an
    // ordinate within it must be; a tolerance that is not positive is
    // taken as a millionth of the frame's height.
    void Marco(double ymin, double ymax, double tolerancia);

    double Ordenada(double x);
    // ys[k] = Ordenada(xs[k]).
    void Ordenadas(const std::vector<double> &xs, std::vector<double> &ys);

    // How many ordinates of this evaluator needed the exact polynomial.
    long Exactas() const { return m_exactas; }

private:
    // Where an ordinate far off the frame is drawn: far enough that a
    // segment to it leaves the frame as steeply as the truth would to a
    // pixel, near enough that no pixel arithmetic overflows.
    double Acota(double y) const;
    // From the desde-th precision on (128 bits doubled desde times).
    double PorBolas(double x, std::size_t desde);

    PoliExacto m_exacto;
    std::vector<double> m_coef; // the double nearest to each coefficient, x^0 first
    double m_ymin = -1, m_ymax = 1, m_tolerancia = 1e-6;
    double m_lejosAbajo = -1e6, m_lejosArriba = 1e6;
    long m_exactas = 0;

    struct Bolas;
    std::unique_ptr<Bolas> m_bolas; // made at the first ordinate that needs them
};
