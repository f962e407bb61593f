/*
 * Tests how numbers are written short and how a polynomial is typeset into a rich text box.
 * CajaFalsa records each character's font, size and offset, so a test can read back both the text
 * and a run string that marks base-line and raised characters. poli builds a polynomial from
 * coefficient and exponent pairs, and despliega typesets it into a box that already holds text.
 * The copy test checks that the pieces given to PoneCopia tile the shown text and parse back to
 * the exact polynomial.
 */
#include "CajaRtf.h"
#include "ClsParserPoli.h"
#include "Collpolinomio.h"
#include "EscribeNumero.h"
#include "Regional.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A rich text box that keeps, for every character, its font, size and offset.
class CajaFalsa : public rt::CajaRtf {
public:
    // Characters created by this box are Arial 10 with offset 0, which runs() reports as '?'. Only
    // what the typesetter restyles counts as base or exponent.
    struct Caracter {
        std::string c;
        std::string fuente;
        double tamano = 10;
        int desplazamiento = 0;
    };
    std::vector<Caracter> caracteres;
    int inicio = 0;
    int largo = 0;

    std::string Text() const override
    {
        std::string t;
        for (const auto &c : caracteres)
            t += c.c;
        return t;
    }
    // Replaces every character and leaves an empty selection at position 0.
    void SetText(const std::string &texto) override
    {
        caracteres.clear();
        for (char ch : texto) // the tests write ASCII
            caracteres.push_back({std::string(1, ch), "Arial", 10, 0});
        inicio = largo = 0;
    }
    int SelStart() const override { return inicio; }
    // Moving the caret clamps it to [0, size] and drops the selection, so a length must be set
    // after the start, as in a real box.
    void SetSelStart(int pos) override
    {
        inicio = std::clamp(pos, 0, static_cast<int>(caracteres.size()));
        largo = 0;
    }
    int SelLength() const override { return largo; }
    // The length is clamped so a selection never runs past the end. With 14 characters and start
    // 10, asking for 8 gives 4.
    void SetSelLength(int n) override { largo = std::clamp(n, 0, static_cast<int>(caracteres.size()) - inicio); }
    std::string SelText() const override
    {
        std::string t;
        for (int i = inicio; i < inicio + largo; ++i)
            t += caracteres[static_cast<std::size_t>(i)].c;
        return t;
    }
    // Inserting advances inicio past each typed character, so the caret ends right after the new
    // text with nothing selected.
    void SetSelText(const std::string &texto) override
    {
        caracteres.erase(caracteres.begin() + inicio, caracteres.begin() + inicio + largo);
        for (char ch : texto)
            caracteres.insert(caracteres.begin() + inicio++, Caracter{std::string(1, ch), "Arial", 10, 0});
        largo = 0;
    }
    // The getters report the first selected character's attribute, or an empty name or 0 when
    // nothing is selected.
    std::string SelFontName() const override { return largo ? sel(0).fuente : ""; }
    void SetSelFontName(const std::string &nombre) override { aplica([&](Caracter &c) { c.fuente = nombre; }); }
    double SelFontSize() const override { return largo ? sel(0).tamano : 0; }
    void SetSelFontSize(double puntos) override { aplica([&](Caracter &c) { c.tamano = puntos; }); }
    int SelCharOffset() const override { return largo ? sel(0).desplazamiento : 0; }
    void SetSelCharOffset(int twips) override { aplica([&](Caracter &c) { c.desplazamiento = twips; }); }
    void PoneCopia(std::vector<PiezaCopia> p) override { piezas = std::move(p); }
    std::vector<PiezaCopia> piezas;

    // One letter a character: 'b' on the base run, 'E' raised, '?' anything else.
    std::string runs() const
    {
        std::string r;
        for (const auto &c : caracteres) {
            // The styles must match exactly: base is 12 points lowered by 40, and exponent is 9
            // points raised by 40.
            if (c.fuente == "Lucida Sans Unicode" && c.tamano == 12 && c.desplazamiento == -40)
                r += 'b';
            else if (c.fuente == "Lucida Sans Unicode" && c.tamano == 9 && c.desplazamiento == 40)
                r += 'E';
            else
                r += '?';
        }
        return r;
    }

private:
    const Caracter &sel(int i) const { return caracteres[static_cast<std::size_t>(inicio + i)]; }
    template <class F> void aplica(F f)
    {
        for (int i = inicio; i < inicio + largo; ++i)
            f(caracteres[static_cast<std::size_t>(i)]);
    }
};

// The exponent is narrowed to int16_t for Agrega.
PoliPtr poli(std::initializer_list<std::pair<double, int>> terminos)
{
    auto p = Collpolinomio::Nuevo();
    for (auto [c, e] : terminos)
        p->Agrega(c, static_cast<std::int16_t>(e));
    return p;
}

struct Visto {
    std::string texto;
    std::string runs;
};

Visto despliega(const PoliPtr &p, const std::string &letra = "x")
{
    CajaFalsa caja;
    // The box starts non-empty, and the expected texts show only the polynomial, so Despliega must
    // replace what was there.
    caja.SetText("texto anterior");
    p->Despliega(caja, letra);
    // After typesetting, the caret sits after the last character with nothing selected.
    EXPECT_EQ(caja.SelStart(), static_cast<int>(caja.caracteres.size()));
    EXPECT_EQ(caja.SelLength(), 0);
    return {caja.Text(), caja.runs()};
}

} // namespace

// EscribeNumero cuts digits rather than rounding: 1.2345 gives 1.234 and 12345.6789 gives
// 12345.678. Very small and very large values switch to an exponent form.
TEST(EscribeNumero, ShortNumberForm)
{
    const struct {
        double valor;
        const char *texto;
    } casos[] = {
        {5, "5"},
        {2.5, "2.5"},
        {0.125, "0.125"},
        {1.2345, "1.234"},
        {1.0005, "1"},
        {12.3456, "12.345"},
        {12345.6789, "12345.678"},
        {0.1234, "12.34e-2"},
        {1.0 / 3, "33.333e-2"},
        {0.0625, "6.25e-2"},
        {0.0001, "0.1e-3"},
        {0.0005, "0.5e-3"},
        {1e-05, "1e-05"},
        {1.5e-07, "1.5e-07"},
        {1.23456e-07, "123.456e-9"},
        {1.5e+20, "1.5e+20"},
        {1.23456789012346e+20, "123.456e+18"},
        {123456789012345, "123456789012345"},
        {1e15, "1e+15"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(EscribeNumero(c.valor, 3, 3), c.texto) << c.valor;
}

TEST(EscribeNumero, LimitsAndCommaLocale)
{
    EXPECT_EQ(EscribeNumero(3.14159, 3, -2), "3");
    EXPECT_EQ(EscribeNumero(3.14159, 3, 20), "3.14159");
    // 0.5 with no digits allowed gives 0, not 1, which shows the value is truncated.
    EXPECT_EQ(EscribeNumero(0.5, 0, 0), "0"); // cut, not rounded

    // While coma lives, the decimal mark is a comma, as the expected texts show.
    rt::ConSeparadorLocal coma(',');
    EXPECT_EQ(EscribeNumero(2.5, 3, 3), "2,5");
    EXPECT_EQ(EscribeNumero(0.1234, 3, 3), "12,34e-2");
    EXPECT_EQ(EscribeNumero(1.23456e-07, 3, 3), "123,456e-9");
}

// Each run letter matches one shown character. In "3x2-x+5" only the 2 is raised, and coefficients
// of 1 are dropped while -1 keeps only its sign.
TEST(Despliega, TypesetPolynomials)
{
    const struct {
        PoliPtr p;
        const char *texto;
        const char *runs;
    } casos[] = {
        {Collpolinomio::Nuevo(), "0", "b"},
        {poli({{3, 2}, {-1, 1}, {5, 0}}), "3x2-x+5", "bbEbbbb"},
        {poli({{-1, 3}, {2.5, 1}, {-1, 0}}), "-x3+2.5x-1", "bbEbbbbbbb"},
        {poli({{1, 1}}), "x", "b"},
        {poli({{1, 0}}), "1", "b"},
        {poli({{-1, 0}}), "-1", "bb"},
        {poli({{-1, 1}}), "-x", "bb"},
        {poli({{1, 12}}), "x12", "bEE"},
        {poli({{1, 12}, {1, 0}}), "x12+1", "bEEbb"},
        {poli({{1.0 / 3, 1}}), "33.333e-2x", "bbbbbbEEEb"},
        {poli({{1.5e-07, 2}, {2e20, 0}}), "1.5e-07x2+2e+20", "bbbEEEEbEbbEEEE"},
    };
    for (const auto &c : casos) {
        const Visto v = despliega(c.p);
        EXPECT_EQ(v.texto, c.texto);
        EXPECT_EQ(v.runs, c.runs) << c.texto;
    }
}

TEST(Despliega, LetterOfTheVariable)
{
    auto p = poli({{2, 3}, {1, 1}});
    EXPECT_EQ(despliega(p, "t").texto, "2t3+t");
    EXPECT_EQ(despliega(p, "tiempo").texto, "2t3+t");
    // An empty letter falls back to x, and a longer name contributes only its first letter.
    EXPECT_EQ(despliega(p, "").texto, "2x3+x");
    // The letter e is a variable, never the exponent part of a number.
    const Visto v = despliega(poli({{3, 2}, {1, 1}, {1, 0}}), "e");
    EXPECT_EQ(v.texto, "3e2+e+1");
    EXPECT_EQ(v.runs, "bbEbbbb");
}

TEST(Despliega, CommaLocale)
{
    rt::ConSeparadorLocal coma(',');
    const Visto v = despliega(poli({{2.5, 1}, {-0.0625, 0}}));
    EXPECT_EQ(v.texto, "2,5x-6,25e-2");
    EXPECT_EQ(v.runs, "bbbbbbbbbEEE");
}

// What each term copies as: its exact coefficient as typed (a short
// decimal with the desktop's mark, else whole or a fraction), never the
// cut display form; the pieces cover each term's characters, and pasted
// back they are the polynomial shown.
TEST(Despliega, CopyIsTheExactLinearText)
{
    const auto r = [](long n, long d) { return Racional(n, d); };
    // x^5/3 - 5/4 x^4 + 10^20 x^3 - x^2 + x/1024 + 1: element k is x^k.
    const PoliExacto verdad = PoliExacto::DesdeCoeficientes(
        {r(1, 1), r(1, 1024), r(-1, 1), Racional::DesdeTexto("1e20").value(), r(-5, 4), r(1, 3)});
    // The whole check runs once with each decimal mark, so copied decimals follow the desktop's
    // mark.
    for (char sep : {'.', ','}) {
        rt::ConSeparadorLocal separador(sep);
        CajaFalsa caja;
        const PoliPtr p = Collpolinomio::DesdeExacto(verdad);
        p->Despliega(caja);
        // Shown cut short: 1/3 as 33.333e-2.
        ASSERT_EQ(caja.Text().substr(0, 10), std::string("33") + sep + "333e-2x");
        const std::vector<std::string> esperado = {"1/3x^(5)", std::string("-1") + sep + "25x^(4)",
                                                   "+100000000000000000000x^(3)", "-x^(2)", "+1/1024x", "+1"};
        ASSERT_EQ(caja.piezas.size(), esperado.size());
        std::string lineal;
        int siguiente = 0;
        // Each piece must start where the previous one ended, from 0. The last one must end at the
        // box's length, so the pieces cover every character once.
        for (std::size_t k = 0; k < esperado.size(); ++k) {
            EXPECT_EQ(caja.piezas[k].texto, esperado[k]);
            EXPECT_EQ(caja.piezas[k].desde, siguiente);
            siguiente = caja.piezas[k].hasta;
            lineal += caja.piezas[k].texto;
        }
        EXPECT_EQ(siguiente, int(caja.caracteres.size()));
        PoliPtr leido;
        int ut = 0;
        // Joining the pieces must read back, with no parse error, as the exact polynomial, not its
        // cut display form.
        ASSERT_EQ(ParserPoli().Polinomio(lineal, leido, ut), 0) << lineal;
        EXPECT_TRUE(leido->Exacto() == verdad) << lineal;
    }
    // The zero polynomial's "0" copies as itself.
    CajaFalsa cero;
    Collpolinomio::Nuevo()->Despliega(cero);
    // The zero polynomial hands over no pieces at all.
    EXPECT_TRUE(cero.piezas.empty());
}
