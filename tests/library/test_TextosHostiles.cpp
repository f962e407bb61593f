// What the parser answers to texts that ask the exact arithmetic for too
// much: a message, or a polynomial whose shown and drawn doubles stand for
// the exact one it decides on.
#include "TextosHostiles.h"

#include "ClsParserPoli.h"
#include "RaicesExactas.h"
#include "Regional.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Corto(const std::string &texto) { return texto.size() > 60 ? texto.substr(0, 60) + "..." : texto; }

} // namespace

TEST(TextosHostiles, CadaTextoRecibeSuMensajeOSuPolinomio)
{
    rt::ConSeparadorLocal punto('.');
    for (const TextoHostil &h : TextosHostiles()) {
        SCOPED_TRACE(h.nombre + ": " + Corto(h.texto));
        PoliPtr p;
        int ut = -1;
        const int codigo = ParserPoli().Polinomio(h.texto, p, ut);
        ASSERT_EQ(codigo, h.codigo);
        ASSERT_NE(p, nullptr);
        if (codigo != 0) {
            EXPECT_EQ(p->Cuenta(), 0);
            continue;
        }
        ASSERT_TRUE(h.verdad.has_value());
        EXPECT_TRUE(p->Exacto() == *h.verdad);
        // One polynomial: a Double for every exact coefficient, none lost.
        EXPECT_EQ(p->Grado(), h.verdad->Grado());
        EXPECT_EQ(p->Cuenta(), h.verdad->Terminos());
        EXPECT_LE(p->Exacto().Bits(), ClsParserPoli::BitsMaximos);
    }
}

TEST(TextosHostiles, ElTamanoSeMideAntesDeCadaPaso)
{
    rt::ConSeparadorLocal punto('.');
    // The size refused is the one the power would reach, not the one of the
    // text: each factor alone is small.
    const std::string a = hostiles::DecimalLargo(120);
    PoliPtr p;
    int ut = -1;
    ASSERT_EQ(ParserPoli().Polinomio("(" + a + "x+1)^(2)", p, ut), 0);
    EXPECT_EQ(ParserPoli().Polinomio("((" + a + "x+1)^(2))^(50)", p, ut), ClsParserPoli::CodigoCoeficientesLargos);
    // Sums too: fractions over a thousand distinct primes add up to one
    // huge denominator, a hundred of them do not.
    std::string suma = "x";
    int primos = 0;
    for (long n = 1000003; primos < 1100; n += 2) {
        bool primo = true;
        for (long d = 3; d * d <= n && primo; d += 2)
            primo = n % d != 0;
        if (!primo)
            continue;
        suma += "+1/" + std::to_string(n);
        if (++primos == 100) {
            EXPECT_EQ(ParserPoli().Polinomio(suma, p, ut), 0);
        }
    }
    EXPECT_EQ(ParserPoli().Polinomio(suma, p, ut), ClsParserPoli::CodigoCoeficientesLargos);
}

TEST(TextosHostiles, LasRaicesDeMignotteSeParten)
{
    // x^100 - 2(a x - 1)^2 has four real roots: two within a^-50 of 1/a,
    // a^-51 apart, and two of size about a^(1/49); with the sign turned it
    // is positive everywhere.
    rt::ConSeparadorLocal punto('.');
    int vistos = 0;
    for (const TextoHostil &h : TextosHostiles()) {
        if (h.nombre.rfind("Mignotte", 0) != 0)
            continue;
        SCOPED_TRACE(h.nombre);
        ++vistos;
        const PoliExacto &p = *h.verdad;
        const std::vector<RaizExacta> raices = RaicesExactas::Calcula(p);
        if (h.nombre.find("complejo") != std::string::npos) {
            EXPECT_TRUE(raices.empty());
            continue;
        }
        ASSERT_EQ(raices.size(), 4u);
        // a read back from the text: 1 followed by the zeros.
        const std::size_t abre = h.texto.find("2(") + 2;
        const Racional a = hostiles::Numero(h.texto.substr(abre, h.texto.find('x', abre) - abre));
        Racional cerca = Racional(1);
        for (int i = 0; i < 50; ++i)
            cerca = cerca / a;
        const Racional centro = Racional(1) / a;
        for (std::size_t k = 0; k < raices.size(); ++k) {
            const RaizExacta &r = raices[k];
            ASSERT_FALSE(r.EsRacional());
            EXPECT_EQ(p.SignoEn(r.izquierda) * p.SignoEn(r.derecha), -1) << k;
            if (k + 1 < raices.size()) {
                EXPECT_LE(r.derecha, raices[k + 1].izquierda) << k;
            }
        }
        // What parts the pair lies between them, so within a^-50 of 1/a.
        for (const Racional &x : {raices[1].derecha, raices[2].izquierda}) {
            EXPECT_LT(centro - cerca, x);
            EXPECT_LT(x, centro + cerca);
        }
    }
    EXPECT_EQ(vistos, 6);
}

TEST(TextosHostiles, LosRacimosDeTresYCuatroRaicesSeParten)
{
    // x^n - k(a x - 1)^m puts m roots, real or complex, within about
    // a^-(n/m + 1) of 1/a, far closer together than 1/a is to 0: as many
    // of them are real as a x - 1 = (x^n / k)^(1/m) has real branches
    // there; each real branch has one more root, of size about a^(1/9).
    const Racional a = hostiles::Numero("1000000000000");
    struct Caso {
        int m, k, enRacimo, reales;
    } casos[] = {{3, 2, 1, 2}, {4, 1, 2, 4}, {4, -1, 0, 0}};
    const int n = 40;
    Racional cerca = Racional(4);
    for (int i = 0; i < n / 4 + 1; ++i)
        cerca = cerca / a;
    const Racional centro = Racional(1) / a;
    for (const Caso &c : casos) {
        SCOPED_TRACE("m = " + std::to_string(c.m) + ", k = " + std::to_string(c.k));
        const PoliExacto p = PoliExacto::Monomio(Racional(1), n) -
                             PoliExacto::Constante(Racional(c.k)) *
                                 (PoliExacto::Monomio(a, 1) - PoliExacto::Constante(Racional(1))).Potencia(c.m);
        int enRacimo = 0;
        const std::vector<RaizExacta> raices = RaicesExactas::Calcula(p);
        ASSERT_EQ(static_cast<int>(raices.size()), c.reales);
        for (std::size_t i = 0; i < raices.size(); ++i) {
            const RaizExacta &r = raices[i];
            EXPECT_EQ(p.SignoEn(r.izquierda) * p.SignoEn(r.derecha), -1) << i;
            if (i + 1 < raices.size()) {
                EXPECT_LE(r.derecha, raices[i + 1].izquierda) << i;
            }
            enRacimo += r.izquierda < centro + cerca && centro - cerca < r.derecha;
        }
        EXPECT_EQ(enRacimo, c.enRacimo);
    }
}
