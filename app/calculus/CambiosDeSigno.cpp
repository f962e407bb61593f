/*
 * Decides on the exact polynomial whether P, P' or P'' changes sign at x, and how P' classifies a
 * critical point there. Each test builds a CerosComplejos from the exact and typed forms, asks it
 * for the cluster of zeros within tol of x, and reads the parity of that cluster's count.
 */
#include "CambiosDeSigno.h"

#include "CalculosRaices.h"
#include "ModCalculos.h"
#include "RacimoDeCeros.h"

#include <optional>

namespace calculos {

namespace {

const Collpolinomio &DeTipo(const CollFuncPolin &f, std::int16_t t)
{
    // Type 1 gives P' and type 2 gives P''; any other value falls through to P.
    return Poli(t == 1 ? f.Polder1() : t == 2 ? f.Polder2() : f.Polin());
}

} // namespace

bool CambiaSignoEn(CerosComplejos &ceros, double x, double tol)
{
    // The zero polynomial vanishes everywhere, so it has no sign to change and is turned down
    // before any cluster is sought.
    if (ceros.Poli().EsCero())
        return false;
    const std::optional<RacimoDeCeros> racimo =
        ceros.RacimoEn(Racional::DesdeDouble(x), Racional::DesdeDouble(tol), CerosPedidos::Impar());
    return racimo && racimo->ceros % 2 == 1;
}

bool CambiaSignoEn(const CollFuncPolin &f, std::int16_t t, double x, double tol)
{
    const Collpolinomio &poli = DeTipo(f, t);
    CerosComplejos ceros(poli.Exacto(), poli.Tecleado().get());
    return CambiaSignoEn(ceros, x, tol);
}

std::int16_t ClasePorCambioDeSigno(CerosComplejos &ceros, double x, double tol, std::int16_t pedida)
{
    if (ceros.Poli().EsCero())
        return CLASE_NINGUNO;
    // With no class asked, an even cluster is sought first; for an extremum, an odd one; any other
    // request takes either.
    const CerosPedidos pedidos = pedida == CLASE_NINGUNO                              ? CerosPedidos::Par()
                                 : pedida == CLASE_MINIMO || pedida == CLASE_MAXIMO ? CerosPedidos::Impar()
                                                                                     : CerosPedidos::Cualquiera();
    const std::optional<RacimoDeCeros> racimo =
        ceros.RacimoEn(Racional::DesdeDouble(x), Racional::DesdeDouble(tol), pedidos);
    // No cluster, or an even count, means P' keeps its sign across x.
    if (!racimo || racimo->ceros % 2 == 0)
        return CLASE_NINGUNO;
    // P' is positive after an odd cluster, so it was negative before it: P falls and then rises,
    // which is a minimum.
    return racimo->signoDespues > 0 ? CLASE_MINIMO : CLASE_MAXIMO;
}

std::int16_t ClasePorCambioDeSigno(const CollFuncPolin &f, double x, double tol, std::int16_t pedida)
{
    const Collpolinomio &poli = DeTipo(f, 1);
    CerosComplejos ceros(poli.Exacto(), poli.Tecleado().get());
    return ClasePorCambioDeSigno(ceros, x, tol, pedida);
}

} // namespace calculos
