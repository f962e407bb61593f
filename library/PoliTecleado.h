#pragma once
// A polynomial as the student typed it: the tree of its numbers, x,
// sums, products and powers, each decimal carrying half a unit of its last
// digit (a fraction or a whole number is exact). Evaluated at a point in
// balls, it tells how far rounding the typed digits may have moved the
// polynomial's Taylor coefficients there; a factor's rounding moves only
// the zeros of that factor, which a bound taken on the expanded
// coefficients would not see.
#include "Exporta.h"
#include "Racional.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class HALMERED_EXPORTA PoliTecleado {
public:
    using Ptr = std::shared_ptr<const PoliTecleado>;

    static Ptr Numero(const Racional &valor, double radio);
    static Ptr Equis(int n);
    static Ptr Suma(const Ptr &a, const Ptr &b);
    static Ptr Producto(const Ptr &a, const Ptr &b);
    static Ptr Potencia(const Ptr &a, int n);

    // The Taylor coefficients at r of the derivative this tree stands for,
    // j = 0 to n - 1, as balls around the typed values: each range holds
    // every value the coefficient takes as the typed numbers move within
    // their rounding. Empty where they run past the doubles.
    struct Bolas {
        std::vector<Racional> centro, radio;
        // The most leading coefficients, 0 to n, that rounding may make 0
        // together: the first cerosPosibles vanish at once for one choice
        // of the rounded numbers.
        int cerosPosibles = 0;
    };
    // The most products of series terms one evaluation may take (a few
    // milliseconds); a text past it is judged as typed.
    static constexpr double TrabajoMaximo = 5e6;
    Bolas TaylorEn(const Racional &r, int n) const;

    // The same tree under the next derivative, and how many derivatives
    // of the typed text this one stands for.
    Ptr Derivada() const;
    int OrdenDerivada() const { return m_derivada; }

    struct Serie;

private:
    enum class Tipo { Numero, Equis, Suma, Producto, Potencia };
    PoliTecleado(Tipo tipo, Ptr a = {}, Ptr b = {}) : m_tipo(tipo), m_a(std::move(a)), m_b(std::move(b)) {}
    using Numeros = std::map<const PoliTecleado *, std::size_t>;
    // Numbers the rounded numbers; returns the products of series the
    // evaluation takes.
    long Numera(Numeros &numeros) const;
    void Evalua(double r, int largo, const Numeros &numeros, Serie &serie) const;

    Tipo m_tipo;
    Ptr m_a, m_b;
    Racional m_valor;
    double m_radio = 0;
    int m_n = 0;
    int m_derivada = 0;
};
