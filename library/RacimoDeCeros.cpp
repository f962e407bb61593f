#include "RacimoDeCeros.h"

#include "CotaTrabajo.h"
#include "PuenteFlint.h"

#include <acb_poly.h>
#include <arb.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <vector>

namespace {

// A comparison on balls: certain either way, or not settled at this
// precision.
enum class Juicio { No, Si, Duda };

// a <= b.
Juicio Menor(const arb_t a, const arb_t b)
{
    if (arb_le(a, b))
        return Juicio::Si;
    if (arb_gt(a, b))
        return Juicio::No;
    return Juicio::Duda;
}

Juicio Y(Juicio a, Juicio b)
{
    if (a == Juicio::No || b == Juicio::No)
        return Juicio::No;
    return a == Juicio::Si && b == Juicio::Si ? Juicio::Si : Juicio::Duda;
}

// A real zero of p - r, or a pair of conjugate ones, with its multiplicity.
struct Grupo {
    arb_t distancia; // |z|
    arb_t real;      // Re z
    int ceros = 0;   // zeros it counts: the multiplicity, twice for a pair
    bool esReal = false;
};

// The zeros of the square-free factors of q = p(x + r) without its zeros
// at 0, isolated at rising precisions (each search starting from the
// last), and grouped.
class Ceros {
public:
    explicit Ceros(const fmpz_poly_factor_t factores) : m_factores(factores)
    {
        for (slong i = 0; i < factores->num; ++i) {
            m_largos.push_back(std::max<slong>(fmpz_poly_degree(factores->p + i), 1));
            m_raices.push_back(_acb_vec_init(m_largos.back()));
        }
    }
    ~Ceros()
    {
        Limpia();
        for (std::size_t i = 0; i < m_raices.size(); ++i)
            _acb_vec_clear(m_raices[i], m_largos[i]);
    }
    Ceros(const Ceros &) = delete;
    Ceros &operator=(const Ceros &) = delete;

    // Whether Arb isolates every zero at precision prec.
    bool Aisla(slong prec)
    {
        Limpia();
        for (slong i = 0; i < m_factores->num; ++i)
            if (!AislaFactor(i, prec))
                return false;
        std::sort(m_grupos.begin(), m_grupos.end(), [](const Grupo &a, const Grupo &b) {
            return arf_cmp(arb_midref(a.distancia), arb_midref(b.distancia)) < 0;
        });
        return true;
    }
    std::vector<Grupo> &grupos() { return m_grupos; }

private:
    void Limpia()
    {
        for (Grupo &g : m_grupos)
            arb_clear(g.distancia), arb_clear(g.real);
        m_grupos.clear();
    }

    bool AislaFactor(slong i, slong prec)
    {
        const fmpz_poly_struct *f = m_factores->p + i;
        const int multiplicidad = static_cast<int>(m_factores->exp[i]);
        const slong grado = fmpz_poly_degree(f);
        if (grado < 1)
            return true;
        acb_ptr raices = m_raices[static_cast<std::size_t>(i)];
        const slong iteraciones = std::min(std::max<slong>(grado, 32), prec);
        // Each step of the search takes every root's value and its distance
        // to every other root in complex balls, grado^2 pairs; counted at 96
        // word products a pair, which covers the validation and the climb of
        // the precision, a crowded product of degree 100 stops within about
        // half a second.
        CotaTrabajo::Cuenta(96 * iteraciones * grado * CotaTrabajo::Bolas(grado, prec));
        CotaTrabajo::Comprueba();
        acb_poly_t poli;
        acb_poly_init(poli);
        LiberaAlInterrumpir libera([&] { acb_poly_clear(poli); });
        acb_poly_set_fmpz_poly(poli, f, prec);
        const bool primera = m_buscado.size() <= static_cast<std::size_t>(i) || !m_buscado[static_cast<std::size_t>(i)];
        if (m_buscado.size() < static_cast<std::size_t>(m_factores->num))
            m_buscado.resize(static_cast<std::size_t>(m_factores->num), false);
        m_buscado[static_cast<std::size_t>(i)] = true;
        bool bien = acb_poly_find_roots(raices, poli, primera ? nullptr : raices, iteraciones, prec) == grado &&
                    _acb_poly_validate_roots(raices, poli->coeffs, poli->length, prec) == grado;
        acb_poly_clear(poli);
        for (slong j = 0; bien && j < grado; ++j) {
            const acb_struct *z = raices + j;
            acb_t conjugado;
            acb_init(conjugado);
            acb_conj(conjugado, z);
            bool otro = false; // another root's ball meets z's conjugate
            for (slong l = 0; l < grado; ++l)
                otro = otro || (l != j && acb_overlaps(conjugado, raices + l));
            acb_clear(conjugado);
            const bool cruza = arb_contains_zero(acb_imagref(z));
            // A ball across the real axis whose conjugate meets no other
            // holds a real root: the root's conjugate is a root in the same
            // ball. Otherwise only the root above the axis stands for its
            // pair.
            if (cruza && otro) {
                bien = false;
                break;
            }
            if (!cruza && arf_sgn(arb_midref(acb_imagref(z))) < 0)
                continue;
            Grupo &g = m_grupos.emplace_back();
            arb_init(g.distancia), arb_init(g.real);
            arb_set(g.real, acb_realref(z));
            if (cruza)
                arb_abs(g.distancia, g.real);
            else
                acb_abs(g.distancia, z, prec);
            g.esReal = cruza;
            g.ceros = cruza ? multiplicidad : 2 * multiplicidad;
        }
        return bien;
    }

    const fmpz_poly_factor_struct *m_factores;
    std::vector<slong> m_largos;
    std::vector<acb_ptr> m_raices;
    std::vector<bool> m_buscado;
    std::vector<Grupo> m_grupos;
};

Racional DesdeArf(const arf_t x)
{
    fmpz_t mantisa, exponente, uno;
    fmpz_init(mantisa), fmpz_init(exponente), fmpz_init_set_ui(uno, 1);
    arf_get_fmpz_2exp(mantisa, exponente, x);
    Racional q(0);
    fmpq_set_fmpz_frac(Flint(q), mantisa, uno);
    const slong e = fmpz_get_si(exponente);
    if (e >= 0)
        fmpq_mul_2exp(Flint(q), Flint(q), static_cast<ulong>(e));
    else
        fmpq_div_2exp(Flint(q), Flint(q), static_cast<ulong>(-e));
    fmpz_clear(mantisa), fmpz_clear(exponente), fmpz_clear(uno);
    return q;
}

// Whether the first g groups, with the k zeros at 0, make the cluster at
// this precision; sets the answer when they do or may.
Juicio Forman(std::vector<Grupo> &grupos, std::size_t g, int k, const arb_t principal, const arb_t tol, slong prec,
              RacimoDeCeros &racimo)
{
    int m = k;
    for (std::size_t i = 0; i < g; ++i)
        m += grupos[i].ceros;
    if (m == 0)
        return Juicio::No;
    arb_t q, tope, potencia, suma, x;
    arb_init(q), arb_init(tope), arb_init(potencia), arb_init(suma), arb_init(x);
    // |c|: p's leading coefficient times the distances to the other zeros.
    arb_abs(q, principal);
    for (std::size_t i = g; i < grupos.size(); ++i) {
        arb_pow_ui(potencia, grupos[i].distancia, static_cast<ulong>(grupos[i].ceros), prec);
        arb_mul(q, q, potencia, prec);
    }
    // The furthest a cluster of m may spread.
    arb_set_si(tope, 1000);
    arb_inv(tope, tope, prec);
    if (m > 1) {
        arb_root_ui(tope, tope, static_cast<ulong>(m), prec);
        arb_set_si(x, 20);
        arb_inv(x, x, prec);
        arb_min(tope, tope, x, prec);
    }
    // d within the radius: d^m |c| <= tol and d <= tope.
    auto dentro = [&](const arb_t d) {
        arb_pow_ui(potencia, d, static_cast<ulong>(m), prec);
        arb_mul(potencia, potencia, q, prec);
        return Y(Menor(potencia, tol), Menor(d, tope));
    };
    Juicio juicio = Juicio::Si;
    for (std::size_t i = 0; i < g; ++i) {
        juicio = Y(juicio, dentro(grupos[i].distancia));
        arb_set_si(x, grupos[i].ceros);
        arb_addmul(suma, x, grupos[i].real, prec);
    }
    for (std::size_t i = g; i < grupos.size() && juicio != Juicio::No; ++i) {
        const Juicio d = dentro(grupos[i].distancia);
        juicio = Y(juicio, d == Juicio::Si ? Juicio::No : d == Juicio::No ? Juicio::Si : Juicio::Duda);
    }
    // Their mean within 1/1000 of the point.
    arb_abs(suma, suma);
    arb_set_si(x, m);
    arb_div_si(x, x, 1000, prec);
    juicio = Y(juicio, Menor(suma, x));
    if (juicio != Juicio::No) {
        racimo.ceros = m;
        // Right of the cluster p has the sign of its leading coefficient
        // times (-z) for each other real zero z.
        int signo = arf_sgn(arb_midref(principal));
        for (std::size_t i = g; i < grupos.size(); ++i)
            if (grupos[i].esReal && grupos[i].ceros % 2 == 1 && arf_sgn(arb_midref(grupos[i].real)) > 0)
                signo = -signo;
        racimo.signoDespues = signo;
        // A radius between the cluster's real zeros and the others.
        arf_t dentroMax, fueraMin;
        arf_init(dentroMax), arf_init(fueraMin);
        arf_zero(dentroMax);
        arf_pos_inf(fueraMin);
        for (std::size_t i = 0; i < grupos.size(); ++i) {
            if (!grupos[i].esReal)
                continue;
            arf_t cota;
            arf_init(cota);
            if (i < g) {
                arb_get_ubound_arf(cota, grupos[i].distancia, prec);
                arf_max(dentroMax, dentroMax, cota);
            } else {
                arb_get_lbound_arf(cota, grupos[i].distancia, prec);
                arf_min(fueraMin, fueraMin, cota);
            }
            arf_clear(cota);
        }
        if (arf_is_finite(fueraMin) && arf_cmp(dentroMax, fueraMin) < 0) {
            arf_add(dentroMax, dentroMax, fueraMin, ARF_PREC_EXACT, ARF_RND_DOWN);
            arf_mul_2exp_si(dentroMax, dentroMax, -1);
        }
        racimo.radio = DesdeArf(dentroMax);
        arf_clear(dentroMax), arf_clear(fueraMin);
    }
    arb_clear(q), arb_clear(tope), arb_clear(potencia), arb_clear(suma), arb_clear(x);
    return juicio;
}

// The sign of q's lowest nonzero coefficient, where q = p(x + r): p's sign
// just right of r.
int SignoBajo(const fmpz_poly_t z, slong k)
{
    return fmpz_sgn(z->coeffs + k);
}

} // namespace

std::optional<RacimoDeCeros> RacimoEn(const PoliExacto &p, const Racional &r, const Racional &tol, int pedidos)
{
    // q(t) = p(r + t), its numerator z; zeros at t = 0 are p's exact zero at r.
    fmpq_poly_t lineal, q;
    fmpq_poly_init(lineal), fmpq_poly_init(q);
    fmpq_poly_set_coeff_fmpq(lineal, 0, Flint(r));
    fmpq_poly_set_coeff_si(lineal, 1, 1);
    fmpq_poly_compose(q, Flint(p), lineal);
    fmpz_poly_t z;
    fmpz_poly_init(z);
    fmpq_poly_get_numerator(z, q);
    fmpq_poly_clear(lineal), fmpq_poly_clear(q);
    slong k = 0;
    while (k < fmpz_poly_length(z) && fmpz_is_zero(z->coeffs + k))
        ++k;
    std::optional<RacimoDeCeros> exacto;
    if (k > 0)
        exacto = RacimoDeCeros{static_cast<int>(k), SignoBajo(z, k), Racional(0)};
    if (k >= fmpz_poly_length(z) || (k > 0 && k >= pedidos)) {
        fmpz_poly_clear(z);
        return exacto;
    }
    fmpz_poly_shift_right(z, z, k);
    fmpz_poly_factor_t factores;
    fmpz_poly_factor_init(factores);
    fmpz_poly_factor_squarefree(factores, z);
    fmpz_poly_clear(z);
    LiberaAlInterrumpir libera([&] { fmpz_poly_factor_clear(factores); });

    // The least cluster, at the first precision that isolates the zeros
    // and settles every comparison up to it.
    std::optional<RacimoDeCeros> resultado;
    // Below the coefficients' own size the balls hold nothing.
    slong bits = 0;
    for (slong i = 0; i < factores->num; ++i)
        bits = std::max(bits, FLINT_ABS(fmpz_poly_max_bits(factores->p + i)));
    const slong tope = std::max<slong>(4096, 4 * bits);
    Ceros ceros(factores);
    for (slong prec = 64; prec <= tope; prec *= 2) {
        const bool ultima = prec * 2 > tope;
        if (!ceros.Aisla(prec))
            continue;
        arb_t principal, cota;
        arb_init(principal), arb_init(cota);
        arb_set_fmpq(principal, Flint(p.Principal()), prec);
        arb_set_fmpq(cota, Flint(tol), prec);
        std::vector<Grupo> &grupos = ceros.grupos();
        bool duda = false;
        for (std::size_t g = 0; g <= grupos.size(); ++g) {
            RacimoDeCeros racimo;
            const Juicio j = Forman(grupos, g, static_cast<int>(k), principal, cota, prec, racimo);
            if (j == Juicio::No)
                continue;
            if (j == Juicio::Duda && !ultima)
                duda = true;
            else
                resultado = racimo;
            break;
        }
        arb_clear(principal), arb_clear(cota);
        if (!duda)
            break;
    }
    fmpz_poly_factor_clear(factores);
    return resultado ? resultado : exacto;
}
