#pragma once
// The polynomials beyond degree 5 that the window benchmarks try, typed as
// their factors: an odd product of 15, x (x^2 - 1/4)(x^2 - 1) ...
// (x^2 - 49/4), one of 100 one-decimal factors, (x + 5)(x + 4.9) ...
// (x - 4.9), and the hundred consecutive integers (x - 1)(x - 2) ... (x - 100),
// whose expansion is the longest text a box shows (coefficients up to 100!).
#include <QString>

#include <cstdlib>

// (x + hasta/denominador) ... (x + desde/denominador), one factor per k.
inline QString Factores(int desde, int hasta, int denominador)
{
    QString texto;
    for (int k = hasta; k >= desde; --k) {
        const QString raiz = QString::number(std::abs(k) / static_cast<double>(denominador));
        texto += k == 0 ? QStringLiteral("(x)") : QStringLiteral("(x%1%2)").arg(k > 0 ? '+' : '-').arg(raiz);
    }
    return texto;
}

inline QString PolinomioGradoQuince() { return Factores(-7, 7, 2); }
inline QString PolinomioGradoCien() { return Factores(-49, 50, 10); }
inline QString PolinomioCienEnteros() { return Factores(-100, -1, 1); }
