#include "CalculoAparte.h"

#include "AnalisisTecleado.h"
#include "CachesDelHilo.h"
#include "CreaFuncPolin.h"

namespace {
// The record the last analysis of a typed polynomial made, for the window
// that asks for that polynomial's record next.
PoliPtr poliAnalizado;
FuncPolinPtr registroAnalizado;
} // namespace

void LiberaCachesDelHilo()
{
    // A job run in place leaves the caller's thread its caches.
    if (plataforma::EsperaTrabajo::EnHiloAparte())
        LiberaCachesExactasDelHilo();
}

bool AnalisisAparte(const PoliPtr &p)
{
    AnalisisTecleado a = CalculaAparte([&] { return AnalizaTecleado(p); });
    poliAnalizado = a.rechazado ? nullptr : p;
    registroAnalizado = std::move(a.registro);
    return a.rechazado;
}

FuncPolinPtr RegistroAparte(const PoliPtr &p)
{
    if (p && p == poliAnalizado) {
        // Handed over once: the window that takes it may change it.
        poliAnalizado.reset();
        return std::move(registroAnalizado);
    }
    return CalculaAparte([&] { return CreaFuncPolin(p); });
}
