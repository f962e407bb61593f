#include "DobleMasCercano.h"

#include "PuntosMedios.h"
#include "SignosExactos.h"

#include <cmath>
#include <utility>

void Refina(const fmpz_poly_t f, RaizExacta &raiz, double inicio)
{
    EvaluadorBolas ev(f);
    const int sa = ev.Signo(raiz.izquierda);
    if (sa == 0) {
        raiz.derecha = raiz.izquierda;
    } else if (ev.Signo(raiz.derecha) == 0) {
        raiz.izquierda = raiz.derecha;
    }
    // Moves an end of the bracket to x, where f has the sign s; true when
    // the root is left of x. An exact zero there ends the search.
    auto parte = [&](const Racional &x, int s) {
        if (s == 0)
            raiz.izquierda = raiz.derecha = x;
        else if (s == sa)
            raiz.izquierda = x;
        else
            raiz.derecha = x;
        return s != sa;
    };
    // Beyond the doubles an end has no rank: the rational bracket is
    // halved instead. True when it was.
    auto parteFuera = [&](double a, double b) {
        if (std::isfinite(a) && std::isfinite(b))
            return false;
        const Racional m = (raiz.izquierda + raiz.derecha) * Racional(1, 2);
        parte(m, ev.Signo(m));
        return true;
    };
    double x = inicio;
    bool laguerre = true, cerca = false;
    double salto = 1; // units of the last digit to move out by
    for (int vuelta = 0; vuelta < 600 && !raiz.EsRacional(); ++vuelta) {
        const double a = raiz.izquierda.ADouble(), b = raiz.derecha.ADouble();
        if (a == b)
            break;
        if (parteFuera(a, b))
            continue;
        if (cerca && x == b) {
            x = std::nextafter(b, -HUGE_VAL); // the root is just below x
        } else if (cerca && x == a) {
            x = std::nextafter(a, HUGE_VAL);
        } else if (!(x > a && x < b)) {
            x = EnMedioDeRango(a, b);
            cerca = false;
        }
        if (x <= a || x >= b) {
            // a and b are neighbours: the halfway point between them tells.
            const Racional m = Medio(a, b);
            const int s = ev.Signo(m);
            const bool izquierda = parte(m, s);
            if (s != 0) {
                raiz.valor = izquierda ? a : b;
                return;
            }
            continue;
        }
        const double unidad = std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x);
        if (cerca) {
            // x is about the nearest double: the points halfway to its
            // neighbours prove it, or tell which way to move, a few units
            // of its last digit and then more.
            const Racional abajo = Medio(std::nextafter(x, -HUGE_VAL), x);
            const Racional arriba = Medio(x, std::nextafter(x, HUGE_VAL));
            int s = 1;
            if (raiz.izquierda < abajo && parte(abajo, s = ev.Signo(abajo))) {
                x = std::fmax(x - salto * unidad, a);
            } else if (s != 0 && arriba < raiz.derecha && !parte(arriba, s = ev.Signo(arriba))) {
                x = std::fmin(x + salto * unidad, b);
            } else if (s != 0) {
                raiz.valor = x;
                return;
            }
            salto *= 2;
            continue;
        }
        if (!laguerre) {
            const int s = ev.Signo(Medio(x, x));
            parte(Medio(x, x), s);
            x = EnMedioDeRango(raiz.izquierda.ADouble(), raiz.derecha.ADouble());
            continue;
        }
        const EvaluadorBolas::Lectura l = ev.Lee(x);
        parte(Medio(x, x), l.signo);
        if (std::isnan(l.paso)) {
            laguerre = false;
            continue;
        }
        const double siguiente = x - l.paso;
        if (std::fabs(l.paso) <= 2 * unidad) {
            cerca = true;
            // x stays, its neighbours next.
        } else if (siguiente > raiz.izquierda.ADouble() && siguiente < raiz.derecha.ADouble()) {
            x = siguiente;
        } else if (siguiente >= b && siguiente - b <= 2 * unidad) {
            // Just past an end: the root is within a unit or two of it.
            x = std::nextafter(b, -HUGE_VAL);
            cerca = true;
        } else if (siguiente <= a && a - siguiente <= 2 * unidad) {
            x = std::nextafter(a, HUGE_VAL);
            cerca = true;
        } else {
            x = EnMedioDeRango(raiz.izquierda.ADouble(), raiz.derecha.ADouble());
        }
    }
    // Whatever the steps above left undone, halving in the ranks of the
    // doubles ends it: each sign halves the doubles still in the bracket.
    for (int vuelta = 0; vuelta < 4000 && !raiz.EsRacional(); ++vuelta) {
        const double a = raiz.izquierda.ADouble(), b = raiz.derecha.ADouble();
        if (a == b)
            break;
        if (parteFuera(a, b))
            continue;
        const double medio = EnMedioDeRango(a, b);
        const Racional m = medio > a && medio < b ? Medio(medio, medio) : Medio(a, b);
        const int s = ev.Signo(m);
        const bool izquierda = parte(m, s);
        if (!(medio > a && medio < b) && s != 0) {
            raiz.valor = izquierda ? a : b;
            return;
        }
    }
    raiz.valor = ((raiz.izquierda + raiz.derecha) * Racional(1, 2)).ADouble();
}

bool EsLaMasCercana(const fmpz_poly_t f, double x, RaizExacta &r, const NewtonCompensado *rapido,
                    EvaluadorBolas *ev)
{
    const double abajo = std::nextafter(x, -HUGE_VAL), arriba = std::nextafter(x, HUGE_VAL);
    if (!std::isfinite(abajo) || !std::isfinite(arriba))
        return false;
    const NewtonCompensado::Signos cerca = rapido ? rapido->SignosCerca(x, (x - abajo) / 2, (arriba - x) / 2)
                                                  : NewtonCompensado::Signos{};
    if (cerca.abajo != 0 && cerca.arriba == cerca.abajo)
        return false;
    r.valor = x;
    r.izquierda = Medio(abajo, x);
    r.derecha = Medio(x, arriba);
    auto signo = [&](const Racional &y) { return ev ? ev->Signo(y) : SignoEn(f, y); };
    const int si = cerca.abajo != 0 ? cerca.abajo : signo(r.izquierda);
    return si != 0 && (cerca.arriba != 0 ? cerca.arriba : signo(r.derecha)) == -si;
}

bool CaminaHastaLaMasCercana(const fmpz_poly_t f, double x, int antes, int pasos, RaizExacta &r, EvaluadorBolas *ev)
{
    auto signo = [&](double a, double b, Racional &medio) {
        medio = Medio(a, b);
        return ev ? ev->Signo(medio) : SignoEn(f, medio);
    };
    Racional izquierda, derecha;
    double abajo = std::nextafter(x, -HUGE_VAL);
    int si = signo(abajo, x, izquierda);
    for (int paso = 0; paso < pasos && si != 0 && std::isfinite(x); ++paso) {
        if (si != antes) {
            // The root is left of x: one double down.
            derecha = std::move(izquierda);
            x = abajo;
            abajo = std::nextafter(x, -HUGE_VAL);
            si = signo(abajo, x, izquierda);
            if (si == antes) {
                r.valor = x;
                r.izquierda = std::move(izquierda);
                r.derecha = std::move(derecha);
                return true;
            }
            continue;
        }
        const double arriba = std::nextafter(x, HUGE_VAL);
        const int sd = signo(x, arriba, derecha);
        if (sd == -antes) {
            r.valor = x;
            r.izquierda = std::move(izquierda);
            r.derecha = std::move(derecha);
            return true;
        }
        if (sd == 0)
            return false;
        // The root is right of x: one double up.
        izquierda = std::move(derecha);
        abajo = x;
        x = arriba;
    }
    return false;
}

bool PorNewton(std::optional<NewtonCompensado> &newton, const fmpz_poly_t f, double x, const Racional &a,
               const Racional &b, RaizExacta &r, EvaluadorBolas *ev)
{
    if (!std::isfinite(x))
        return false;
    if (!newton)
        newton.emplace(f);
    const std::optional<double> y = newton->Raiz(x);
    RaizExacta cerca;
    cerca.multiplicidad = r.multiplicidad;
    if (!y || !EsLaMasCercana(f, *y, cerca, &*newton, ev) || !(a < cerca.izquierda && cerca.derecha < b))
        return false;
    r = std::move(cerca);
    return true;
}
