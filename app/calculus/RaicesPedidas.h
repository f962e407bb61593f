#pragma once
// Required points of the constructions (roots of P, P' or P'') and the
// real roots of an answer they account for, decided exactly.
//
// A required point r is met when the check's zero test passes at r
// (|P(r)| within its tolerance) and P has a real root within 1/1000 of r,
// the distance below which the quadratic rule makes two roots one, or |P|
// has a local minimum there whose value passes the same test: a double
// root that rounding lifted off the axis. So 1/3 typed as 0.3333333 moves
// a zero by a few 1e-8 and still meets its point, while a tiny or flat P
// whose roots lie a tenth or more away does not, however small P(r) is.
// The roots within 1/1000 of r, and only those, stand at r for the later
// steps: another real root, the sign of each band, a change of sign at r.
//
// AsignaRaices keeps the older rule of the classification construction: a
// point met only within tolerance stands for the roots joined to it by a
// stretch on which P stays between 0 and P(r).
#include "Collpolinomio.h"
#include "PoliExacto.h"
#include "RaicesExactas.h"
#include "Racional.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace calculos {

// A distinct real root of p and the required root that accounts for it.
struct RaizAsignada {
    RaizExacta raiz;
    int pedida = -1; // index into the required roots; -1 none
};

// How far from a required point the roots it stands for may lie.
Racional DistanciaPedida();

// The index of the first required point that p does not meet with the
// zero test's tolerance tol; none when p meets them all (the zero
// polynomial meets every point).
std::optional<std::size_t> PrimeraSinCumplir(const PoliExacto &p, const std::vector<Racional> &pedidas,
                                             const Racional &tol);
// The same on p as typed, with the points and the tolerance read as typed
// (as EsCeroEn reads them).
std::optional<std::size_t> PrimeraSinCumplir(const Collpolinomio &p, const std::vector<double> &pedidas, double tol);

// Every distinct real root of p, ascending, with the required point it
// lies within DistanciaPedida() of (-1 none). The points lie further apart
// than twice that distance.
std::vector<RaizAsignada> RaicesCercaDe(const PoliExacto &p, const std::vector<Racional> &pedidas);

// Whether p has a real root that no required point accounts for.
bool TieneOtraRaizReal(const PoliExacto &p, const std::vector<Racional> &pedidas);

// Every distinct real root of p, ascending, with its required root by the
// classification's rule. Every required root must already be one within
// tolerance (the check tests that first); p is not the zero polynomial.
std::vector<RaizAsignada> AsignaRaices(const PoliExacto &p, const std::vector<Racional> &pedidas);

// The sign of p just right of its root j of raices (AsignaRaices' list).
int SignoDespues(const PoliExacto &p, std::vector<RaizAsignada> &raices, std::size_t j);

// Whether a is left of the root r of p (a is not that root).
bool AntesDe(const PoliExacto &p, const Racional &a, RaizExacta r);

// The leftmost band on which p does not have the sign asked: band 0 left
// of the first abscissa, band j between abscissas j and j + 1, the last
// right of the last. abscisas are distinct, ascending and met by p,
// signos (1 or -1) one per band. A band runs between the roots its ends
// account for and holds when no other root of odd multiplicity lies in it,
// so that p keeps one sign there, and p has the sign asked at one exact
// point of it; a root that moved further than DistanciaPedida() off its
// abscissa breaks the band it moved into. None when every band holds.
std::optional<int> BandaConOtroSigno(const PoliExacto &p, const std::vector<Racional> &abscisas,
                                     const std::vector<int> &signos);

} // namespace calculos
