// The report's sentences for each concept, from the analysis routines.
#include "CreaFuncPolin.h"
#include "Sesion.h"
#include "TextosHistoria.h"
#include "Utilerias.h"

#include "Regional.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>

namespace {

// Builds a polynomial from (coefficient, exponent) pairs; for example, {{1, 3}, {-3, 1}} is x^3 -
// 3x. Each term is added with its exponent narrowed to std::int16_t, and the result is wrapped by
// CreaFuncPolin into the analysed function that the sections read.
FuncPolinPtr Registro(std::initializer_list<std::pair<double, int>> terminos)
{
    PoliPtr p = Collpolinomio::Nuevo();
    for (const auto &[c, e] : terminos)
        p->Agrega(c, static_cast<std::int16_t>(e));
    return CreaFuncPolin(p);
}

// SetUp sets '.' as the decimal separator before every test, so expected numbers such as "-1.732"
// hold. ComaDecimal switches to ',' inside its own body, and the next test gets '.' back from
// SetUp.
class TextosHistoria : public ::testing::Test {
protected:
    void SetUp() override { rt::FijaSeparadorLocal('.'); }
    // Always asks for the solved form of a concept (third argument true). SinResolverSoloPide
    // calls SeccionDeHistoria directly with false to get the unsolved form.
    static SeccionHistoria Seccion(const FuncPolinPtr &fp, int concepto)
    {
        return SeccionDeHistoria(concepto, *fp, true);
    }
};

using Lista = std::vector<std::string>;

// For x^3 - 3x, the roots are 0 and ±√3 ≈ ±1.732, the critical points are ±1, and the inflection
// point is at 0. The labels show which concept number selects which section: 0 roots, 1 sign, 2
// parity, 5 critical points, 6 monotony, 7 classification, 9 inflection, 10 concavity, 11 range
// and 12 absolute extrema.
TEST_F(TextosHistoria, CubicaConTresRaices)
{
    const FuncPolinPtr fp = Registro({{1, 3}, {-3, 1}}); // x^3 - 3x

    SeccionHistoria s = Seccion(fp, 0);
    EXPECT_EQ(s.etiqueta, "La función tiene 3 raíces reales y 0 raíces complejas");
    // The roots are listed in ascending order and cut to three decimals, so √3 = 1.7320508 becomes
    // "1.732". A root with no fraction, such as 0, is written as "0".
    EXPECT_EQ(s.lista, (Lista{"-1.732", "0", "1.732"}));

    s = Seccion(fp, 1);
    EXPECT_EQ(s.etiqueta, "El signo de la función es:");
    // In the sign bands, infinity is written "I" with the sign apart ("- I", "+ I"), and each band
    // ends with two blanks and a line feed. Monotony at 393 writes "-I" and "+I" with no blank, so
    // the two sections must not share a formatter.
    EXPECT_EQ(s.texto, "de  (- I , -1.732),  P(x) es negativa;  \n"
                       "de  (-1.732 , 0),  P(x) es positiva;  \n"
                       "de  (0 , 1.732),  P(x) es negativa;  \n"
                       "de  (1.732 , + I),  P(x) es positiva;  \n");
    // The cubic's sign section carries the conInfinitos flag, and its first and last bands run to
    // infinity.
    EXPECT_TRUE(s.conInfinitos);

    EXPECT_EQ(Seccion(fp, 2).texto, "La función dada es impar. Recuerde que geométricamente significa que la "
                                    "gráfica es simétrica al origen.");

    s = Seccion(fp, 5);
    EXPECT_EQ(s.etiqueta, "La función tiene 2 puntos críticos.");
    EXPECT_EQ(s.lista, (Lista{"-1", "1"}));

    s = Seccion(fp, 6);
    EXPECT_EQ(s.etiqueta, "Los intervalos de monotonía del polinomio propuesto son:");
    EXPECT_EQ(s.texto, "en  ( -I , -1 ),  P(x) es creciente; \n"
                       "en  ( -1 , 1 ),  P(x) es decreciente; \n"
                       "en  ( 1 , +I ),  P(x) es creciente; \n");

    s = Seccion(fp, 7);
    EXPECT_EQ(s.etiqueta, "Este polinomio tiene en:");
    // The classification reads from P(-1) = -1 + 3 = 2, a maximum, and P(1) = 1 - 3 = -2, a
    // minimum. Each entry breaks its line before "P(".
    EXPECT_EQ(s.lista, (Lista{"-1 un máximo y se localiza en\n P(-1) = 2;", "1 un mínimo y se localiza en\n P(1) = -2;"}));

    s = Seccion(fp, 9);
    EXPECT_EQ(s.etiqueta, "Los puntos de inflexión se encuentran en:");
    // P''(x) = 6x changes sign only at 0, and P(0) = 0, hence the single entry "0 ;  P(0) = 0".
    EXPECT_EQ(s.lista, (Lista{"0 ;  P(0) = 0"}));

    s = Seccion(fp, 10);
    EXPECT_EQ(s.etiqueta, "El polinomio propuesto:");
    EXPECT_EQ(s.texto, "en  (- I , 0),\n  P(x) es cóncava hacia abajo;  \n"
                       "en  (0 , + I),\n  P(x) es cóncava hacia arriba;  \n");

    EXPECT_EQ(Seccion(fp, 11).texto, "El conjunto de todas las imágenes de P(x) es:\n(- I  ,  + I)");

    s = Seccion(fp, 12);
    EXPECT_EQ(s.etiqueta, "Como se puede observar,");
    EXPECT_EQ(s.texto, " la función propuesta no tiene cotas. Es decir no tiene máximo absoluto ni mínimo absoluto.");

    // The cubic's two limit entries each carry a picture file name and the infinity sign as text,
    // minus infinity first. Both are taken from the same LimitesHistoria call.
    const auto limites = LimitesHistoria(*fp);
    EXPECT_EQ(limites[0].figura, "simb-minf.gif");
    EXPECT_EQ(limites[0].texto, "−∞");
    EXPECT_EQ(limites[1].figura, "simb-inf.gif");
    EXPECT_EQ(limites[1].texto, "+∞");
}

// For x^2 + 1, there are no real roots and the sign section has an empty label. The polynomial is
// even and has one critical point at 0, with P(0) = 1 as its minimum, so the range is [1, + I).
TEST_F(TextosHistoria, SinRaicesRealesYConMinimo)
{
    const FuncPolinPtr fp = Registro({{1, 2}, {1, 0}}); // x^2 + 1
    SeccionHistoria s = Seccion(fp, 0);
    EXPECT_EQ(s.etiqueta, "La función tiene sólo raíces complejas");
    EXPECT_EQ(s.texto, " La función propuesta no tiene raíces reales");
    EXPECT_TRUE(s.lista.empty());

    s = Seccion(fp, 1);
    EXPECT_EQ(s.etiqueta, "");
    EXPECT_EQ(s.texto, "P(x) es positiva en todo el dominio");

    EXPECT_EQ(Seccion(fp, 2).texto, "El polinomio dado es par. Recuerde que geométricamente significa que la "
                                    "gráfica es simétrica respecto al eje Y");
    // The expected label has a doubled blank and a trailing blank ("tiene  un punto crítico "),
    // and the exact compare keeps both.
    EXPECT_EQ(Seccion(fp, 5).etiqueta, "La función tiene  un punto crítico ");
    EXPECT_EQ(Seccion(fp, 9).texto, " La función propuesta no tiene puntos de inflexión.");
    EXPECT_EQ(Seccion(fp, 10).texto, "P(x) es cóncava hacia arriba en todo el dominio.");
    EXPECT_EQ(Seccion(fp, 11).texto, "El conjunto de todas las imágenes de P(x) es:\n[1  ,  + I)");

    s = Seccion(fp, 12);
    EXPECT_EQ(s.etiqueta, "La función no tiene máximo absoluto y el mínimo absoluto se localiza en: ");
    EXPECT_EQ(s.texto, "x = 0,  P(0)= 1");

    // For 4 - x^2, the maximum is P(0) = 4 and the roots are ±2. The sign therefore runs negative,
    // positive, negative.
    s = Seccion(Registro({{-1, 2}, {4, 0}}), 12); // 4 - x^2
    EXPECT_EQ(s.etiqueta, "La función no tiene mínimo absoluto y el máximo absoluto se localiza en: ");
    EXPECT_EQ(s.texto, "x = 0,  P(0)= 4");
    EXPECT_EQ(Seccion(Registro({{-1, 2}, {4, 0}}), 1).texto, "de  (- I , -2),  P(x) es negativa;  \n"
                                                              "de  (-2 , 2),  P(x) es positiva;  \n"
                                                              "de  (2 , + I),  P(x) es negativa;  \n");
}

// Values past the size of the infinity mark are finite: infinity is told
// only where P is unbounded.
TEST_F(TextosHistoria, ValoresMasAllaDelMillon)
{
    // For x^4 - 3000x^2, P'(x) = 4x^3 - 6000x vanishes at x = ±√1500 ≈ ±38.73, where P = 1500^2 -
    // 3000·1500 = -2250000. The value is formatted with FormateaNumero, so the test follows that
    // routine's grouping, and the minimum is reported at the negative abscissa.
    const std::string m = FormateaNumero(-2250000);
    const FuncPolinPtr fp = Registro({{1, 4}, {-3000, 2}}); // x^4 - 3000x^2
    EXPECT_EQ(Seccion(fp, 11).texto, "El conjunto de todas las imágenes de P(x) es:\n[" + m + "  ,  + I)");
    SeccionHistoria s = Seccion(fp, 12);
    EXPECT_EQ(s.etiqueta, "La función no tiene máximo absoluto y el mínimo absoluto se localiza en: ");
    EXPECT_EQ(s.texto, "x = -38.73,  P(-38.73)= " + m);

    // For 2000000 - x^4, the maximum at 0 is finite and large, and it must be written as the
    // number 2000000, not as infinity.
    s = Seccion(Registro({{-1, 4}, {2000000, 0}}), 12); // 2000000 - x^4
    EXPECT_EQ(s.etiqueta, "La función no tiene mínimo absoluto y el máximo absoluto se localiza en: ");
    EXPECT_EQ(s.texto, "x = 0,  P(0)= " + FormateaNumero(2000000));

    // Ends of bands past a million, and a constant that large.
    const std::string r = FormateaNumero(2000000);
    // For x - 2000000, the single root is 2000000, and both bands must show it through
    // FormateaNumero.
    const FuncPolinPtr recta = Registro({{1, 1}, {-2000000, 0}});
    EXPECT_EQ(Seccion(recta, 1).texto, "de  (- I , " + r + "),  P(x) es negativa;  \n"
                                       "de  (" + r + " , + I),  P(x) es positiva;  \n");
    // For the constant -2000000, both limit texts are the constant itself, and the range closes on
    // it at both ends as [c, c].
    const FuncPolinPtr constante = Registro({{-2000000, 0}});
    for (const LimiteHistoria &l : LimitesHistoria(*constante))
        EXPECT_EQ(l.texto, FormateaNumero(-2000000));
    EXPECT_EQ(Seccion(constante, 11).texto, "El conjunto de todas las imágenes de P(x) es:\n[" +
                                                FormateaNumero(-2000000) + "  ,  " + FormateaNumero(-2000000) + "]");
}

// The derivative of x^3 + x is 3x^2 + 1, which is always positive, so there is exactly one real
// root, at 0. The single-root label replaces the count sentence in that case.
TEST_F(TextosHistoria, UnaRaizYRaicesRepetidas)
{
    EXPECT_EQ(Seccion(Registro({{1, 3}, {1, 1}}), 0).etiqueta, "En este caso, la función tiene una sola raíz real");
    // (x - 1)^2: the double root counts twice and is listed twice.
    const SeccionHistoria s = Seccion(Registro({{1, 2}, {-2, 1}, {1, 0}}), 0);
    EXPECT_EQ(s.etiqueta, "La función tiene 2 raíces reales y 0 raíces complejas");
    EXPECT_EQ(s.lista, (Lista{"1", "1"}));
}

// A line has no critical points. Section 7 then drops its label (conEtiqueta is false) and repeats
// the sentence of section 5. Monotony and concavity use whole-domain sentences, with monotony
// under the label "En este caso la función P(x) es:".
TEST_F(TextosHistoria, Recta)
{
    const FuncPolinPtr fp = Registro({{2, 1}, {1, 0}}); // 2x + 1
    EXPECT_EQ(Seccion(fp, 5).texto, " La función propuesta no tiene puntos críticos.");
    EXPECT_TRUE(Seccion(fp, 5).lista.empty());
    const SeccionHistoria s = Seccion(fp, 7);
    EXPECT_FALSE(s.conEtiqueta);
    EXPECT_EQ(s.texto, " La función propuesta no tiene puntos críticos.");
    EXPECT_EQ(Seccion(fp, 6).etiqueta, "En este caso la función P(x) es:");
    EXPECT_EQ(Seccion(fp, 6).texto, " creciente en todo el dominio.");
    EXPECT_EQ(Seccion(Registro({{-2, 1}}), 6).texto, " decreciente en todo el dominio.");
    EXPECT_EQ(Seccion(fp, 10).texto, " P(x) no es cóncava ni convexa en todo el dominio.");
    EXPECT_EQ(Seccion(fp, 2).texto, "La función dada no tiene paridad");
    EXPECT_EQ(Seccion(fp, 12).texto,
              " la función propuesta no tiene cotas. Es decir no tiene máximo absoluto ni mínimo absoluto.");
}

// For the constant 5, both limits have no picture and the text "5", and the range is [5, 5]. The
// sign is told across the whole domain, positive here and negative for -5.
TEST_F(TextosHistoria, Constante)
{
    const FuncPolinPtr fp = Registro({{5, 0}});
    const auto limites = LimitesHistoria(*fp);
    for (const LimiteHistoria &l : limites) {
        EXPECT_EQ(l.figura, "");
        EXPECT_EQ(l.texto, "5");
    }
    EXPECT_EQ(Seccion(fp, 11).texto, "El conjunto de todas las imágenes de P(x) es:\n[5  ,  5]");
    EXPECT_EQ(Seccion(fp, 12).etiqueta, "Como se puede observar,");
    EXPECT_EQ(Seccion(fp, 12).texto,
              " la función propuesta es constante. Es decir, todos sus puntos son máximos o mínimos absolutos.");
    EXPECT_EQ(Seccion(fp, 6).texto, " constante, es decir, no creciente o no decreciente.");
    EXPECT_EQ(Seccion(fp, 1).texto, "P(x) es positiva en todo el dominio");
    EXPECT_EQ(Seccion(Registro({{-5, 0}}), 1).texto, "P(x) es negativa en todo el dominio");
}

// The loop runs over every concept below CONCEPTOS_HISTORIA, asking for each in unsolved form. The
// vistas set rejects a label seen twice, each label is compared with the solved one, and the same
// label must come from the constant as from the cubic. conResultado must hold only for Extension,
// PrimeraDerivada and SegundaDerivada.
TEST_F(TextosHistoria, SinResolverSoloPide)
{
    // An unsolved tab asks for the concept in a sentence of its own, the
    // same whatever the polynomial, and shows none of the result.
    const FuncPolinPtr cubica = Registro({{1, 3}, {-3, 1}});
    const FuncPolinPtr constante = Registro({{5, 0}});
    std::set<std::string> vistas;
    for (int k = 0; k < CONCEPTOS_HISTORIA; ++k) {
        const SeccionHistoria s = SeccionDeHistoria(k, *cubica, false);
        EXPECT_FALSE(s.etiqueta.empty()) << k;
        EXPECT_EQ(s.etiqueta.back(), '.') << k;
        EXPECT_TRUE(vistas.insert(s.etiqueta).second) << k << ": " << s.etiqueta;
        EXPECT_NE(s.etiqueta, Seccion(cubica, k).etiqueta) << k;
        EXPECT_EQ(SeccionDeHistoria(k, *constante, false).etiqueta, s.etiqueta) << k;
        EXPECT_TRUE(s.conEtiqueta) << k;
        EXPECT_TRUE(s.texto.empty() && s.lista.empty()) << k;
        // Only the derivatives' boxes and the limits' pictures stay.
        EXPECT_EQ(s.conResultado, k == ConceptoHistoria::Extension || k == ConceptoHistoria::PrimeraDerivada
                                      || k == ConceptoHistoria::SegundaDerivada)
            << k;
    }
    // Spot checks tie the unsolved wording to its concept: concept 0 must mention "raíces",
    // concept 4 "derivada" and concept 11 "rango".
    EXPECT_NE(SeccionDeHistoria(0, *cubica, false).etiqueta.find("raíces"), std::string::npos);
    EXPECT_NE(SeccionDeHistoria(4, *cubica, false).etiqueta.find("derivada"), std::string::npos);
    EXPECT_NE(SeccionDeHistoria(11, *cubica, false).etiqueta.find("rango"), std::string::npos);
}

// This switches to ',' for this test only, since SetUp restores '.' for the next one. The root 0
// has no fraction, so it shows no separator either way.
TEST_F(TextosHistoria, ComaDecimal)
{
    rt::FijaSeparadorLocal(',');
    EXPECT_EQ(Seccion(Registro({{1, 3}, {-3, 1}}), 0).lista, (Lista{"-1,732", "0", "1,732"}));
}

} // namespace
