#pragma once
// The character's voice through the desktop's speech engine, whose library
// (quorvane_voz_qt, with Qt's text to speech) is loaded the first time the
// character speaks, not at the program's start. Without the library the
// character has no voice and its balloon alone carries its words.
#include "Voz.h"

#include <memory>

std::unique_ptr<Voz> VozDelEscritorio();

// The program's last step (TerminaConVoz) when a voice was made; the status
// as it stands when none was.
int TerminaConVozDelEscritorio(int estado);
