// RaicesExactas::MasCercanasQue: whether two roots lie closer than a
// distance, decided exactly.
#include "RaicesExactas.h"

#include "CotaTrabajo.h"

#include "PuenteFlint.h"
#include "PuntosMedios.h"
#include "SignosExactos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// An interval around one root of a square-free f, halved by f's signs:
// signo is the sign f takes between izquierda and the root (0 once the
// root is found rational and both ends are it).
struct Encierro {
    Racional izquierda, derecha;
    int signo = 0;
};

// The sign of f just right of a, a simple root of f: that of f'(a).
int SignoTrasRaiz(const fmpz_poly_t f, const Racional &a)
{
    fmpz_poly_t d;
    fmpz_poly_init(d);
    const LiberaAlInterrumpir libera([&] { fmpz_poly_clear(d); });
    fmpz_poly_derivative(d, f);
    const int s = SignoEn(d, a);
    fmpz_poly_clear(d);
    return s;
}

Encierro Encierra(const fmpz_poly_t f, const RaizExacta &r)
{
    Encierro e{r.izquierda, r.derecha, 0};
    if (r.EsRacional())
        return e;
    // Most often the halfway points to the neighbours of the root's double
    // enclose it, which saves the halvings down to them.
    const double v = r.valor;
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (std::isfinite(v) && std::isfinite(std::nextafter(v, -inf)) && std::isfinite(std::nextafter(v, inf))) {
        Racional a = Medio(std::nextafter(v, -inf), v), b = Medio(v, std::nextafter(v, inf));
        if (a > r.izquierda && b < r.derecha) {
            const int sa = SignoEn(f, a), sb = SignoEn(f, b);
            if (sa != 0 && sb != 0 && sa != sb)
                return {std::move(a), std::move(b), sa};
        }
    }
    // An end held open may be a neighbouring root.
    const int s = SignoEn(f, e.izquierda);
    e.signo = s != 0 ? s : SignoTrasRaiz(f, e.izquierda);
    return e;
}

void Parte(const fmpz_poly_t f, Encierro &e)
{
    Racional m = (e.izquierda + e.derecha) * Racional(1, 2);
    const int s = SignoEn(f, m);
    if (s == 0) {
        e.izquierda = e.derecha = std::move(m);
        e.signo = 0;
    } else if (s == e.signo) {
        e.izquierda = std::move(m);
    } else {
        e.derecha = std::move(m);
    }
}

// Whether the roots of f enclosed by a and by b lie exactly d apart: then
// the root x of a is also one of f(x + d), so of their greatest common
// divisor g, which as a factor of f has no other root in a's interval; it
// is there exactly when g has a root where a's interval meets b's moved
// back by d.
bool DistanJusto(const fmpz_poly_t f, const Encierro &a, const Encierro &b, const Racional &d)
{
    const Racional desde = std::max(a.izquierda, b.izquierda - d), hasta = std::min(a.derecha, b.derecha - d);
    if (desde > hasta)
        return false;
    PoliExacto q, movido, g;
    fmpq_poly_set_fmpz_poly(Flint(q), f);
    PoliExacto corrido = PoliExacto::Monomio(Racional(1), 1) + PoliExacto::Constante(d);
    fmpq_poly_compose(Flint(movido), Flint(q), Flint(corrido));
    fmpq_poly_gcd(Flint(g), Flint(q), Flint(movido));
    if (g.Grado() < 1)
        return false;
    return g.SignoEn(desde) * g.SignoEn(hasta) <= 0;
}

} // namespace

bool RaicesExactas::MasCercanasQue(const PoliExacto &p, const RaizExacta &a, const RaizExacta &b,
                                   const Racional &distancia)
{
    // The nearest doubles tell most pairs: each within half a unit in its
    // last place of its root.
    const double dif = b.valor - a.valor, d = distancia.ADouble();
    auto ulp = [](double x) { return std::nextafter(std::fabs(x), std::numeric_limits<double>::infinity()) - std::fabs(x); };
    const double margen = 2 * (ulp(a.valor) + ulp(b.valor) + ulp(dif) + ulp(d));
    if (std::isfinite(dif) && std::isfinite(margen)) {
        if (dif < d - margen)
            return true;
        if (dif > d + margen)
            return false;
    }
    // Close to the distance: on intervals with rational ends, halved by
    // the signs of P's square-free part until they tell.
    fmpz_poly_t f;
    fmpz_poly_init(f);
    const LiberaAlInterrumpir libera([&] { fmpz_poly_clear(f); });
    if (!a.EsRacional() || !b.EsRacional())
        Primitivo(f, LibreDeCuadrados(p));
    Encierro ea = Encierra(f, a), eb = Encierra(f, b);
    bool cerca = dif < d;
    bool justoVisto = false;
    // Each round halves one interval; the bound only guards the loop.
    for (int vuelta = 0; vuelta < 20000; ++vuelta) {
        if (eb.derecha - ea.izquierda < distancia) {
            cerca = true;
            break;
        }
        if (eb.izquierda - ea.derecha >= distancia) {
            cerca = false;
            break;
        }
        // Two irrational roots may lie exactly the distance apart, which
        // no halving tells; a rational and an irrational one never do.
        if (!justoVisto && vuelta >= 64 && ea.signo != 0 && eb.signo != 0) {
            justoVisto = true;
            if (DistanJusto(f, ea, eb, distancia)) {
                cerca = false;
                break;
            }
        }
        const bool laPrimera = eb.signo == 0 || (ea.signo != 0 && ea.derecha - ea.izquierda > eb.derecha - eb.izquierda);
        Parte(f, laPrimera ? ea : eb);
    }
    fmpz_poly_clear(f);
    return cerca;
}
