/*
 * Runs every analysis the exercises need on a typed polynomial under a CotaTrabajo bound. If the
 * bound is passed, a TrabajoExcedido reaches the catch, and the result is reset to a refusal that
 * keeps only the work count. The derivative variant first integrates the typed polynomial, then
 * analyses that antiderivative and builds the derivative's record, all under one outer bound.
 */
#include "AnalisisTecleado.h"

#include "CotaTrabajo.h"
#include "CreaFuncPolin.h"
#include "ExtremosExactos.h"

#include <cmath>

AnalisisTecleado AnalizaTecleado(const PoliPtr &p, long long maximo)
{
    // The bound is made before any analysis, and its work count is read after the catch, so even a
    // refusal reports the work done.
    CotaTrabajo cota(maximo);
    AnalisisTecleado a;
    try {
        a.registro = CreaFuncPolin(p);
        const CollFuncPolin &f = *a.registro;
        a.signo = IntervalosSigno(f);
        a.monotonia = CalculaMonotonia(f);
        a.concavidad = IntervalosConcavidad(f);
        a.inflexiones = CalculaInflexiones(f);
        a.criticos = ClasificaPuntosCriticos(f);
        a.extremos = MaxMinAbsoluto(f);
        a.rango = RangoPolinomio(f);
        // Index 0 is the minimum and 1 the maximum; each stays 2 unless p has that extremum and a
        // finite value for it.
        for (const bool minimo : {true, false}) {
            const double valor = minimo ? a.extremos.valorMin : a.extremos.valorMax;
            if (p && TieneExtremo(*p, minimo) && std::isfinite(valor))
                a.comparaExtremo[minimo ? 0 : 1] = ComparaExtremo(*p, minimo, valor);
        }
        // Work counted after the last check still passes the bound.
        CotaTrabajo::Comprueba();
    } catch (const TrabajoExcedido &) {
        // Partial results are thrown away, so a refusal never carries half an analysis.
        a = AnalisisTecleado();
        a.rechazado = true;
    }
    a.trabajo = cota.Hecho();
    return a;
}

AnalisisTecleado AnalizaTecleado(const PoliPtr &p)
{
    return AnalizaTecleado(p, CotaTrabajo::Maximo);
}

PoliPtr PrimitivaSinConstante(const Collpolinomio &p)
{
    return p.Cuenta() != 0 ? p.Integral(0.0) : Collpolinomio::Nuevo();
}

AnalisisDerivadaTecleada AnalizaDerivadaTecleada(const PoliPtr &derivada, long long maximo)
{
    // One bound over both: the analysis of P opens its own within it.
    CotaTrabajo cota(maximo);
    AnalisisDerivadaTecleada a;
    // A null derivative is treated as the empty polynomial.
    a.primitiva = derivada ? PrimitivaSinConstante(*derivada) : Collpolinomio::Nuevo();
    AnalisisTecleado p = AnalizaTecleado(a.primitiva, maximo);
    if (!p.rechazado) {
        try {
            a.registroDerivada = CreaFuncPolin(derivada);
            CotaTrabajo::Comprueba();
            // The antiderivative's record is moved in only after the derivative's record passes
            // the check, so an empty registroPrimitiva covers a failure at either step.
            a.registroPrimitiva = std::move(p.registro);
        } catch (const TrabajoExcedido &) {
            a.registroDerivada.reset();
        }
    }
    a.rechazado = !a.registroPrimitiva;
    // On refusal the antiderivative is dropped too, leaving only the work count.
    if (a.rechazado)
        a.primitiva.reset();
    a.trabajo = cota.Hecho();
    return a;
}

AnalisisDerivadaTecleada AnalizaDerivadaTecleada(const PoliPtr &derivada)
{
    return AnalizaDerivadaTecleada(derivada, CotaTrabajo::Maximo);
}
