#include "RaicesTecleadas.h"

#include "PuenteFlint.h"
#include "RaicesRacionales.h"
#include "SignosExactos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Whether b x - a divides f (degree >= 1), and the quotient then, by
// synthetic division: f_n = b q_(n-1), f_k = b q_(k-1) - a q_k, f_0 = -a q_0.
bool DivideEntreLineal(fmpz_poly_t cociente, const fmpz_poly_t f, const fmpz_t a, const fmpz_t b)
{
    const slong n = fmpz_poly_degree(f);
    fmpz_poly_fit_length(cociente, n);
    fmpz_t t;
    fmpz_init(t);
    bool divide = true;
    fmpz_set(t, f->coeffs + n);
    for (slong k = n; k >= 1 && divide; --k) {
        // t = b q_(k-1)
        divide = fmpz_divisible(t, b);
        if (divide) {
            fmpz_divexact(cociente->coeffs + k - 1, t, b);
            fmpz_mul(t, a, cociente->coeffs + k - 1);
            fmpz_add(t, t, f->coeffs + k - 1);
        }
    }
    divide = divide && fmpz_is_zero(t);
    fmpz_clear(t);
    // Every coefficient written counted, then those past the length freed.
    if (cociente->length < n)
        _fmpz_poly_set_length(cociente, n);
    _fmpz_poly_set_length(cociente, divide ? n : 0);
    _fmpz_poly_normalise(cociente);
    return divide;
}

// How many times b x - a divides f, f divided by it as many times.
int SacaLineal(fmpz_poly_t f, const Racional &c)
{
    fmpz_poly_t cociente;
    fmpz_poly_init(cociente);
    int veces = 0;
    while (fmpz_poly_degree(f) >= 1 && DivideEntreLineal(cociente, f, fmpq_numref(Flint(c)), fmpq_denref(Flint(c)))) {
        fmpz_poly_swap(f, cociente);
        ++veces;
    }
    fmpz_poly_clear(cociente);
    return veces;
}

// How far from a cluster the search merged its typed roots may lie: the
// cluster's value is their mean, weighted by multiplicity.
constexpr double kRadioCumulo = 0.025;

// x rounded to cifras significant digits, as printf's "%.*g" writes it
// (but perhaps for a tie, or a digit more or less next to a power of ten:
// it is only a candidate), without going through text.
std::optional<Racional> ConCifras(double x, int cifras)
{
    if (x == 0.0)
        return Racional(0);
    const int escala = cifras - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
    if (escala < -18 || escala > 18) {
        char texto[40];
        const auto [fin, error] = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::general, cifras);
        if (error != std::errc())
            return std::nullopt;
        return Racional::DesdeTexto(std::string_view(texto, static_cast<std::size_t>(fin - texto)));
    }
    long potencia = 1;
    for (int k = 0; k < std::abs(escala); ++k)
        potencia *= 10;
    if (escala < 0)
        return Racional(std::lround(x / static_cast<double>(potencia))) * Racional(potencia);
    const double m = std::nearbyint(x * static_cast<double>(potencia));
    if (!(std::fabs(m) < 0x1p62))
        return std::nullopt;
    return Racional(static_cast<long>(m), potencia);
}

} // namespace

void AgregaRacional(std::vector<RaizExacta> &raices, Racional c, int veces)
{
    RaizExacta r;
    r.multiplicidad = veces;
    r.valor = c.ADouble();
    r.izquierda = c;
    r.derecha = std::move(c);
    raices.push_back(std::move(r));
}

std::vector<RaizMultiple> SacaDecimales(fmpz_poly_t f, const std::vector<RaizMultiple> &halladas,
                                        std::vector<RaizExacta> &raices, bool &completas)
{
    std::vector<RaizMultiple> quedan;
    completas = true;
    for (const RaizMultiple &h : halladas) {
        int veces = 0;
        Racional c = Racional::DesdeDouble(h.valor);
        if (fmpz_poly_degree(f) >= 1 && PuedeSerRaiz(f, c))
            veces = SacaLineal(f, c);
        for (int cifras : {12, 8, 5}) {
            if (veces > 0 || h.multiplicidad == 1 || fmpz_poly_degree(f) < 1)
                break;
            const std::optional<Racional> corto = ConCifras(h.valor, cifras);
            if (corto && PuedeSerRaiz(f, *corto)) {
                c = *corto;
                veces = SacaLineal(f, c);
            }
        }
        if (veces > 0) {
            completas = completas && veces == h.multiplicidad;
            AgregaRacional(raices, std::move(c), veces);
            continue;
        }
        // A multiple root found to no short decimal is most often a cluster
        // the search merged, typed roots a few thousandths apart: those
        // within reach are taken out as they divide.
        // Where the search merged roots farther apart, all within the
        // rounding of P's values there, the reach covers the critical
        // points it merged.
        const double radio = kRadioCumulo + std::max({0.0, h.valor - h.izquierda, h.derecha - h.valor});
        int tomadas = 0;
        if (h.multiplicidad > 1 && fmpz_poly_degree(f) >= 1)
            for (Racional &d : DecimalesQuePuedenSerRaiz(f, h.valor, radio))
                if (const int v = SacaLineal(f, d); v > 0) {
                    AgregaRacional(raices, std::move(d), v);
                    tomadas += v;
                }
        completas = completas && (tomadas == h.multiplicidad || (tomadas == 0 && h.multiplicidad == 1));
        if (tomadas == 0)
            quedan.push_back(h);
    }
    return quedan;
}
