#include "CotaTrabajo.h"

#include <algorithm>
#include <cmath>

namespace {
// The innermost bound open on this thread; each one links the one it
// stands in.
thread_local CotaTrabajo *abierta = nullptr;

// The word operations of a product of numbers of these bits: the schoolbook
// count for short ones, less beyond, where GMP splits them (square roots
// are rounded alike everywhere, so the count is the same on every machine).
long long Producto(long long bitsA, long long bitsB)
{
    const double a = static_cast<double>(bitsA / 64 + 1), b = static_cast<double>(bitsB / 64 + 1);
    const double corto = std::min(a, b), largo = std::max(a, b);
    constexpr double Corte = 32;
    return static_cast<long long>(corto <= Corte ? corto * largo : largo * Corte * std::sqrt(corto / Corte));
}
} // namespace

CotaTrabajo::CotaTrabajo(long long maximo)
    : m_anterior(abierta), m_maximo(maximo)
{
    abierta = this;
}

CotaTrabajo::~CotaTrabajo()
{
    abierta = m_anterior;
}

void CotaTrabajo::Cuenta(long long unidades)
{
    for (CotaTrabajo *c = abierta; c; c = c->m_anterior)
        c->m_hecho += unidades;
}

long long CotaTrabajo::Desplazamiento(long long largo, long long bits)
{
    // Numbers of many thousands of bits leave the caches: each word then
    // costs up to four times as much.
    const long long lejos = 1 + std::min(3LL, bits / 32768);
    return largo * largo * (bits + largo) / 64 * lejos;
}

long long CotaTrabajo::Evaluacion(long long grado, long long bitsPunto, long long bitsCoeficientes)
{
    // Each step multiplies the running sum (its bits grow by the point's)
    // by the numerator, the running power of the denominator by it, and a
    // coefficient by that power, each with its sum and copies.
    long long unidades = 0;
    for (long long k = 1; k <= grado; ++k)
        unidades += 4 * (Producto(k * bitsPunto + bitsCoeficientes, bitsPunto) + Producto(bitsCoeficientes, k * bitsPunto));
    return unidades;
}

long long CotaTrabajo::Bolas(long long grado, long long precision)
{
    return grado * Producto(precision, precision);
}

long long CotaTrabajo::Sturm(long long grado, long long bits)
{
    // The remainders' coefficients grow to about grado times the bits.
    const long long tamano = grado * grado * (bits + grado);
    return tamano / 64 * tamano / 128;
}

bool CotaTrabajo::Pasaria(long long unidades)
{
    for (const CotaTrabajo *c = abierta; c; c = c->m_anterior)
        if (c->m_hecho + unidades > c->m_maximo)
            return true;
    return false;
}

bool CotaTrabajo::Pasada()
{
    for (const CotaTrabajo *c = abierta; c; c = c->m_anterior)
        if (c->Agotada())
            return true;
    return false;
}

void CotaTrabajo::Comprueba()
{
    if (Pasada())
        throw TrabajoExcedido{};
}
