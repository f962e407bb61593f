#pragma once
// The locale's decimal separator as the runtime's number conversions use it.
// The program sets it once from the desktop locale; tests set it at will.
#include "Exporta.h"

#include <string_view>

namespace rt {

RUNTIME_EXPORTA char SeparadorLocal();               // '.' unless set otherwise
RUNTIME_EXPORTA void FijaSeparadorLocal(char sep);   // usually '.' or ','; any character is kept
// The mark that groups thousands, on every desktop: a blank that never
// breaks a line (UTF-8). Never "." or ",", which every box reads as the
// decimal mark: a grouped number pastes back as itself.
inline constexpr std::string_view SeparadorMiles = "\u00A0";

// The decimal separator of the desktop locale (LC_NUMERIC / LANG), read
// without touching the C library's global locale; '.' when it cannot be
// read. The program passes it to FijaSeparadorLocal at start-up.
RUNTIME_EXPORTA char SeparadorDelSistema();

// The rule the program uses to find the separator: format pi with
// "###0.000" and take "." if the text holds one, else "," if it holds one,
// else ".".
RUNTIME_EXPORTA char SeparadorDecimal();

// For tests: sets the locale's separator while it lives.
class RUNTIME_EXPORTA ConSeparadorLocal {
public:
    explicit ConSeparadorLocal(char sep) : m_anterior(SeparadorLocal()) { FijaSeparadorLocal(sep); }
    ~ConSeparadorLocal() { FijaSeparadorLocal(m_anterior); }
    ConSeparadorLocal(const ConSeparadorLocal &) = delete;
    ConSeparadorLocal &operator=(const ConSeparadorLocal &) = delete;

private:
    char m_anterior;
};

} // namespace rt
