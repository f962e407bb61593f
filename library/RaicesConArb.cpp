#include "RaicesConArb.h"

#include "CotaTrabajo.h"
#include "DobleMasCercano.h"
#include "PuenteFlint.h"

#include <acb.h>
#include <arb_fmpz_poly.h>

#include <utility>

namespace {

Racional DesdeArf(const arf_t a)
{
    Racional r;
    arf_get_fmpq(Flint(r), a);
    return r;
}

} // namespace

void RaicesConArb(const fmpz_poly_t f, int multiplicidad, std::vector<RaizExacta> &raices)
{
    CotaTrabajo::Cuenta(CotaTrabajo::Sturm(fmpz_poly_degree(f), FLINT_ABS(fmpz_poly_max_bits(f))));
    CotaTrabajo::Comprueba();
    const slong reales = fmpz_poly_num_real_roots(f);
    if (reales <= 0)
        return;
    const slong n = fmpz_poly_degree(f);
    acb_ptr z = _acb_vec_init(n);
    arb_fmpz_poly_complex_roots(z, f, 0, 80);
    arf_t lo, hi;
    arf_init(lo);
    arf_init(hi);
    for (slong i = 0; i < reales; ++i) {
        RaizExacta r;
        r.multiplicidad = multiplicidad;
        // The ball's own ends, exactly: rounded outwards they may reach a
        // neighbouring root a few units of the 80th bit away, and the
        // bracket would then hold two.
        arb_get_lbound_arf(lo, acb_realref(z + i), ARF_PREC_EXACT);
        arb_get_ubound_arf(hi, acb_realref(z + i), ARF_PREC_EXACT);
        r.izquierda = DesdeArf(lo);
        r.derecha = DesdeArf(hi);
        Refina(f, r);
        raices.push_back(std::move(r));
    }
    arf_clear(lo);
    arf_clear(hi);
    _acb_vec_clear(z, n);
}
