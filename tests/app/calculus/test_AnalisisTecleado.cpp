// The bound of the work on the analysis of a typed polynomial: no
// classroom polynomial and no hostile text the parser accepts comes near
// it, and a text past it is refused whole, leaving the thread to analyse
// the next text as if nothing had happened.
#include "AnalisisTecleado.h"
#include "CotaTrabajo.h"
#include "Regional.h"

#include "../../library/PolinomiosAula.h"
#include "../../library/TextosHostiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

// The roots of the record, with repetition, as the exercises list them.
std::vector<double> Raices(const AnalisisTecleado &a) { return RaicesReales(*a.registro); }

} // namespace

TEST(AnalisisTecleado, LosHostilesAceptadosSeAnalizanConHolgura)
{
    rt::ConSeparadorLocal punto('.');
    for (const TextoHostil &h : TextosHostiles()) {
        if (h.codigo != 0)
            continue;
        SCOPED_TRACE(h.nombre);
        const PoliPtr p = LeeTexto(h.texto);
        ASSERT_TRUE(p);
        const AnalisisTecleado a = AnalizaTecleado(p);
        ASSERT_FALSE(a.rechazado);
        EXPECT_TRUE(a.registro->Polin()->Exacto() == *h.verdad);
        // The slowest of them stays far below the bound.
        EXPECT_LT(a.trabajo, CotaTrabajo::Maximo / 4);
    }
}

// Drawn from their factors, typed as factors and expanded: each analysed,
// its roots those it was built from.
TEST(AnalisisTecleado, ElAulaSeAnalizaConSusRaices)
{
    rt::ConSeparadorLocal punto('.');
    std::mt19937 azar(2024);
    for (int i = 0; i < 40; ++i) {
        const int grado = 2 + i % 9;
        const PolinomioAula aula = i % 2 == 0 ? SorteaAula(azar, grado, 0.5) : SorteaApinada(azar, grado);
        for (const std::string &texto : {TextoFactores(aula), TextoExpandido(ExactoAula(aula))}) {
            SCOPED_TRACE(texto);
            const AnalisisTecleado a = AnalizaTecleado(LeeTexto(texto));
            ASSERT_FALSE(a.rechazado);
            EXPECT_EQ(Raices(a), RaicesAula(aula));
            EXPECT_LT(a.trabajo, CotaTrabajo::Maximo / 100);
        }
    }
}

// Past the bound nothing is handed back but the refusal; the same text is
// then analysed whole with room, and a bound opened around the analysis
// counts what it did.
TEST(AnalisisTecleado, PasadoElLimiteSeRechazaEntero)
{
    rt::ConSeparadorLocal punto('.');
    const std::vector<TextoHostil> textos = TextosHostiles();
    const auto h = std::find_if(textos.begin(), textos.end(),
                                [](const TextoHostil &t) { return t.nombre == "Mignotte con a = 10^150"; });
    ASSERT_NE(h, textos.end());
    const PoliPtr p = LeeTexto(h->texto);
    ASSERT_TRUE(p);
    for (const long long maximo : {1'000LL, 100'000LL, 10'000'000LL}) {
        SCOPED_TRACE(maximo);
        const AnalisisTecleado r = AnalizaTecleado(p, maximo);
        EXPECT_TRUE(r.rechazado);
        EXPECT_FALSE(r.registro);
        EXPECT_GT(r.trabajo, maximo);
        EXPECT_TRUE(r.signo.intervalos.empty());
    }
    CotaTrabajo fuera;
    const AnalisisTecleado a = AnalizaTecleado(p);
    ASSERT_FALSE(a.rechazado);
    EXPECT_EQ(fuera.Hecho(), a.trabajo);
    EXPECT_FALSE(fuera.Agotada());
    // x^100 - 2(a x - 1)^2: a pair of roots about 1/a apart, near 1/a, and
    // two more.
    EXPECT_EQ(a.registro->Cuenta(0), 4);
}

// Wherever the bound stops the exact routines (a Taylor shift, an exact
// sign, the test of two close roots), what they held is freed: the
// sanitized run of this test checks for leaks. Each text is stopped at the
// program's bound and at a ladder of smaller ones.
TEST(AnalisisTecleado, DetenidoEnCualquierPuntoNoDejaNada)
{
    rt::ConSeparadorLocal punto('.');
    const std::string repetidos =
        "(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)(x-11)(x-12)(x-13)(x-14)(x-15)(x-16)(x-17)(x-18)"
        "(x-19)(x-10)(x-21)(x-21)(x-22)(x-24)(x-25)(x-26)(x-27)(x-16)(x-17)(x-18)(x-19)(x-20)(x-21(x-1)(x-2)"
        "(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)(x-11)(x-12)(x-13)(x-14)(x-15)(x-16)(x-17)(x-18)(x-19)(x-10)"
        "(x-21)(x-21)(x-22)(x-24)(x-25)(x-26)(x-27)(x-16)(x-17)(x-18)(x-19)(x-20)(x-21)(x-22)(x-23)(x-24)(x-25)"
        "(x-26-91)(x-92)(x-93000000080000000000)(x-17)(x-98)(x-99)(x-100)(x-101))(x-22)(x-23)(x-24)(x-25)"
        "(x-26-91)(x-92)(x-93000000080000000000)(x-17)(x-98)(x-99)(x-100)(x-101)";
    const std::string racimo = "x^(100)-2(1" + std::string(100, '0') + "x-1)^(3)";
    for (const std::string &texto : {repetidos, racimo}) {
        const PoliPtr p = LeeTexto(texto);
        ASSERT_TRUE(p) << texto;
        for (long long maximo = CotaTrabajo::Maximo; maximo > 1'000'000; maximo /= 4) {
            SCOPED_TRACE(maximo);
            const AnalisisTecleado a = AnalizaTecleado(p, maximo);
            EXPECT_TRUE(a.rechazado);
            EXPECT_FALSE(a.registro);
        }
    }
}

// The derivative road works on P = the antiderivative of the typed D: P's
// analysis and D's record stand within one bound. A classroom D gives the
// exact primitive without a constant term and both records; the refused
// corpus keeps derivatives (its "derivada-" texts) that are analysed well
// within the bound by themselves but whose primitive passes it: refused
// whole, nothing handed back.
TEST(AnalisisTecleado, LaDerivadaSeJuzgaPorSuPrimitiva)
{
    rt::ConSeparadorLocal punto('.');
    const AnalisisDerivadaTecleada aula = AnalizaDerivadaTecleada(LeeTexto("x^(2)-0.1"));
    ASSERT_FALSE(aula.rechazado);
    const PoliExacto primitiva =
        PoliExacto::DesdeCoeficientes({Racional(0), Racional(-1, 10), Racional(0), Racional(1, 3)});
    EXPECT_TRUE(aula.primitiva->Exacto() == primitiva);
    EXPECT_TRUE(aula.registroPrimitiva->Polin()->Exacto() == primitiva);
    EXPECT_TRUE(aula.registroDerivada->Polin()->Exacto() == primitiva.Derivada());
    EXPECT_EQ(aula.registroPrimitiva->Cuenta(0), 3);
    EXPECT_EQ(aula.registroDerivada->Cuenta(0), 2);
    EXPECT_LT(aula.trabajo, CotaTrabajo::Maximo / 100);

    const std::filesystem::path corpus =
        std::filesystem::path(std::getenv("QUORVANE_SOURCE_DIR")) / "fuzz" / "corpus-cadena-rechazados";
    int derivadas = 0;
    for (const auto &e : std::filesystem::directory_iterator(corpus)) {
        if (e.path().filename().string().rfind("derivada-", 0) != 0)
            continue;
        SCOPED_TRACE(e.path().filename().string());
        ++derivadas;
        std::ifstream f(e.path(), std::ios::binary);
        const PoliPtr d = LeeTexto(std::string(std::istreambuf_iterator<char>(f), {}));
        ASSERT_TRUE(d);
        EXPECT_FALSE(AnalizaTecleado(d).rechazado);
        const AnalisisDerivadaTecleada a = AnalizaDerivadaTecleada(d);
        EXPECT_TRUE(a.rechazado);
        EXPECT_GT(a.trabajo, CotaTrabajo::Maximo);
        EXPECT_FALSE(a.primitiva || a.registroPrimitiva || a.registroDerivada);
    }
    EXPECT_GE(derivadas, 2);
}
