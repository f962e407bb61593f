#include "TerminoLineal.h"

#include "PuenteFlint.h"
#include "Regional.h"

#include <flint/fmpz.h>

#include <algorithm>

namespace {

// A non-negative rational as a person types it: whole, or decimal when its
// denominator divides a power of ten and the decimal has no more decimals
// than the fraction has characters (0.25, but 1/1024 rather than ten
// decimals), else the fraction.
std::string NumeroLineal(const Racional &r)
{
    const fmpq *q = Flint(r);
    const auto texto = [](const fmpz_t z) {
        char *c = fmpz_get_str(nullptr, 10, z);
        std::string s(c);
        flint_free(c);
        return s;
    };
    if (fmpz_is_one(fmpq_denref(q)))
        return texto(fmpq_numref(q));
    const std::string fraccion = texto(fmpq_numref(q)) + "/" + texto(fmpq_denref(q));

    fmpz_t resto, base;
    fmpz_init_set(resto, fmpq_denref(q));
    fmpz_init_set_ui(base, 2);
    const long dos = long(fmpz_remove(resto, resto, base));
    fmpz_set_ui(base, 5);
    const long cinco = long(fmpz_remove(resto, resto, base));
    const bool termina = fmpz_is_one(resto);
    const long decimales = std::max(dos, cinco);
    std::string decimal;
    if (termina && decimales <= long(fraccion.size())) {
        // num * 10^decimales / den is whole: its digits with the separator
        // put in.
        fmpz_t cifras;
        fmpz_init(cifras);
        fmpz_set_ui(base, 10);
        fmpz_pow_ui(cifras, base, ulong(decimales));
        fmpz_mul(cifras, cifras, fmpq_numref(q));
        fmpz_divexact(cifras, cifras, fmpq_denref(q));
        decimal = texto(cifras);
        fmpz_clear(cifras);
        if (decimal.size() <= std::size_t(decimales))
            decimal.insert(0, std::size_t(decimales) + 1 - decimal.size(), '0');
        decimal.insert(decimal.size() - std::size_t(decimales), 1, rt::SeparadorDecimal());
    }
    fmpz_clear(resto);
    fmpz_clear(base);
    return decimal.empty() ? fraccion : decimal;
}

} // namespace

std::string TerminoLineal(const Racional &c, int expon, bool primero)
{
    std::string t;
    if (c.Signo() < 0)
        t = "-";
    else if (!primero)
        t = "+";
    const Racional a = c.Abs();
    if (!(a == Racional(1) && expon > 0))
        t += NumeroLineal(a);
    if (expon > 0)
        t += "x";
    if (expon > 1)
        t += "^(" + std::to_string(expon) + ")";
    return t;
}
