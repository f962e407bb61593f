#include "RaicesExactas.h"

#include "CotaTrabajo.h"
#include "PruebaDeBusqueda.h"
#include "PuenteFlint.h"
#include "RaicesCerradas.h"
#include "RaicesConArb.h"
#include "RaicesDeDerivada.h"
#include "RaicesDeFactor.h"
#include "RaicesRacionales.h"
#include "RaicesTecleadas.h"
#include "SeparaRaices.h"
#include "SignosExactos.h"

#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <optional>
#include <utility>

namespace {

// From this degree on, a polynomial whose roots one derivative up are all
// known is not searched in doubles, and one with repeated roots is searched
// factor by factor after FLINT's square-free decomposition rather than
// whole: the search of a whole P goes down through all its derivatives to
// tell its multiple roots, which the decomposition gives at once, and
// rounding leaves that search little on long products. Set by measurement
// (bench_raices): from degree 16 on this is the cheaper way (a classroom
// product of degree 30 about 6 % faster), below it the search of the whole
// P, which then serves P' and P'' as well.
constexpr slong kGradoSinBusqueda = 16;

// The guesses RaicesDeDerivada gives between the separators.
std::vector<RaizMultiple> Guias(const std::vector<double> &separadores, const std::vector<int> &multiplicidades)
{
    std::vector<RaizMultiple> guias;
    for (double x : RaicesDeDerivada::Entre(separadores, multiplicidades))
        guias.push_back({x, 1});
    return guias;
}

// Every distinct real root of p; conBusqueda takes out the roots the search
// in doubles finds as typed decimals, then tries the search on each
// square-free factor of what is left, then the separators, then the
// exact isolation (RaicesDeFactor); without it Arb isolates them.
std::vector<RaizExacta> Raices(const PoliExacto &p, bool conBusqueda, const std::vector<double> &separadores,
                               RaicesReales::Memoria *memoria = nullptr, const std::vector<int> &multiplicidades = {})
{
    std::vector<RaizExacta> raices;
    if (p.Grado() < 1)
        return raices;
    // Degree 1 and 2, by far the most frequent, by their closed forms read
    // straight off p's numerators (the common denominator moves no root):
    // nothing copied, nothing factored, one root or two apart.
    if (conBusqueda && p.Grado() <= 2) {
        const fmpz_poly_struct numeradores{Flint(p)->coeffs, Flint(p)->alloc, Flint(p)->length};
        if (RaicesCerradas(&numeradores, raices))
            return raices;
    }
    fmpz_poly_t f;
    fmpz_poly_init(f);
    // Denominators cleared; the content is taken out only past the closed
    // forms, which do not need it.
    fmpq_poly_get_numerator(f, Flint(p));
    // The factor each root was isolated on (none for the rational ones);
    // the list keeps its room from call to call on this thread.
    thread_local std::vector<const fmpz_poly_struct *> factores;
    factores.clear();
    raices.reserve(static_cast<std::size_t>(fmpz_poly_degree(f)));
    auto deFactor = [&](const fmpz_poly_struct *g) { factores.resize(raices.size(), g); };
    fmpz_poly_factor_t fac;
    fmpz_poly_factor_init(fac);
    const LiberaAlInterrumpir libera([&] { fmpz_poly_factor_clear(fac), fmpz_poly_clear(f); });
    std::vector<RaizMultiple> halladas;
    std::optional<std::vector<RaizMultiple>> guias;
    // Whether f is square-free, told modulo a prime once for each degree it
    // has: f only loses factors on the way.
    slong gradoProbado = -1;
    bool libreProbado = false;
    auto libreSiSigue = [&] {
        if (gradoProbado != fmpz_poly_degree(f)) {
            gradoProbado = fmpz_poly_degree(f);
            libreProbado = EsLibreDeCuadradosModular(f);
        }
        return libreProbado;
    };
    bool buscada = false, completas = false;
    bool hecho = conBusqueda && fmpz_poly_degree(f) <= 2 && RaicesCerradas(f, raices);
    if (!hecho)
        fmpz_poly_primitive_part(f, f);
    if (!hecho && conBusqueda && !multiplicidades.empty() && fmpz_poly_degree(f) >= kGradoSinBusqueda) {
        // Every root one derivative up known, on a long polynomial whose
        // search in doubles finds little: its multiple roots are roots here
        // one time fewer, taken out as their typed decimals divide, and
        // what is left has its roots between them (RaicesDeFactor).
        for (std::size_t i = 0; i < separadores.size() && i < multiplicidades.size(); ++i)
            if (multiplicidades[i] > 1)
                halladas.push_back({separadores[i], multiplicidades[i] - 1});
        halladas = SacaDecimales(f, halladas, raices, completas);
        deFactor(nullptr);
        completas = false;
        hecho = fmpz_poly_degree(f) < 1 || (fmpz_poly_degree(f) <= 2 && RaicesCerradas(f, raices));
    } else if (!hecho && conBusqueda && fmpz_poly_degree(f) >= 2 &&
               // A long polynomial with repeated roots is rounded beyond
               // what the search can tell: its square-free factors, far
               // shorter, are searched instead.
               (fmpz_poly_degree(f) < kGradoSinBusqueda || libreSiSigue()) &&
               BuscaEnDoubles(f, halladas, memoria)) {
        const slong antes = fmpz_poly_degree(f);
        halladas = SacaDecimales(f, halladas, raices, completas);
        deFactor(nullptr);
        buscada = fmpz_poly_degree(f) == antes;
        // What the typed decimals leave of a cubic, or of any product of
        // them but one quadratic, has its closed form.
        hecho = !buscada && (fmpz_poly_degree(f) < 1 || (fmpz_poly_degree(f) <= 2 && RaicesCerradas(f, raices)));
    }
    deFactor(f);
    // What is left is most often square-free, which a prime tells at once.
    const bool libre = !hecho && (fmpz_poly_degree(f) < 1 || libreSiSigue());
    // Where the search accounted for every root taken out, its other roots
    // are most often all that is left: proved on what is left, they spare
    // searching it again.
    if (libre && !buscada && completas && fmpz_poly_degree(f) > 2 && RaicesRapidas(f, 1, halladas, raices)) {
        deFactor(f);
        hecho = true;
    }
    if (!hecho) {
        if (libre)
            fmpz_poly_factor_insert(fac, f, 1);
        else
            fmpz_poly_factor_squarefree(fac, f);
        for (slong i = 0; i < fac->num; ++i) {
            const fmpz_poly_struct *g = fac->p + i;
            const int m = static_cast<int>(fac->exp[i]);
            if (fmpz_poly_degree(g) == 1) {
                RaizExacta r;
                r.multiplicidad = m;
                fmpz_neg(fmpq_numref(Flint(r.izquierda)), g->coeffs);
                fmpz_set(fmpq_denref(Flint(r.izquierda)), g->coeffs + 1);
                fmpq_canonicalise(Flint(r.izquierda));
                r.derecha = r.izquierda;
                r.valor = r.izquierda.ADouble();
                raices.push_back(std::move(r));
            } else if (fmpz_poly_degree(g) > 1) {
                if (!conBusqueda)
                    RaicesConArb(g, m, raices);
                else
                    // The search of f stands for g when g is f itself.
                {
                    // The guesses, worked out for the first long factor.
                    if (!guias && fmpz_poly_degree(g) >= kGradoConGuias)
                        guias = Guias(separadores, multiplicidades);
                    RaicesDeFactor(g, m, separadores, buscada && libre ? &halladas : nullptr,
                                   guias ? *guias : std::vector<RaizMultiple>{}, raices);
                }
            }
            deFactor(g);
        }
    }
    Separa(raices, factores);
    fmpz_poly_factor_clear(fac);
    fmpz_poly_clear(f);
    return raices;
}

} // namespace

std::vector<RaizExacta> RaicesExactas::Calcula(const PoliExacto &p, const std::vector<double> &separadores,
                                               RaicesReales::Memoria *memoria, const std::vector<int> &multiplicidades)
{
    return Raices(p, true, separadores, memoria, multiplicidades);
}

std::vector<RaizExacta> RaicesExactas::CalculaConArb(const PoliExacto &p) { return Raices(p, false, {}); }

PoliExacto RaicesExactas::LibreDeCuadrados(const PoliExacto &p)
{
    if (p.Grado() < 1)
        return p;
    PoliExacto g, resto;
    fmpq_poly_gcd(Flint(g), Flint(p), Flint(p.Derivada()));
    return p.Divide(g, resto);
}

int RaicesExactas::CuentaDistintas(const PoliExacto &p)
{
    if (p.Grado() < 1)
        return 0;
    const PoliExacto s = LibreDeCuadrados(p);
    fmpz_poly_t f;
    fmpz_poly_init(f);
    Primitivo(f, s);
    const slong n = fmpz_poly_degree(f) >= 1 ? fmpz_poly_num_real_roots(f) : 0;
    fmpz_poly_clear(f);
    return static_cast<int>(n);
}
