#pragma once
// The ordinates a curve is drawn with. Horner's rule on the doubles of a
// long expanded polynomial cancels catastrophically (the product of thirty
// typed factors swings by 1e32 where its true value is a few units), so
// each value comes with a bound on its rounding error: where the bound
// shows the double good to the given tolerance, and its sign sure, the
// double is taken. A single ordinate comes from P's own doubles; a whole
// curve from P re-expanded exactly about the middle of its abscissas
// (DesarrolloCentrado), those left undecided halved, each half about its
// own middle, and so on while that pays. What neither decides is evaluated on the exact polynomial at the abscissa (a
// double, so an exact binary number) on balls of growing precision, and
// exactly as a last resort.
//
// Every ordinate is within the tolerance of the true value and has its
// sign, or, where the true value lies off the frame [ymin, ymax], lies off
// it on the same side, with the same sign; none is a NaN or an infinity.
#include "DesarrolloCentrado.h"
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
    // The ordinate at each of xs, as Ordenada promises it: a curve at once
    // costs far less than its abscissas one by one.
    void Ordenadas(const std::vector<double> &xs, std::vector<double> &ys);

    // How many ordinates of this evaluator needed the exact polynomial, and
    // how many stretches it re-expanded P about.
    long Exactas() const { return m_exactas; }
    long Centrados() const { return m_centrados; }

private:
    // Where an ordinate far off the frame is drawn: far enough that a
    // segment to it leaves the frame as steeply as the truth would to a
    // pixel, near enough that no pixel arithmetic overflows.
    double Acota(double y) const;
    // The ordinate for a double y within error of the truth, when that is
    // within the tolerance or surely off the frame, with a sure sign.
    bool Decide(double y, double error, double &ordenada) const;
    // On balls, from a precision suited to the rounding error of P's doubles at x.
    double PorBolas(double x);
    // ys at xs[pendientes[ini..fin)], those abscissas sorted.
    void PorTramos(std::vector<std::size_t> &pendientes, std::size_t ini, std::size_t fin,
                   const std::vector<double> &xs, std::vector<double> &ys);

    PoliExacto m_exacto;
    DesarrolloCentrado m_enCero;              // P's own doubles
    std::unique_ptr<DesarrolloCentrado> m_tramo; // about the middle of a stretch
    double m_ymin = -1, m_ymax = 1, m_tolerancia = 1e-6;
    double m_lejosAbajo = -1e6, m_lejosArriba = 1e6;
    long m_exactas = 0;
    long m_centrados = 0;

    struct Bolas;
    std::unique_ptr<Bolas> m_bolas; // made at the first ordinate that needs them
};
