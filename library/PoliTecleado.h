#pragma once
// A polynomial as the student typed it: the tree of its numbers, x,
// sums, products and powers. A decimal with four significant digits or
// more may be rounded (see Numero); a shorter one, a fraction or a whole
// number is exact. Evaluated at a point, it tells how far rounding the
// typed digits may have moved the polynomial's Taylor coefficients there,
// and whether one choice of the rounded numbers makes the first ones 0
// together; a factor's rounding moves only the zeros of that factor,
// which a bound taken on the expanded coefficients would not see.
#include "Exporta.h"
#include "ProgramaTecleado.h"
#include "Racional.h"

#include <memory>
#include <vector>

class HALMERED_EXPORTA PoliTecleado {
public:
    using Ptr = std::shared_ptr<const PoliTecleado>;

    // A typed number, exact when unidad is 0. Otherwise unidad is the unit
    // of its last typed digit, and the true value lies within half a unit
    // of it or, where the digits were cut, is short of it by less than one
    // unit in size: for valor > 0 in [valor - unidad/2, valor + unidad],
    // for valor < 0 in [valor - unidad, valor + unidad/2]. So 0.6666 may
    // stand for 2/3, while 2.001 never stands for 2. The sign is the
    // number's own as typed ("-0.3333" in "x-0.3333").
    static Ptr Numero(const Racional &valor, const Racional &unidad = Racional(0));
    // A double would convert to a whole unit without a word: refused.
    static Ptr Numero(const Racional &valor, double radio) = delete;
    static Ptr Equis(int n);
    static Ptr Suma(const Ptr &a, const Ptr &b);
    static Ptr Producto(const Ptr &a, const Ptr &b);
    static Ptr Potencia(const Ptr &a, int n);
    ~PoliTecleado();

    // The Taylor coefficients at r of the derivative this tree stands for,
    // j = 0 to n - 1, as balls: each holds every value the coefficient
    // takes as the typed numbers move within their rounding. Empty where
    // there is no rounded number or they run past the doubles.
    struct Bolas {
        std::vector<Racional> centro, radio;
        // The most leading coefficients, 0 to n, that rounding may make 0
        // together: the first cerosPosibles vanish at once for one choice
        // of the rounded numbers (CerosPorRedondeo).
        int cerosPosibles = 0;
    };
    // The work is counted against the bound open on the thread
    // (CotaTrabajo); once it is passed the answer is empty, and the
    // caller's next check of the bound refuses the text. The tree is
    // walked without recursion, however many terms the text has.
    Bolas TaylorEn(const Racional &r, int n) const;
    // The tree as steps in post-order, for walks without recursion.
    ProgramaTecleado Programa() const;

    // The same tree under the next derivative, and how many derivatives
    // of the typed text this one stands for.
    Ptr Derivada() const;
    int OrdenDerivada() const { return m_derivada; }

private:
    enum class Tipo { Numero, Equis, Suma, Producto, Potencia };
    PoliTecleado(Tipo tipo, Ptr a = {}, Ptr b = {}) : m_tipo(tipo), m_a(std::move(a)), m_b(std::move(b)) {}
    PoliTecleado(const PoliTecleado &) = default;

    Tipo m_tipo;
    Ptr m_a, m_b;
    Racional m_valor, m_bajo, m_alto; // as typed, and the range it may stand for
    int m_n = 0;
    int m_derivada = 0;
};
