#pragma once
// Feedback to the student by message number: an error shows row n of the
// error table in the error window, followed by the caller's text (a value,
// an exponent, or nothing); a success shows row n of the success table in
// the success window. Both wait until the student closes the window.
//
// A number outside the table shows its fallback row (ErrorGenerico,
// ExitoGenerico) alone. The "Detalles" button shows only when the row has a
// detail text, and the detail text always belongs to the message shown. The
// rows are named in FilasMensajes.h.
#include "FilasMensajes.h"

#include <cstdint>
#include <string>

struct Sesion;

// The tables are the session's.
void MuestraError(const Sesion &sesion, const std::string &texto, std::int16_t n);
void MuestraExito(const Sesion &sesion, std::int16_t n);

// Fallback rows.
constexpr std::int16_t ErrorGenerico = FilaError::Reserva;
constexpr std::int16_t ExitoGenerico = FilaExito::Reserva;
