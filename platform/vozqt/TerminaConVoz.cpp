#include "TerminaConVoz.h"

#include "VozQt.h"

#include <cstdio>
#include <unistd.h>

namespace {
// Writes out what the program left in the stream's buffer, unless another
// thread holds the stream: waiting for it could be waiting for ever.
void VaciaSiEstaLibre(FILE *flujo)
{
    if (ftrylockfile(flujo) != 0)
        return;
    fflush_unlocked(flujo);
    funlockfile(flujo);
}
} // namespace

int TerminaConVoz(int estado)
{
    if (VozQt::DetieneTodas(VozQt::kEsperaSalida))
        return estado;
    // Never fflush(nullptr): it takes the lock of every stream of the
    // process, the speech client's among them.
    VaciaSiEstaLibre(stdout);
    VaciaSiEstaLibre(stderr);
    _exit(estado);
}
