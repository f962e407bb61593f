#pragma once
// The program's last step while a voice may be running. Every voice is
// stopped and its engine's thread given a moment to end; then main returns
// the status as usual. An engine's thread that is still running (in a
// speech service that does not answer, or in the speech client's own
// thread, which may sit inside a read holding the lock of its stream)
// could still reach what the program would free, so the program leaves at
// once instead, with its status: it flushes only the standard output it
// wrote to, without ever waiting for a lock, and frees nothing.
//
//   return TerminaConVoz(app.exec());
#include "Exporta.h"

VOZQT_EXPORTA int TerminaConVoz(int estado);
