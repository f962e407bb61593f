#pragma once
// Newton's method on f's nearest doubles, each value worked by Horner's
// rule with the error of every product and sum carried along (as if in
// twice the precision of the doubles): near a simple root where plain
// doubles lose the last digits, it still lands on or next to the nearest
// double. Only a guess: the caller proves it.
// For the library's own FLINT code.
#include "Exporta.h"

#include <flint/fmpz_poly.h>

#include <optional>
#include <vector>

class HALMERED_EXPORTA NewtonCompensado {
public:
    // f (degree >= 1) and its derivative, each coefficient held as the sum
    // of two doubles: whole numbers up to about 2^106 exactly. With a
    // coefficient beyond the doubles it gives no steps and no signs.
    explicit NewtonCompensado(const fmpz_poly_t f);

    // Up to three of Newton's steps from x, until one moves it no more;
    // none where a step leaves the doubles.
    std::optional<double> Raiz(double x) const;

    // The signs of f at the points x - abajo and x + arriba (powers of two,
    // at most a unit in the last place of x), told from f(x) and f'(x)
    // worked in doubles with a rigorous bound of every error: 0 where the
    // bound cannot tell, for exact signs to decide.
    struct Signos {
        int abajo = 0, arriba = 0;
    };
    Signos SignosCerca(double x, double abajo, double arriba) const;

private:
    struct Doble {
        double alto, bajo;
    };

    static double Valor(const std::vector<Doble> &c, double x);

    std::vector<Doble> m_f, m_d;
};
