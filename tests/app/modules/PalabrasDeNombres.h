#pragma once
// The words a screen number's name stands for, for the tests of the three
// tables behind the numbers (help topics, support rows, instruction
// paragraphs). A name is read as [Con]Stem[Family]: its stem must show in
// its row (the page's name and heading, the support word and page, or the
// paragraph), accents and case aside. Checking every name this way, not a
// sample, makes two numbers swapped in an enum fail.
#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

namespace palabras_nombres {

// Lower case without accents, for comparing Spanish words.
inline std::string SinAcentos(std::string_view texto)
{
    static constexpr std::array<std::pair<std::string_view, char>, 14> acentos = {{
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ñ", 'n'},
        {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ú", 'u'}, {"Ü", 'u'}, {"Ñ", 'n'},
    }};
    std::string salida;
    for (std::size_t i = 0; i < texto.size();) {
        bool cambiada = false;
        for (const auto &[con, sin] : acentos) {
            if (texto.substr(i).starts_with(con)) {
                salida += sin;
                i += con.size();
                cambiada = true;
                break;
            }
        }
        if (!cambiada)
            salida += static_cast<char>(std::tolower(static_cast<unsigned char>(texto[i++])));
    }
    return salida;
}

// Each stem with the ways its rows may say it: any one alternative, where
// "a+b" needs both words.
struct Raiz {
    std::string_view raiz;
    std::array<std::string_view, 4> formas;
};

inline constexpr Raiz Raices[] = {
    // The concepts.
    {"NumeroRaices", {"numero de raices", "numraices"}},
    {"RaizReal", {"raiz real", "raices reales"}},
    {"Raices", {"raices"}},
    {"Signo", {"signo"}},
    {"Paridad", {"paridad", "simetric", "funcion: par"}},
    {"Extension", {"extension", "extensa", "limite"}},
    {"SegundaDerivada", {"segunda derivada", "derivada2", "deri2", "2ª derivada"}},
    {"Derivada", {"derivada", "deri1"}},
    {"PuntosCriticos", {"punto critico", "puntos criticos", "criticos"}},
    {"Monotonia", {"monoton", "sube"}},
    {"Clasificacion", {"clasific", "clasi"}},
    {"PuntosInflexion", {"inflexion", "infle"}},
    {"Concavidad", {"concavidad"}},
    {"Rango", {"rango"}},
    {"ExtremosAbsolutos", {"extremos", "absoluto", "mas alto"}},
    // The starts, the shell's screens and the support rows of their own.
    {"Inicio", {"inicio"}},
    {"Polinomio", {"polinomio"}},
    {"PolinomioAMedida", {"a su medida"}},
    {"PolinomioDado", {"ya tiene un polinomio"}},
    {"EscribirPolinomio", {"escribir"}},
    {"Panel", {"panel"}},
    {"Grado", {"grado"}},
    {"Coeficiente", {"coeficiente"}},
    {"Conceptos", {"conceptos"}},
    {"ConceptosGrafica", {"concepto por concepto+eliges"}},
    {"GraficaCualidades", {"cualidades"}},
    {"GraficaDefinida", {"se define la grafica"}},
    {"Historia", {"notas"}},
    {"Resumen", {"resumen"}},
    {"EmpezarAConstruir", {"empezar a construir"}},
    {"Construcciones", {"concepto", "construir"}},
    {"SignoConstruir", {"construir"}},
    {"DesarrollaProducto", {"desarrollar", "expansion"}},
    // The graph roads, the curves and the lines.
    {"Caminos", {"caminos"}},
    {"CaminoDerivada", {"caminoderivada", "al concepto", "desconocen"}},
    {"CaminoGrafica", {"grafica del polinomio", "caminografica", "a partir de esta grafica"}},
    {"CaminoTerminado", {"concluido"}},
    {"Ejercicio", {"resolver"}},
    {"TresCurvas", {"tres curvas"}},
    {"CurvasInicio", {"para empezar+curvas", "acertijo"}},
    {"ReconoceCurvas", {"reconozco", "identificar a las curvas"}},
    {"RectasInicio", {"para empezar+recta"}},
    {"RectaTangente", {"recta tangente"}},
    {"RectaNormal", {"recta normal"}},
    {"TangenteARectaDada", {"recta dada+tangente"}},
    {"NormalARectaDada", {"recta dada+normal"}},
    {"TangentePolinomioPropuesto", {"polinomio propuesto"}},
    {"NormalPolinomioPropuesto", {"polinomio propuesto"}},
    {"Tangente", {"tangente"}},
    {"Normal", {"normal"}},
    {"EnAbscisa", {"abscisa"}},
};

// The stem of a name: without the constructions' "Con", the longest stem
// of the table it starts with ("RaicesEnGrafica" is Raices). Empty when the
// table has none, so a new name needs its words here.
inline std::string_view RaizDe(std::string_view nombre)
{
    if (nombre.size() > 3 && nombre.starts_with("Con") && std::isupper(static_cast<unsigned char>(nombre[3])))
        nombre.remove_prefix(3);
    std::string_view mejor;
    for (const Raiz &r : Raices)
        if (nombre.starts_with(r.raiz) && r.raiz.size() > mejor.size())
            mejor = r.raiz;
    return mejor;
}

// Whether the row says the stem of the name. The constructions' rows that
// ask whether another polynomial exists ("...HayOtro") share one page and
// one word and say no stem: their family pattern holds them instead.
inline bool FilaDiceNombre(std::string_view nombre, std::string_view fila)
{
    if (nombre.ends_with("HayOtro"))
        return true;
    const std::string_view raiz = RaizDe(nombre);
    if (raiz.empty())
        return false;
    const std::string texto = SinAcentos(fila);
    const auto r = std::find_if(std::begin(Raices), std::end(Raices), [&](const Raiz &x) { return x.raiz == raiz; });
    for (std::string_view forma : r->formas) {
        if (forma.empty())
            continue;
        bool todas = true;
        for (std::size_t i = 0; i <= forma.size();) {
            const std::size_t fin = std::min(forma.find('+', i), forma.size());
            todas = todas && texto.find(forma.substr(i, fin - i)) != std::string::npos;
            i = fin + 1;
        }
        if (todas)
            return true;
    }
    return false;
}

} // namespace palabras_nombres
