#pragma once
// The uniform random generator: each draw is a 32-bit float 0 <= r < 1.
// The program seeds it from the clock; tests either seed it or queue the
// exact draws they want (queued draws are served first).
#include "Exporta.h"

#include <cstdint>
#include <initializer_list>

namespace rt {

RUNTIME_EXPORTA float Rnd();
RUNTIME_EXPORTA void Randomize();                        // seed from the clock
RUNTIME_EXPORTA void SiembraAzar(std::uint32_t semilla); // repeatable sequence
RUNTIME_EXPORTA void ProgramaAzar(std::initializer_list<float> sorteos); // queue exact draws
RUNTIME_EXPORTA void OlvidaAzarProgramado();             // drop queued draws

// Whole number 1..n (Int(n*r)+1) and 0..n-1 (Int(n*r)) from one draw.
RUNTIME_EXPORTA int EnteroAzar1(int n);
RUNTIME_EXPORTA int EnteroAzar0(int n);

} // namespace rt
