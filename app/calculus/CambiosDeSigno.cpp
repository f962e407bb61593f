#include "CambiosDeSigno.h"

#include "CalculosRaices.h"
#include "ModCalculos.h"
#include "RacimoDeCeros.h"

#include <optional>

namespace calculos {

namespace {

const Collpolinomio &DeTipo(const CollFuncPolin &f, std::int16_t t)
{
    return Poli(t == 1 ? f.Polder1() : t == 2 ? f.Polder2() : f.Polin());
}

} // namespace

bool CambiaSignoEn(const CollFuncPolin &f, std::int16_t t, double x, double tol)
{
    const Collpolinomio &poli = DeTipo(f, t);
    const PoliExacto &p = poli.Exacto();
    if (p.EsCero())
        return false;
    const std::optional<RacimoDeCeros> racimo = RacimoEn(p, Racional::DesdeDouble(x), Racional::DesdeDouble(tol),
                                                         CerosPedidos::Impar(), poli.Tecleado().get());
    return racimo && racimo->ceros % 2 == 1;
}

std::int16_t ClasePorCambioDeSigno(const CollFuncPolin &f, double x, double tol, std::int16_t pedida)
{
    const Collpolinomio &poli = DeTipo(f, 1);
    const PoliExacto &p = poli.Exacto();
    if (p.EsCero())
        return CLASE_NINGUNO;
    const CerosPedidos ceros = pedida == CLASE_NINGUNO                              ? CerosPedidos::Par()
                               : pedida == CLASE_MINIMO || pedida == CLASE_MAXIMO ? CerosPedidos::Impar()
                                                                                   : CerosPedidos::Cualquiera();
    const std::optional<RacimoDeCeros> racimo = RacimoEn(p, Racional::DesdeDouble(x), Racional::DesdeDouble(tol), ceros, poli.Tecleado().get());
    if (!racimo || racimo->ceros % 2 == 0)
        return CLASE_NINGUNO;
    return racimo->signoDespues > 0 ? CLASE_MINIMO : CLASE_MAXIMO;
}

} // namespace calculos
