#include "CalculoAparte.h"

#include "AnalisisTecleado.h"
#include "CachesDelHilo.h"
#include "CreaFuncPolin.h"
#include "Sesion.h"

void LiberaCachesDelHilo()
{
    // A job run in place leaves the caller's thread its caches.
    if (plataforma::EsperaTrabajo::EnHiloAparte())
        LiberaCachesExactasDelHilo();
}

bool AnalisisAparte(Sesion &sesion, const PoliPtr &p)
{
    AnalisisTecleado a = CalculaAparte([&] { return AnalizaTecleado(p); });
    sesion.PoliAnalizado = a.rechazado ? nullptr : p;
    sesion.RegistroAnalizado = std::move(a.registro);
    return a.rechazado;
}

FuncPolinPtr RegistroAparte(Sesion &sesion, const PoliPtr &p)
{
    if (p && p == sesion.PoliAnalizado) {
        // Handed over once: the window that takes it may change it.
        sesion.PoliAnalizado.reset();
        return std::move(sesion.RegistroAnalizado);
    }
    return CalculaAparte([&] { return CreaFuncPolin(p); });
}
