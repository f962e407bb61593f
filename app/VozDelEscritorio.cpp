#include "VozDelEscritorio.h"

#include <dlfcn.h>

namespace {
// Kept loaded to the end: its threads and objects live until the program's
// last step.
void *Biblioteca(bool cargar)
{
    static void *biblioteca = nullptr;
    if (!biblioteca && cargar)
        biblioteca = dlopen("libquorvane_voz_qt.so", RTLD_NOW | RTLD_LOCAL);
    return biblioteca;
}
} // namespace

std::unique_ptr<Voz> VozDelEscritorio()
{
    void *biblioteca = Biblioteca(true);
    auto crea = biblioteca ? reinterpret_cast<Voz *(*)()>(dlsym(biblioteca, "quorvane_crea_voz_qt")) : nullptr;
    return std::unique_ptr<Voz>(crea ? crea() : nullptr);
}

int TerminaConVozDelEscritorio(int estado)
{
    void *biblioteca = Biblioteca(false);
    auto termina = biblioteca ? reinterpret_cast<int (*)(int)>(dlsym(biblioteca, "quorvane_termina_con_voz")) : nullptr;
    return termina ? termina(estado) : estado;
}
