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

// A zero of p: a real one, or the one above the axis standing for a pair.
struct Cero {
    acb_struct z;
    slong factor = 0; // the square-free factor it is a zero of
    int ceros = 0;    // zeros it counts: the multiplicity, twice for a pair
    bool esReal = false;
};

// A zero of p seen from a point r, as Cero.
struct Grupo {
    acb_t cero;      // z - r
    arb_t distancia; // |z - r|
    arb_t real;      // Re(z - r)
    int ceros = 0;
    bool esReal = false;

    Grupo() { acb_init(cero), arb_init(distancia), arb_init(real); }
    ~Grupo() { acb_clear(cero), arb_clear(distancia), arb_clear(real); }
    Grupo(const Grupo &) = delete;
    Grupo &operator=(const Grupo &) = delete;
};

// The zeros of the square-free factors of p's numerator, isolated by
// Arb's search at rising precisions, each search starting from the last,
// and kept at the highest precision reached.
class Aislados {
public:
    explicit Aislados(const PoliExacto &p)
    {
        fmpz_poly_t z;
        fmpz_poly_init(z);
        fmpq_poly_get_numerator(z, Flint(p));
        fmpz_poly_factor_init(m_factores);
        fmpz_poly_factor_squarefree(m_factores, z);
        fmpz_poly_clear(z);
        for (slong i = 0; i < m_factores->num; ++i) {
            const slong grado = fmpz_poly_degree(m_factores->p + i);
            m_largos.push_back(std::max<slong>(grado, 1));
            m_raices.push_back(_acb_vec_init(m_largos.back()));
            m_bits = std::max(m_bits, FLINT_ABS(fmpz_poly_max_bits(m_factores->p + i)));
        }
        m_iniciado.assign(m_raices.size(), false);
    }
    ~Aislados()
    {
        Limpia();
        for (std::size_t i = 0; i < m_raices.size(); ++i)
            _acb_vec_clear(m_raices[i], m_largos[i]);
        fmpz_poly_factor_clear(m_factores);
    }
    Aislados(const Aislados &) = delete;
    Aislados &operator=(const Aislados &) = delete;

    // Below the coefficients' own size the balls hold nothing.
    slong Tope() const { return std::max<slong>(4096, 4 * m_bits); }
    // The least precision worth trying: that of the zeros held, or past
    // every one that failed to isolate them.
    slong Desde() const { return std::max<slong>(m_precision, std::max<slong>(64, 2 * m_fallida)); }

    // Whether Arb isolates every zero at precision prec; zeros isolated at
    // a higher one already serve.
    bool Aisla(slong prec)
    {
        if (m_precision >= prec)
            return true;
        Limpia();
        m_precision = 0;
        for (slong i = 0; i < m_factores->num; ++i)
            if (!AislaFactor(i, prec)) {
                m_fallida = std::max(m_fallida, prec);
                return false;
            }
        m_precision = prec;
        return true;
    }
    const std::vector<Cero> &ceros() const { return m_ceros; }
    const fmpz_poly_factor_struct *factores() const { return m_factores; }

private:
    void Limpia()
    {
        for (Cero &c : m_ceros)
            acb_clear(&c.z);
        m_ceros.clear();
    }

    bool AislaFactor(slong i, slong prec)
    {
        const fmpz_poly_struct *f = m_factores->p + i;
        const int multiplicidad = static_cast<int>(m_factores->exp[i]);
        const slong grado = fmpz_poly_degree(f);
        if (grado < 1)
            return true;
        acb_ptr raices = m_raices[static_cast<std::size_t>(i)];
        acb_poly_t poli;
        acb_poly_init(poli);
        LiberaAlInterrumpir libera([&] { acb_poly_clear(poli); });
        acb_poly_set_fmpz_poly(poli, f, prec);
        const bool bien = Busca(poli, raices, m_iniciado[static_cast<std::size_t>(i)], prec) == grado;
        m_iniciado[static_cast<std::size_t>(i)] = true;
        acb_poly_clear(poli);
        if (!bien)
            return false;
        for (slong j = 0; j < grado; ++j) {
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
            if (cruza && otro)
                return false;
            if (!cruza && arf_sgn(arb_midref(acb_imagref(z))) < 0)
                continue;
            Cero &c = m_ceros.emplace_back();
            acb_init(&c.z);
            acb_set(&c.z, z);
            if (cruza)
                arb_zero(acb_imagref(&c.z));
            c.factor = i;
            c.esReal = cruza;
            c.ceros = cruza ? multiplicidad : 2 * multiplicidad;
        }
        return true;
    }

    // Arb's search (Durand and Kerner's iteration, then the proof that
    // each ball holds one zero), from the zeros found at the last
    // precision, or from Arb's own start. Each step takes every root's
    // value and its distance to every other root in complex balls, grado^2
    // pairs, counted at 96 word products a pair with the proof as one
    // more step, as it is taken: a crowded product of degree 100 stops
    // within about half a second. The steps are Arb's own, taken here one
    // by one, since the search mostly ends long before its most steps and
    // counted at its most a rounded answer of degree 90 would pass the
    // bound in a fifth of a second. Returns the zeros isolated.
    static slong Busca(const acb_poly_t poli, acb_ptr raices, bool iniciado, slong prec)
    {
        const slong grado = poli->length - 1;
        const long long paso = 96 * grado * CotaTrabajo::Bolas(grado, prec);
        if (grado == 1) {
            acb_div(raices, poli->coeffs, poli->coeffs + 1, prec);
            acb_neg(raices, raices);
            return 1;
        }
        if (!iniciado) {
            // Arb's start: the powers of 0.4 + 0.9i.
            arb_set_si(acb_realref(raices), 4);
            arb_div_si(acb_realref(raices), acb_realref(raices), 10, prec);
            arb_set_si(acb_imagref(raices), 9);
            arb_div_si(acb_imagref(raices), acb_imagref(raices), 10, prec);
            mag_zero(arb_radref(acb_realref(raices))), mag_zero(arb_radref(acb_imagref(raices)));
            for (slong j = 1; j < grado; ++j) {
                acb_mul(raices + j, raices + j - 1, raices, prec);
                mag_zero(arb_radref(acb_realref(raices + j))), mag_zero(arb_radref(acb_imagref(raices + j)));
            }
        }
        slong iteraciones = std::min(std::max<slong>(grado, 32), prec);
        for (slong i = 0; i < iteraciones; ++i) {
            CotaTrabajo::Cuenta(paso);
            CotaTrabajo::Comprueba();
            slong mayor = -ARF_PREC_EXACT;
            for (slong j = 0; j < grado; ++j)
                mayor = std::max(mayor, Magnitud(arb_midref(acb_realref(raices + j)), arb_midref(acb_imagref(raices + j))));
            _acb_poly_refine_roots_durand_kerner(raices, poli->coeffs, poli->length, prec);
            // The largest correction against the largest root: once small,
            // a few more steps and the search ends, as Arb's does.
            slong correccion = -ARF_PREC_EXACT;
            for (slong j = 0; j < grado; ++j)
                correccion = std::max(correccion, MagnitudRadio(raices + j));
            correccion -= mayor;
            if (correccion < -prec / 2)
                iteraciones = std::min(iteraciones, i + 2);
            else if (correccion < -prec / 3)
                iteraciones = std::min(iteraciones, i + 3);
            else if (correccion < -prec / 4)
                iteraciones = std::min(iteraciones, i + 4);
        }
        CotaTrabajo::Cuenta(paso);
        CotaTrabajo::Comprueba();
        return _acb_poly_validate_roots(raices, poli->coeffs, poli->length, prec);
    }
    static slong Magnitud(const arf_t a, const arf_t b)
    {
        return std::max(arf_abs_bound_lt_2exp_si(a), arf_abs_bound_lt_2exp_si(b));
    }
    static slong MagnitudRadio(const acb_t z)
    {
        arf_t a, b;
        arf_init(a), arf_init(b);
        arf_set_mag(a, arb_radref(acb_realref(z)));
        arf_set_mag(b, arb_radref(acb_imagref(z)));
        const slong m = Magnitud(a, b);
        arf_clear(a), arf_clear(b);
        return m;
    }

    fmpz_poly_factor_t m_factores;
    slong m_bits = 0;
    slong m_precision = 0, m_fallida = 0;
    std::vector<slong> m_largos;
    std::vector<acb_ptr> m_raices;
    std::vector<bool> m_iniciado;
    std::vector<Cero> m_ceros;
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

// What both judgements read of a candidate cluster, the first g groups
// with the k zeros at r: its count m, each of its zeros' d^m |c(z)|, c(z)
// p's leading coefficient times the distances from z to the zeros outside
// it, and each other zero's d^m |c|, c taken at r.
class Medidas {
public:
    Medidas(const std::vector<Grupo> &grupos, std::size_t g, int k, const arb_t principal, slong prec)
        : m(k), m_g(std::max<slong>(static_cast<slong>(g), 1)),
          m_otros(std::max<slong>(static_cast<slong>(grupos.size() - g), 1)), m_dentro(_arb_vec_init(m_g)),
          m_fuera(_arb_vec_init(m_otros))
    {
        for (std::size_t i = 0; i < g; ++i)
            m += grupos[i].ceros;
        arb_t q, x, potencia;
        arb_init(q), arb_init(x), arb_init(potencia);
        acb_t diferencia;
        acb_init(diferencia);
        for (std::size_t i = 0; i < g; ++i) {
            const Grupo &z = grupos[i];
            arb_abs(q, principal);
            for (std::size_t l = g; l < grupos.size(); ++l) {
                const Grupo &o = grupos[l];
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
            arb_pow_ui(potencia, z.distancia, static_cast<ulong>(m), prec);
            arb_mul(m_dentro + i, potencia, q, prec);
        }
        arb_abs(q, principal);
        for (std::size_t l = g; l < grupos.size(); ++l) {
            arb_pow_ui(potencia, grupos[l].distancia, static_cast<ulong>(grupos[l].ceros), prec);
            arb_mul(q, q, potencia, prec);
        }
        for (std::size_t l = g; l < grupos.size(); ++l) {
            arb_pow_ui(potencia, grupos[l].distancia, static_cast<ulong>(m), prec);
            arb_mul(m_fuera + (l - g), potencia, q, prec);
        }
        acb_clear(diferencia);
        arb_clear(q), arb_clear(x), arb_clear(potencia);
    }
    ~Medidas()
    {
        _arb_vec_clear(m_dentro, m_g);
        _arb_vec_clear(m_fuera, m_otros);
    }
    Medidas(const Medidas &) = delete;
    Medidas &operator=(const Medidas &) = delete;

    arb_srcptr dentro(std::size_t i) const { return m_dentro + i; }
    arb_srcptr fuera(std::size_t i) const { return m_fuera + i; }

    int m;

private:
    slong m_g, m_otros; // room for at least one each
    arb_ptr m_dentro, m_fuera;
};

// The caps' judgement: each zero of the cluster within the radius the zero
// test allows, |z - r|^m |c(z)| <= tol (c taken at z itself, since beside
// another factor the zeros of a cluster are not equidistant; the other
// zeros move too as p moves by tol, which a thousandth of room covers), and
// no further than 1/1000 for a simple zero or 1/20 and the m-th root of
// 1/1000 for more; every other zero beyond; their mean within 1/1000 of r.
Juicio PorTopes(const std::vector<Grupo> &grupos, std::size_t g, const Medidas &medidas, const arb_t tol, slong prec)
{
    const int m = medidas.m;
    arb_t tope, x, holgada, suma;
    arb_init(tope), arb_init(x), arb_init(holgada), arb_init(suma);
    arb_set_si(tope, 1000);
    arb_inv(tope, tope, prec);
    if (m > 1) {
        arb_root_ui(tope, tope, static_cast<ulong>(m), prec);
        arb_set_si(x, 20);
        arb_inv(x, x, prec);
        arb_min(tope, tope, x, prec);
    }
    arb_mul_si(holgada, tol, 1001, prec);
    arb_div_si(holgada, holgada, 1000, prec);
    Juicio juicio = Juicio::Si;
    for (std::size_t i = 0; i < g; ++i)
        juicio = Y(juicio, Y(Menor(medidas.dentro(i), holgada), Menor(grupos[i].distancia, tope)));
    for (std::size_t i = g; i < grupos.size(); ++i)
        juicio = Y(juicio, No(Y(Menor(medidas.fuera(i - g), tol), Menor(grupos[i].distancia, tope))));
    for (std::size_t i = 0; i < g; ++i) {
        arb_set_si(x, grupos[i].ceros);
        arb_addmul(suma, x, grupos[i].real, prec);
    }
    arb_abs(suma, suma);
    arb_set_si(x, m);
    arb_div_si(x, x, 1000, prec);
    juicio = Y(juicio, Menor(suma, x));
    arb_clear(tope), arb_clear(x), arb_clear(holgada), arb_clear(suma);
    return juicio;
}

// What rounding the typed digits explains at r: radios[j] bounds how far
// it moved the j-th Taylor coefficient there; explica[m], whether one
// choice of the rounded numbers makes the first m vanish together.
struct Redondeo {
    arb_srcptr radios;
    const std::vector<bool> &explica;
};

// The rounding's judgement of a cluster of m that rounding explains (p
// may be a rounded m-fold zero at r; its first m Taylor coefficients
// already place it): its zeros lie where d^m |c(z)| is within twice what
// the rounding moves p by at their distance d, the sum of radios[j] d^j;
// and no other zero lies so near, unless it stands well apart from the
// cluster (beyond twice its furthest zero) and no larger cluster that
// takes it in may be rounding's too. cuantos[i] counts the zeros of the
// candidate made of the first i groups.
Juicio PorRedondeo(const std::vector<Grupo> &grupos, std::size_t g, const Medidas &medidas, const Redondeo &redondeo,
                   const std::vector<int> &cuantos, slong prec)
{
    const int m = medidas.m;
    arb_t movido, x, lejano;
    arb_init(movido), arb_init(x), arb_init(lejano);
    auto redondeado = [&](const arb_t d) {
        arb_zero(movido);
        arb_one(x);
        for (int j = 0; j < m; ++j) {
            arb_addmul(movido, redondeo.radios + j, x, prec);
            arb_mul(x, x, d, prec);
        }
        arb_mul_2exp_si(movido, movido, 1);
    };
    for (std::size_t i = 0; i < g; ++i)
        arb_max(lejano, lejano, grupos[i].distancia, prec);
    arb_mul_2exp_si(lejano, lejano, 1);
    Juicio juicio = Juicio::Si;
    for (std::size_t i = 0; i < g && juicio != Juicio::No; ++i) {
        redondeado(grupos[i].distancia);
        juicio = Y(juicio, Menor(medidas.dentro(i), movido));
    }
    for (std::size_t i = g; i < grupos.size() && juicio != Juicio::No; ++i) {
        const auto mayor = static_cast<std::size_t>(cuantos[i + 1]);
        const bool mayorExplicado = mayor < redondeo.explica.size() && redondeo.explica[mayor];
        redondeado(grupos[i].distancia);
        const Juicio cerca = mayorExplicado ? Juicio::Si : Menor(grupos[i].distancia, lejano);
        juicio = Y(juicio, No(Y(Menor(medidas.fuera(i - g), movido), cerca)));
    }
    arb_clear(movido), arb_clear(x), arb_clear(lejano);
    return juicio;
}

// The cluster of the first g groups and m zeros: right of it p has the
// sign of its leading coefficient times (-z) for each other real zero z,
// and its radius lies between its real zeros and the others.
RacimoDeCeros Describe(const std::vector<Grupo> &grupos, std::size_t g, int m, const arb_t principal, slong prec)
{
    RacimoDeCeros racimo;
    racimo.ceros = m;
    int signo = arf_sgn(arb_midref(principal));
    for (std::size_t i = g; i < grupos.size(); ++i)
        if (grupos[i].esReal && grupos[i].ceros % 2 == 1 && arf_sgn(arb_midref(grupos[i].real)) > 0)
            signo = -signo;
    racimo.signoDespues = signo;
    arf_t dentroMax, fueraMin, cota;
    arf_init(dentroMax), arf_init(fueraMin), arf_init(cota);
    arf_zero(dentroMax);
    arf_pos_inf(fueraMin);
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        if (!grupos[i].esReal)
            continue;
        if (i < g) {
            arb_get_ubound_arf(cota, grupos[i].distancia, prec);
            arf_max(dentroMax, dentroMax, cota);
        } else {
            arb_get_lbound_arf(cota, grupos[i].distancia, prec);
            arf_min(fueraMin, fueraMin, cota);
        }
    }
    if (arf_is_finite(fueraMin) && arf_cmp(dentroMax, fueraMin) < 0) {
        arf_add(dentroMax, dentroMax, fueraMin, ARF_PREC_EXACT, ARF_RND_DOWN);
        arf_mul_2exp_si(dentroMax, dentroMax, -1);
    }
    racimo.radio = DesdeArf(dentroMax);
    arf_clear(dentroMax), arf_clear(fueraMin), arf_clear(cota);
    return racimo;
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
    // More than the count asked only where rounding makes one zero of its
    // parity out of them, as the power it rounds; the least first.
    auto mayores = [&](int desde) {
        for (std::size_t g = 0; g < n; ++g)
            if (ceros[g] > desde && ceros[g] % 2 == pedidos.veces % 2)
                orden.push_back({g, true});
    };
    switch (pedidos.clase) {
    case CerosPedidos::Clase::Cualquiera:
        todas();
        break;
    case CerosPedidos::Clase::Veces:
        if (k >= pedidos.veces) {
            // The exact zero holds the count: a rounded larger power first.
            mayores(k);
            orden.push_back({n});
            break;
        }
        // The count asked, then fewer, then more.
        for (std::size_t g = n; g-- > 0;)
            if (ceros[g] <= pedidos.veces)
                orden.push_back({g});
        mayores(pedidos.veces);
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

// What a point holds of p: its exact zero there and what rounding the
// typed digits explains there.
struct Punto {
    Racional r;
    int k = 0;       // p's zeros at r exactly
    int signo = 0;   // p's sign just right of r, where k > 0
    bool conTaylor = false;
    std::vector<bool> explica;
    std::vector<Racional> radios;
};

// A cluster found, for what it was asked.
struct Hallado {
    Racional r, tol;
    CerosPedidos pedidos;
    std::optional<RacimoDeCeros> racimo;
};

bool MismoPedido(const CerosPedidos &a, const CerosPedidos &b)
{
    return a.clase == b.clase && a.veces == b.veces;
}

} // namespace

struct CerosComplejos::Datos {
    PoliExacto p;
    const PoliTecleado *tecleado;
    std::unique_ptr<Aislados> aislados; // once a cluster needs them
    std::vector<Punto> puntos;
    std::vector<Hallado> hallados;

    Punto &PuntoEn(const Racional &r)
    {
        for (Punto &punto : puntos)
            if (punto.r == r)
                return punto;
        Punto &punto = puntos.emplace_back();
        punto.r = r;
        // p = (x - r)^k q with q(r) != 0, of q's sign just right of r.
        PoliExacto q = p;
        Racional valor;
        for (;;) {
            PoliExacto cociente = q.DivideEntreLineal(r, valor);
            if (!valor.EsCero() || q.Grado() == 0)
                break;
            q = std::move(cociente);
            ++punto.k;
        }
        punto.signo = valor.Signo();
        return punto;
    }

    // Where rounding the typed digits may have put p's Taylor
    // coefficients at r: explica[m], the first m may all be 0 at once, and
    // radios[j] bounds how far the j-th may have moved from 0.
    void Taylor(Punto &punto)
    {
        if (punto.conTaylor)
            return;
        const PoliTecleado::Bolas bolas =
            tecleado ? tecleado->TaylorEn(punto.r, p.Grado() + 1) : PoliTecleado::Bolas{};
        punto.explica = {!bolas.radio.empty()};
        for (std::size_t j = 0; j < bolas.radio.size(); ++j) {
            punto.explica.push_back(punto.explica.back() && static_cast<int>(j) < bolas.cerosPosibles);
            punto.radios.push_back(bolas.centro[j].Abs() + bolas.radio[j]);
        }
        punto.conTaylor = true;
    }

    std::optional<RacimoDeCeros> Busca(const Racional &r, const Racional &tol, const CerosPedidos &pedidos);
    bool Agrupa(const Punto &punto, std::vector<Grupo> &grupos, slong prec);
};

// The zeros of p other than its exact zero at r, seen from r and nearest
// first; false where the precision held cannot tell r's own zero.
bool CerosComplejos::Datos::Agrupa(const Punto &punto, std::vector<Grupo> &grupos, slong prec)
{
    grupos.clear();
    const fmpz_poly_factor_struct *factores = aislados->factores();
    // The factor r is a zero of, and r as a ball.
    slong suyo = -1;
    if (punto.k > 0) {
        fmpq_t valor;
        fmpq_init(valor);
        for (slong i = 0; i < factores->num && suyo < 0; ++i) {
            fmpz_poly_evaluate_fmpq(valor, factores->p + i, Flint(punto.r));
            if (fmpq_is_zero(valor))
                suyo = i;
        }
        fmpq_clear(valor);
    }
    acb_t r;
    acb_init(r);
    arb_set_fmpq(acb_realref(r), Flint(punto.r), prec);
    std::vector<const Cero *> lista;
    int propios = 0;
    for (const Cero &c : aislados->ceros()) {
        if (c.factor == suyo && c.esReal && acb_overlaps(&c.z, r)) {
            ++propios;
            continue;
        }
        lista.push_back(&c);
    }
    bool bien = suyo < 0 || propios == 1;
    if (bien) {
        grupos = std::vector<Grupo>(lista.size());
        for (std::size_t i = 0; i < lista.size(); ++i) {
            Grupo &gr = grupos[i];
            acb_sub(gr.cero, &lista[i]->z, r, prec);
            if (lista[i]->esReal)
                arb_zero(acb_imagref(gr.cero));
            arb_set(gr.real, acb_realref(gr.cero));
            if (lista[i]->esReal)
                arb_abs(gr.distancia, gr.real);
            else
                acb_abs(gr.distancia, gr.cero, prec);
            gr.esReal = lista[i]->esReal;
            gr.ceros = lista[i]->ceros;
        }
        std::vector<std::size_t> orden(grupos.size());
        for (std::size_t i = 0; i < orden.size(); ++i)
            orden[i] = i;
        std::sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
            return arf_cmp(arb_midref(grupos[a].distancia), arb_midref(grupos[b].distancia)) < 0;
        });
        std::vector<Grupo> ordenados(grupos.size());
        for (std::size_t i = 0; i < orden.size(); ++i) {
            Grupo &o = ordenados[i], &d = grupos[orden[i]];
            acb_swap(o.cero, d.cero), arb_swap(o.distancia, d.distancia), arb_swap(o.real, d.real);
            o.ceros = d.ceros, o.esReal = d.esReal;
        }
        grupos.swap(ordenados);
    }
    acb_clear(r);
    return bien;
}

std::optional<RacimoDeCeros> CerosComplejos::Datos::Busca(const Racional &r, const Racional &tol,
                                                          const CerosPedidos &pedidos)
{
    Punto &punto = PuntoEn(r);
    const int k = punto.k;
    std::optional<RacimoDeCeros> exacto;
    if (k > 0)
        exacto = RacimoDeCeros{k, punto.signo, Racional(0)};
    // p = c (x - r)^k has no other zero; where any zero is asked, the
    // exact one stands at once.
    if (k >= p.Grado() || (pedidos.clase == CerosPedidos::Clase::Cualquiera && k > 0))
        return exacto;
    Taylor(punto);
    // Where the exact zero holds the count asked, it stands unless rounding
    // may make a larger cluster of the count's parity.
    if (pedidos.clase == CerosPedidos::Clase::Veces && k >= pedidos.veces) {
        const auto mayor = static_cast<std::size_t>(k + 1 + (k + 1 - pedidos.veces) % 2);
        if (mayor >= punto.explica.size() || !punto.explica[mayor])
            return exacto;
    }
    if (!aislados)
        aislados = std::make_unique<Aislados>(p);

    // The first cluster in the order asked, at the first precision that
    // isolates the zeros, tells r's own zero and settles every comparison
    // up to it.
    std::optional<RacimoDeCeros> resultado;
    const slong tope = aislados->Tope();
    std::vector<Grupo> grupos;
    for (slong prec = aislados->Desde(); prec <= tope; prec *= 2) {
        const bool ultima = prec * 2 > tope;
        if (!aislados->Aisla(prec) || !Agrupa(punto, grupos, prec))
            continue;
        arb_t principal, cota;
        arb_init(principal), arb_init(cota);
        arb_set_fmpq(principal, Flint(p.Principal()), prec);
        arb_set_fmpq(cota, Flint(tol), prec);
        arb_ptr bolas = _arb_vec_init(static_cast<slong>(punto.radios.size()) + 1);
        for (std::size_t j = 0; j < punto.radios.size(); ++j)
            arb_set_fmpq(bolas + j, Flint(punto.radios[j]), prec);
        const Redondeo redondeo{bolas, punto.explica};
        // The zeros of each candidate: k, then a group more each time.
        std::vector<int> cuantos{k};
        for (const Grupo &grupo : grupos)
            cuantos.push_back(cuantos.back() + grupo.ceros);
        bool duda = false;
        for (const Candidato &c : Orden(cuantos, k, pedidos)) {
            if (c.g == cuantos.size()) {
                resultado = exacto;
                break;
            }
            const auto m = static_cast<std::size_t>(cuantos[c.g]);
            const bool explicado = m < punto.explica.size() && punto.explica[m];
            if (m == 0 || (c.soloRedondeo && !explicado))
                continue;
            const Medidas medidas(grupos, c.g, k, principal, prec);
            Juicio j = explicado ? PorRedondeo(grupos, c.g, medidas, redondeo, cuantos, prec) : Juicio::No;
            if (!c.soloRedondeo)
                j = O(PorTopes(grupos, c.g, medidas, cota, prec), j);
            if (j == Juicio::No)
                continue;
            if (j == Juicio::Duda && !ultima)
                duda = true;
            else
                resultado = Describe(grupos, c.g, medidas.m, principal, prec);
            break;
        }
        arb_clear(principal), arb_clear(cota);
        _arb_vec_clear(bolas, static_cast<slong>(punto.radios.size()) + 1);
        if (!duda)
            break;
        resultado.reset();
    }
    return resultado ? resultado : exacto;
}

CerosComplejos::CerosComplejos(const PoliExacto &p, const PoliTecleado *tecleado)
    : m_datos(new Datos{p, tecleado, nullptr, {}, {}})
{
}

CerosComplejos::~CerosComplejos() = default;

const PoliExacto &CerosComplejos::Poli() const
{
    return m_datos->p;
}

const PoliTecleado *CerosComplejos::Tecleado() const
{
    return m_datos->tecleado;
}

std::optional<RacimoDeCeros> CerosComplejos::RacimoEn(const Racional &r, const Racional &tol, CerosPedidos pedidos)
{
    for (const Hallado &h : m_datos->hallados)
        if (h.r == r && h.tol == tol && MismoPedido(h.pedidos, pedidos))
            return h.racimo;
    std::optional<RacimoDeCeros> racimo = m_datos->Busca(r, tol, pedidos);
    m_datos->hallados.push_back({r, tol, pedidos, racimo});
    return racimo;
}

std::optional<RacimoDeCeros> RacimoEn(const PoliExacto &p, const Racional &r, const Racional &tol,
                                      CerosPedidos pedidos, const PoliTecleado *tecleado)
{
    return CerosComplejos(p, tecleado).RacimoEn(r, tol, pedidos);
}
