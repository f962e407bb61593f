/*
 * Solves degree 1 and 2 by closed forms on FLINT integers: degree 1 gives the root -c0/c1. For
 * degree 2 the discriminant B^2 - 4AC picks the case: zero gives one double root, a perfect square
 * gives two rational roots, any other positive value gives two doubles that RaicesRapidas must
 * prove, and a negative one adds nothing but still returns true.
 */
#include "RaicesCerradas.h"

#include "PruebaDeBusqueda.h"
#include "PuenteFlint.h"

#include <cmath>
#include <utility>

bool RaicesCerradas(const fmpz_poly_t f, std::vector<RaizExacta> &raices)
{
    const slong n = fmpz_poly_degree(f);
    // The root b x - a = 0, or the two -B/2A +- s/2A, where s^2 = D.
    auto agrega = [&raices](const fmpz_t a, const fmpz_t b, int multiplicidad) {
        RaizExacta r;
        r.multiplicidad = multiplicidad;
        fmpz_set(fmpq_numref(Flint(r.izquierda)), a);
        fmpz_set(fmpq_denref(Flint(r.izquierda)), b);
        // fmpq needs lowest terms and a positive denominator: for 2x - 4, a = 4 and b = 2 become
        // 2/1.
        fmpq_canonicalise(Flint(r.izquierda));
        r.derecha = r.izquierda;
        r.valor = r.izquierda.ADouble();
        raices.push_back(std::move(r));
    };
    if (n == 1) {
        fmpz_t a;
        fmpz_init(a);
        fmpz_neg(a, f->coeffs);
        agrega(a, f->coeffs + 1, 1);
        fmpz_clear(a);
        return true;
    }
    if (n != 2)
        return false;
    const fmpz *c = f->coeffs, *b = f->coeffs + 1, *a = f->coeffs + 2;
    fmpz_t d, t, dosA, s;
    fmpz_init(d), fmpz_init(t), fmpz_init(dosA), fmpz_init(s);
    fmpz_mul(d, b, b);
    fmpz_mul(t, a, c);
    fmpz_submul_ui(d, t, 4);
    fmpz_mul_2exp(dosA, a, 1);
    bool hecho = true;
    if (fmpz_sgn(d) == 0) {
        fmpz_neg(t, b);
        agrega(t, dosA, 2);
    } else if (fmpz_sgn(d) > 0 && fmpz_is_square(d)) {
        fmpz_sqrt(s, d);
        // With 2A > 0 the root with -s is the lesser.
        if (fmpz_sgn(dosA) < 0)
            fmpz_neg(s, s);
        fmpz_neg(t, b);
        fmpz_sub(t, t, s);
        agrega(t, dosA, 1);
        fmpz_neg(t, b);
        fmpz_add(t, t, s);
        agrega(t, dosA, 1);
    } else if (fmpz_sgn(d) > 0) {
        // q = -(B + sign(B) sqrt(D)) / 2 loses nothing to cancellation; the
        // roots are q / A and C / q.
        const double da = fmpz_get_d(a), db = fmpz_get_d(b), dc = fmpz_get_d(c), dd = fmpz_get_d(d);
        const double q = -0.5 * (db + std::copysign(std::sqrt(dd), db));
        double x1 = q / da, x2 = dc / q;
        if (x1 > x2)
            std::swap(x1, x2);
        // Returns false if a double overflowed or both roots round to the same double.
        hecho = std::isfinite(da) && std::isfinite(dc) && std::isfinite(dd) && std::isfinite(x1) &&
                std::isfinite(x2) && x1 < x2 && RaicesRapidas(f, 1, {{x1, 1}, {x2, 1}}, raices);
    }
    fmpz_clear(d), fmpz_clear(t), fmpz_clear(dosA), fmpz_clear(s);
    return hecho;
}
