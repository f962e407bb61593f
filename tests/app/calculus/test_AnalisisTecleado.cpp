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
