#include "Regional.h"

#include <locale>
#include <stdexcept>
#include <string>

namespace rt {

namespace {
char g_separador = '.';
}

char SeparadorLocal() { return g_separador; }

void FijaSeparadorLocal(char sep) { g_separador = sep; }

char SeparadorDelSistema()
{
    try {
        const std::locale escritorio("");
        const char sep = std::use_facet<std::numpunct<char>>(escritorio).decimal_point();
        return sep ? sep : '.';
    } catch (const std::runtime_error &) {
        return '.'; // an unknown locale name in the environment
    }
}

char SeparadorDecimal()
{
    // Formatting pi with "###0.000" writes "3", the locale's separator and
    // "142", so the rule comes down to the separator itself: the comma is
    // kept, any other reads as the point.
    return g_separador == ',' ? ',' : '.';
}

} // namespace rt
