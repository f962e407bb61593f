#pragma once
// Answers known by their factors: a leading coefficient times (x - r)^m
// over exact roots, typed expanded with the exact decimals of their
// coefficients, and what rounding could make of such digits. The property
// tests judge against these, never against the program's own lists.
#include "PoliExacto.h"
#include "Racional.h"

#include <QString>

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace factores {

struct Factorizado {
    Racional principal;
    std::map<Racional, int> raices;

    PoliExacto Exacto() const
    {
        PoliExacto p = PoliExacto::Constante(principal);
        for (const auto &[r, m] : raices)
            p = p * PoliExacto::Lineal(r).Potencia(m);
        return p;
    }
    int Grado() const
    {
        int g = 0;
        for (const auto &[r, m] : raices)
            g += m;
        return g;
    }
    int Multiplicidad(const Racional &x) const
    {
        const auto it = raices.find(x);
        return it == raices.end() ? 0 : it->second;
    }
    // The sign just right of x: the sign at x where x is no root.
    int SignoADerecha(const Racional &x) const
    {
        int signo = principal.Signo();
        for (const auto &[r, m] : raices)
            if (r > x && m % 2 == 1)
                signo = -signo;
        return signo;
    }
    // The sign left of every root.
    int SignoAIzquierda() const { return Grado() % 2 == 1 ? -principal.Signo() : principal.Signo(); }
    // Whether a root of odd multiplicity lies strictly between a and b.
    bool CambiaEntre(const Racional &a, const Racional &b) const
    {
        for (const auto &[r, m] : raices)
            if (a < r && r < b && m % 2 == 1)
                return true;
        return false;
    }
    // (x - a)^m written (x - a)^m' (x - a - e), m' of the other parity (m - 1
    // where that leaves a zero, else m + 1): far from a and a + e the sign
    // is the same, but the zero at a touches the axis where it crossed it,
    // or crosses where it touched, and one e away crosses beside it.
    Factorizado Partido(const Racional &a, const Racional &e) const
    {
        Factorizado f = *this;
        const int m = Multiplicidad(a);
        f.raices[a] = m >= 2 ? m - 1 : m + 1;
        ++f.raices[a + e];
        return f;
    }
};

// c written out exactly as a decimal, where it has one.
inline std::optional<std::string> Decimal(const Racional &c)
{
    Racional t = c.Abs();
    for (std::size_t d = 0; d <= 40; ++d, t = t * Racional(10)) {
        const std::string entero = t.Texto();
        if (entero.find('/') != std::string::npos)
            continue;
        const std::string cifras = std::string(entero.size() <= d ? d + 1 - entero.size() : 0, '0') + entero;
        const std::size_t enteras = cifras.size() - d;
        return (c.Signo() < 0 ? "-" : "") + cifras.substr(0, enteras) + (d > 0 ? "." : "") + cifras.substr(enteras);
    }
    return std::nullopt;
}

// The unit of the last digit of a typed decimal of four or more
// significant digits, which a student may have rounded or cut; 0 for a
// shorter one, a whole number or a fraction, which are exact.
inline Racional Unidad(const std::string &numero)
{
    const std::size_t punto = numero.find('.');
    if (punto == std::string::npos)
        return Racional(0);
    int cifras = 0;
    for (char c : numero)
        if (std::isdigit(static_cast<unsigned char>(c)) && (cifras > 0 || c != '0'))
            ++cifras;
    if (cifras < 4)
        return Racional(0);
    Racional unidad(1);
    for (std::size_t d = punto + 1; d < numero.size(); ++d)
        unidad = unidad / Racional(10);
    return unidad;
}

// A polynomial typed term by term, each coefficient as its exact decimal
// (its fraction where it has none); unidades[k] is the rounding the digits
// of the coefficient of x^k may carry.
struct Tecleado {
    QString texto;
    std::vector<Racional> unidades;
};

inline Tecleado Teclea(const PoliExacto &p)
{
    Tecleado t;
    t.unidades.assign(static_cast<std::size_t>(p.Grado() + 1), Racional(0));
    for (int k = p.Grado(); k >= 0; --k) {
        const Racional c = p.Coeficiente(k);
        if (c.EsCero())
            continue;
        std::string numero = c.Texto();
        if (const std::optional<std::string> d = Decimal(c)) {
            numero = *d;
            t.unidades[static_cast<std::size_t>(k)] = Unidad(numero);
        }
        if (k > 0 && (numero == "1" || numero == "-1"))
            numero.pop_back();
        if (!t.texto.isEmpty() && c.Signo() > 0)
            t.texto += QLatin1Char('+');
        t.texto += QString::fromStdString(numero);
        if (k == 1)
            t.texto += QLatin1Char('x');
        else if (k > 1)
            t.texto += QStringLiteral("x^%1").arg(k);
    }
    return t;
}

// Whether some choice of the typed numbers, each within a unit of its last
// digit where it may be rounded, makes P's Taylor coefficient of order j at
// a vanish. Where none does, the digits stand for no rounded answer whose
// zero at a is of an order above j.
inline bool RedondeoPuedeAnular(const PoliExacto &p, const std::vector<Racional> &unidades, const Racional &a, int j)
{
    Racional valor(0), margen(0);
    for (int k = j; k <= p.Grado(); ++k) {
        // C(k, j) a^(k - j): what a change of the k-th coefficient does to it.
        Racional peso(1);
        for (int i = 0; i < j; ++i)
            peso = peso * Racional(k - i) / Racional(i + 1);
        for (int i = j; i < k; ++i)
            peso = peso * a;
        valor = valor + peso * p.Coeficiente(k);
        if (static_cast<std::size_t>(k) < unidades.size())
            margen = margen + peso.Abs() * unidades[static_cast<std::size_t>(k)];
    }
    return valor.Abs() <= margen;
}

} // namespace factores
