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

#include <memory>
#include <optional>

class PoliTecleado;

struct RacimoDeCeros {
    int ceros = 0;        // zeros in the cluster, complex ones and multiplicities counted
    int signoDespues = 0; // the polynomial's sign just right of the cluster, 1 or -1
    Racional radio;       // the cluster's real zeros are the real zeros within radio of the point
};

// What a check asks at a point: any cluster (the point is only to be a
// zero), a zero of a given multiplicity (the sign construction's count of
// a root), or a parity (a change of sign is an odd cluster, a horizontal
// inflection an even one).
struct CerosPedidos {
    enum class Clase { Cualquiera, Veces, Impar, Par };
    Clase clase = Clase::Cualquiera;
    int veces = 0;

    static CerosPedidos Cualquiera() { return {}; }
    static CerosPedidos Veces(int m) { return {Clase::Veces, m}; }
    static CerosPedidos Impar() { return {Clase::Impar, 0}; }
    static CerosPedidos Par() { return {Clase::Par, 0}; }
};

// The cluster of p's zeros at r; p is not zero and |p(r)| is within the
// zero test's tolerance tol.
//
// A cluster is made of the m nearest zeros, counting the exact ones at r,
// such that each lies within the radius the zero test allows an m-fold
// zero (z with |z - r|^m |c(z)| = tol, c(z) the leading coefficient times
// the distances from z to the other zeros, with a thousandth of room for
// the other zeros' own pull), and no further than 1/1000 for a simple
// zero or 1/20 and the m-th root of 1/1000 for more; every other zero lies
// beyond that radius; and their mean lies within 1/1000 of r.
//
// Which cluster stands at r follows what is asked: any, the least one,
// unless p vanishes exactly at r, when that zero is the cluster; a count
// m, where p vanishes exactly at r m times or more, a larger cluster of
// m's parity that rounding makes, the least first, else that exact zero;
// otherwise the cluster of exactly m, or failing that of fewer, the most
// first, then a larger one of m's parity that rounding makes; a parity,
// the largest cluster of that parity, or failing that as for any.
// Without such a cluster: the exact zero at r, or none. A comparison that
// Arb cannot settle at its highest precision (an exact tie) counts as met.
//
// Where p was typed (tecleado, the text behind p or its derivative), the
// caps give way to what rounding the typed digits explains: a cluster of
// m is also met when one choice of the rounded numbers makes p's first m
// Taylor coefficients at r vanish together (so p may be a rounded m-fold
// zero at r), its zeros lie where |c(z)| |z - r|^m is within twice what
// the rounding moves p by at that distance, and every other zero beyond.
// A text typed exactly has no rounding to explain a split. Where a count
// is asked, a larger cluster of its parity stands only so, and then before
// p's exact zero at r: the odd or even power the student rounded, whose
// digits happen to cancel at r.
HALMERED_EXPORTA std::optional<RacimoDeCeros> RacimoEn(const PoliExacto &p, const Racional &r, const Racional &tol,
                                                       CerosPedidos pedidos = {},
                                                       const PoliTecleado *tecleado = nullptr);

// The zeros of one polynomial for its clusters at several points, or for
// several checks at one point: p's complex zeros are isolated once (at the
// lowest precision that settles what is asked, raised for all when a later
// question needs it), what rounding explains is taken once a point, and
// each cluster asked again is the one found before. RacimoEn on p, for
// every r, tol and pedidos; the work is counted against the bound as it
// is done. tecleado, where given, must outlive this.
class HALMERED_EXPORTA CerosComplejos {
public:
    explicit CerosComplejos(const PoliExacto &p, const PoliTecleado *tecleado = nullptr);
    ~CerosComplejos();
    CerosComplejos(const CerosComplejos &) = delete;
    CerosComplejos &operator=(const CerosComplejos &) = delete;

    const PoliExacto &Poli() const;
    const PoliTecleado *Tecleado() const;
    std::optional<RacimoDeCeros> RacimoEn(const Racional &r, const Racional &tol, CerosPedidos pedidos = {});

private:
    struct Datos;
    std::unique_ptr<Datos> m_datos;
};
