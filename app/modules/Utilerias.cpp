/*
 * Formats doubles for display, starting from the runtime's plain text of the value. FormateaNumero
 * picks an exponent, decimal or whole mask. NumeroATexto trims digits to a budget and shifts the
 * excess into an exponent, first calling ExponenteATexto to re-base an exponent form.
 * MinMaxArreglo scans a bounded prefix of an array.
 */
#include "Utilerias.h"

#include "Entero16.h"
#include "Regional.h"
#include "TextoNumero.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Mayusculas(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool TerminaEn(const std::string &s, const std::string &fin)
{
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

} // namespace

void FormateaNumero(double x, std::string &texto)
{
    // The runtime text decides the form: an "E" means exponent notation, and a decimal separator
    // means a fraction.
    const std::string s = rt::CStr(x);
    const auto e = s.find('E');
    // Example: "1.23456789E+20" keeps its first five characters, giving "1.234E+20".
    if (e != std::string::npos) {
        // A short mantissa (sign and separator included) and the exponent.
        texto = s.substr(0, std::min<std::size_t>(e, 5)) + s.substr(e);
    } else if (s.find(rt::SeparadorDecimal()) != std::string::npos) {
        texto = rt::Formato(x, "##,###,###,##0.###");
        // The mask keeps a lone separator when the decimals round away.
        if (!texto.empty() && texto.back() == rt::SeparadorLocal())
            texto.pop_back();
    } else {
        texto = rt::Formato(x, "###,###,###,##0");
    }
}

std::string FormateaNumero(double x)
{
    std::string texto;
    FormateaNumero(x, texto);
    return texto;
}

void ExponenteATexto(std::string &mantisa, std::string &exponente, std::int16_t digitos)
{
    const char sep = rt::SeparadorDecimal();
    const auto p = mantisa.find(sep);
    if (p == std::string::npos)
        return;
    // A count below 1 is raised to 1, which leaves the mantissa as it is while the exponent is
    // still rewritten, "E-05" becoming "E-5".
    const auto d = static_cast<std::size_t>(std::max<int>(digitos, 1));
    // Enough digits after the separator to move it; a leading "-" is not
    // one of them (else a negative value would come out ten times smaller).
    const std::size_t largo = d + 1 + (mantisa[0] == '-' ? 1 : 0);
    if (mantisa.size() < largo)
        mantisa.append(largo - mantisa.size(), '0');
    // Example with digitos 3: "1.2345" with "E+15" becomes "123.45" with "E+13", and "1.2" is
    // first padded to "1.20", giving "120.".
    const std::string movidos = mantisa.substr(p + 1, d - 1);
    const std::string resto = p + d < mantisa.size() ? mantisa.substr(p + d) : std::string();
    mantisa = mantisa.substr(0, p) + movidos + sep + resto;

    // The exponent digits are parsed by rt::Val, a missing exponent counts as 0, and d - 1 is
    // subtracted for the places moved.
    const double valor = (exponente.size() > 1 ? rt::Val(exponente.substr(1)) : 0.0) - (static_cast<double>(d) - 1);
    const long n = rt::CLng(valor);
    if (n == 0)
        exponente.clear();
    else if (n < 0)
        exponente = "E" + std::to_string(n);
    else
        exponente = "E+" + std::to_string(n);
}

std::string NumeroATexto(double x, std::int16_t enteros, std::int16_t decimales)
{
    // Example: decimales 4 caps enteros at 10, and enteros 0 is raised to 1.
    decimales = std::clamp<std::int16_t>(decimales, 0, 10);
    if (enteros > 14 - decimales)
        enteros = static_cast<std::int16_t>(14 - decimales);
    else if (enteros < 1)
        enteros = 1;
    const auto ent = static_cast<std::size_t>(enteros);
    const auto dec = static_cast<std::size_t>(decimales);
    const char sep = rt::SeparadorDecimal();

    std::string s = rt::CStr(x);
    if (TerminaEn(s, "INF"))
        return "Rebasó límite";
    s = Mayusculas(s);
    std::string exponente, fraccion;
    const auto e = s.find('E');
    if (e != std::string::npos) {
        exponente = s.substr(e);
        s.erase(e);
        ExponenteATexto(s, exponente, enteros);
    }

    const auto k = s.find(sep);
    if (k == std::string::npos) {
        // A whole number with too many digits: the excess goes to decimals
        // and exponent (a leading "-" counts as one of the digits).
        if (exponente.empty() && s.size() > ent) {
            // Example with enteros 3 and decimales 2: "123456" becomes "123", ".45" and "E+3",
            // giving "123.45E+3".
            fraccion = std::string(1, sep) + s.substr(ent, dec);
            exponente = "E+" + std::to_string(s.size() - ent);
            s.erase(ent);
            // Trailing zeros are dropped and a lone separator is removed, so "120000" with three
            // whole digits gives "120E+3".
            while (!fraccion.empty() && fraccion.back() == '0')
                fraccion.pop_back();
            if (fraccion.size() == 1)
                fraccion.clear();
        }
    } else {
        fraccion = s.substr(k, dec + 1);
        s.erase(k);
        // Here a leading "-" does not count against the whole-digit budget.
        const std::size_t permitidos = ent + (!s.empty() && s[0] == '-' ? 1 : 0);
        if (s.size() > permitidos) {
            const std::size_t sobran = s.size() - permitidos;
            // Whole digits over the budget move in front of the decimals, which are then cut back
            // to the decimal budget. Example with enteros 2 and decimales 3: "12345.6" becomes
            // "12.345E+3".
            fraccion = std::string(1, sep) + s.substr(permitidos) + fraccion.substr(1);
            fraccion.resize(std::min(fraccion.size(), dec + 1));
            s.erase(permitidos);
            exponente = "E+" + std::to_string(sobran);
        }
        if (fraccion.size() == 1)
            fraccion.clear();
    }
    return s + fraccion + exponente;
}

void MinMaxArreglo(const std::vector<double> &a, std::int16_t n, double &minimo, double &maximo)
{
    if (a.empty())
        return;
    minimo = maximo = a[0];
    const std::size_t ultimo = std::min<std::size_t>(n < 0 ? 0 : static_cast<std::size_t>(n), a.size() - 1);
    for (std::size_t i = 1; i <= ultimo; ++i) {
        // Both bounds start at a[0], so a value below the minimum can't also exceed the maximum,
        // and the else is enough.
        if (a[i] < minimo)
            minimo = a[i];
        else if (a[i] > maximo)
            maximo = a[i];
    }
}
