#include "PuntosMedios.h"

#include "PuenteFlint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The ordered doubles as whole numbers, so that the double halfway in
// rank between two is at hand.
std::int64_t Rango(double x)
{
    const auto i = std::bit_cast<std::int64_t>(x);
    return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
}

double DeRango(std::int64_t i)
{
    return std::bit_cast<double>(i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i);
}

// A double as m 2^e, m a whole number (0 for zero).
struct Diadico {
    std::int64_t m = 0;
    int e = 0;
};

Diadico Descompone(double x)
{
    int e = 0;
    const double f = std::frexp(x, &e);
    return {static_cast<std::int64_t>(std::ldexp(f, 53)), e - 53};
}

} // namespace

double EnMedioDeRango(double a, double b)
{
    // Halved first: the difference of two ranks may overflow.
    const std::int64_t i = Rango(a), j = Rango(b);
    return DeRango((i >> 1) + (j >> 1) + (i & j & 1));
}

Racional Medio(double x, double y)
{
    const Diadico a = Descompone(x), b = Descompone(y);
    // Each mantissa has 53 bits and the exponents of neighbours differ by
    // at most one, so the sum fits; zero has no exponent to speak of.
    const int e = a.m == 0 ? b.e : (b.m == 0 ? a.e : std::min(a.e, b.e));
    const std::int64_t m = (a.m == 0 ? 0 : a.m << (a.e - e)) + (b.m == 0 ? 0 : b.m << (b.e - e));
    Racional r;
    fmpz_set_si(fmpq_numref(Flint(r)), m);
    fmpz_one(fmpq_denref(Flint(r)));
    if (e - 1 >= 0)
        fmpz_mul_2exp(fmpq_numref(Flint(r)), fmpq_numref(Flint(r)), static_cast<ulong>(e - 1));
    else
        fmpz_mul_2exp(fmpq_denref(Flint(r)), fmpq_denref(Flint(r)), static_cast<ulong>(1 - e));
    fmpq_canonicalise(Flint(r));
    return r;
}
