#pragma once
// A polynomial re-expanded exactly about a centre c, P(c + t) = sum b_k t^k,
// its coefficients then rounded once to doubles. Near c the terms of the
// new expansion no longer cancel by the orders of magnitude those about
// zero do (the product of a hundred factors whose roots lie in the
// window), so Horner's rule on t = x - c stays within a small, proved
// bound of the true value over a stretch around c.
#include "PoliExacto.h"

#include <cstddef>
#include <memory>
#include <vector>

class DesarrolloCentrado {
public:
    explicit DesarrolloCentrado(const PoliExacto &p);
    ~DesarrolloCentrado();
    DesarrolloCentrado(const DesarrolloCentrado &) = delete;
    DesarrolloCentrado &operator=(const DesarrolloCentrado &) = delete;

    // Re-expands about a centre near the middle of [a, b], one with few
    // bits so that the exact work stays small (a = b = 0 keeps P's own
    // coefficients). False, and nothing to evaluate, when an end or a
    // coefficient is not finite, or the coefficients worked with would
    // pass 65,536 bits: the exact work would then cost more than the
    // balls it spares.
    bool Centra(double a, double b);

    // P(x) in doubles and a bound on its distance from the true value;
    // false when the bound is not finite.
    bool Evalua(double x, double &y, double &error) const;
    // The same at xs[0..m), an infinite bound where it is not finite.
    void Evalua(const double *xs, std::size_t m, double *ys, double *errores) const;

private:
    template <std::size_t M>
    void Horner(const double *xs, double *ys, double *errores) const;

    struct Exacto;
    std::unique_ptr<Exacto> m_exacto;
    double m_centro = 0;
    std::vector<double> m_coef;   // b_k rounded to the nearest double, t^0 first
    std::vector<double> m_tamano; // |b_k| with any rounding below the normal doubles added
};
