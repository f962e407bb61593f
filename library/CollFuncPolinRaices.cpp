#include "CollFuncPolin.h"

#include "Avisos.h"
#include "PuenteFlint.h"
#include "RaicesExactas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The highest power of x that divides P (P not zero).
int PotenciaDeX(const PoliExacto &p)
{
    int j = 0;
    while (p.CoeficienteEsCero(j))
        ++j;
    return j;
}

// P / x^j: the numerators shifted, the denominator kept.
PoliExacto SinPotenciaDeX(const PoliExacto &p, int j)
{
    PoliExacto q;
    fmpq_poly_shift_right(Flint(q), Flint(p), j);
    return q;
}

// Whether the two values of y in a y^2 + b y + c, real or not, are taken
// as one: both |D| and |D| / a^2 below tol, D = b^2 - 4ac. The first is the
// rule as it reads on the coefficients; the second keeps it from joining
// roots of a scaled-down polynomial (a = 1e-7) that lie far apart. Neither
// alone: only what both join is joined. On whole numbers: the coefficients
// over a common denominator 1 / escala, so that d is D times escala^2 and
// a is a times escala, and tol = p / q, so that |d| q < p a^2 and
// |d| q < p escala^2 say it without a fraction.
bool DiscriminanteCasiNulo(const fmpz_t d, const fmpz_t a, const fmpz_t escala, const Racional &tol)
{
    fmpz_t izquierda, derecha;
    fmpz_init(izquierda);
    fmpz_init(derecha);
    fmpz_abs(izquierda, d);
    fmpz_mul(izquierda, izquierda, fmpq_denref(Flint(tol)));
    bool casi = true;
    for (const fmpz *v : {a, escala}) {
        fmpz_mul(derecha, v, v);
        fmpz_mul(derecha, derecha, fmpq_numref(Flint(tol)));
        casi = casi && fmpz_cmp(izquierda, derecha) < 0;
    }
    fmpz_clear(izquierda);
    fmpz_clear(derecha);
    return casi;
}

// The discriminant b^2 - 4ac of three whole numbers.
void Discriminante(fmpz_t d, const fmpz_t a, const fmpz_t b, const fmpz_t c)
{
    fmpz_t ac;
    fmpz_init(ac);
    fmpz_mul(ac, a, c);
    fmpz_mul(d, b, b);
    fmpz_submul_ui(d, ac, 4);
    fmpz_clear(ac);
}

// Q = a x^(2K) + b x^K + c, c not zero, with a discriminant b^2 - 4ac that
// is not zero but nearly so (DiscriminanteCasiNulo): its two values of x^K
// are taken as the one -b/2a, so Q becomes a (x^K + b/2a)^2. Empty for any
// other Q. The record's tolerance is read only for a Q of that shape.
std::optional<PoliExacto> ConRaizDoble(const PoliExacto &q, const CollFuncPolin &registro)
{
    const int n = q.Grado();
    if (n < 2 || n % 2 != 0)
        return std::nullopt;
    const int k = n / 2;
    for (int e = 1; e < n; ++e)
        if (e != k && !q.CoeficienteEsCero(e))
            return std::nullopt;
    if (q.CoeficienteEsCero(k))
        return std::nullopt; // a binomial
    // Over their common denominator, which D / a^2 does not see and |D|
    // sees as its square: whole numbers, no fraction reduced.
    const fmpq_poly_struct *f = Flint(q);
    const fmpz *a = f->coeffs + n, *b = f->coeffs + k;
    fmpz_t d;
    fmpz_init(d);
    Discriminante(d, a, b, f->coeffs);
    const bool casi = !fmpz_is_zero(d) && DiscriminanteCasiNulo(d, a, f->den, registro.ToleranciaExacta());
    fmpz_clear(d);
    if (!casi)
        return std::nullopt;
    // The leading coefficient is q's own.
    const Racional medio = q.Coeficiente(k) / (Racional(2) * q.Coeficiente(n));
    const PoliExacto base = PoliExacto::Monomio(Racional(1), k) + PoliExacto::Constante(medio);
    return q.Coeficiente(n) * (base * base);
}

} // namespace

void CollFuncPolin::CalculaRaices(std::int16_t t)
{
    PoliPtr w;
    switch (t) {
    case 0: w = m_polin; break;
    case 1: w = m_polder1; break;
    case 2: w = m_polder2; break;
    default: return; // no such polynomial
    }
    if (!w)
        return;
    const PoliExacto &p = w->Exacto();
    if (p.Grado() < 1)
        return;

    // The root 0 comes from the power of x; the quadratic rule reads the
    // three terms that are left.
    const int ceros = PotenciaDeX(p);
    // P itself unless either takes something from it.
    std::optional<PoliExacto> cambiado;
    if (ceros > 0)
        cambiado = SinPotenciaDeX(p, ceros);
    if (std::optional<PoliExacto> doble = ConRaizDoble(cambiado ? *cambiado : p, *this))
        cambiado = std::move(doble);
    const PoliExacto &resto = cambiado ? *cambiado : p;

    // The roots of the polynomial one derivative up, when the record has
    // them, separate these (Rolle): the exact search may start from them.
    // Both lists keep their room from call to call on this thread.
    thread_local std::vector<double> separadores;
    thread_local std::vector<int> multiplicidades;
    thread_local std::vector<RaizMultiple> halladas;
    separadores.clear();
    multiplicidades.clear();
    halladas.clear();
    int copias = 0;
    for (const RaizPtr &r : m_raices) {
        if (r->tipopol() != t - 1)
            continue;
        ++copias;
        if (separadores.empty() || separadores.back() != r->Raiz()) {
            separadores.push_back(r->Raiz());
            multiplicidades.push_back(1);
        } else {
            ++multiplicidades.back();
        }
    }
    // With every root of the polynomial one derivative up real, each copy
    // counted, the stretches between them hold guesses for these.
    const PoliPtr arriba = t == 1 ? m_polin : (t == 2 ? m_polder1 : nullptr);
    if (!arriba || copias != arriba->Exacto().Grado())
        multiplicidades.clear();

    // Every distinct real root, its multiplicity decided exactly; only the
    // record's own tolerance merges them further, decided on the exact
    // roots: one closer than it to the first of the group before joins it.
    if (t == 0)
        m_busqueda.entradas.clear();
    std::vector<RaizExacta> exactas = RaicesExactas::Calcula(resto, separadores, &m_busqueda, multiplicidades);
    std::size_t lugarCero = exactas.size() + 1;
    if (ceros > 0) {
        RaizExacta cero;
        cero.multiplicidad = ceros;
        const auto lugar = std::lower_bound(exactas.begin(), exactas.end(), 0.0,
                                            [](const RaizExacta &r, double v) { return r.valor < v; });
        lugarCero = static_cast<std::size_t>(lugar - exactas.begin());
        exactas.insert(lugar, std::move(cero));
    }
    // The root 0 of a power of x is the first one found and is exact, so a
    // group that holds it keeps the value 0, whichever root comes first.
    const Racional &tolerancia = ToleranciaExacta();
    const RaizExacta *primera = nullptr;
    std::size_t inicioGrupo = 0;
    for (std::size_t k = 0; k < exactas.size(); ++k) {
        const RaizExacta &r = exactas[k];
        if (primera && RaicesExactas::MasCercanasQue(resto, *primera, r, tolerancia)) {
            halladas.push_back({halladas.back().valor, r.multiplicidad});
        } else {
            primera = &r;
            inicioGrupo = halladas.size();
            halladas.push_back({r.valor, r.multiplicidad});
        }
        if (k == lugarCero)
            for (std::size_t j = inicioGrupo; j < halladas.size(); ++j)
                halladas[j].valor = 0.0;
    }
    AgregaHalladas(halladas, t, true);
}

void CollFuncPolin::AgregaHalladas(std::span<const RaizMultiple> halladas, std::int16_t t, bool agrupadas)
{
    // Every root stored in one allocation, each copy of a multiple root an
    // object of its own; the block lives as long as any of them.
    std::size_t total = 0;
    for (const RaizMultiple &r : halladas)
        total += static_cast<std::size_t>(r.multiplicidad);
    if (total == 0)
        return;
    const auto bloque = std::make_shared<ClsRaices[]>(total);
    m_raices.reserve(m_raices.size() + total);
    // Roots of a lower type come before every place a root of type t can
    // take, so the search for it starts past the first run of them.
    std::size_t desde = 0;
    while (desde < m_raices.size() && m_raices[desde]->tipopol() < t)
        ++desde;
    std::size_t k = 0;
    for (const RaizMultiple &r : halladas)
        for (int i = 0; i < r.multiplicidad; ++i)
            Coloca(RaizPtr(bloque, &bloque[k++]), r.valor, t, desde, agrupadas ? bloque.get() : nullptr, total);
}

bool CollFuncPolin::RaicesCuadrat(PoliPtr &pol, double &x1, double &x2)
{
    if (!pol || pol->Grado() != 2) {
        rt::MuestraAviso("Error fatal: Trata de sacar raices a un polin no cuadratico");
        pol = PoliVacio();
        return false;
    }
    const PoliExacto q = pol->Exacto();
    pol = PoliVacio();
    const Racional a = q.Coeficiente(2), b = q.Coeficiente(1);
    // Roots closer than the square root of the tolerance, or complex ones
    // as close, are taken as the double root.
    const fmpq_poly_struct *f = Flint(q);
    fmpz_t d;
    fmpz_init(d);
    Discriminante(d, f->coeffs + 2, f->coeffs + 1, f->coeffs);
    const bool casi = DiscriminanteCasiNulo(d, f->coeffs + 2, f->den, ToleranciaExacta());
    const int signo = fmpz_sgn(d);
    fmpz_clear(d);
    if (casi) {
        x1 = x2 = (-b / (Racional(2) * a)).ADouble();
        return true;
    }
    if (signo < 0)
        return false;
    // x1 the root of the larger size, as (-b -+ sqrt(D)) / 2a with the sign
    // that adds up; x2 the other.
    const std::vector<RaizExacta> raices = RaicesExactas::Calcula(q);
    const double menor = raices.front().valor, mayor = raices.back().valor;
    const bool mayorPrimero =
        std::fabs(mayor) > std::fabs(menor) || (std::fabs(mayor) == std::fabs(menor) && a.Signo() > 0);
    x1 = mayorPrimero ? mayor : menor;
    x2 = mayorPrimero ? menor : mayor;
    return true;
}

void CollFuncPolin::CalculaCotas(const PoliPtr &pol, double &cpos, double &cneg)
{
    RaicesReales::Cotas(pol ? pol->A_Arreglo() : std::vector<double>{}, cpos, cneg);
}
