#include "AislamientoDescartes.h"

#include "CotaTrabajo.h"
#include "PuenteFlint.h"

#include <arb_poly.h>

#include <algorithm>
#include <utility>

namespace {

// g(x + c) in place, counted against the bound of the work.
void DesplazaTaylor(fmpz *coeficientes, const fmpz_t c, slong largo)
{
    CotaTrabajo::Cuenta(CotaTrabajo::Desplazamiento(largo, FLINT_ABS(_fmpz_vec_max_bits(coeficientes, largo)) + static_cast<slong>(fmpz_bits(c))));
    _fmpz_poly_taylor_shift(coeficientes, c, largo);
}

// Sign changes along the coefficients, zeros skipped.
slong Variaciones(const fmpz_poly_t g)
{
    slong cambios = 0;
    int anterior = 0;
    for (slong i = 0; i < fmpz_poly_length(g); ++i) {
        const int s = fmpz_sgn(g->coeffs + i);
        if (s == 0)
            continue;
        cambios += anterior != 0 && s != anterior;
        anterior = s;
    }
    return cambios;
}

// A bound, by Descartes, of the roots of g in (0, 1): the sign changes of
// (x + 1)^n g(1 / (x + 1)), exact when it is 0 or 1.
slong VariacionesEnUnidad(const fmpz_poly_t g, fmpz_poly_t aux)
{
    const slong largo = fmpz_poly_length(g);
    fmpz_poly_reverse(aux, g, largo);
    fmpz_t uno;
    fmpz_init_set_ui(uno, 1);
    DesplazaTaylor(aux->coeffs, uno, largo);
    fmpz_clear(uno);
    return Variaciones(aux);
}

// 2^e with every root of f below it in size (Fujiwara's bound: twice the
// largest |a(n-i) / a(n)|^(1/i)), worked on the bit lengths.
slong ExponenteCota(const fmpz_poly_t f)
{
    const slong n = fmpz_poly_degree(f);
    const slong principal = static_cast<slong>(fmpz_bits(f->coeffs + n));
    slong e = 0;
    for (slong i = 1; i <= n; ++i) {
        const fmpz *c = f->coeffs + n - i;
        if (fmpz_is_zero(c))
            continue;
        const slong sobra = static_cast<slong>(fmpz_bits(c)) - principal + 1;
        const slong raiz = sobra > 0 ? (sobra + i - 1) / i : -((-sobra) / i);
        e = std::max(e, raiz + 1);
    }
    return e + 1;
}

// Takes out of g the power of two common to its coefficients.
void QuitaPotenciaDeDos(fmpz_poly_t g)
{
    flint_bitcnt_t menor = ~flint_bitcnt_t{0};
    for (slong i = 0; i < fmpz_poly_length(g); ++i)
        if (!fmpz_is_zero(g->coeffs + i))
            menor = std::min(menor, fmpz_val2(g->coeffs + i));
    if (menor != ~flint_bitcnt_t{0} && menor > 0)
        fmpz_poly_scalar_fdiv_2exp(g, g, menor);
}

// c / 2^j times s 2^e.
Racional Punto(const fmpz_t c, slong j, slong e, int s)
{
    Racional r;
    fmpz_mul_2exp(fmpq_numref(Flint(r)), c, static_cast<ulong>(e));
    if (s < 0)
        fmpz_neg(fmpq_numref(Flint(r)), fmpq_numref(Flint(r)));
    fmpz_one(fmpq_denref(Flint(r)));
    fmpz_mul_2exp(fmpq_denref(Flint(r)), fmpq_denref(Flint(r)), static_cast<ulong>(j));
    fmpq_canonicalise(Flint(r));
    return r;
}

struct Tramo {
    fmpz_poly_struct *g; // f on the stretch, scaled to (0, 1)
    fmpz_t c;            // the stretch is (c / 2^j, (c + 1) / 2^j)
    slong j;
    slong vPadre = -1;   // the sign changes of the stretch it was halved from
    slong racha = 0;     // halvings since the count last changed
    slong salto = 16;    // bits of the next zoom tried
    int partes = 0;      // times a pair of close roots failed to be parted at once
    int fallosAlCero = 0; // zooms towards the left end the bound misled
    bool medido = false;  // the cluster's radius was guessed once
};

// h(t) = 2^(N m) g(t / 2^N), m the degree of g: g on (0, 2^-N) scaled to
// (0, 1), whole coefficients.
void Encoge(fmpz_poly_t h, const fmpz_poly_t g, slong n)
{
    const slong m = fmpz_poly_degree(g);
    fmpz_poly_set(h, g);
    for (slong i = 0; i <= m; ++i)
        fmpz_mul_2exp(h->coeffs + i, h->coeffs + i, static_cast<ulong>(n * (m - i)));
}

// h(t) becomes h(k t).
void Estira(fmpz_poly_t h, const fmpz_t k)
{
    // As costly as a value at a point of k's size.
    CotaTrabajo::Cuenta(CotaTrabajo::Evaluacion(fmpz_poly_degree(h), static_cast<slong>(fmpz_bits(k)),
                                                FLINT_ABS(fmpz_poly_max_bits(h))));
    fmpz_t potencia;
    fmpz_init_set_ui(potencia, 1);
    for (slong i = 1; i < fmpz_poly_length(h); ++i) {
        fmpz_mul(potencia, potencia, k);
        fmpz_mul(h->coeffs + i, h->coeffs + i, potencia);
    }
    fmpz_clear(potencia);
}

// Where the cluster of v roots of g in (0, 1) (v the sign changes there)
// lies: Newton's steps on the (v - 1)-th derivative, which has a simple
// root among them, from the middle, worked on balls of prec bits. A guess
// only: the zoom it leads to is proved by Descartes' rule.
bool Racimo(const fmpz_poly_t g, slong v, slong prec, arf_t lugar)
{
    arb_poly_t h;
    arb_poly_init(h);
    arb_poly_set_fmpz_poly(h, g, prec);
    for (slong k = 1; k < v; ++k)
        arb_poly_derivative(h, h, prec);
    arb_t x, y, d;
    arb_init(x), arb_init(y), arb_init(d);
    arb_set_d(x, 0.5);
    bool bien = false;
    for (int paso = 0; paso < 60; ++paso) {
        // A value and a slope on balls, each about a product per term.
        CotaTrabajo::Cuenta(2 * CotaTrabajo::Bolas(arb_poly_degree(h), prec));
        arb_poly_evaluate2(y, d, h, x, prec);
        if (arb_contains_zero(d))
            break;
        arb_div(y, y, d, prec);
        arb_sub(x, x, y, prec);
        arb_get_mid_arb(x, x);
        // The step is below the zoom's width: x is as good as it needs.
        if (arf_cmpabs_2exp_si(arb_midref(y), -(prec - 48)) < 0) {
            bien = true;
            break;
        }
    }
    bien = bien && arf_sgn(arb_midref(x)) > 0 && arf_cmp_si(arb_midref(x), 1) < 0;
    if (bien)
        arf_set(lugar, arb_midref(x));
    arb_clear(x), arb_clear(y), arb_clear(d);
    arb_poly_clear(h);
    return bien;
}

// How many bits below the stretch's width the cluster of v roots lies:
// g's Taylor coefficients a(i) at the cluster's place measure its radius,
// the largest |a(i) / a(v)|^(1 / (v - i)) for i < v. A guess only, 0 when
// there is none: the zoom it leads to is proved by Descartes' rule.
slong BitsAlRacimo(const fmpz_poly_t g, slong v)
{
    slong bits = 0;
    arf_t lugar;
    arf_init(lugar);
    arb_poly_t h;
    arb_poly_init(h);
    arb_t x;
    arb_init(x);
    mag_t m;
    mag_init(m);
    for (slong prec = 256; prec <= slong{1} << 16 && bits == 0; prec *= 2) {
        if (!Racimo(g, v, prec, lugar))
            break;
        arb_poly_set_fmpz_poly(h, g, prec);
        arb_set_arf(x, lugar);
        CotaTrabajo::Cuenta(CotaTrabajo::Desplazamiento(arb_poly_length(h), prec));
        arb_poly_taylor_shift(h, h, x, prec);
        if (arb_poly_length(h) <= v || arb_contains_zero(h->coeffs + v))
            break;
        arb_get_mag_lower(m, h->coeffs + v);
        const double alto = mag_get_d_log2_approx(m);
        // The radius from the coefficients this precision tells; one lost
        // in the rounding, taken as large as it may be, must not exceed
        // it, or more precision is needed.
        double radio = -1e300, incierto = -1e300;
        for (slong i = 0; i < v; ++i) {
            arb_get_mag(m, h->coeffs + i);
            if (mag_is_zero(m))
                continue;
            const double r = (mag_get_d_log2_approx(m) - alto) / static_cast<double>(v - i);
            double &cual = arb_contains_zero(h->coeffs + i) ? incierto : radio;
            cual = std::max(cual, r);
        }
        if (radio > -1e300 && incierto <= radio && radio < -1)
            bits = static_cast<slong>(-radio);
    }
    mag_clear(m);
    arb_clear(x);
    arb_poly_clear(h);
    arf_clear(lugar);
    return bits;
}

// A cluster of roots far closer together than its stretch would take a
// halving for every bit between the stretch and the cluster. Instead, its
// place guessed, the stretch goes at once to the cell of width 2^-N that
// holds the guess when Descartes' rule proves no root of g on (0, 1)
// outside that cell (none on either side, none at its ends). True, and t
// is that cell, when it does.
// With alCero, the cell is the first one of width 2^-alCero, unguessed.
bool Acerca(Tramo &t, slong v, fmpz_poly_t aux, slong alCero = 0)
{
    const slong n = alCero > 0 ? alCero : t.salto;
    // Not started where it would pass the bound of the work (then counted
    // whole, so that the isolation stops): the cell's coefficients take n
    // bits more for each degree, and it is shifted up to four times and
    // stretched twice (as costly as values at a point of n bits).
    const slong m = fmpz_poly_degree(t.g);
    const slong bits = FLINT_ABS(fmpz_poly_max_bits(t.g)) + n * m + n;
    const long long desplazamiento = CotaTrabajo::Desplazamiento(m + 1, bits);
    const long long estiramiento = CotaTrabajo::Evaluacion(m, n, bits);
    if (CotaTrabajo::Pasaria(4 * desplazamiento + 2 * estiramiento)) {
        CotaTrabajo::Cuenta(4 * desplazamiento + 2 * estiramiento);
        return false;
    }
    arf_t lugar;
    arf_init(lugar);
    fmpz_t c, resto;
    fmpz_init(c), fmpz_init(resto);
    bool bien = alCero > 0 || Racimo(t.g, v, n + 64, lugar);
    if (bien) {
        if (alCero == 0) {
            arf_mul_2exp_si(lugar, lugar, n);
            arf_get_fmpz(c, lugar, ARF_RND_FLOOR);
        }
        // 2^N - c - 1: the cells right of c.
        fmpz_one(resto);
        fmpz_mul_2exp(resto, resto, static_cast<ulong>(n));
        fmpz_sub(resto, resto, c);
        fmpz_sub_ui(resto, resto, 1);
        bien = fmpz_sgn(c) >= 0 && fmpz_sgn(resto) >= 0;
    }
    fmpz_poly_t celda, lado;
    fmpz_poly_init(celda), fmpz_poly_init(lado);
    if (bien) {
        Encoge(celda, t.g, n);
        // Left of the cell: g on (0, c / 2^N).
        if (!fmpz_is_zero(c)) {
            fmpz_poly_set(lado, celda);
            Estira(lado, c);
            bien = VariacionesEnUnidad(lado, aux) == 0;
        }
    }
    if (bien) {
        // Right of it: g on ((c + 1) / 2^N, 1).
        if (!fmpz_is_zero(resto)) {
            fmpz_poly_set(lado, celda);
            fmpz_t siguiente;
            fmpz_init_set(siguiente, c);
            fmpz_add_ui(siguiente, siguiente, 1);
            DesplazaTaylor(lado->coeffs, siguiente, fmpz_poly_length(lado));
            fmpz_clear(siguiente);
            Estira(lado, resto);
            bien = VariacionesEnUnidad(lado, aux) == 0;
        }
    }
    if (bien) {
        // The cell itself; its ends must not be roots.
        DesplazaTaylor(celda->coeffs, c, fmpz_poly_length(celda));
        fmpz_t suma;
        fmpz_init(suma);
        for (slong i = 0; i < fmpz_poly_length(celda); ++i)
            fmpz_add(suma, suma, celda->coeffs + i);
        bien = !fmpz_is_zero(celda->coeffs) && !fmpz_is_zero(suma);
        fmpz_clear(suma);
    }
    if (bien) {
        fmpz_poly_swap(t.g, celda);
        fmpz_mul_2exp(t.c, t.c, static_cast<ulong>(n));
        fmpz_add(t.c, t.c, c);
        t.j += n;
    }
    fmpz_poly_clear(celda), fmpz_poly_clear(lado);
    fmpz_clear(c), fmpz_clear(resto);
    arf_clear(lugar);
    return bien;
}

// Roots spread over many orders of magnitude leave a cluster far nearer
// the stretch's left end than its width, which zooms of a few bits would
// take long to reach. No root of g lies below 2^-E, E the bound of the
// roots of g reversed: the zoom goes at once towards the end, as near as
// that bound allows, less near while Descartes' rule refuses the cell.
// 1 when it zoomed, -1 when Descartes' rule refused every cell tried, 0
// when the bound leaves no cell narrower than the zoom's own.
int AcercaAlCero(Tramo &t, slong v, fmpz_poly_t aux)
{
    if (fmpz_is_zero(t.g->coeffs))
        return 0;
    fmpz_poly_reverse(aux, t.g, fmpz_poly_length(t.g));
    const slong cota = ExponenteCota(aux);
    int intento = 0;
    for (slong n = cota - static_cast<slong>(FLINT_BIT_COUNT(fmpz_poly_degree(t.g))) - 2; n > t.salto; n /= 2) {
        if (Acerca(t, v, aux, n))
            return 1;
        intento = -1;
    }
    return intento;
}

// The sign of g at the exact point x, from balls of growing precision;
// 2 when even the largest precision tried cannot tell (the point is a
// root, or too close to one).
int SignoEnPunto(const fmpz_poly_t g, const arb_t x, slong prec)
{
    constexpr slong PrecisionMaxima = slong{1} << 20;
    arb_poly_t h;
    arb_poly_init(h);
    arb_t y;
    arb_init(y);
    int signo = 2;
    for (; prec <= PrecisionMaxima; prec *= 2) {
        arb_poly_set_fmpz_poly(h, g, prec);
        arb_poly_evaluate(y, h, x, prec);
        if (!arb_contains_zero(y)) {
            signo = arb_is_positive(y) ? 1 : -1;
            break;
        }
        if (arb_is_exact(y)) {
            signo = 0;
            break;
        }
    }
    arb_clear(y);
    arb_poly_clear(h);
    return signo;
}

// Newton's steps on d from x, worked on balls of prec bits, until the
// step is below the precision; false when they leave (0, 1) or do not
// settle.
bool PasosDeNewton(const arb_poly_t d, arb_t x, slong prec)
{
    arb_t y, dy;
    arb_init(y), arb_init(dy);
    bool bien = false;
    for (int paso = 0; paso < 100; ++paso) {
        arb_poly_evaluate2(y, dy, d, x, prec);
        if (arb_contains_zero(dy))
            break;
        arb_div(y, y, dy, prec);
        arb_sub(x, x, y, prec);
        arb_get_mid_arb(x, x);
        if (arf_sgn(arb_midref(x)) <= 0 || arf_cmp_si(arb_midref(x), 1) >= 0)
            break;
        // Below the precision, relative to x: the pair may lie very near
        // the stretch's end.
        const slong orden = arf_abs_bound_lt_2exp_si(arb_midref(x));
        if (arf_is_zero(arb_midref(y)) || arf_cmpabs_2exp_si(arb_midref(y), orden - (prec - 48)) < 0) {
            bien = true;
            break;
        }
    }
    arb_clear(y), arb_clear(dy);
    return bien;
}

// The sign of d at (k + lado 2^32) / 2^q, or 2 when that point is not
// inside (0, 1) or its sign cannot be told.
int SignoEnCelda(const fmpz_poly_t d, const fmpz_t k, slong q, int lado, slong prec)
{
    fmpz_t punto;
    fmpz_init(punto);
    fmpz_one(punto);
    fmpz_mul_2exp(punto, punto, 32);
    if (lado < 0)
        fmpz_neg(punto, punto);
    fmpz_add(punto, punto, k);
    int signo = 2;
    if (fmpz_sgn(punto) > 0 && fmpz_bits(punto) <= static_cast<flint_bitcnt_t>(q)) {
        arb_t x;
        arb_init(x);
        arb_set_fmpz(x, punto);
        arb_mul_2exp_si(x, x, -q);
        signo = SignoEnPunto(d, x, prec);
        arb_clear(x);
    }
    fmpz_clear(punto);
    return signo;
}

// A bound of how far g strays over the ball x from its value at the
// middle, taken from g' there and g'' over the whole ball (a second-order
// Taylor form, far tighter than g over the ball where g's terms cancel).
void CotaDeVariacion(arf_t cota, const arb_poly_t g, const arb_poly_t d2, const arb_t x, slong prec)
{
    arb_t medio, y, dy, radio, t;
    arb_init(medio), arb_init(y), arb_init(dy), arb_init(radio), arb_init(t);
    arb_get_mid_arb(medio, x);
    arb_poly_evaluate2(y, dy, g, medio, prec);
    arb_get_rad_arb(radio, x);
    // |g'(m)| r + max |g''| r^2 / 2
    arb_abs(dy, dy);
    arb_mul(dy, dy, radio, prec);
    arb_poly_evaluate(t, d2, x, prec);
    arb_abs(t, t);
    arb_mul(t, t, radio, prec);
    arb_mul(t, t, radio, prec);
    arb_mul_2exp_si(t, t, -1);
    arb_add(t, t, dy, prec);
    arb_get_abs_ubound_arf(cota, t, prec);
    arb_clear(medio), arb_clear(y), arb_clear(dy), arb_clear(radio), arb_clear(t);
}

// The sign of g over the ball x, whose middle is exact: that of g at the
// middle when it stands clear of how far g strays over the ball; 2 when
// it does not.
int SignoSobreBola(const fmpz_poly_t g, const fmpz_poly_t d2, const arb_t x, slong prec)
{
    arb_poly_t ag, ad2;
    arb_poly_init(ag), arb_poly_init(ad2);
    arb_poly_set_fmpz_poly(ag, g, prec);
    arb_poly_set_fmpz_poly(ad2, d2, prec);
    arf_t cota, bajo;
    arf_init(cota), arf_init(bajo);
    CotaDeVariacion(cota, ag, ad2, x, prec);
    arb_t medio, valor;
    arb_init(medio), arb_init(valor);
    arb_get_mid_arb(medio, x);
    arb_poly_evaluate(valor, ag, medio, prec);
    int signo = 2;
    if (!arb_contains_zero(valor)) {
        arb_get_abs_lbound_arf(bajo, valor, prec);
        if (arf_cmp(bajo, cota) > 0)
            signo = arb_is_positive(valor) ? 1 : -1;
    }
    arb_clear(medio), arb_clear(valor);
    arf_clear(cota), arf_clear(bajo);
    arb_poly_clear(ag), arb_poly_clear(ad2);
    return signo;
}

// A stretch whose sign changes stay 2 through several halvings holds two
// roots, real or complex, far closer together than the stretch: Mignotte's
// x^100 - 2(a x - 1)^2 has two a^-51 apart, and halving towards them, or
// zooming with whole coefficients, writes polynomials of millions of bits.
// Instead the place between them, the root of g' there, is found by
// Newton's steps at growing precision, and g's sign is taken there alone:
// opposite to its sign at the ends, it parts two real roots (Descartes
// allows no more than two); the same, with g' changing sign once in the
// stretch and g keeping its sign over a small cell around that change,
// there is no real root. True, and the roots in intervalos (ends
// (c + k / 2^q) / 2^j), when either is proved.
enum class Par { Partido, SinLugar, Fallido };

Par PartePar(const Tramo &t, slong e, int s, std::vector<IntervaloAislante> &intervalos, fmpz_poly_t aux)
{
    constexpr slong PrecisionMaxima = slong{1} << 18;
    const slong m = fmpz_poly_degree(t.g);
    if (m < 2 || fmpz_is_zero(t.g->coeffs))
        return Par::Fallido;
    const int enCero = fmpz_sgn(t.g->coeffs);
    fmpz_t suma;
    fmpz_init(suma);
    for (slong i = 0; i <= m; ++i)
        fmpz_add(suma, suma, t.g->coeffs + i);
    const int enUno = fmpz_sgn(suma);
    fmpz_clear(suma);
    if (enCero != enUno)
        return Par::Fallido;
    fmpz_poly_t d, d2;
    fmpz_poly_init(d), fmpz_poly_init(d2);
    fmpz_poly_derivative(d, t.g);
    fmpz_poly_derivative(d2, d);
    // g' with one root in the stretch (g falls to it and rises after, or
    // the other way round), counted when first needed.
    int unaCritica = -1;
    arb_poly_t ad;
    arb_poly_init(ad);
    arb_t x, xi, lado;
    arb_init(x), arb_init(xi), arb_init(lado);
    arb_set_d(x, 0.5);
    fmpz_t k, limite;
    fmpz_init(k), fmpz_init(limite);
    bool hecho = false, lugar = false;
    for (slong prec = 128; prec <= PrecisionMaxima && !hecho; prec *= 2) {
        arb_poly_set_fmpz_poly(ad, d, prec);
        if (!PasosDeNewton(ad, x, prec)) {
            // A pair far nearer the stretch's left end than its width is
            // where g' is on its two lowest terms.
            if (lugar || fmpz_is_zero(d->coeffs + 1))
                break;
            arb_set_fmpz(x, d->coeffs);
            arb_div_fmpz(x, x, d->coeffs + 1, prec);
            arb_neg(x, x);
            arb_get_mid_arb(x, x);
            if (arf_sgn(arb_midref(x)) <= 0 || arf_cmp_si(arb_midref(x), 1) >= 0 || !PasosDeNewton(ad, x, prec))
                break;
        }
        lugar = true;
        // xi = k / 2^q, the guess rounded to prec - 32 bits inside (0, 1).
        slong q = prec - 32 - arf_abs_bound_lt_2exp_si(arb_midref(x));
        arf_mul_2exp_si(arb_midref(xi), arb_midref(x), q);
        arf_get_fmpz(k, arb_midref(xi), ARF_RND_FLOOR);
        fmpz_one(limite);
        fmpz_mul_2exp(limite, limite, static_cast<ulong>(q));
        if (fmpz_sgn(k) <= 0 || fmpz_cmp(k, limite) >= 0)
            break;
        arb_set_fmpz(xi, k);
        arb_mul_2exp_si(xi, xi, -q);
        const int enMedio = SignoEnPunto(t.g, xi, prec);
        if (enMedio == -enCero) {
            // The shortest point of that sign, k / 2^q cut to fewer bits:
            // the exact signs taken later at the ends cost with their size.
            fmpz_t corto;
            fmpz_init(corto);
            slong bajo = 1, alto = q;
            while (bajo < alto) {
                const slong r = (bajo + alto) / 2;
                fmpz_fdiv_q_2exp(corto, k, static_cast<ulong>(q - r));
                arb_set_fmpz(xi, corto);
                arb_mul_2exp_si(xi, xi, -r);
                if (fmpz_sgn(corto) > 0 && SignoEnPunto(t.g, xi, 128) == -enCero)
                    alto = r;
                else
                    bajo = r + 1;
            }
            fmpz_fdiv_q_2exp(k, k, static_cast<ulong>(q - alto));
            q = alto;
            fmpz_clear(corto);
            // c / 2^j, (c 2^q + k) / 2^(j + q), (c + 1) / 2^j
            fmpz_t medio, siguiente;
            fmpz_init(medio), fmpz_init(siguiente);
            fmpz_mul_2exp(medio, t.c, static_cast<ulong>(q));
            fmpz_add(medio, medio, k);
            fmpz_add_ui(siguiente, t.c, 1);
            IntervaloAislante a{Punto(t.c, t.j, e, s), Punto(medio, t.j + q, e, s)};
            IntervaloAislante b{Punto(medio, t.j + q, e, s), Punto(siguiente, t.j, e, s)};
            if (s < 0) {
                std::swap(a.izquierda, a.derecha);
                std::swap(b.izquierda, b.derecha);
            }
            intervalos.push_back(std::move(a));
            intervalos.push_back(std::move(b));
            fmpz_clear(medio), fmpz_clear(siguiente);
            hecho = true;
            break;
        }
        if (enMedio != enCero)
            continue;
        // g keeps its sign where g' vanishes: more precision moves xi too
        // little to change that, unless g' vanishes once only and the
        // pair, real or complex, lies closer to xi than xi's error.
        if (unaCritica < 0)
            unaCritica = VariacionesEnUnidad(d, aux) == 1;
        if (!unaCritica)
            break;
        // No real root: g' changes sign between xi - w and xi + w, w well
        // above the guess's error, and g keeps its sign over that cell.
        // The cell's ends (k -+ 2^32) / 2^q, exactly.
        const int izquierda = SignoEnCelda(d, k, q, -1, prec);
        const int derecha = SignoEnCelda(d, k, q, 1, prec);
        if (izquierda == 2 || derecha == 2 || izquierda == 0 || derecha == 0 || izquierda == derecha)
            continue;
        arb_set(lado, xi);
        mag_set_ui_2exp_si(arb_radref(lado), 1, -(q - 32));
        hecho = SignoSobreBola(t.g, d2, lado, 2 * prec) == enCero;
    }
    fmpz_clear(k), fmpz_clear(limite);
    arb_clear(x), arb_clear(xi), arb_clear(lado);
    arb_poly_clear(ad);
    fmpz_poly_clear(d), fmpz_poly_clear(d2);
    return hecho ? Par::Partido : lugar ? Par::Fallido : Par::SinLugar;
}

// The roots of f in (0, 2^e) when s is 1, in (-2^e, 0) when s is -1.
void AislaDeUnLado(const fmpz_poly_t f, slong e, int s, std::vector<IntervaloAislante> &intervalos)
{
    const slong n = fmpz_poly_degree(f);
    // g(t) = f(s 2^e t).
    fmpz_poly_struct *g0 = new fmpz_poly_struct;
    fmpz_poly_init(g0);
    fmpz_poly_set(g0, f);
    for (slong i = 0; i <= n; ++i) {
        fmpz_mul_2exp(g0->coeffs + i, g0->coeffs + i, static_cast<ulong>(e * i));
        if (s < 0 && i % 2 == 1)
            fmpz_neg(g0->coeffs + i, g0->coeffs + i);
    }
    std::vector<Tramo> pila(1);
    pila[0].g = g0;
    fmpz_init(pila[0].c);
    pila[0].j = 0;
    fmpz_poly_t aux, lineal;
    fmpz_poly_init(aux);
    fmpz_poly_init(lineal);
    fmpz_poly_set_coeff_si(lineal, 1, 1);
    fmpz_poly_set_coeff_si(lineal, 0, -1);
    fmpz_t siguiente;
    fmpz_init(siguiente);
    // Each failure may have climbed to a high precision: a few in all.
    int fallosPar = 0;
    while (!pila.empty()) {
        Tramo t = pila.back();
        pila.pop_back();
        if (CotaTrabajo::Pasada()) {
            // Past the bound of the work: everything held is freed first.
            pila.push_back(t);
            for (Tramo &r : pila) {
                fmpz_poly_clear(r.g);
                delete r.g;
                fmpz_clear(r.c);
            }
            fmpz_clear(siguiente);
            fmpz_poly_clear(aux);
            fmpz_poly_clear(lineal);
            throw TrabajoExcedido{};
        }
        const slong v = fmpz_poly_degree(t.g) < 1 ? 0 : VariacionesEnUnidad(t.g, aux);
        // A cluster that three halvings in a row left whole is zoomed into,
        // again at once and twice as far while the zoom holds, half as far
        // after a miss.
        t.racha = v == t.vPadre ? t.racha + 1 : 0;
        // A pair of close roots is parted at once where it can be.
        if (v == 2 && t.racha >= 3 && t.partes < 3 && fallosPar < 4) {
            const Par par = PartePar(t, e, s, intervalos, aux);
            if (par == Par::Partido) {
                fmpz_poly_clear(t.g);
                delete t.g;
                fmpz_clear(t.c);
                continue;
            }
            t.partes += par == Par::Fallido;
            fallosPar += par == Par::Fallido;
        }
        if (v >= 2 && t.racha >= 3) {
            // Where the bound of the smallest root misled a few times (a
            // root near the end but outside the stretch), it is left.
            const int alCero = t.fallosAlCero < 3 ? AcercaAlCero(t, v, aux) : 0;
            t.fallosAlCero += alCero < 0;
            bool cerca = alCero > 0;
            // A cluster still far below the zooms that held is gone to at
            // once, to a cell a few times its radius.
            if (!cerca && t.salto >= 64 && !t.medido) {
                t.medido = true;
                const slong lejos = BitsAlRacimo(t.g, v) - 4;
                if (lejos > 2 * t.salto && lejos <= slong{1} << 15) {
                    const slong salto = t.salto;
                    t.salto = lejos;
                    cerca = Acerca(t, v, aux);
                    t.salto = salto;
                }
            }
            if (cerca || Acerca(t, v, aux)) {
                t.salto = std::min<slong>(2 * t.salto, 1 << 14);
                t.vPadre = v;
                t.racha = 2;
                pila.push_back(t);
                continue;
            }
            t.salto = std::max<slong>(t.salto / 2, 4);
            t.racha = 0;
        }
        if (v == 1) {
            fmpz_add_ui(siguiente, t.c, 1);
            IntervaloAislante r;
            r.izquierda = Punto(t.c, t.j, e, s);
            r.derecha = Punto(siguiente, t.j, e, s);
            if (s < 0)
                std::swap(r.izquierda, r.derecha);
            intervalos.push_back(std::move(r));
        }
        if (v <= 1) {
            fmpz_poly_clear(t.g);
            delete t.g;
            fmpz_clear(t.c);
            continue;
        }
        // Left half: 2^m g(t / 2); right half: that at t + 1.
        Encoge(t.g, t.g, 1);
        fmpz_poly_struct *derecha = new fmpz_poly_struct;
        fmpz_poly_init(derecha);
        fmpz_poly_set(derecha, t.g);
        fmpz_t uno;
        fmpz_init_set_ui(uno, 1);
        DesplazaTaylor(derecha->coeffs, uno, fmpz_poly_length(derecha));
        fmpz_clear(uno);
        Tramo der;
        der.g = derecha;
        fmpz_init(der.c);
        fmpz_mul_2exp(der.c, t.c, 1);
        fmpz_add_ui(der.c, der.c, 1);
        der.j = t.j + 1;
        der.vPadre = t.vPadre = v;
        der.racha = t.racha;
        der.salto = t.salto;
        der.partes = t.partes;
        der.fallosAlCero = t.fallosAlCero;
        der.medido = t.medido;
        if (fmpz_is_zero(derecha->coeffs)) {
            // The middle is a root, exactly: taken out of both halves.
            IntervaloAislante r;
            r.izquierda = r.derecha = Punto(der.c, der.j, e, s);
            intervalos.push_back(std::move(r));
            fmpz_poly_shift_right(derecha, derecha, 1);
            fmpz_poly_div(t.g, t.g, lineal);
        }
        QuitaPotenciaDeDos(t.g);
        QuitaPotenciaDeDos(derecha);
        fmpz_mul_2exp(t.c, t.c, 1);
        ++t.j;
        pila.push_back(der);
        pila.push_back(t);
    }
    fmpz_clear(siguiente);
    fmpz_poly_clear(aux);
    fmpz_poly_clear(lineal);
}

} // namespace

int SignoConBolas(const fmpz_poly_t f, const Racional &x)
{
    const slong puntoBits = static_cast<slong>(std::max(fmpz_bits(fmpq_numref(Flint(x))), fmpz_bits(fmpq_denref(Flint(x)))));
    const slong tope = 4 * (puntoBits + std::abs(fmpz_poly_max_bits(f))) + 1024;
    arb_poly_t h;
    arb_poly_init(h);
    arb_t y, punto;
    arb_init(y), arb_init(punto);
    int signo = 2;
    for (slong prec = puntoBits + 128; prec <= tope; prec *= 2) {
        CotaTrabajo::Cuenta(CotaTrabajo::Bolas(fmpz_poly_degree(f), prec));
        arb_poly_set_fmpz_poly(h, f, prec);
        arb_set_fmpq(punto, Flint(x), prec);
        arb_poly_evaluate(y, h, punto, prec);
        if (!arb_contains_zero(y)) {
            signo = arb_is_positive(y) ? 1 : -1;
            break;
        }
    }
    arb_clear(y), arb_clear(punto);
    arb_poly_clear(h);
    return signo;
}

std::vector<IntervaloAislante> AislaRaicesReales(const fmpz_poly_t f)
{
    std::vector<IntervaloAislante> intervalos;
    if (fmpz_poly_degree(f) < 1)
        return intervalos;
    fmpz_poly_t g;
    fmpz_poly_init(g);
    fmpz_poly_set(g, f);
    if (fmpz_is_zero(g->coeffs)) {
        intervalos.push_back({Racional(0), Racional(0)});
        fmpz_poly_shift_right(g, g, 1);
    }
    if (fmpz_poly_degree(g) >= 1) {
        const slong e = ExponenteCota(g);
        const LiberaAlInterrumpir libera([&] { fmpz_poly_clear(g); });
        AislaDeUnLado(g, e, 1, intervalos);
        AislaDeUnLado(g, e, -1, intervalos);
    }
    fmpz_poly_clear(g);
    std::sort(intervalos.begin(), intervalos.end(),
              [](const IntervaloAislante &a, const IntervaloAislante &b) { return a.izquierda < b.izquierda; });
    return intervalos;
}
