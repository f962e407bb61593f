#include "PegadoPolinomio.h"

#include "MarcasCopiadas.h"

namespace {

bool EsCifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

std::optional<std::vector<PegadoPolinomio::Tramo>> PegadoPolinomio::Lee(const QString &copiado, const Lugar &lugar,
                                                                       int *rechazado)
{
    // The blanks and line break around a copied line are not part of it.
    const QString pegado = copiado.trimmed();
    if (rechazado)
        *rechazado = -1;
    const auto rechaza = [rechazado](int donde) {
        if (rechazado)
            *rechazado = donde;
        return std::nullopt;
    };
    std::vector<Tramo> tramos;
    int largo = lugar.largo;
    bool hayAntes = lugar.hayAntes;
    bool cifraAntes = lugar.cifraAntes;
    bool elevadoAntes = lugar.elevadoAntes;
    bool exponente = lugar.exponente;
    bool entera = lugar.enteraAntes;
    const auto pon = [&](QChar c, bool elevado) {
        if (tramos.empty() || tramos.back().exponente != elevado)
            tramos.push_back({QString(), elevado});
        tramos.back().texto += c;
        ++largo;
        hayAntes = true;
        cifraAntes = EsCifra(c) && !elevado;
        elevadoAntes = elevado;
        if (c == lugar.separador)
            entera = false;
        else if (!EsCifra(c))
            entera = true;
    };
    const int n = int(pegado.size());
    for (int i = 0; i < n; ++i) {
        QChar c = marcas::ComoGuion(pegado.at(i));
        // The program's thousands mark between two digits of a coefficient's
        // whole part.
        if (c == marcas::SeparadorMiles() && cifraAntes && entera && i + 1 < n && EsCifra(pegado.at(i + 1)))
            continue;
        if (EsCifra(c)) {
            pon(c, exponente);
            continue;
        }
        if (c == QLatin1Char('^')) {
            // The first character is never raised, and an exponent right
            // after another would read as one exponent ("x^2^3" as x^23).
            if (!hayAntes || elevadoAntes)
                return rechaza(i);
            const bool parentesis = i + 1 < n && pegado.at(i + 1) == QLatin1Char('(');
            const int desde = i + 1 + (parentesis ? 1 : 0);
            int hasta = desde;
            while (hasta < n && EsCifra(pegado.at(hasta)))
                ++hasta;
            // What stands where a digit or the closing bracket should, or
            // the "^" itself when the text ends first.
            if (hasta == desde || (parentesis && (hasta == n || pegado.at(hasta) != QLatin1Char(')'))))
                return rechaza(hasta < n ? hasta : i);
            for (int k = desde; k < hasta; ++k)
                pon(pegado.at(k), true);
            i = parentesis ? hasta : hasta - 1;
            // What follows the exponent is at normal size.
            exponente = false;
            continue;
        }
        if (c == QLatin1Char('/')) {
            // Only after a digit of a coefficient.
            if (!cifraAntes)
                return rechaza(i);
            pon(c, false);
            continue;
        }
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = lugar.separador;
        else if (!QStringLiteral("+-xX()").contains(c))
            return rechaza(i);
        // Signs, letters, brackets and the separator end an exponent.
        pon(c, false);
        exponente = false;
    }
    if (largo > lugar.largoMaximo)
        return std::nullopt;
    return tramos;
}
