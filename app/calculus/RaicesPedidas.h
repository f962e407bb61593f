#pragma once
// Required points of the constructions (roots of P, P' or P'') and the
// real roots of an answer they account for, decided exactly.
//
// A required point r is met when the check's zero test passes at r
// (|P(r)| within its tolerance) and P has a cluster of zeros there
// (RacimoDeCeros.h): P vanishes at r, or the m zeros nearest r, complex
// ones counted, lie within the radius the zero test allows an m-fold zero,
// their mean lies within 1/1000 of r and every other zero lies beyond, or
// rounding the typed digits explains their spread. So a multiple zero
// typed with rounded decimals, which splits by about the m-th root of the
// rounding, still meets its point, while a tiny or flat P whose zeros lie
// off the point does not, however small P(r) is. The real roots in the
// cluster, and only those, stand at r for the later steps: another real
// root, the sign of each band, a change of sign at r.
#include "Collpolinomio.h"
#include "PoliExacto.h"
#include "RacimoDeCeros.h"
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

// The checks of one answer share its zeros (CerosComplejos, RacimoDeCeros.h):
// each takes them, isolated once for every point and check, and each also
// stands on p alone for a single question. tecleado, where given, is the
// text behind p.

// The index of the first required point that p does not meet with the
// zero test's tolerance tol; none when p meets them all (the zero
// polynomial meets every point).
std::optional<std::size_t> PrimeraSinCumplir(CerosComplejos &ceros, const std::vector<Racional> &pedidas,
                                             const Racional &tol);
std::optional<std::size_t> PrimeraSinCumplir(const PoliExacto &p, const std::vector<Racional> &pedidas,
                                             const Racional &tol, const PoliTecleado *tecleado = nullptr);
// The same on p as typed, with the points and the tolerance read as typed
// (as EsCeroEn reads them), and the rounding of the text it was read from.
std::optional<std::size_t> PrimeraSinCumplir(const Collpolinomio &p, const std::vector<double> &pedidas, double tol);
std::optional<std::size_t> PrimeraSinCumplir(CerosComplejos &ceros, const std::vector<double> &pedidas, double tol);

// Every distinct real root of p, ascending, with the required point whose
// cluster holds it (-1 none); tol is the zero test's, pedidos what each
// point asks (any cluster where none is given), which chooses the cluster
// as RacimoDeCeros.h says: where the sign construction asks a root m times
// and the answer vanishes there exactly m times or more, that zero is the
// cluster and any other zero beside it is another root, unless rounding
// makes a larger cluster of m's parity there (the power the student
// rounded); where it does not, the cluster holds m zeros, or fewer, and
// more only so.
std::vector<RaizAsignada> RaicesCercaDe(CerosComplejos &ceros, const std::vector<Racional> &pedidas,
                                        const Racional &tol, const std::vector<CerosPedidos> &pedidos = {});
std::vector<RaizAsignada> RaicesCercaDe(const PoliExacto &p, const std::vector<Racional> &pedidas,
                                        const Racional &tol, const std::vector<CerosPedidos> &pedidos = {},
                                        const PoliTecleado *tecleado = nullptr);

// Whether p has a real root that no required point accounts for.
bool TieneOtraRaizReal(CerosComplejos &ceros, const std::vector<Racional> &pedidas, const Racional &tol,
                       const std::vector<CerosPedidos> &pedidos = {});
bool TieneOtraRaizReal(const PoliExacto &p, const std::vector<Racional> &pedidas, const Racional &tol,
                       const std::vector<CerosPedidos> &pedidos = {}, const PoliTecleado *tecleado = nullptr);

// The leftmost band on which p does not have the sign asked: band 0 left
// of the first abscissa, band j between abscissas j and j + 1, the last
// right of the last. abscisas are distinct, ascending and met by p,
// signos (1 or -1) one per band. A band runs between the roots its ends
// account for and holds when no other root of odd multiplicity lies in it,
// so that p keeps one sign there, and p has the sign asked at one exact
// point of it; a root outside its abscissa's cluster (tol is the zero
// test's, pedidos as for RaicesCercaDe) breaks the band it lies in. None
// when every band holds.
std::optional<int> BandaConOtroSigno(CerosComplejos &ceros, const std::vector<Racional> &abscisas,
                                     const std::vector<int> &signos, const Racional &tol,
                                     const std::vector<CerosPedidos> &pedidos = {});
std::optional<int> BandaConOtroSigno(const PoliExacto &p, const std::vector<Racional> &abscisas,
                                     const std::vector<int> &signos, const Racional &tol,
                                     const std::vector<CerosPedidos> &pedidos = {},
                                     const PoliTecleado *tecleado = nullptr);

} // namespace calculos
