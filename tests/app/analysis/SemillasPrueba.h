#pragma once
// How many seeds a property test draws: its own count, times
// QUORVANE_MULTIPLICADOR_SEMILLAS where that is set (a longer run by hand;
// CI leaves it unset).
#include <QtGlobal>

#include <algorithm>

inline int Semillas(int cuantas)
{
    return cuantas * std::max(1, qEnvironmentVariableIntValue("QUORVANE_MULTIPLICADOR_SEMILLAS"));
}
