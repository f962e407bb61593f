#pragma once
// Long products whose expanded doubles cancel catastrophically, typed as
// their factors, and the check of a drawn curve against the truth: the
// product of the factors, built exactly and evaluated exactly at each
// abscissa drawn. Shared by the evaluator's test and the drawing's.
#include "ClsParserPoli.h"
#include "Collpolinomio.h"
#include "PoliExacto.h"
#include "Racional.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct CurvaLarga {
    const char *nombre;
    std::string texto;                               // as a student types it
    std::vector<std::pair<std::string, int>> factores; // root (as typed), multiplicity
    double xmin, xmax;                               // where it is looked at
};

inline std::vector<CurvaLarga> CurvasLargas()
{
    std::vector<CurvaLarga> curvas;
    CurvaLarga treinta{"(x-1)...(x-30)", "", {}, 0, 34};
    for (int k = 1; k <= 30; ++k) {
        treinta.texto += "(x-" + std::to_string(k) + ")";
        treinta.factores.emplace_back(std::to_string(k), 1);
    }
    curvas.push_back(treinta);

    CurvaLarga cien{"(x-1)...(x-100)", "", {}, 0, 105};
    for (int k = 1; k <= 100; ++k) {
        cien.texto += "(x-" + std::to_string(k) + ")";
        cien.factores.emplace_back(std::to_string(k), 1);
    }
    curvas.push_back(cien);

    curvas.push_back({"(x-1)^50 (x-1.000001)^50", "(x-1)^(50)(x-1.000001)^(50)",
                      {{"1", 50}, {"1.000001", 50}}, 0, 2.5});

    // A hundred roots a hundredth apart, around the origin.
    CurvaLarga centesimos{"(x+0.5)...(x-0.49)", "", {}, -0.6, 0.6};
    for (int k = -50; k < 50; ++k) {
        char raiz[16];
        std::snprintf(raiz, sizeof raiz, "%s0.%02d", k < 0 ? "-" : "", std::abs(k));
        const std::string r = k == 0 ? "0" : raiz;
        centesimos.texto += k < 0 ? "(x+" + r.substr(1) + ")" : "(x-" + r + ")";
        centesimos.factores.emplace_back(r, 1);
    }
    curvas.push_back(centesimos);
    return curvas;
}

inline PoliPtr TecleaCurva(const CurvaLarga &c)
{
    PoliPtr p;
    int ut = 0;
    const int codigo = ParserPoli().Polinomio(c.texto, p, ut);
    return codigo == 0 ? p : nullptr;
}

// The product of the factors, exactly, and its first and second derivative.
inline std::vector<PoliExacto> VerdadCurva(const CurvaLarga &c)
{
    PoliExacto p = PoliExacto::Constante(Racional(1));
    for (const auto &[raiz, m] : c.factores)
        p = p * PoliExacto::Lineal(*Racional::DesdeTexto(raiz)).Potencia(m);
    return {p, p.Derivada(), p.Derivada().Derivada()};
}

// The binary number a double is, exactly.
inline Racional RacionalExacto(double x)
{
    int e = 0;
    const double f = std::frexp(x, &e);
    Racional r(static_cast<long>(std::ldexp(f, 53)));
    const Racional dos(2), medio(1, 2);
    for (int k = e - 53; k > 0; --k)
        r = r * dos;
    for (int k = e - 53; k < 0; ++k)
        r = r * medio;
    return r;
}

// Whether an ordinate y drawn at x for the true polynomial v, in the frame
// [ymin, ymax], has the true value's sign and is within tolerancia of it
// or beyond the edge the true value lies beyond. Empty when it is; what is
// wrong otherwise.
inline std::string FalloOrdenada(const PoliExacto &v, double x, double y, double ymin, double ymax, double tolerancia)
{
    const Racional t = v.Evalua(RacionalExacto(x));
    const int signo = t.Signo();
    const int signoDibujado = (y > 0) - (y < 0);
    const double td = t.ADouble();
    char texto[200];
    std::snprintf(texto, sizeof texto, "x = %.17g: dibujado %.17g, verdadero %.17g", x, y, td);
    if (!std::isfinite(y))
        return std::string(texto) + " (no finito)";
    if (signoDibujado != signo)
        return std::string(texto) + " (signo)";
    // The true value's own rounding to a double is allowed for.
    if (std::fabs(y - td) <= tolerancia + std::fabs(td) * 0x1p-52)
        return "";
    if (td > ymax && y > ymax)
        return "";
    if (td < ymin && y < ymin)
        return "";
    return std::string(texto) + " (lejos)";
}
