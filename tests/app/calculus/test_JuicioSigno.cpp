// The sign construction's three checks on one answer as typed, sharing its
// zeros: the rounded higher power stands for a root where its digits
// cancel exactly, and a long rounded expansion is judged within the bound
// on the work.
#include "JuicioSigno.h"

#include "CotaTrabajo.h"

#include <gtest/gtest.h>

// A root asked once (twice) may be met by any odd (even) power: rounded,
// whose digits happen to cancel at the root, the power's other zeros are
// its own, not other roots. Typed exactly, a zero beside the exact one is
// another root.
TEST(JuicioSigno, TheRoundedPowerStandsForTheRoot)
{
    using V = VeredictoSigno;
    struct Caso {
        const char *texto;
        PedidoSigno pedido;
        V veredicto;
    } casos[] = {
        {"-0.333333x^3+x^2-x+0.333333", {{1}, {1}, {1, -1}}, V::Aceptado},
        {"-0.3333333x^3+x^2-x+0.3333333", {{1}, {1}, {1, -1}}, V::Aceptado},
        // Digits no rounding of the power gives: its one real zero lies
        // 0.0144 off the root.
        {"-0.333333x^3+x^2-x+0.333334", {{1}, {1}, {1, -1}}, V::NoEsRaiz},
        {"0.333333x^4-1.333333x^3+2x^2-1.333333x+0.333333", {{1}, {2}, {1, 1}}, V::Aceptado},
        {"(x-2)(-0.33333x^2+1.33333x-1.33333)", {{2}, {1}, {1, -1}}, V::Aceptado},
        {"(x+2)(x-1)(-0.333333x^2+0.666667x-0.333333)", {{-2, 1}, {1, 1}, {-1, 1, -1}}, V::Aceptado},
        // The even power where a simple root is asked: the exact double
        // zero stands, and the power's other zeros are other roots.
        {"0.333333x^4-1.333333x^3+2x^2-1.333333x+0.333333", {{1}, {1}, {1, -1}}, V::OtraRaiz},
        {"(x-3)(x-4)^2(x-4.00005)", {{3, 4}, {1, 2}, {-1, 1, 1}}, V::OtraRaiz},
        {"(x-1)(x-1.001)(x-0.999)", {{1}, {1}, {-1, 1}}, V::OtraRaiz},
    };
    for (const Caso &c : casos) {
        const PoliPtr a = LeidoSigno(c.texto);
        ASSERT_TRUE(a) << c.texto;
        EXPECT_EQ(JuzgaSigno(a, c.pedido), c.veredicto) << c.texto;
    }
}

// Long right answers expanded and typed with 12 significant digits: the
// three checks, on the answer's zeros isolated once, judge them within the
// bound up to degree 100.
TEST(JuicioSigno, LongRoundedExpansionsWithinTheBound)
{
    for (int n : {28, 38, 48}) {
        const PoliExacto p = ConImaginarios(n);
        const PoliPtr a = LeidoSigno(Redondeado(p, 12));
        ASSERT_TRUE(a) << "grado " << p.Grado();
        ASSERT_NE(a->Exacto(), p);
        CotaTrabajo cota;
        VeredictoSigno veredicto = VeredictoSigno::NoEsRaiz;
        EXPECT_NO_THROW(veredicto = JuzgaSigno(a, PedidoConImaginarios())) << "grado " << p.Grado();
        EXPECT_EQ(veredicto, VeredictoSigno::Aceptado) << "grado " << p.Grado();
    }
}
