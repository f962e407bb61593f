#include "Collpolinomio.h"

#include "CajaRtf.h"
#include "EscribeNumero.h"
#include "TerminoLineal.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The text being typeset, one entry per character (a UTF-8 sequence), so
// that positions are the box's character positions.
struct TextoTipografico {
    std::vector<std::string> caracteres;
    // True for the "e" of a number's exponent part (never the variable).
    std::vector<bool> exponenteDeNumero;
    // True for a character written raised.
    std::vector<bool> elevado;
    // The term each character belongs to (its position in the collection).
    std::vector<std::size_t> termino;

    void agrega(const std::string &c, std::size_t deTermino, bool exponente = false)
    {
        caracteres.push_back(c);
        exponenteDeNumero.push_back(exponente);
        elevado.push_back(false);
        termino.push_back(deTermino);
    }
    std::size_t largo() const { return caracteres.size(); }
    bool esDigito(std::size_t i) const
    {
        return i < largo() && caracteres[i].size() == 1 && caracteres[i][0] >= '0' && caracteres[i][0] <= '9';
    }
    // Marks [desde, fin) raised; fin is past the digits from desdeDigitos on.
    std::size_t eleva(std::size_t desde, std::size_t desdeDigitos)
    {
        std::size_t fin = std::min(desdeDigitos, largo());
        while (esDigito(fin))
            ++fin;
        for (std::size_t i = desde; i < fin; ++i)
            elevado[i] = true;
        return fin;
    }
};

// The first character (UTF-8 sequence) of a text, "x" when it is empty.
std::string PrimerCaracter(const std::string &letra)
{
    if (letra.empty())
        return "x";
    const auto lider = static_cast<unsigned char>(letra[0]);
    std::size_t n = 1;
    if (lider >= 0xF0)
        n = 4;
    else if (lider >= 0xE0)
        n = 3;
    else if (lider >= 0xC0)
        n = 2;
    return letra.substr(0, n);
}

// Every "^" dropped, the digits after it raised.
TextoTipografico SinCircunflejos(const TextoTipografico &t)
{
    TextoTipografico r;
    for (std::size_t i = 0; i < t.largo();) {
        if (t.caracteres[i] != "^") {
            r.agrega(t.caracteres[i], t.termino[i], t.exponenteDeNumero[i]);
            ++i;
            continue;
        }
        for (++i; t.esDigito(i); ++i) {
            r.agrega(t.caracteres[i], t.termino[i], t.exponenteDeNumero[i]);
            r.elevado.back() = true;
        }
    }
    return r;
}

// The characters of each term as pieces of the copy, each copying as the
// term's exact linear text: what is shown cuts coefficients short ("0.333"
// for 1/3, "123.456e+18"), and a copy must paste back as this polynomial.
std::vector<rt::CajaRtf::PiezaCopia> PiezasLineales(const TextoTipografico &s,
                                                    const std::vector<MonomioPtr> &terminos,
                                                    const PoliExacto &exacto)
{
    std::vector<rt::CajaRtf::PiezaCopia> piezas;
    for (std::size_t i = 0; i < s.largo(); ++i) {
        const std::size_t k = s.termino[i];
        if (!piezas.empty() && s.termino[i - 1] == k) {
            piezas.back().hasta = int(i) + 1;
            continue;
        }
        const int e = terminos[k]->expon();
        piezas.push_back({int(i), int(i) + 1, TerminoLineal(exacto.Coeficiente(e), e, piezas.empty())});
    }
    return piezas;
}

} // namespace

// The text is put together first, with a "^" before each exponent of the
// variable; then the runs of raised characters are found on it, and the
// box receives it all at once, run by run.
void Collpolinomio::Despliega(rt::CajaRtf &cajartf, const std::string &letra) const
{
    const std::string x = PrimerCaracter(letra);

    TextoTipografico t;
    for (std::size_t k = 0; k < m_terminos.size(); ++k) {
        const double c = m_terminos[k]->coef();
        const int e = m_terminos[k]->expon();
        // No "+" leads the text.
        if (c < 0)
            t.agrega("-", k);
        else if (c > 0 && t.largo() > 0)
            t.agrega("+", k);
        // A unit coefficient is written only for the constant term.
        if (!((c == 1.0 || c == -1.0) && e != 0))
            for (char ch : EscribeNumero(std::fabs(c), 3, 3))
                t.agrega(std::string(1, ch), k, ch == 'e');
        if (e > 0)
            t.agrega(x, k);
        if (e > 1) {
            t.agrega("^", k);
            for (char ch : std::to_string(e))
                t.agrega(std::string(1, ch), k);
        }
    }
    const bool cero = t.largo() == 0;
    if (cero)
        t.agrega("0", 0);

    TextoTipografico s = SinCircunflejos(t);
    // Exponent parts of numbers: the "e", its sign and its digits.
    for (std::size_t p = 0; p < s.largo();)
        p = s.exponenteDeNumero[p] ? s.eleva(p, p + 2) : p + 1;

    // The line 2 points below the base line; exponents 2 points above it.
    const rt::CajaRtf::Tramo base{"", "Lucida Sans Unicode", 12, -40};
    const rt::CajaRtf::Tramo alto{"", "Lucida Sans Unicode", 9, 40};
    std::vector<rt::CajaRtf::Tramo> tramos;
    for (std::size_t i = 0; i < s.largo(); ++i) {
        if (tramos.empty() || (tramos.back().puntos == alto.puntos) != s.elevado[i])
            tramos.push_back(s.elevado[i] ? alto : base);
        tramos.back().texto += s.caracteres[i];
    }
    cajartf.EscribeTramos(tramos);
    if (!cero)
        cajartf.PoneCopia(PiezasLineales(s, m_terminos, Exacto()));
}
