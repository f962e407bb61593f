#pragma once
// A bound on the exact work one analysis of a typed polynomial may take,
// counted rather than timed (the size of each Taylor shift, exact sign and
// real-root count of the exact routines), so that a text is analysed or
// refused alike on every machine and in every build. The bound holds only
// on the thread that opens a CotaTrabajo, while it stands; without one the
// work is unlimited (tests, benchmarks, random draws).
//
// Passing the bound never gives a wrong result: the next check of it
// (Comprueba) throws TrabajoExcedido, which the one who opened the bound
// catches to refuse the text; nothing computed on the way is used.
#include "Exporta.h"

#include <exception>
#include <utility>

struct TrabajoExcedido {};

// Frees what a routine holds when the bound's check leaves it midway:
// libera() runs only if the scope is left by an exception.
template <class F>
class LiberaAlInterrumpir {
public:
    explicit LiberaAlInterrumpir(F libera) : m_libera(std::move(libera)) {}
    ~LiberaAlInterrumpir()
    {
        if (std::uncaught_exceptions() > m_pendientes)
            m_libera();
    }
    LiberaAlInterrumpir(const LiberaAlInterrumpir &) = delete;
    LiberaAlInterrumpir &operator=(const LiberaAlInterrumpir &) = delete;

private:
    F m_libera;
    int m_pendientes = std::uncaught_exceptions();
};

class HALMERED_EXPORTA CotaTrabajo {
public:
    // The most an analysis may count. The slowest work counted runs at
    // about 3e9 units a second of CPU on a plain build, so a text is
    // refused within well under a second, whatever its kind.
    static constexpr long long Maximo = 2'500'000'000;

    explicit CotaTrabajo(long long maximo = Maximo);
    ~CotaTrabajo();
    CotaTrabajo(const CotaTrabajo &) = delete;
    CotaTrabajo &operator=(const CotaTrabajo &) = delete;

    bool Agotada() const { return m_hecho > m_maximo; }
    long long Hecho() const { return m_hecho; }

    // Counts work against the bounds open on the calling thread, in word
    // operations.
    static void Cuenta(long long unidades);
    // Whether counting that much more would pass one of them.
    static bool Pasaria(long long unidades);
    // What the exact routines count: a Taylor shift of largo coefficients
    // of some bits (about largo^2 additions of numbers that grow by
    // largo bits); the value at a point of bitsPunto bits, by Horner in
    // whole numbers, of a polynomial of that degree with coefficients of
    // bitsCoeficientes bits; the same on balls of that precision; the
    // count of its real roots by Sturm's sequence (about degree^2
    // pseudo-remainders whose coefficients grow to degree times those
    // bits).
    static long long Desplazamiento(long long largo, long long bits);
    static long long Evaluacion(long long grado, long long bitsPunto, long long bitsCoeficientes);
    static long long Bolas(long long grado, long long precision);
    static long long Sturm(long long grado, long long bits);
    // Whether a bound open on the calling thread is passed.
    static bool Pasada();
    // Throws TrabajoExcedido when it is: called where nothing held would
    // be lost by leaving.
    static void Comprueba();

private:
    CotaTrabajo *m_anterior;
    long long m_maximo;
    long long m_hecho = 0;
};
