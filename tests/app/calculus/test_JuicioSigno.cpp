// The sign construction's three checks on one answer as typed (a required
// root met, no other real root, each band's sign), sharing its zeros: the
// rounded higher power stands for a root where its digits cancel exactly,
// and a long rounded expansion is judged within the bound on the work.
#include "RaicesPedidas.h"

#include "ClsParserPoli.h"
#include "Collpolinomio.h"
#include "CotaTrabajo.h"
#include "PoliExacto.h"
#include "RacimoDeCeros.h"
#include "Racional.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

PoliPtr Leido(const std::string &texto)
{
    const std::string lineal = std::regex_replace(texto, std::regex("\\^([0-9]+)"), "^($1)");
    PoliPtr p;
    int posicion = 0;
    EXPECT_EQ(ParserPoli().Polinomio(lineal, p, posicion), 0) << lineal.substr(0, 80);
    return p;
}

// p expanded with each coefficient rounded to cifras significant digits,
// as a student types it.
std::string Redondeado(const PoliExacto &p, int cifras)
{
    std::string texto;
    for (int k = p.Grado(); k >= 0; --k) {
        const double c = p.Coeficiente(k).ADouble();
        if (c == 0)
            continue;
        const int decimales = std::max(0, cifras - 1 - static_cast<int>(std::floor(std::log10(std::fabs(c)))));
        char numero[512];
        const auto fin = std::to_chars(numero, numero + sizeof numero, c, std::chars_format::fixed, decimales).ptr;
        if (!texto.empty() && c > 0)
            texto += '+';
        texto.append(numero, fin);
        if (k > 0)
            texto += "x^" + std::to_string(k);
    }
    return texto;
}

enum class Veredicto { Aceptado, NoEsRaiz, OtraRaiz, SignoEnBanda };

struct Pedido {
    std::vector<Racional> raices; // distinct, ascending
    std::vector<int> veces;       // each one's multiplicity
    std::vector<int> signos;      // one per band
};

Veredicto Juzga(const PoliPtr &a, const Pedido &pedido)
{
    const Racional tol = *Racional::DesdeTexto("0.000001");
    std::vector<CerosPedidos> veces;
    for (int m : pedido.veces)
        veces.push_back(CerosPedidos::Veces(m));
    CerosComplejos ceros(a->Exacto(), a->Tecleado().get());
    if (calculos::PrimeraSinCumplir(ceros, pedido.raices, tol))
        return Veredicto::NoEsRaiz;
    if (calculos::TieneOtraRaizReal(ceros, pedido.raices, tol, veces))
        return Veredicto::OtraRaiz;
    if (calculos::BandaConOtroSigno(ceros, pedido.raices, pedido.signos, tol, veces))
        return Veredicto::SignoEnBanda;
    return Veredicto::Aceptado;
}

} // namespace

// A root asked once (twice) may be met by any odd (even) power: rounded,
// whose digits happen to cancel at the root, the power's other zeros are
// its own, not other roots. Typed exactly, a zero beside the exact one is
// another root.
TEST(JuicioSigno, TheRoundedPowerStandsForTheRoot)
{
    struct Caso {
        const char *texto;
        Pedido pedido;
        Veredicto veredicto;
    } casos[] = {
        {"-0.333333x^3+x^2-x+0.333333", {{1}, {1}, {1, -1}}, Veredicto::Aceptado},
        {"-0.3333333x^3+x^2-x+0.3333333", {{1}, {1}, {1, -1}}, Veredicto::Aceptado},
        {"-0.333333x^3+x^2-x+0.333334", {{1}, {1}, {1, -1}}, Veredicto::Aceptado},
        {"0.333333x^4-1.333333x^3+2x^2-1.333333x+0.333333", {{1}, {2}, {1, 1}}, Veredicto::Aceptado},
        {"(x-2)(-0.33333x^2+1.33333x-1.33333)", {{2}, {1}, {1, -1}}, Veredicto::Aceptado},
        {"(x+2)(x-1)(-0.333333x^2+0.666667x-0.333333)", {{-2, 1}, {1, 1}, {-1, 1, -1}}, Veredicto::Aceptado},
        // The even power where a simple root is asked: the exact double
        // zero stands, and the power's other zeros are other roots.
        {"0.333333x^4-1.333333x^3+2x^2-1.333333x+0.333333", {{1}, {1}, {1, -1}}, Veredicto::OtraRaiz},
        {"(x-3)(x-4)^2(x-4.00005)", {{3, 4}, {1, 2}, {-1, 1, 1}}, Veredicto::OtraRaiz},
        {"(x-1)(x-1.001)(x-0.999)", {{1}, {1}, {-1, 1}}, Veredicto::OtraRaiz},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Juzga(Leido(c.texto), c.pedido), c.veredicto) << c.texto;
}

// x (x + 1) (x - 1)^2 times n factors x^2 + b^2 with b from 3/n to 3, each
// over its value at 1, expanded and typed with 12 significant digits: the
// three checks, on the answer's zeros isolated once, judge it within the
// bound up to degree 100.
TEST(JuicioSigno, LongRoundedExpansionsWithinTheBound)
{
    const Pedido pedido{{-1, 0, 1}, {1, 1, 2}, {1, -1, 1, 1}};
    for (int n : {28, 38, 48}) {
        PoliExacto p = PoliExacto::Lineal(0) * PoliExacto::Lineal(-1) * PoliExacto::Lineal(1).Potencia(2);
        for (int j = 1; j <= n; ++j) {
            const Racional b2(9 * j * j, n * n);
            p = Racional(1) / (Racional(1) + b2) * (p * (PoliExacto::Monomio(1, 2) + PoliExacto::Constante(b2)));
        }
        const PoliPtr a = Leido(Redondeado(p, 12));
        ASSERT_NE(a->Exacto(), p);
        CotaTrabajo cota;
        Veredicto veredicto = Veredicto::NoEsRaiz;
        EXPECT_NO_THROW(veredicto = Juzga(a, pedido)) << "grado " << p.Grado();
        EXPECT_EQ(veredicto, Veredicto::Aceptado) << "grado " << p.Grado();
    }
}
