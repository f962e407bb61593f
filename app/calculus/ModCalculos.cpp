/*
 * Answers the exercises' questions about a function record: real roots of P, P' or P'' by type 0,
 * 1 or 2, signs at a point, and tolerance tests on typed values. Sign and value routines evaluate
 * the polynomial's exact form at the rational reading of x, so rounding noise cannot change a
 * result.
 */
#include "ModCalculos.h"

#include "CalculosRaices.h"
#include "EvaluadorExacto.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace calculos;

namespace {
// Distintas collapses repeated roots; n and sinRaices follow from the list left.
ResultadoRaices DistintasDeTipo(const CollFuncPolin &fp, std::int16_t tipo)
{
    ResultadoRaices r;
    r.raices = Distintas(RaicesDeTipo(fp, tipo));
    r.n = static_cast<std::int16_t>(r.raices.size());
    r.sinRaices = r.raices.empty();
    return r;
}
} // namespace

std::vector<double> RaicesReales(const CollFuncPolin &fp)
{
    // Type 0 selects P's roots, repeated by multiplicity.
    return RaicesDeTipo(fp, 0);
}

ResultadoRaices RaicesRealesDistintas(const CollFuncPolin &fp)
{
    return DistintasDeTipo(fp, 0);
}

ResultadoRaices RaicesDistintas(const CollFuncPolin &fp)
{
    return DistintasDeTipo(fp, 1);
}

ResultadoRaices CalculaInflexiones(const CollFuncPolin &fp)
{
    // The roots of P'' of odd multiplicity, where it changes sign: the
    // record's multiplicities are exact.
    ResultadoRaices r;
    // For example, P'' roots {0, 0, 2} group as 0 (multiplicity 2, dropped) and 2 (kept).
    for (const RaizAgrupada &g : Agrupa(RaicesDeTipo(fp, 2)))
        if (g.multiplicidad % 2 == 1)
            r.raices.push_back(g.valor);
    r.n = static_cast<std::int16_t>(r.raices.size());
    r.sinRaices = r.raices.empty();
    return r;
}

std::int16_t EvaluaSignoAux(const CollFuncPolin &fp, double x)
{
    return SignoExacto(Poli(fp.Polin()), x);
}

std::int16_t EvaluaPrimaAux(const CollFuncPolin &fp, double x)
{
    const std::int16_t s = SignoExacto(Poli(fp.Polder1()), x);
    // A zero value of P' is reported as CODIGO_CONSTANTE rather than 0.
    return s == 0 ? CODIGO_CONSTANTE : s;
}

bool CasiIgual(double a, double b, double tol)
{
    // Strict: an error exactly equal to tol fails.
    return ErrorRelativo(a, b) < tol;
}

double ErrorRelativo(double a, double b)
{
    // Infinity, typed or the program's, is a mark: it matches only itself,
    // never a large value near its size.
    if (EsInfinito(a) || EsInfinito(b))
        return a == b ? 0.0 : std::numeric_limits<double>::infinity();
    // The program's values are exact where they are 0 (a root 0 is stored
    // as 0), so only 0 itself is compared absolutely.
    return std::fabs(a - b) / (b == 0 ? 1.0 : std::fabs(b));
}

bool DentroTolerancia(const Racional &a, const Racional &b, double tol)
{
    // The scale is max(|b|, 1): for b = 250 and tol 0.001 the allowance is 0.25, and for b = 0.5
    // it is 0.001.
    const Racional escala = b.Abs() > Racional(1) ? b.Abs() : Racional(1);
    return (a - b).Abs() <= Racional::DesdeDouble(tol) * escala;
}

bool DentroTolerancia(double a, double b, double tol)
{
    return DentroTolerancia(Racional::DesdeDouble(a), Racional::DesdeDouble(b), tol);
}

bool EsCeroEn(const Collpolinomio &p, double a, double tol)
{
    // Exact evaluation at the rational a, so tol 0 only accepts a true zero.
    return p.Exacto().Evalua(Racional::DesdeDouble(a)).Abs() <= Racional::DesdeDouble(tol);
}

double ValorExacto(const Collpolinomio &p, double x)
{
    return p.Exacto().ValorRedondeado(Racional::DesdeDouble(x));
}

std::vector<double> ValoresExactos(const Collpolinomio &p, const std::vector<double> &xs)
{
    // A single evaluator serves every point instead of rebuilding per x.
    EvaluadorExacto valores(p.Exacto());
    std::vector<double> v;
    v.reserve(xs.size());
    for (double x : xs)
        v.push_back(valores.ValorRedondeado(Racional::DesdeDouble(x)));
    return v;
}

std::int16_t ComparaDerivada(const Collpolinomio &p, const Collpolinomio &q, double tol,
                             std::int16_t &termino)
{
    std::int16_t cuenta = 0;
    // Exponents ascend, so termino ends at the highest differing one; for example, q's 4 against
    // p's 4.1 gives d = 0.025.
    for (std::int16_t i = 0; i <= q.Grado(); ++i) {
        const double cq = q.ElementoExponente(i)->coef();
        const double cp = p.ElementoExponente(i)->coef();
        const double d = cq == 0 ? std::fabs(cp - cq) : std::fabs(cp - cq) / std::fabs(cq);
        if (d > tol) {
            ++cuenta;
            termino = i;
        }
    }
    return cuenta;
}
