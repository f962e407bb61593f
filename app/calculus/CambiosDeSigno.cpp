#include "CambiosDeSigno.h"

#include "CalculosRaices.h"
#include "ModCalculos.h"
#include "RacimoDeCeros.h"

#include <optional>

namespace calculos {

namespace {

const PoliExacto &DeTipo(const CollFuncPolin &f, std::int16_t t)
{
    return Poli(t == 1 ? f.Polder1() : t == 2 ? f.Polder2() : f.Polin()).Exacto();
}

} // namespace

bool CambiaSignoEn(const CollFuncPolin &f, std::int16_t t, double x, double tol)
{
    const PoliExacto &p = DeTipo(f, t);
    if (p.EsCero())
        return false;
    const std::optional<RacimoDeCeros> racimo = RacimoEn(p, Racional::DesdeDouble(x), Racional::DesdeDouble(tol));
    return racimo && racimo->ceros % 2 == 1;
}

std::int16_t ClasePorCambioDeSigno(const CollFuncPolin &f, double x, double tol)
{
    const PoliExacto &p = DeTipo(f, 1);
    if (p.EsCero())
        return CLASE_NINGUNO;
    const std::optional<RacimoDeCeros> racimo = RacimoEn(p, Racional::DesdeDouble(x), Racional::DesdeDouble(tol));
    if (!racimo || racimo->ceros % 2 == 0)
        return CLASE_NINGUNO;
    return racimo->signoDespues > 0 ? CLASE_MINIMO : CLASE_MAXIMO;
}

} // namespace calculos
