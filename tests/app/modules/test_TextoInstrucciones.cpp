// The instruction paragraphs: rows quoted by the windows must read exactly so
// (blanks and line feeds included), the others must exist, and the rows that
// take a word splice it where it belongs.
#include "NumerosPantalla.h"
#include "PalabrasDeNombres.h"
#include "modTexto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// LF is glued between the pieces of each expected row so that every line feed in a paragraph is
// visible where it falls. The comparison is byte-exact, so a paragraph broken by an empty line
// needs LF + LF, not a single LF.
const std::string LF = "\n";

// Rows whose words the windows quote, with an empty name.
const std::vector<std::pair<int, std::string>> FilasCitadas = {
    {Instruccion::RaicesNumero, "Escriba el máximo número posible de raíces reales de esta función:"},
    {Instruccion::RaicesEnGrafica, "En el plano de la derecha aparece la gráfica de un polinomio. Localice gráficamente las raíces del mismo." + LF + LF +
            " Escriba el valor de cada raíz:" + LF + LF + "Si no tiene raíces reales o ya tecleó TODAS, oprima Terminar"},
    {Instruccion::ConRaices, "En el plano de la derecha se señalan raíces reales de un polinomio. El problema es determinar un polinomio que tenga, al menos, esas raíces. (Aviso: Las raíces pueden ser múltiples, ver herramienta)."},
    {Instruccion::ConSigno, "En el plano de la derecha se señalan  varias raíces de un polinomio, y en la parte inferior el signo de la función. El problema es determinar un polinomio que tenga el signo y las raíces señaladas."},
    {Instruccion::ConExtension, "En el plano se señalan los límites cuando x tiende a más infinito y a menos infinito; así como varias raíces de un polinomio. Se solicita hallar un polinomio que posea los límites y raíces señaladas."},
    {Instruccion::ConDerivada, "Se dibuja en el plano la gráfica de la derivada de un polinomio, y de requerirse en herramienta se da la expresión analítica de esta derivada. El problema es determinar un polinomio que tenga esta derivada."},
    {Instruccion::ConPuntosCriticos, "En el plano se señalan mediante líneas más largas, en el eje X, las abscisas de varios puntos críticos." + LF +
             " El problema es encontrar un polinomio que tenga, al menos puntos críticos en las abscisas señaladas."},
    {Instruccion::ConMonotonia, "En el plano se señalan  abscisas de puntos críticos de un polinomio; y en la parte inferior el signo de la derivada o monotonía de la función. El problema es determinar un polinomio que tenga ésta monotonía."},
    {Instruccion::ConClasificacion, "Se señala en el plano con una línea larga en el eje X, abscisas de puntos críticos. En la parte inferior se clasifican con: M-para máximo; m-para mínimo; e i-para inflexión. Encuentre un polinomio que tenga al menos los puntos críticos solicitados."},
    {Instruccion::ConSegundaDerivada, "Se dibuja la gráfica de la 2ª derivada de un polinomio en el plano y en la parte inferior se da la expresión analítica de la 2ª derivada. Ahora solicito encontrar un polinomio que posea esta 2ª derivada."},
    {Instruccion::ConPuntosInflexion, "En el plano se señalan las abscisas de puntos de inflexión, mediante marcas en el eje X, . El problema es encontrar a un polinomio que tenga al menos los puntos de inflexión solicitados en estas abscisas."},
    {Instruccion::ConConcavidad, "En el plano se señalan las abscisas de puntos de inflexión. Y en la parte inferior el signo de la 2ª derivada o concavidad de un polinomio. El problema es dar un polinomio que tenga esa concavidad."},
    {Instruccion::ConRango, "En el plano se señala mediante un color distinto en el eje Y, el rango de una función. En Herramienta se confirma el valor del intervalo propuesto como rango. Se solicita dar un polinomio con este rango."},
    {Instruccion::CaminoDerivada, "En esta sección se mostrará la gráfica de la derivada P'(x). Si se desconocen tanto la expresión P(x) de la función, como la de su derivada P'(x), se solicitará deducir propiedades de la función P(x), con tan sólo ésta gráfica." + LF +
             "Para iniciar es necesario elegir una opción."},
    {Instruccion::EjercicioDesdeDerivada, "En el plano cartesiano de la derecha se dibuja la gráfica de la derivada P'(x), del polinomio P(x)." + LF +
             "Con ésta gráfica de la derivada se solicita resolver las propiedades del polinomio original P(x) indicadas. Recuerde se desconocen las expresiones analíticas del polinomio P(x) y de su derivada P'(x) . En caso de duda se puede recurrir al texto, ayuda o apoyo. Suerte."},
    {Instruccion::CurvasInicio, "Este es un problema de acertijo." + LF +
             "Se dibujarán tres curvas en un plano, una corresponde a la función, otra a su derivada y la otra a su segunda derivada. El problema consiste en identificar cada curva." + LF +
             " Para iniciar tienes que elegir una opción del menú."},
    {Instruccion::ReconoceCurvas, "El problema consiste en identificar a las curvas que aparecen en el plano de la derecha. Cada curva tiene un color y de acuerdo al color, escriba un 0 para la que corresponde a la función, un 1 para la que corresponde a su primer derivada, y un 2 para su correspondiente segunda derivada."},
    {Instruccion::TangenteInicio, "El problema que se plantea en este apartado, consiste en calcular la ecuación de la recta tangente a una curva, que es gráfica de una función. Para ello se proporcionará la función, su gráfica y, el punto en donde la recta es tangente a la curva." + LF +
             " Para iniciar es necesario que elija una opción en el menú."},
    {Instruccion::TangentePolinomioPropuesto, "Este es el polinomio propuesto y su gráfica"},
    {Instruccion::TangenteDaPolinomio, "Proporcione un polinomio que tenga a la recta, dada en la ecuación, como tangente."},
    {Instruccion::TangenteEcuacion, "Escriba la ecuación de la recta tangente a la gráfica del polinomio:"},
    {Instruccion::NormalInicio, "La gráfica de un polinomio es una curva, en esta parte se solicita el cálculo de la ecuación de la recta normal a esta curva en un punto determinado." + LF +
             "Opcionalmente se puede elegir encontrar un polinomio, cuya gráfica sea normal a una recta determinada en un punto que daré." + LF +
             " Para iniciar es necesario elegir una opción en el menú."},
    {Instruccion::NormalPolinomioPropuesto, "Este es el polinomio propuesto y su gráfica"},
    {Instruccion::NormalDaPolinomio, "Proporcione un polinomio que tenga la recta dada en la ecuación como normal."},
    {Instruccion::NormalEcuacion, "Escriba la ecuación de la recta normal a la gráfica del polinomio:"},
    {Instruccion::Construcciones, "Bienvenido, en esta parte al elegir un concepto, éste se  señalará geométricamente en el plano de la derecha y si el caso lo permite,  también en forma numérica o de intervalo. El objetivo es que se proporcione un polinomio que posea esa propiedad."},
    {Instruccion::EnAbscisa, "En el punto de abscisa x = "},
    {Instruccion::TangenteAbscisa, "Escriba ahora la abscisa del punto en donde desea calcular la recta tangente."},
    {Instruccion::NormalAbscisa, "Escriba ahora la abscisa del punto en donde desea situar la recta normal."},
    {Instruccion::CaminoTerminado, "Bravo, ha concluido con éxito esta parte," + LF + " y esta es la gráfica. Se acabaron los secretos."},
    {Instruccion::GraficaDefinida, "En efecto, con lo hecho se define la gráfica." + LF + "Sin embargo, se recomienda terminar los temas."},
    {Instruccion::CaminoTerminadoConEcuacion, "Bravo, ha concluido con éxito esta parte gráfica," + LF + " y esta es la ecuación de la gráfica. Se acabó el secreto."},
    {Instruccion::CaminoGrafica, "En el plano cartesiano de la derecha se dibuja la gráfica de un polinomio. A partir de esta gráfica se plantea resolver cada uno de los conceptos abajo indicados." + LF +
             "Recuerda la vista puede engañar."},
};

// This is the fixed sentence that each of the three classification rows must return when it is
// given the word "primero". The loop at the end of the classification test uses it for all three
// rows, so a change to that wording is made here once.
const std::string Primero =
    "Es necesario que primero se calculen los Puntos Críticos, para después intentar clasificarlos.";

} // namespace

// Every quoted row is asked for with an empty word, which is why rows that splice a word are
// absent from the table. EXPECT_EQ on std::string compares every byte, so a doubled blank such as
// the one in the ConSigno row, or a lost line feed, fails, and the streamed row number names the
// culprit.
TEST(TextoInstrucciones, FilasCitadasPalabraPorPalabra)
{
    // The table holds the row as an int, and it is narrowed to std::int16_t because that is how
    // the row is passed to TextoInstrucciones everywhere in this file.
    for (const auto& [n, texto] : FilasCitadas)
        EXPECT_EQ(TextoInstrucciones(static_cast<std::int16_t>(n), ""), texto) << "fila " << n;
}

// Each name of NumerosPantalla.h stands for a paragraph, no paragraph has
// two names and every paragraph has one, so every text a screen shows is
// named; a name's road is the road its paragraph speaks of (the quoted rows
// above hold the names against their words).
TEST(TextoInstrucciones, TextosNombrados)
{
    // This set collects every row number met while walking the names. insert() returns false in
    // its second member on a repeat, which is how a paragraph with two names is caught. The second
    // loop reuses the set to find rows that have no name.
    std::set<int> nombrados;
    for (const auto &[nombre, n] : InstruccionesNombradas) {
        // The word "1" is given so that rows which splice a word still produce their whole text.
        // An empty result here means the name points at a row with no paragraph.
        const std::string texto = TextoInstrucciones(n, "1");
        EXPECT_FALSE(texto.empty()) << nombre << " = " << n;
        EXPECT_TRUE(nombrados.insert(n).second) << "el texto " << n << " tiene otro nombre además de " << nombre;
        // "par" is the word the parity construction gives its paragraph.
        const std::string conPalabra = TextoInstrucciones(n, "par");
        // The name is checked against the text with "par" spliced in, so that the parity row,
        // whose closing words come from the caller, is judged on a real word rather than on a
        // blank.
        EXPECT_TRUE(palabras_nombres::FilaDiceNombre(nombre, conPalabra)) << nombre << " = " << n << ": " << conPalabra;
        // These two suffix checks add word anchors by name. Any name ending in "EnGrafica" must
        // mention "gráfica de un polinomio", and any name ending in "DesdeDerivada" must mention
        // "derivada". string_view::ends_with needs C++20.
        if (std::string_view(nombre).ends_with("EnGrafica")) {
            EXPECT_NE(texto.find("gráfica de un polinomio"), std::string::npos) << nombre;
        }
        if (std::string_view(nombre).ends_with("DesdeDerivada")) {
            EXPECT_NE(texto.find("derivada"), std::string::npos) << nombre;
        }
    }
    // This loop checks the other direction. Every row from 1 to 66 that gives text for the word
    // "1" must have appeared among the names, so a new paragraph added without a name fails here.
    // Row 6, which gives an empty string, needs no name.
    for (int n = 1; n <= 66; ++n) {
        if (!TextoInstrucciones(static_cast<std::int16_t>(n), "1").empty()) {
            EXPECT_TRUE(nombrados.count(n)) << "el texto " << n << " no tiene nombre";
        }
    }
}

// Row 0, row 6, row 67, a negative row, 100 and 32767 (the largest std::int16_t) must all give an
// empty string even when a word is supplied. Every other row from 1 to 66 must give a real
// paragraph.
TEST(TextoInstrucciones, SoloLasFilas1A66SinLa6TienenTexto)
{
    for (int n : {0, 6, 67, -1, 100, 32767})
        EXPECT_EQ(TextoInstrucciones(static_cast<std::int16_t>(n), "x"), "") << "fila " << n;
    for (int n = 1; n <= 66; ++n) {
        if (n == 6)
            continue;
        const std::string texto = TextoInstrucciones(static_cast<std::int16_t>(n), "1");
        // The 20u literal is unsigned so that it compares with size() without a sign mismatch.
        // Twenty is only a floor that catches a stub or truncated row; the exact words are pinned
        // elsewhere for the quoted rows.
        EXPECT_GE(texto.size(), 20u) << "fila " << n;
        // The label shows the text as is: no row starts with a line feed or ends with one.
        EXPECT_NE(texto.front(), '\n') << "fila " << n;
        EXPECT_NE(texto.back(), '\n') << "fila " << n;
    }
}

// Every row except the six that splice a word must give the same text for "ZZZ" and for an empty
// word. This catches a row that starts using its word by mistake.
TEST(TextoInstrucciones, FilasQueNoUsanElNombreLoIgnoran)
{
    for (int n = 1; n <= 66; ++n) {
        // These six rows are the only ones allowed to depend on the word. Each of them has its own
        // exact test below: RaicesValores, the three classification rows, ConParidad and
        // ConExtremosAbsolutos.
        if (n == Instruccion::RaicesValores || n == Instruccion::Clasificacion
            || n == Instruccion::ClasificacionEnGrafica || n == Instruccion::ClasificacionDesdeDerivada
            || n == Instruccion::ConParidad || n == Instruccion::ConExtremosAbsolutos)
            continue;
        EXPECT_EQ(TextoInstrucciones(static_cast<std::int16_t>(n), "ZZZ"),
                  TextoInstrucciones(static_cast<std::int16_t>(n), ""))
            << "fila " << n;
    }
}

// The word is spliced in as the maximum number of roots ("a lo más 3"). Three line feeds come
// before the last sentence here, while RaicesEnGrafica has two, and the exact compare keeps that
// difference.
TEST(TextoInstrucciones, RaicesRecuerdaElNumeroDado)
{
    EXPECT_EQ(TextoInstrucciones(Instruccion::RaicesValores, "3"),
              "Recuerde que esta función tiene a lo más 3 raíces reales.\n\nEscriba el valor de cada raíz:\n\n\n"
              "Si no tiene raíces reales o ya tecleó TODAS, oprima Terminar");
}

// In all three classification rows, the exact words "no tiene" select a fixed sentence instead of
// being spliced in as a point. Each row has its own wording for this case, including a doubled
// blank in the ClasificacionEnGrafica row.
TEST(TextoInstrucciones, ClasificacionSinPuntosCriticosOAntesDeCalcularlos)
{
    EXPECT_EQ(TextoInstrucciones(Instruccion::Clasificacion, "no tiene"),
              "Como ya se resolvió, en el apartado de Puntos Críticos, la función P(x) no tiene puntos críticos, así es "
              "que en este caso no tiene sentido alguno la clasificación. Si tiene dudas consulte el apoyo o el texto.");
    EXPECT_EQ(TextoInstrucciones(Instruccion::ClasificacionEnGrafica, "no tiene"),
              "En el apartado de Puntos Críticos se concluyó que esta función P(x) no tiene puntos críticos; por ende  no "
              "tiene sentido la clasificación. Recuerde si tiene dudas consulte el apoyo o el texto.");
    EXPECT_EQ(TextoInstrucciones(Instruccion::ClasificacionDesdeDerivada, "no tiene"),
              "Como ya lo resolviste en el apartado de Puntos Críticos la función P(x), cuya gráfica de derivada se "
              "observa, no tiene puntos críticos, así es que no tenemos trabajo en la clasificación. Si tienes dudas "
              "consulta el apoyo o el texto.");
    // With the word "primero", all three classification rows must return the same shared sentence
    // Primero, whatever their wording is for the other cases.
    for (std::int16_t n : {Instruccion::Clasificacion, Instruccion::ClasificacionEnGrafica,
                           Instruccion::ClasificacionDesdeDerivada})
        EXPECT_EQ(TextoInstrucciones(n, "primero"), Primero) << "fila " << n;
}

// Any word that is neither "no tiene" nor "primero" is taken as the abscissa of the point and
// placed between "** X = " and " **". The three rows differ in their closing words ("[Listo]"
// against "LISTO") and in their blanks, so each is compared in full.
TEST(TextoInstrucciones, ClasificacionNombraElPuntoCritico)
{
    EXPECT_EQ(TextoInstrucciones(Instruccion::Clasificacion, "1.5"),
              "En la parte superior aparece el polinomio que esta analizándose. El problema es clasificar el punto "
              "crítico identificado. Para ello valide la opción que crea apropiada para el punto crítico ** X = 1.5 ** "
              "del polinomio P(x)  y después oprima [Listo].");
    EXPECT_EQ(TextoInstrucciones(Instruccion::ClasificacionEnGrafica, "-2"),
              "En el plano de la derecha aparece la gráfica de un polinomio. El problema es clasificar el punto crítico "
              "identificado. Para ello valide la opción que crea apropiada para el punto crítico ** X = -2 ** del "
              "polinomio P(x) y después oprima [Listo].");
    EXPECT_EQ(TextoInstrucciones(Instruccion::ClasificacionDesdeDerivada, "0"),
              "En el plano aparece la gráfica de la derivada de un polinomio. El problema es clasificar el punto crítico "
              "identificado. Para ello valide la opción que crea apropiada para el punto crítico ** X = 0 ** del "
              "polinomio P(x)  y después oprime LISTO.");
    // Only the exact words select the fixed texts; anything else is a point.
    EXPECT_NE(TextoInstrucciones(Instruccion::Clasificacion, "No tiene").find("** X = No tiene **"), std::string::npos);
    // An empty word still takes the point branch and leaves two blanks between "=" and "**". The
    // check just above shows that matching is case-sensitive, since "No tiene" is treated as a
    // point.
    EXPECT_NE(TextoInstrucciones(Instruccion::Clasificacion, "").find("** X =  **"), std::string::npos);
}

// Both construction rows splice the caller's phrase as given, including its final full stop.
// ConParidad ends with the phrase, while ConExtremosAbsolutos places it mid-paragraph, before "Si
// no aparece".
TEST(TextoInstrucciones, ConstruccionesTomanLaPalabraDelLlamador)
{
    EXPECT_EQ(TextoInstrucciones(Instruccion::ConParidad, "Impar."),
              "Escriba un polinomio del grado que desee que pase por los puntos señalados en el plano de la derecha y "
              "que además sea una función: Impar.");
    EXPECT_EQ(TextoInstrucciones(Instruccion::ConExtremosAbsolutos, "el máximo absoluto."),
              "El problema es determinar un polinomio con los extremos indicados. Se señala en el plano de la derecha "
              "con una línea de color en el eje Y, el máximo absoluto. Si no aparece la línea los extremos son +inf y "
              "-inf. Confirme los datos en Herramienta.");
}
