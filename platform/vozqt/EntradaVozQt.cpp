// What a program that loads this library when its character first speaks
// (rather than at its start) looks up by name: the voice, and the program's
// last step while a voice may be running.
#include "TerminaConVoz.h"
#include "VozQt.h"

extern "C" VOZQT_EXPORTA Voz *quorvane_crea_voz_qt()
{
    return new VozQt();
}

extern "C" VOZQT_EXPORTA int quorvane_termina_con_voz(int estado)
{
    return TerminaConVoz(estado);
}
