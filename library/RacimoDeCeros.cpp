#include "RacimoDeCeros.h"

#include "CotaTrabajo.h"
#include "PoliTecleado.h"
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
    acb_t cero;      // z, the one above the axis for a pair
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
            acb_clear(g.cero), arb_clear(g.distancia), arb_clear(g.real);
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
            acb_init(g.cero), arb_init(g.distancia), arb_init(g.real);
            acb_set(g.cero, z);
            if (cruza)
                arb_zero(acb_imagref(g.cero));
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

Juicio O(Juicio a, Juicio b)
{
    if (a == Juicio::Si || b == Juicio::Si)
        return Juicio::Si;
    return a == Juicio::No && b == Juicio::No ? Juicio::No : Juicio::Duda;
}

Juicio No(Juicio a)
{
    return a == Juicio::Si ? Juicio::No : a == Juicio::No ? Juicio::Si : Juicio::Duda;
}

// What rounding the typed digits allows a cluster of m at r: radios[j]
// bounds how far it moved the j-th Taylor coefficient there, and when
// each of the first m coefficients lies within its bound, p may be a
// rounded m-fold zero, whose zeros then lie where |c| d^m is within twice
// the sum of radios[j] d^j.
struct Redondeo {
    arb_srcptr radios = nullptr;
    bool explica = false;
    bool solo = false; // only rounding may make this cluster
    // For each count, whether rounding may make a cluster of it, and the
    // count of each candidate: another zero within the rounding's reach
    // is a rival only where the larger cluster that takes it in may be
    // rounding's too.
    const std::vector<bool> *explicaCada = nullptr;
    const std::vector<int> *cuantos = nullptr;
};

// Whether the first g groups, with the k zeros at 0, make the cluster at
// this precision; sets the answer when they do or may.
Juicio Forman(std::vector<Grupo> &grupos, std::size_t g, int k, const arb_t principal, const arb_t tol, slong prec,
              const Redondeo &redondeo, RacimoDeCeros &racimo)
{
    int m = k;
    for (std::size_t i = 0; i < g; ++i)
        m += grupos[i].ceros;
    if (m == 0 || (redondeo.solo && !redondeo.explica))
        return Juicio::No;
    arb_t q, tope, potencia, suma, x, holgada, movido;
    arb_init(q), arb_init(tope), arb_init(potencia), arb_init(suma), arb_init(x), arb_init(holgada), arb_init(movido);
    // The furthest a cluster of m may spread by the zero test alone.
    arb_set_si(tope, 1000);
    arb_inv(tope, tope, prec);
    if (m > 1) {
        arb_root_ui(tope, tope, static_cast<ulong>(m), prec);
        arb_set_si(x, 20);
        arb_inv(x, x, prec);
        arb_min(tope, tope, x, prec);
    }
    // Twice what rounding moves p by at distance d from r.
    auto redondeado = [&](const arb_t d) {
        arb_zero(movido);
        arb_one(x);
        for (int j = 0; j < m; ++j) {
            arb_addmul(movido, redondeo.radios + j, x, prec);
            arb_mul(x, x, d, prec);
        }
        arb_mul_2exp_si(movido, movido, 1);
    };
    // d^m |c(z)|, c(z) p's leading coefficient times the distances from z
    // to the zeros outside the cluster, into potencia.
    auto medida = [&](const Grupo &z) {
        acb_t diferencia;
        acb_init(diferencia);
        arb_abs(q, principal);
        for (std::size_t i = g; i < grupos.size(); ++i) {
            const Grupo &o = grupos[i];
            const ulong veces = static_cast<ulong>(o.esReal ? o.ceros : o.ceros / 2);
            acb_sub(diferencia, z.cero, o.cero, prec);
            acb_abs(x, diferencia, prec);
            arb_pow_ui(potencia, x, veces, prec);
            arb_mul(q, q, potencia, prec);
            if (!o.esReal) {
                acb_conj(diferencia, o.cero);
                acb_sub(diferencia, z.cero, diferencia, prec);
                acb_abs(x, diferencia, prec);
                arb_pow_ui(potencia, x, veces, prec);
                arb_mul(q, q, potencia, prec);
            }
        }
        acb_clear(diferencia);
        arb_pow_ui(potencia, z.distancia, static_cast<ulong>(m), prec);
        arb_mul(potencia, potencia, q, prec);
    };
    // Each zero z of the cluster within the radius: |z - r|^m |c(z)| <=
    // tol, c taken at z itself, since beside another factor the zeros of a
    // cluster are not equidistant; the other zeros move too as p moves by
    // tol, which a thousandth of room covers.
    arb_mul_si(holgada, tol, 1001, prec);
    arb_div_si(holgada, holgada, 1000, prec);
    Juicio porTope = Juicio::Si;
    Juicio porRedondeo = redondeo.explica ? Juicio::Si : Juicio::No;
    // Twice the distance of the cluster's furthest zero.
    arb_t lejano;
    arb_init(lejano);
    for (std::size_t i = 0; i < g; ++i)
        arb_max(lejano, lejano, grupos[i].distancia, prec);
    arb_mul_2exp_si(lejano, lejano, 1);
    for (std::size_t i = 0; i < g; ++i) {
        medida(grupos[i]);
        porTope = Y(porTope, Y(Menor(potencia, holgada), Menor(grupos[i].distancia, tope)));
        if (porRedondeo != Juicio::No) {
            redondeado(grupos[i].distancia);
            porRedondeo = Y(porRedondeo, Menor(potencia, movido));
        }
    }
    // Every other zero beyond: d^m |c| above tol (or d above tope), and
    // above what rounding moves p by, c taken at r.
    arb_abs(q, principal);
    for (std::size_t i = g; i < grupos.size(); ++i) {
        arb_pow_ui(potencia, grupos[i].distancia, static_cast<ulong>(grupos[i].ceros), prec);
        arb_mul(q, q, potencia, prec);
    }
    for (std::size_t i = g; i < grupos.size(); ++i) {
        arb_pow_ui(potencia, grupos[i].distancia, static_cast<ulong>(m), prec);
        arb_mul(potencia, potencia, q, prec);
        porTope = Y(porTope, No(Y(Menor(potencia, tol), Menor(grupos[i].distancia, tope))));
        // A zero within the rounding's reach is a rival unless it stands
        // well apart from the cluster and no larger cluster that takes it
        // in may be rounding's.
        const auto mayor = static_cast<std::size_t>((*redondeo.cuantos)[i + 1]);
        const bool mayorExplicado = mayor < redondeo.explicaCada->size() && (*redondeo.explicaCada)[mayor];
        if (porRedondeo != Juicio::No) {
            redondeado(grupos[i].distancia);
            const Juicio cerca = mayorExplicado ? Juicio::Si : Menor(grupos[i].distancia, lejano);
            porRedondeo = Y(porRedondeo, No(Y(Menor(potencia, movido), cerca)));
        }
    }
    // By the zero test alone, their mean within 1/1000 of the point; where
    // rounding explains the cluster, its first m Taylor coefficients
    // already place it.
    for (std::size_t i = 0; i < g; ++i) {
        arb_set_si(x, grupos[i].ceros);
        arb_addmul(suma, x, grupos[i].real, prec);
    }
    arb_abs(suma, suma);
    arb_set_si(x, m);
    arb_div_si(x, x, 1000, prec);
    porTope = Y(porTope, Menor(suma, x));
    const Juicio juicio = redondeo.solo ? porRedondeo : O(porTope, porRedondeo);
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
    arb_clear(q), arb_clear(tope), arb_clear(potencia), arb_clear(suma), arb_clear(x), arb_clear(holgada),
        arb_clear(movido), arb_clear(lejano);
    return juicio;
}

// The sign of q's lowest nonzero coefficient, where q = p(x + r): p's sign
// just right of r.
int SignoBajo(const fmpz_poly_t z, slong k)
{
    return fmpz_sgn(z->coeffs + k);
}

// A candidate cluster, the first g groups, and whether only rounding the
// typed digits may make it.
struct Candidato {
    std::size_t g;
    bool soloRedondeo = false;
};

// The order in which the candidate clusters, of ceros[g] zeros for the
// first g groups, are tried for what is asked; k zeros lie at r exactly,
// and g = ceros.size() stands for that exact zero.
std::vector<Candidato> Orden(const std::vector<int> &ceros, int k, const CerosPedidos &pedidos)
{
    std::vector<Candidato> orden;
    const std::size_t n = ceros.size();
    auto todas = [&] {
        for (std::size_t g = 0; g < n; ++g)
            orden.push_back({g});
    };
    switch (pedidos.clase) {
    case CerosPedidos::Clase::Cualquiera:
        todas();
        break;
    case CerosPedidos::Clase::Veces:
        // The count asked, then fewer; more only where rounding makes one
        // zero of that parity out of them, as the power it rounds.
        for (std::size_t g = n; g-- > 0;)
            if (ceros[g] <= pedidos.veces)
                orden.push_back({g});
        for (std::size_t g = 0; g < n; ++g)
            if (ceros[g] > pedidos.veces && ceros[g] % 2 == pedidos.veces % 2)
                orden.push_back({g, true});
        break;
    case CerosPedidos::Clase::Impar:
    case CerosPedidos::Clase::Par: {
        const int resto = pedidos.clase == CerosPedidos::Clase::Impar ? 1 : 0;
        for (std::size_t g = n; g-- > 0;)
            if (ceros[g] % 2 == resto)
                orden.push_back({g});
        // Failing that, as for any: the exact zero, then the least.
        if (k > 0)
            orden.push_back({n});
        todas();
        break;
    }
    }
    return orden;
}

} // namespace

std::optional<RacimoDeCeros> RacimoEn(const PoliExacto &p, const Racional &r, const Racional &tol,
                                      CerosPedidos pedidos, const PoliTecleado *tecleado)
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
    fmpq_poly_clear(lineal);
    slong k = 0;
    while (k < fmpz_poly_length(z) && fmpz_is_zero(z->coeffs + k))
        ++k;
    std::optional<RacimoDeCeros> exacto;
    if (k > 0)
        exacto = RacimoDeCeros{static_cast<int>(k), SignoBajo(z, k), Racional(0)};
    // The exact zero stands at r when it holds what is asked.
    const bool bastaExacto = pedidos.clase == CerosPedidos::Clase::Cualquiera ? k > 0
                             : pedidos.clase == CerosPedidos::Clase::Veces  ? k > 0 && k >= pedidos.veces
                                                                            : false;
    if (k >= fmpz_poly_length(z) || bastaExacto) {
        fmpz_poly_clear(z);
        fmpq_poly_clear(q);
        return exacto;
    }
    // Where rounding the typed digits may have put q's coefficients;
    // explica[m]: the first m may all be 0, and radios[j] bounds how far
    // the j-th may have moved from 0.
    const slong largo = fmpq_poly_length(q);
    const PoliTecleado::Bolas bolasTaylor =
        tecleado ? tecleado->TaylorEn(r, static_cast<int>(largo)) : PoliTecleado::Bolas{};
    std::vector<bool> explica{!bolasTaylor.radio.empty()};
    std::vector<Racional> radios;
    for (std::size_t j = 0; j < bolasTaylor.radio.size(); ++j) {
        const Racional centro = bolasTaylor.centro[j].Abs();
        explica.push_back(explica.back() && static_cast<int>(j) < bolasTaylor.cerosPosibles);
        radios.push_back(centro + bolasTaylor.radio[j]);
    }
    fmpq_poly_clear(q);
    fmpz_poly_shift_right(z, z, k);
    fmpz_poly_factor_t factores;
    fmpz_poly_factor_init(factores);
    fmpz_poly_factor_squarefree(factores, z);
    fmpz_poly_clear(z);
    LiberaAlInterrumpir libera([&] { fmpz_poly_factor_clear(factores); });

    // The first cluster in the order asked, at the first precision that
    // isolates the zeros and settles every comparison up to it.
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
        arb_ptr bolas = _arb_vec_init(static_cast<slong>(radios.size()) + 1);
        for (std::size_t j = 0; j < radios.size(); ++j)
            arb_set_fmpq(bolas + j, Flint(radios[j]), prec);
        std::vector<Grupo> &grupos = ceros.grupos();
        // The zeros of each candidate: k, then a group more each time.
        std::vector<int> cuantos{static_cast<int>(k)};
        for (const Grupo &grupo : grupos)
            cuantos.push_back(cuantos.back() + grupo.ceros);
        bool duda = false;
        for (const Candidato &c : Orden(cuantos, static_cast<int>(k), pedidos)) {
            if (c.g == cuantos.size()) {
                resultado = exacto;
                break;
            }
            const auto m = static_cast<std::size_t>(cuantos[c.g]);
            const Redondeo redondeo{bolas, m < explica.size() && explica[m], c.soloRedondeo, &explica, &cuantos};
            RacimoDeCeros racimo;
            const Juicio j = Forman(grupos, c.g, static_cast<int>(k), principal, cota, prec, redondeo, racimo);
            if (j == Juicio::No)
                continue;
            if (j == Juicio::Duda && !ultima)
                duda = true;
            else
                resultado = racimo;
            break;
        }
        arb_clear(principal), arb_clear(cota);
        _arb_vec_clear(bolas, static_cast<slong>(radios.size()) + 1);
        if (!duda)
            break;
        resultado.reset();
    }
    fmpz_poly_factor_clear(factores);
    return resultado ? resultado : exacto;
}
