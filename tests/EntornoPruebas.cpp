// A test program run by itself, outside ctest, finds what ctest gives it:
// the program's data folder, the source folder and the C locale. Whatever
// the caller set already stays. Runs before main, so before any Qt object.
//
// Then the C library takes its locale from the environment, as a desktop
// program does when it starts (Qt does it too): a test run on a comma
// desktop reads numbers as the program would there. A locale the system
// cannot load would leave the test silently in "C": it stops here instead.
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {
const bool g_entorno = [] {
    ::setenv("QUORVANE_DATA_DIR", QUORVANE_DATOS_PRUEBA, 0);
    ::setenv("QUORVANE_SOURCE_DIR", QUORVANE_FUENTES_PRUEBA, 0);
    ::setenv("LC_ALL", "C.UTF-8", 0);
    if (!std::setlocale(LC_ALL, "")) {
        std::fprintf(stderr, "El locale LC_ALL=%s no está disponible (LOCPATH=%s)\n", std::getenv("LC_ALL"),
                     std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "");
        std::_Exit(2);
    }
    return true;
}();
} // namespace
