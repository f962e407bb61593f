#include "PruebaDeBusqueda.h"

#include "CotaTrabajo.h"
#include "DobleMasCercano.h"
#include "EvaluadorBolas.h"
#include "NewtonCompensado.h"
#include "PuenteFlint.h"
#include "PuntosMedios.h"
#include "SignosExactos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// A polynomial the search in memoria has worked on already that is a
// constant multiple of coef (the same roots): the derivatives of P met on
// the way to P's roots, which P' and P'' are up to their content. Each
// coefficient is held to a few units of its last digit, not to the bit:
// the search differentiates P's doubles, while P' reaches here as the
// double of each exact coefficient, rounded once more or once less. The
// search gives only guesses, each proved exactly, and those of either are
// as good.
const std::vector<double> *Proporcional(const std::vector<double> &coef, const RaicesReales::Memoria &memoria)
{
    constexpr double kHolgura = 64 * std::numeric_limits<double>::epsilon();
    for (const RaicesReales::Memoria::Entrada &e : memoria.entradas) {
        const std::vector<double> &c = e.coeficientes;
        if (c.size() != coef.size())
            continue;
        const double factor = c.back() / coef.back();
        bool igual = std::isfinite(factor);
        for (std::size_t k = 0; igual && k < c.size(); ++k)
            igual = std::fabs(c[k] - coef[k] * factor) <= kHolgura * std::fabs(c[k]);
        if (igual)
            return &c;
    }
    return nullptr;
}

// From this degree on, the halfway points' signs come from balls first.
constexpr slong kGradoConBolas = 32;

} // namespace

bool BuscaEnDoubles(const fmpz_poly_t f, std::vector<RaizMultiple> &halladas,
                    RaicesReales::Memoria *memoria)
{
    const slong n = fmpz_poly_degree(f);
    std::vector<double> coef(static_cast<std::size_t>(n) + 1);
    for (slong k = 0; k <= n; ++k) {
        coef[static_cast<std::size_t>(k)] = fmpz_get_d(f->coeffs + k);
        if (!std::isfinite(coef[static_cast<std::size_t>(k)]))
            return false;
    }
    const std::vector<double> *visto = memoria ? Proporcional(coef, *memoria) : nullptr;
    halladas = RaicesReales::Calcula(visto ? *visto : std::move(coef), memoria);
    return true;
}

bool RaicesRapidas(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &halladas,
                   std::vector<RaizExacta> &raices)
{
    const slong n = fmpz_poly_degree(f);
    // As many roots as the degree leaves nothing to count; the count itself
    // is slow on long factors with large coefficients.
    const auto hallados = static_cast<slong>(halladas.size());
    if (hallados < n) {
        CotaTrabajo::Cuenta(CotaTrabajo::Sturm(n, FLINT_ABS(fmpz_poly_max_bits(f))));
        CotaTrabajo::Comprueba();
    }
    if (hallados > n || (hallados < n && hallados != fmpz_poly_num_real_roots(f)))
        return false;
    std::vector<RaizExacta> nuevas(halladas.size());
    std::vector<bool> probada(halladas.size(), false);
    bool todas = true;
    // The search's doubles come short near crowded roots: a few of Newton's
    // steps on compensated values first, far cheaper than an exact sign
    // missed, and a no-op on a double that is the nearest already.
    std::optional<NewtonCompensado> newton;
    std::optional<EvaluadorBolas> bolas;
    if (n >= kGradoConBolas)
        bolas.emplace(f);
    EvaluadorBolas *ev = bolas ? &*bolas : nullptr;
    for (std::size_t i = 0; i < halladas.size(); ++i) {
        if (halladas[i].multiplicidad != 1 || (i > 0 && !(halladas[i - 1].valor < halladas[i].valor)))
            return false;
        nuevas[i].multiplicidad = multiplicidad;
        if (!newton)
            newton.emplace(f);
        const double x = newton->Raiz(halladas[i].valor).value_or(halladas[i].valor);
        probada[i] = EsLaMasCercana(f, x, nuevas[i], &*newton, ev);
        // Two doubles the steps brought to one root prove it once only.
        todas = todas && probada[i] && (i == 0 || nuevas[i - 1].valor < nuevas[i].valor);
    }
    if (!todas) {
        // Separators: beyond the roots on either side, and a short decimal
        // between each two found; f must change sign between consecutive
        // ones, and then each stretch holds exactly one root.
        const Racional cota = Cota(f);
        std::vector<Racional> separa{-cota};
        for (std::size_t i = 0; i + 1 < halladas.size(); ++i) {
            const Racional a = Medio(halladas[i].valor, halladas[i].valor);
            const Racional b = Medio(halladas[i + 1].valor, halladas[i + 1].valor);
            Racional m = Racional::DesdeDouble(halladas[i].valor / 2 + halladas[i + 1].valor / 2);
            if (!(a < m && m < b))
                m = (a + b) * Racional(1, 2);
            separa.push_back(std::move(m));
        }
        separa.push_back(cota);
        std::vector<int> signos;
        for (const Racional &x : separa)
            signos.push_back(SignoEn(f, x));
        for (std::size_t i = 0; i < halladas.size(); ++i) {
            if (signos[i] == 0 || signos[i + 1] != -signos[i])
                return false;
            RaizExacta &r = nuevas[i];
            if (probada[i] && separa[i] < r.izquierda && r.derecha < separa[i + 1])
                continue;
            if (PorNewton(newton, f, halladas[i].valor, separa[i], separa[i + 1], r, ev))
                continue;
            r.izquierda = separa[i];
            r.derecha = separa[i + 1];
            Refina(f, r, halladas[i].valor);
        }
    }
    for (RaizExacta &r : nuevas)
        raices.push_back(std::move(r));
    return true;
}

bool RaicesEntreSeparadores(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &halladas,
                            const std::vector<double> &separadores, std::vector<RaizExacta> &raices)
{
    const Racional cota = Cota(f);
    std::vector<Racional> puntos{-cota};
    for (double s : separadores) {
        Racional x = Racional::DesdeDouble(s);
        if (puntos.back() < x && x < cota)
            puntos.push_back(std::move(x));
    }
    puntos.push_back(cota);
    // A separator where f vanishes is one of its roots (a multiple root of
    // P is a simple one of P''): taken out exactly, and a point of the
    // quotient's sign like any other.
    fmpz_poly_t g, lineal;
    fmpz_poly_init(g);
    fmpz_poly_init(lineal);
    fmpz_poly_set(g, f);
    std::vector<RaizExacta> nuevas;
    bool bien = true;
    // One evaluator of g for the separators and, on long factors, for the
    // halfway points after them: the precision the first found is kept.
    std::optional<EvaluadorBolas> bolas;
    auto signosEn = [&g, &bolas](const std::vector<Racional> &xs) {
        bolas.emplace(g);
        std::vector<int> s;
        s.reserve(xs.size());
        for (const Racional &x : xs)
            s.push_back(bolas->Signo(x));
        return s;
    };
    std::vector<int> signos = signosEn(puntos);
    if (std::find(signos.begin(), signos.end(), 0) != signos.end()) {
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            if (signos[i] != 0)
                continue;
            const Racional &x = puntos[i];
            Racional menos = -x;
            fmpz_poly_set_coeff_fmpz(lineal, 1, fmpq_denref(Flint(x)));
            fmpz_poly_set_coeff_fmpz(lineal, 0, fmpq_numref(Flint(menos)));
            bien = bien && fmpz_poly_divides(g, g, lineal);
            RaizExacta r;
            r.multiplicidad = multiplicidad;
            r.izquierda = r.derecha = x;
            r.valor = x.ADouble();
            nuevas.push_back(std::move(r));
        }
        if (bien)
            signos = signosEn(puntos);
    }
    const slong n = fmpz_poly_degree(g);
    const std::vector<Racional> &quedan = puntos;
    slong cambios = 0;
    for (std::size_t i = 0; i < signos.size(); ++i) {
        bien = bien && signos[i] != 0;
        cambios += i > 0 && signos[i] != signos[i - 1];
    }
    bien = bien && cambios == n;
    std::size_t h = 0;
    std::optional<NewtonCompensado> newton;
    EvaluadorBolas *ev = n >= kGradoConBolas ? &*bolas : nullptr;
    for (std::size_t i = 0; bien && i + 1 < quedan.size(); ++i) {
        if (signos[i] == signos[i + 1])
            continue;
        RaizExacta r;
        r.multiplicidad = multiplicidad;
        while (h < halladas.size() && Medio(halladas[h].valor, halladas[h].valor) <= quedan[i])
            ++h;
        // On long factors the guess is walked to the nearest double, a
        // few units of its last digit at most.
        const bool probada = h < halladas.size() &&
                             (n >= kGradoConGuias
                                  ? CaminaHastaLaMasCercana(g, halladas[h].valor, signos[i], 8, r, ev)
                                  : EsLaMasCercana(g, halladas[h].valor, r, nullptr, ev)) &&
                             quedan[i] < r.izquierda && r.derecha < quedan[i + 1];
        if (!probada &&
            !(h < halladas.size() && PorNewton(newton, g, halladas[h].valor, quedan[i], quedan[i + 1], r, ev))) {
            r.izquierda = quedan[i];
            r.derecha = quedan[i + 1];
            Refina(g, r, h < halladas.size() ? halladas[h].valor : std::numeric_limits<double>::quiet_NaN());
        }
        nuevas.push_back(std::move(r));
    }
    fmpz_poly_clear(g);
    fmpz_poly_clear(lineal);
    if (!bien)
        return false;
    for (RaizExacta &r : nuevas)
        raices.push_back(std::move(r));
    return true;
}

bool RaicesDesdeGuias(const fmpz_poly_t f, int multiplicidad, const std::vector<RaizMultiple> &guias,
                      std::vector<RaizExacta> &raices)
{
    const slong n = fmpz_poly_degree(f);
    if (static_cast<slong>(guias.size()) != n)
        return false;
    std::optional<EvaluadorBolas> bolas;
    if (n >= kGradoConBolas)
        bolas.emplace(f);
    EvaluadorBolas *ev = bolas ? &*bolas : nullptr;
    // Left of the i-th root (from 0) f has the sign of its leading
    // coefficient times (-1)^(n - i), should every root be real; only the
    // way to walk hangs on it, the brackets are proved all the same.
    int antes = (fmpz_sgn(f->coeffs + n) > 0) == (n % 2 == 0) ? 1 : -1;
    std::vector<RaizExacta> nuevas(guias.size());
    for (std::size_t i = 0; i < guias.size(); ++i, antes = -antes) {
        RaizExacta &r = nuevas[i];
        r.multiplicidad = multiplicidad;
        if (!CaminaHastaLaMasCercana(f, guias[i].valor, antes, 8, r, ev) || (i > 0 && !(nuevas[i - 1].derecha < r.izquierda)))
            return false;
    }
    for (RaizExacta &r : nuevas)
        raices.push_back(std::move(r));
    return true;
}
