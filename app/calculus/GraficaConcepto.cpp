/*
 * Builds, for a graphing concept numbered 1 to 13, an exercise polynomial from p or p1 whose
 * relevant feature survives the change, and gives the explanation row shown for each finished
 * concept. PoliConcepto picks the transformation, and MensajeConcepto looks up kMensajes by the
 * same number.
 */
#include "GraficaConcepto.h"

#include "FilasMensajes.h"

#include "Azar.h"
#include "Entero16.h"

#include <cmath>

namespace {
// Explanations after "Graficar", by finished concept 1..13.
constexpr std::int16_t kMensajes[13] = {
    FilaError::ExplicaRaices,
    FilaError::ExplicaSigno,
    FilaError::ExplicaParidad,
    FilaError::ExplicaExtension,
    FilaError::ExplicaDerivada,
    FilaError::ExplicaPuntosCriticos,
    FilaError::ExplicaMonotonia,
    FilaError::ExplicaClasificacion,
    FilaError::ExplicaSegundaDerivada,
    FilaError::ExplicaPuntosInflexion,
    FilaError::ExplicaConcavidad,
    FilaError::ExplicaExtremosAbsolutos,
    FilaError::ExplicaRango,
};

// Truncates 5·Rnd()+1, which gives an integer from 1 to 5 when Rnd lies in [0, 1).
int Azar1a5()
{
    return static_cast<int>(rt::Int(5 * rt::Rnd() + 1));
}

// A new polynomial holding the single term coef·x^expon.
PoliPtr Termino(double coef, int expon)
{
    PoliPtr q = Collpolinomio::Nuevo();
    q->Agrega(coef, static_cast<std::int16_t>(expon));
    return q;
}
} // namespace

PoliPtr PoliConcepto(int concepto, const Collpolinomio &p, const Collpolinomio &p1)
{
    switch (concepto) {
    case 1:
    case 3: {
        // -(x²+1) has no real root, so the product keeps p's real roots and flips its sign
        // everywhere.
        PoliPtr f = Termino(-1, 2);
        f->Agrega(-1, 0);
        return f->Producto(p);
    }
    case 2:
    case 4: {
        // x²+1 is positive everywhere, so the product keeps p's real roots and sign.
        PoliPtr f = Termino(1, 2);
        f->Agrega(1, 0);
        return f->Producto(p);
    }
    case 5:
    case 6:
        // Adds a constant from 1 to 5, shifting the graph up.
        return p.Suma(*Termino(Azar1a5(), 0));
    case 7:
    case 8: {
        PoliPtr f = Termino(1, 2);
        f->Agrega(Azar1a5(), 0);
        // The result's derivative is (x²+k)·p1 with k at least 1, so it has p1's real roots and
        // signs.
        return f->Producto(p1)->Integral(0);
    }
    case 9:
    case 10:
    case 11: {
        const int k1 = Azar1a5();
        const int k2 = Azar1a5();
        // A linear term vanishes in the second derivative, so p's concavity and inflections are
        // kept.
        PoliPtr f = Termino(k2, 1);
        f->Agrega(k1, 0);
        return p.Suma(*f);
    }
    case 12:
    case 13: {
        // The factor as the student reads it: three decimals.
        const double c = std::round((rt::Rnd() + 0.1) * 1000.0) / 1000.0;
        return Termino(c, 0)->Producto(p1)->Integral(0);
    }
    default:
        // Any other concept gives a new polynomial from Nuevo with no terms added.
        return Collpolinomio::Nuevo();
    }
}

std::int16_t MensajeConcepto(int concepto)
{
    // Out-of-range concepts map to row 0.
    return concepto >= 1 && concepto <= 13 ? kMensajes[concepto - 1] : 0;
}
