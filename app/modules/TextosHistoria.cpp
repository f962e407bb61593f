/*
 * Builds the text of each report tab from the analysis routines. SeccionDeHistoria maps a concept
 * index to one builder per concept, or returns its request sentence from kSinResolver while the
 * concept is unsolved. Each builder calls its analysis function on the record and picks wording
 * for the none, single and many-result cases. It formats every number through FormateaNumero.
 * SeccionesDeHistoria builds all tabs in concept order, running one extrema search shared by the
 * range and extrema tabs. LimitesHistoria and RaicesHistoria supply the pieces the report shows
 * outside a section's text.
 */
#include "TextosHistoria.h"

#include "ExtremosExactos.h"
#include "ModCalculos.h"
#include "Utilerias.h"

#include <optional>

namespace {

// Indexed by concept number, so its order has to follow the ConceptoHistoria enumeration.
const char *const kSinResolver[CONCEPTOS_HISTORIA] = {
    "Es necesario calcular las raíces para poder mostrarlas.",
    "Tiene que determinar los intervalos en donde la función es positiva y negativa para poder mostrarlos.",
    "No se ha encontrado la paridad de la función. Por lo tanto no se puede mostrar el resultado.",
    "Tiene que calcular los límites a infinito y menos infinito para poder mostrarlos.",
    "Calcule la derivada del polinomio propuesto para mostrarla.",
    "Necesita calcular los puntos críticos del polinomio para mostrarlos.",
    "Es necesario que calcule la monotonía del polinomio propuesto.",
    "La historia sólo muestra lo hecho.",
    "Para poder mostrar la segunda derivada de la función es necesario calcularla.",
    "Esta historia sólo muestra lo calculado. Calcule los puntos de inflexión.",
    "No ha calculado los intervalos de concavidad y convexidad. Por ende no se pueden mostrar.",
    "Se debe determinar el rango para mostrarlo.",
    "Se deben determinar los máximos y mínimos absolutos para mostrarlos.",
};

// Every number in the report goes through here, so all share FormateaNumero's grouping and
// three-decimal limit.
std::string Numero(double x)
{
    return FormateaNumero(x);
}


// A record without a polynomial reads as the zero polynomial.
const Collpolinomio &P(const CollFuncPolin &fp)
{
    // A static shared by every call, so the returned reference stays valid after the call returns.
    static const Collpolinomio cero;
    return fp.Polin() ? *fp.Polin() : cero;
}

// A sentence of one interval per line, or of the whole line when there is
// only one interval.
using FraseIntervalo = std::string (*)(const Intervalo &, std::int16_t codigo);

// Pairs intervals with codes by position and stops at the shorter vector, so an interval without a
// code is dropped rather than read past the end.
std::string Renglones(const ResultadoIntervalos &r, FraseIntervalo frase)
{
    std::string texto;
    for (std::size_t i = 0; i < r.intervalos.size() && i < r.codigos.size(); ++i)
        texto += frase(r.intervalos[i], r.codigos[i]);
    return texto;
}

// The derivatives and the limits: their result is not text.
SeccionHistoria SoloEtiqueta(const char *etiqueta)
{
    // Text and list stay empty while conResultado stays true, so the result box is shown without
    // text.
    SeccionHistoria s;
    s.etiqueta = etiqueta;
    return s;
}

SeccionHistoria Raices(const CollFuncPolin &fp)
{
    SeccionHistoria s;
    // The real-root count is compared with the degree to get the number of complex roots.
    const long n = fp.Cuenta(0);
    const long d = P(fp).Grado();
    if (n == 0) {
        s.etiqueta = "La función tiene sólo raíces complejas";
        s.texto = " La función propuesta no tiene raíces reales";
        return s;
    }
    // Filled from RaicesHistoria, so a repeated root appears as many times as the record stores
    // it.
    s.lista = RaicesHistoria(fp);
    // Example: degree 4 with 2 real roots gives "La función tiene 2 raíces reales y 2 raíces
    // complejas"; degree 3 with 2 takes the singular "una raíz compleja".
    if (n == 1)
        s.etiqueta = "En este caso, la función tiene una sola raíz real";
    else
        s.etiqueta = "La función tiene " + std::to_string(n) + " raíces reales y " +
                     (d - n == 1 ? std::string(" una raíz compleja") : std::to_string(d - n) + " raíces complejas");
    return s;
}

std::string FraseSigno(const Intervalo &i, std::int16_t codigo)
{
    const std::string w = codigo == CODIGO_POSITIVO ? " positiva" : " negativa";
    // Open ends print as "I", which conInfinitos tells the report to show as the infinity sign.
    if (EsMenosInfinito(i.izquierdo))
        return "de  (- I , " + Numero(i.derecho) + "),  P(x) es" + w + ";  \n";
    if (EsMasInfinito(i.derecho))
        return "de  (" + Numero(i.izquierdo) + " , + I),  P(x) es" + w + ";  \n";
    return "de  (" + Numero(i.izquierdo) + " , " + Numero(i.derecho) + "),  P(x) es" + w + ";  \n";
}

SeccionHistoria Signo(const CollFuncPolin &fp)
{
    SeccionHistoria s;
    const ResultadoIntervalos r = IntervalosSigno(fp);
    // None or one interval means a single sign. An empty code list falls to the negative sentence,
    // and the label stays empty in both cases.
    if (r.intervalos.size() <= 1) {
        const bool positiva = !r.codigos.empty() && r.codigos.front() == CODIGO_POSITIVO;
        s.texto = positiva ? "P(x) es positiva en todo el dominio" : "P(x) es negativa en todo el dominio";
        return s;
    }
    s.etiqueta = "El signo de la función es:";
    s.texto = Renglones(r, FraseSigno);
    s.conInfinitos = true;
    return s;
}

SeccionHistoria ParidadP(const CollFuncPolin &fp)
{
    SeccionHistoria s;
    // If both flags were set, the odd sentence wins because it is tested first.
    const Paridad p = ParidadPolinomio(P(fp));
    s.etiqueta = "Con respecto a la paridad:";
    if (p.impar)
        s.texto = "La función dada es impar. Recuerde que geométricamente significa que la gráfica es simétrica al "
                  "origen.";
    else if (!p.par)
        s.texto = "La función dada no tiene paridad";
    else
        s.texto = "El polinomio dado es par. Recuerde que geométricamente significa que la gráfica es simétrica "
                  "respecto al eje Y";
    return s;
}

SeccionHistoria Criticos(const CollFuncPolin &fp)
{
    SeccionHistoria s;
    const ResultadoRaices r = RaicesDistintas(fp);
    // Either the flag or an empty root list yields the no-critical-points sentence, with no label.
    if (r.sinRaices || r.raices.empty()) {
        s.texto = " La función propuesta no tiene puntos críticos.";
        return s;
    }
    for (double x : r.raices)
        s.lista.push_back(Numero(x));
    // Example: one point takes the singular label, while three give "La función tiene 3 puntos
    // críticos.".
    s.etiqueta = r.raices.size() == 1 ? std::string("La función tiene  un punto crítico ")
                                      : "La función tiene " + std::to_string(r.raices.size()) + " puntos críticos.";
    return s;
}

std::string FraseMonotonia(const Intervalo &i, std::int16_t codigo)
{
    // Any code other than positive reads as decreasing; the constant case never gets here because
    // Monotonia handles it first.
    const std::string w = codigo == CODIGO_POSITIVO ? " creciente" : " decreciente";
    const std::string izquierdo = EsMenosInfinito(i.izquierdo) ? "-I , " : Numero(i.izquierdo) + " , ";
    const std::string derecho = EsMasInfinito(i.derecho) ? "+I ),  P(x) es" : Numero(i.derecho) + " ),  P(x) es";
    return "en  ( " + izquierdo + derecho + w + "; \n";
}

SeccionHistoria Monotonia(const CollFuncPolin &fp)
{
    SeccionHistoria s;
    const ResultadoIntervalos r = IntervalosMonotonia(fp);
    if (r.intervalos.size() <= 1) {
        s.etiqueta = "En este caso la función P(x) es:";
        // No code at all is treated as constant and gets the third sentence.
        const std::int16_t codigo = r.codigos.empty() ? CODIGO_CONSTANTE : r.codigos.front();
        s.texto = codigo == CODIGO_POSITIVO   ? " creciente en todo el dominio."
                  : codigo == CODIGO_NEGATIVO ? " decreciente en todo el dominio."
                                              : " constante, es decir, no creciente o no decreciente.";
        return s;
    }
    s.etiqueta = "Los intervalos de monotonía del polinomio propuesto son:";
    s.texto = Renglones(r, FraseMonotonia);
    s.conInfinitos = true;
    return s;
}

SeccionHistoria Clasificacion(const CollFuncPolin &fp)
{
    SeccionHistoria s;
    s.etiqueta = "Este polinomio tiene en:";
    const PuntosCriticos c = ClasificaPuntosCriticos(fp);
    // Here the label is hidden, while Criticos leaves its label empty.
    if (c.sinPuntos || c.x.empty()) {
        s.conEtiqueta = false;
        s.texto = " La función propuesta no tiene puntos críticos.";
        return s;
    }
    // Each item reads valores[j], so the values must come one per entry of c.x, in the same order.
    const std::vector<double> valores = ValoresEnCriticos(P(fp), c.x);
    for (std::size_t j = 0; j < c.x.size(); ++j) {
        // A class missing for an abscissa counts as CLASE_NINGUNO. Like any class other than
        // minimum or maximum, it is worded as an inflection point.
        const std::int16_t clase = j < c.clase.size() ? c.clase[j] : CLASE_NINGUNO;
        const char *palabra = clase == CLASE_MINIMO   ? " un mínimo y se localiza en"
                              : clase == CLASE_MAXIMO ? " un máximo y se localiza en"
                                                      : " un Punto de inflexión y se localiza en";
        const std::string a = Numero(c.x[j]);
        // Example: a minimum at 2 with value -3 gives "2 un mínimo y se localiza en\n P(2) = -3;".
        s.lista.push_back(a + palabra + "\n P(" + a + ") = " + Numero(valores[j]) + ";");
    }
    return s;
}

SeccionHistoria Inflexiones(const CollFuncPolin &fp)
{
    SeccionHistoria s;
    const ResultadoRaices r = CalculaInflexiones(fp);
    if (r.sinRaices || r.raices.empty()) {
        s.texto = " La función propuesta no tiene puntos de inflexión.";
        return s;
    }
    // The values come from ValoresExactos, one per root in the same order, and each item reads "x
    // ;  P(x) = y".
    const std::vector<double> valores = ValoresExactos(P(fp), r.raices);
    for (std::size_t j = 0; j < r.raices.size(); ++j) {
        const std::string a = Numero(r.raices[j]);
        s.lista.push_back(a + " ;  P(" + a + ") = " + Numero(valores[j]));
    }
    s.etiqueta = "Los puntos de inflexión se encuentran en:";
    return s;
}

std::string FraseConcavidad(const Intervalo &i, std::int16_t codigo)
{
    const std::string w = codigo == CODIGO_POSITIVO ? " cóncava hacia arriba" : " cóncava hacia abajo";
    std::string extremos;
    // All four combinations of open and finite ends are spelled out, including the whole line "(-
    // I , + I ),".
    if (EsMenosInfinito(i.izquierdo))
        extremos = EsMasInfinito(i.derecho) ? "(- I , + I )," : "(- I , " + Numero(i.derecho) + "),";
    else
        extremos = EsMasInfinito(i.derecho) ? "(" + Numero(i.izquierdo) + " , + I),"
                                          : "(" + Numero(i.izquierdo) + " , " + Numero(i.derecho) + "),";
    return "en  " + extremos + "\n  P(x) es" + w + ";  \n";
}

SeccionHistoria Concavidad(const CollFuncPolin &fp)
{
    SeccionHistoria s;
    s.etiqueta = "El polinomio propuesto:";
    const ResultadoConcavidad r = IntervalosConcavidad(fp);
    if (r.intervalos.size() <= 1) {
        // No codes count as CODIGO_RECTA, which falls to the neither-concave-nor-convex sentence.
        const std::int16_t codigo = r.codigos.empty() ? CODIGO_RECTA : r.codigos.front();
        s.texto = codigo == CODIGO_POSITIVO   ? "P(x) es cóncava hacia arriba en todo el dominio."
                  : codigo == CODIGO_NEGATIVO ? " P(x) es cóncava hacia abajo en todo el dominio."
                                              : " P(x) no es cóncava ni convexa en todo el dominio.";
        return s;
    }
    s.texto = Renglones(r, FraseConcavidad);
    s.conInfinitos = true;
    return s;
}

SeccionHistoria RangoP(const ExtremosAbsolutos &e)
{
    SeccionHistoria s;
    const Rango r = RangoDe(e);
    s.etiqueta = "El rango del polinomio P(x) es: ";
    // A bound that is reached is closed with a bracket; otherwise that end is open and infinite.
    // Example: minimum 1 and no maximum gives "[1  ,  + I)".
    const std::string inferior = r.conMinimo ? "[" + Numero(r.rango.izquierdo) : "(- I";
    const std::string superior = r.conMaximo ? Numero(r.rango.derecho) + "]" : "+ I)";
    s.texto = "El conjunto de todas las imágenes de P(x) es:\n" + inferior + "  ,  " + superior;
    s.conInfinitos = true;
    return s;
}

SeccionHistoria Extremos(const CollFuncPolin &fp, const ExtremosAbsolutos &e)
{
    SeccionHistoria s;
    // Both flags lead here, and the degree then chooses between the unbounded sentence and the
    // constant one.
    if (e.sinExtremo || e.esConstante) {
        s.etiqueta = "Como se puede observar,";
        s.texto = P(fp).Grado() != 0
                      ? " la función propuesta no tiene cotas. Es decir no tiene máximo absoluto ni mínimo absoluto."
                      : " la función propuesta es constante. Es decir, todos sus puntos son máximos o mínimos "
                        "absolutos.";
        return s;
    }
    const std::string a = Numero(e.abscisa);
    // Past that check, a set conMinimo reports the minimum and anything else reports the maximum,
    // both at e.abscisa.
    if (e.conMinimo) {
        s.etiqueta = "La función no tiene máximo absoluto y el mínimo absoluto se localiza en: ";
        s.texto = "x = " + a + ",  P(" + a + ")= " + Numero(e.valorMin);
    } else {
        s.etiqueta = "La función no tiene mínimo absoluto y el máximo absoluto se localiza en: ";
        s.texto = "x = " + a + ",  P(" + a + ")= " + Numero(e.valorMax);
    }
    return s;
}

} // namespace

SeccionHistoria SeccionDeHistoria(int concepto, const CollFuncPolin &fp, bool resuelto)
{
    if (concepto < 0 || concepto >= CONCEPTOS_HISTORIA)
        return {};
    // Unsolved concepts return before any analysis routine runs.
    if (!resuelto) {
        SeccionHistoria s;
        s.etiqueta = kSinResolver[concepto];
        // The derivatives' boxes stay, empty; the limits keep their pictures.
        s.conResultado = concepto == ConceptoHistoria::Extension || concepto == ConceptoHistoria::PrimeraDerivada
                         || concepto == ConceptoHistoria::SegundaDerivada;
        return s;
    }
    switch (concepto) {
    case ConceptoHistoria::Raices:
        return Raices(fp);
    case ConceptoHistoria::Signo:
        return Signo(fp);
    case ConceptoHistoria::Paridad:
        return ParidadP(fp);
    case ConceptoHistoria::Extension:
        return SoloEtiqueta("El polinomio propuesto se comporta de la siguiente forma:");
    case ConceptoHistoria::PrimeraDerivada:
        return SoloEtiqueta("La primera derivada del polinomio propuesto es:");
    case ConceptoHistoria::PuntosCriticos:
        return Criticos(fp);
    case ConceptoHistoria::Monotonia:
        return Monotonia(fp);
    case ConceptoHistoria::Clasificacion:
        return Clasificacion(fp);
    case ConceptoHistoria::SegundaDerivada:
        return SoloEtiqueta("La segunda derivada del polinomio propuesto es:");
    case ConceptoHistoria::Inflexiones:
        return Inflexiones(fp);
    case ConceptoHistoria::Concavidad:
        return Concavidad(fp);
    case ConceptoHistoria::Rango:
        return RangoP(MaxMinAbsoluto(fp));
    // Serves Extremos, the only index left once the range check above has passed.
    default:
        return Extremos(fp, MaxMinAbsoluto(fp));
    }
}

std::array<SeccionHistoria, CONCEPTOS_HISTORIA> SeccionesDeHistoria(const CollFuncPolin &fp,
                                                                    const std::array<bool, CONCEPTOS_HISTORIA> &resueltos)
{
    std::array<SeccionHistoria, CONCEPTOS_HISTORIA> secciones;
    // The range and the extrema are told from one search of the extrema,
    // the dearest of the report on a long polynomial.
    std::optional<ExtremosAbsolutos> extremos;
    for (int k = 0; k < CONCEPTOS_HISTORIA; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Only a solved range or extrema tab uses the shared search, which runs once at most, for
        // the first of them reached. Unsolved ones go through SeccionDeHistoria for their request
        // sentence.
        if (resueltos[i] && (k == ConceptoHistoria::Rango || k == ConceptoHistoria::Extremos)) {
            if (!extremos)
                extremos = MaxMinAbsoluto(fp);
            secciones[i] = k == ConceptoHistoria::Rango ? RangoP(*extremos) : Extremos(fp, *extremos);
        } else {
            secciones[i] = SeccionDeHistoria(k, fp, resueltos[i]);
        }
    }
    return secciones;
}

std::array<LimiteHistoria, 2> LimitesHistoria(const CollFuncPolin &fp)
{
    const Limites l = ExtensionPolinomio(P(fp));
    // A constant tends to its own value, whatever its size.
    const bool constante = P(fp).Grado() <= 0;
    // For a non-constant polynomial only the sign matters: a positive value maps to the
    // plus-infinity picture, and zero or negative to minus infinity.
    const auto limite = [constante](double v) -> LimiteHistoria {
        if (constante)
            return {"", Numero(v)};
        return v > 0 ? LimiteHistoria{"simb-inf.gif", "+∞"} : LimiteHistoria{"simb-minf.gif", "−∞"};
    };
    // The limit at minus infinity comes first, then the one at plus infinity.
    return {limite(l.limMenos), limite(l.limMas)};
}

std::vector<std::string> RaicesHistoria(const CollFuncPolin &fp)
{
    std::vector<std::string> raices;
    // Only roots whose tipopol() is 0 are listed, in the record's iteration order.
    for (const RaizPtr &raiz : fp)
        if (raiz->tipopol() == 0)
            raices.push_back(Numero(raiz->Raiz()));
    return raices;
}
