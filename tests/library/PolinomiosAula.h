#pragma once
// Classroom polynomials as the random makers and typed exercises give
// them: a small leading coefficient times (x - r)^m over whole, half and
// tenth roots r, multiplicities 1 to 4, expanded exactly as the program
// expands a product. Shared by the root tests and the benchmark.
#include "ClsParserPoli.h"
#include "CollFuncPolin.h"
#include "Collpolinomio.h"
#include "PoliExacto.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

struct PolinomioAula {
    double principal = 1.0;
    std::vector<std::pair<double, int>> factores; // root, multiplicity
};

// A classroom root: whole, half or tenth.
inline double RaizAula(std::mt19937 &azar)
{
    switch (azar() % 3) {
    case 0: return static_cast<int>(azar() % 11) - 5;
    case 1: return (static_cast<int>(azar() % 15) - 7) + 0.5;
    default: return (static_cast<int>(azar() % 81) - 40) / 10.0;
    }
}

inline double PrincipalAula(std::mt19937 &azar)
{
    const double principales[] = {1, -1, 2, -2, 3, 0.5};
    return principales[azar() % 6];
}

// Whether r lies closer than separacion to a root of p.
inline bool CercaDeRaizAula(const PolinomioAula &p, double r, double separacion)
{
    for (const auto &[v, m] : p.factores)
        if (std::fabs(v - r) < separacion)
            return true;
    return false;
}

// Of the given degree, its distinct roots at least separacion apart.
inline PolinomioAula SorteaAula(std::mt19937 &azar, int grado, double separacion)
{
    PolinomioAula p;
    p.principal = PrincipalAula(azar);
    int resto = grado;
    while (resto > 0) {
        const double r = RaizAula(azar);
        if (CercaDeRaizAula(p, r, separacion))
            continue;
        const int m = std::min(resto, 1 + static_cast<int>(azar() % 4));
        p.factores.push_back({r, m});
        resto -= m;
    }
    return p;
}

// Of the given degree, its roots crowded: each classroom root drawn comes
// with a neighbour 0.001 to 0.02 to its right, as in (x - 1)^2 (x - 1.01),
// both of multiplicity 1 to 4; the pairs lie at least 0.05 apart.
inline PolinomioAula SorteaApinada(std::mt19937 &azar, int grado)
{
    const double distancias[] = {0.001, 0.002, 0.005, 0.01, 0.02};
    PolinomioAula p;
    p.principal = PrincipalAula(azar);
    int resto = grado;
    while (resto > 0) {
        const double r = RaizAula(azar);
        if (CercaDeRaizAula(p, r, 0.05) || CercaDeRaizAula(p, r + 0.02, 0.05))
            continue;
        const int m = std::min(resto, 1 + static_cast<int>(azar() % 4));
        p.factores.push_back({r, m});
        resto -= m;
        if (resto == 0)
            break;
        // Three decimals at most, as typed.
        const double vecina = std::round((r + distancias[azar() % 5]) * 1000) / 1000;
        const int mv = std::min(resto, 1 + static_cast<int>(azar() % 4));
        p.factores.push_back({vecina, mv});
        resto -= mv;
    }
    return p;
}

// Its roots with repetition, ascending.
inline std::vector<double> RaicesAula(const PolinomioAula &p)
{
    std::vector<double> raices;
    for (const auto &[v, m] : p.factores)
        raices.insert(raices.end(), static_cast<std::size_t>(m), v);
    std::sort(raices.begin(), raices.end());
    return raices;
}

// The product, multiplied out exactly from the decimals of the roots.
inline PoliExacto ExactoAula(const PolinomioAula &p)
{
    PoliExacto e = PoliExacto::Constante(Racional::DesdeDouble(p.principal));
    for (const auto &[r, m] : p.factores)
        e = e * PoliExacto::Lineal(Racional::DesdeDouble(r)).Potencia(m);
    return e;
}

inline PoliPtr PoliDeAula(const PolinomioAula &p) { return Collpolinomio::DesdeExacto(ExactoAula(p)); }

// Coefficients, element k that of x^k: the doubles nearest to the product.
inline std::vector<double> CoeficientesAula(const PolinomioAula &p) { return ExactoAula(p).Doubles(); }

// A rational as typed: its decimal when it has one, else "n/d".
inline std::string TextoRacional(const Racional &r)
{
    Racional escala(1);
    for (int decimales = 0; decimales <= 40; ++decimales) {
        const std::string entero = (r * escala).Texto();
        if (entero.find('/') == std::string::npos) {
            std::string digitos = entero[0] == '-' ? entero.substr(1) : entero;
            if (decimales > 0) {
                if (digitos.size() <= static_cast<std::size_t>(decimales))
                    digitos.insert(0, static_cast<std::size_t>(decimales) + 1 - digitos.size(), '0');
                digitos.insert(digitos.size() - static_cast<std::size_t>(decimales), ".");
            }
            return (entero[0] == '-' ? "-" : "") + digitos;
        }
        escala = escala * Racional(10);
    }
    return r.Texto();
}

// The polynomial typed term by term, as the entry box writes it:
// "2x^(3)-0.5x+1/7".
inline std::string TextoExpandido(const PoliExacto &p)
{
    std::string texto;
    for (int k = p.Grado(); k >= 0; --k) {
        const Racional c = p.Coeficiente(k);
        if (c.EsCero())
            continue;
        std::string numero = TextoRacional(c.Abs());
        if (numero == "1" && k > 0)
            numero.clear();
        texto += (c.Signo() < 0 ? "-" : (texto.empty() ? "" : "+")) + numero;
        if (k >= 1)
            texto += "x";
        if (k >= 2)
            texto += "^(" + std::to_string(k) + ")";
    }
    return texto.empty() ? "0" : texto;
}

// The polynomial typed as its factors: "0.5(x-1.7)^(3)(x+2)".
inline std::string TextoFactores(const PolinomioAula &p)
{
    std::string texto = p.principal == 1 ? "" : (p.principal == -1 ? "-" : TextoRacional(Racional::DesdeDouble(p.principal)));
    for (const auto &[r, m] : p.factores) {
        const Racional raiz = Racional::DesdeDouble(r);
        texto += raiz.EsCero() ? "(x)" : "(x" + std::string(raiz.Signo() > 0 ? "-" : "+") + TextoRacional(raiz.Abs()) + ")";
        if (m > 1)
            texto += "^(" + std::to_string(m) + ")";
    }
    return texto;
}

// The polynomial the entry box reads from texto; empty when it is refused.
inline PoliPtr LeeTexto(const std::string &texto)
{
    PoliPtr p;
    int ut = 0;
    return ParserPoli().Polinomio(texto, p, ut) == 0 ? p : nullptr;
}

// The record of p as the program makes it: P, P', P'' and their roots.
inline FuncPolinPtr RegistroDe(const PoliPtr &p)
{
    auto f = CollFuncPolin::Nuevo();
    f->Precis(6);
    f->Polin(p);
    f->CalculaRaices(0);
    f->Polder1(p->Prima());
    f->Polder2(f->Polder1()->Prima());
    f->CalculaRaices(1);
    f->CalculaRaices(2);
    return f;
}
