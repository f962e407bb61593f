#pragma once
// The sign construction's three checks on one answer as typed (each
// required root met, no other real root, each band's sign), as the
// construction takes them, and the long rounded answers that test and
// time them.
#include "RaicesPedidas.h"

#include "ClsParserPoli.h"
#include "Collpolinomio.h"
#include "PoliExacto.h"
#include "RacimoDeCeros.h"
#include "Racional.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

// The text read by the program's parser, as the entry box hands it out
// (its exponents in parentheses); null where it is refused.
inline PoliPtr LeidoSigno(const std::string &texto)
{
    const std::string lineal = std::regex_replace(texto, std::regex("\\^([0-9]+)"), "^($1)");
    PoliPtr p;
    int posicion = 0;
    return ParserPoli().Polinomio(lineal, p, posicion) == 0 ? p : nullptr;
}

// p expanded with each coefficient rounded to cifras significant digits,
// as a student types it.
inline std::string Redondeado(const PoliExacto &p, int cifras)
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

// A right answer for roots -1, 0 and 1 twice, bands +, -, +, +, of degree
// 2n + 4: x (x + 1) (x - 1)^2 times x^2 + b^2 for b = 3/n, 6/n, ... 3,
// each over its value at 1, so that it stays near 1 about the roots.
inline PoliExacto ConImaginarios(int n)
{
    PoliExacto p = PoliExacto::Lineal(0) * PoliExacto::Lineal(-1) * PoliExacto::Lineal(1).Potencia(2);
    for (int j = 1; j <= n; ++j) {
        const Racional b2(9L * j * j, static_cast<long>(n) * n);
        p = Racional(1) / (Racional(1) + b2) * (p * (PoliExacto::Monomio(1, 2) + PoliExacto::Constante(b2)));
    }
    return p;
}

enum class VeredictoSigno { Aceptado, NoEsRaiz, OtraRaiz, SignoEnBanda };

struct PedidoSigno {
    std::vector<Racional> raices; // distinct, ascending
    std::vector<int> veces;       // each one's multiplicity
    std::vector<int> signos;      // one per band
};

inline const PedidoSigno &PedidoConImaginarios()
{
    static const PedidoSigno pedido{{-1, 0, 1}, {1, 1, 2}, {1, -1, 1, 1}};
    return pedido;
}

// The checks in the construction's order; compartidos: on the answer's
// zeros isolated once, as the construction takes them, or each on its own.
inline VeredictoSigno JuzgaSigno(const PoliPtr &a, const PedidoSigno &pedido, bool compartidos = true)
{
    const Racional tol = *Racional::DesdeTexto("0.000001");
    std::vector<CerosPedidos> veces;
    for (int m : pedido.veces)
        veces.push_back(CerosPedidos::Veces(m));
    if (!compartidos) {
        const PoliExacto &p = a->Exacto();
        const PoliTecleado *t = a->Tecleado().get();
        if (calculos::PrimeraSinCumplir(p, pedido.raices, tol, t))
            return VeredictoSigno::NoEsRaiz;
        if (calculos::TieneOtraRaizReal(p, pedido.raices, tol, veces, t))
            return VeredictoSigno::OtraRaiz;
        if (calculos::BandaConOtroSigno(p, pedido.raices, pedido.signos, tol, veces, t))
            return VeredictoSigno::SignoEnBanda;
        return VeredictoSigno::Aceptado;
    }
    CerosComplejos ceros(a->Exacto(), a->Tecleado().get());
    if (calculos::PrimeraSinCumplir(ceros, pedido.raices, tol))
        return VeredictoSigno::NoEsRaiz;
    if (calculos::TieneOtraRaizReal(ceros, pedido.raices, tol, veces))
        return VeredictoSigno::OtraRaiz;
    if (calculos::BandaConOtroSigno(ceros, pedido.raices, pedido.signos, tol, veces))
        return VeredictoSigno::SignoEnBanda;
    return VeredictoSigno::Aceptado;
}
