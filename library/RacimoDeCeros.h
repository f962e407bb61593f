#pragma once
// The zeros of an exact polynomial that stand at a point. A zero of
// multiplicity m typed with rounded coefficients splits into m zeros
// (complex ones among them) about the m-th root of the rounding away from
// it, while their mean moves only as much as the coefficients do; so the
// point stands for such a cluster, decided on Arb's certified complex
// roots of the exact polynomial.
#include "Exporta.h"
#include "PoliExacto.h"
#include "Racional.h"

#include <optional>

struct RacimoDeCeros {
    int ceros = 0;        // zeros in the cluster, complex ones and multiplicities counted
    int signoDespues = 0; // the polynomial's sign just right of the cluster, 1 or -1
    Racional radio;       // the cluster's real zeros are the real zeros within radio of the point
};

// The cluster of p's zeros at r; p is not zero and |p(r)| is within the
// zero test's tolerance tol. When p vanishes exactly at r with at least
// the multiplicity pedidos (and at least once), the cluster is that zero.
// Otherwise it is made of the m nearest zeros, for the least m, counting
// the exact ones at r, such that each lies within the radius the zero test
// allows an m-fold zero (rho with rho^m |c| = tol, c the value at r of p
// without those m factors), and no further than 1/1000 for a simple zero
// or 1/20 and the m-th root of 1/1000 for more; every other zero lies
// beyond that radius; and their mean lies within 1/1000 of r. Without
// such m: the exact zero at r, or none. A comparison that Arb cannot
// settle at its highest precision (an exact tie) counts as met.
HALMERED_EXPORTA std::optional<RacimoDeCeros> RacimoEn(const PoliExacto &p, const Racional &r, const Racional &tol, int pedidos = 1);
