#include "SignosExactos.h"

#include "AislamientoDescartes.h"
#include "CotaTrabajo.h"
#include "PuenteFlint.h"

#include <algorithm>

void Primitivo(fmpz_poly_t f, const PoliExacto &p)
{
    fmpq_poly_get_numerator(f, Flint(p));
    fmpz_poly_primitive_part(f, f);
}

// The sign of f(a/b), b > 0, as that of b^n f(a/b) = sum c_k a^k b^(n-k),
// by Horner in whole numbers: no fraction is ever reduced. On GMP's
// numbers kept from call to call: FLINT's small whole numbers would be
// made big and freed again at every step.
int SignoEn(const fmpz_poly_t f, const Racional &x)
{
    const slong n = fmpz_poly_degree(f);
    if (n < 0)
        return 0;
    CotaTrabajo::Comprueba();
    // A long point, parting roots far closer than the doubles: balls first.
    if (fmpz_bits(fmpq_denref(Flint(x))) > 2048) {
        const int signo = SignoConBolas(f, x);
        if (signo != 2)
            return signo;
    }
    struct Espacio {
        mpz_t a, b, suma, potencia, c;
        Espacio()
        {
            mpz_init(a), mpz_init(b), mpz_init(suma), mpz_init(potencia), mpz_init(c);
        }
        ~Espacio()
        {
            mpz_clear(a), mpz_clear(b), mpz_clear(suma), mpz_clear(potencia), mpz_clear(c);
        }
    };
    thread_local Espacio e;
    fmpz_get_mpz(e.a, fmpq_numref(Flint(x)));
    fmpz_get_mpz(e.b, fmpq_denref(Flint(x)));
    CotaTrabajo::Cuenta(CotaTrabajo::Evaluacion(
        n, static_cast<slong>(std::max(mpz_sizeinbase(e.a, 2), mpz_sizeinbase(e.b, 2))), FLINT_ABS(fmpz_poly_max_bits(f))));
    CotaTrabajo::Comprueba();
    fmpz_get_mpz(e.suma, f->coeffs + n);
    mpz_set_ui(e.potencia, 1);
    // A denominator 2^s, as at the points halfway between doubles: shifts.
    const bool diadico = mpz_popcount(e.b) == 1;
    const mp_bitcnt_t s = diadico ? mpz_scan1(e.b, 0) : 0;
    for (slong k = n - 1; k >= 0; --k) {
        mpz_mul(e.suma, e.suma, e.a);
        if (diadico)
            mpz_mul_2exp(e.potencia, e.potencia, s);
        else
            mpz_mul(e.potencia, e.potencia, e.b);
        if (!fmpz_is_zero(f->coeffs + k)) {
            fmpz_get_mpz(e.c, f->coeffs + k);
            mpz_addmul(e.suma, e.c, e.potencia);
        }
    }
    return mpz_sgn(e.suma);
}

bool PuedeSerRaiz(const fmpz_poly_t f, const Racional &c)
{
    return PuedeSerRaiz(f->coeffs, fmpz_poly_length(f), c);
}

bool PuedeSerRaiz(const fmpz *coeficientes, slong largo, const Racional &c)
{
    const fmpz *a = fmpq_numref(Flint(c)), *b = fmpq_denref(Flint(c));
    if (!fmpz_divisible(coeficientes + largo - 1, b))
        return false;
    slong bajo = 0;
    while (fmpz_is_zero(coeficientes + bajo))
        ++bajo;
    return fmpz_is_zero(a) ? bajo > 0 : fmpz_divisible(coeficientes + bajo, a);
}

Racional Cota(const fmpz_poly_t f)
{
    const slong n = fmpz_poly_degree(f);
    fmpz_t mayor, c;
    fmpz_init(mayor);
    fmpz_init(c);
    for (slong k = 0; k < n; ++k)
        if (fmpz_cmpabs(f->coeffs + k, mayor) > 0)
            fmpz_abs(mayor, f->coeffs + k);
    fmpz_abs(c, f->coeffs + n);
    fmpz_cdiv_q(mayor, mayor, c);
    fmpz_add_ui(mayor, mayor, 1);
    Racional b;
    fmpz_set(fmpq_numref(Flint(b)), mayor);
    fmpz_clear(mayor);
    fmpz_clear(c);
    return b;
}
