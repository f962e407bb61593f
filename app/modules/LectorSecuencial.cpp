#include "LectorSecuencial.h"

#include "Entero16.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {
bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Recorta(const std::string &s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r'))
        --b;
    return s.substr(a, b - a);
}

// Whether s is well-formed UTF-8: no stray or missing continuation byte,
// no overlong form, no surrogate, nothing past U+10FFFF.
bool EsUtf8(const std::string &s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t largo = 0;
        std::uint32_t u = 0, minimo = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            largo = 2, u = c & 0x1F, minimo = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            largo = 3, u = c & 0x0F, minimo = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            largo = 4, u = c & 0x07, minimo = 0x10000;
        } else {
            return false;
        }
        if (i + largo > s.size())
            return false;
        for (std::size_t k = 1; k < largo; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            u = (u << 6) | (d & 0x3F);
        }
        if (u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
            return false;
        i += largo;
    }
    return true;
}

// A Windows-1252 text in UTF-8. The five bytes that code page leaves
// undefined keep their own code point, as Windows reads them.
std::string DeWindows1252(const std::string &s)
{
    static constexpr char16_t Altos[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string utf8;
    utf8.reserve(s.size() + s.size() / 8);
    for (const char b : s) {
        const auto c = static_cast<unsigned char>(b);
        const char16_t u = c >= 0x80 && c < 0xA0 ? Altos[c - 0x80] : c;
        if (u < 0x80) {
            utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (u >> 12));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

// Sign, digits and an optional fraction with "."; nothing else.
bool EsNumero(const std::string &s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digitos = 0;
    bool punto = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digitos;
        else if (s[i] == '.' && !punto)
            punto = true;
        else
            return false;
    }
    return digitos > 0;
}
} // namespace

bool LectorSecuencial::Abre(const std::filesystem::path &archivo)
{
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada)
        return false;
    std::ostringstream todo;
    todo << entrada.rdbuf();
    m_texto = todo.str();
    m_pos = m_texto.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    // A table a teacher's editor saved in its own code page: every accent
    // would read as a broken character.
    if (m_pos == 0 && !EsUtf8(m_texto))
        m_texto = DeWindows1252(m_texto);
    return true;
}

void LectorSecuencial::SaltaBlancos()
{
    while (m_pos < m_texto.size() && EsBlanco(m_texto[m_pos]))
        ++m_pos;
}

bool LectorSecuencial::FinArchivo() const
{
    for (std::size_t i = m_pos; i < m_texto.size(); ++i)
        if (!EsBlanco(m_texto[i]))
            return false;
    return true;
}

std::optional<std::string> LectorSecuencial::LeeTexto()
{
    SaltaBlancos();
    if (m_pos >= m_texto.size())
        return std::nullopt;
    std::string item;
    if (m_texto[m_pos] == '"') {
        // A quote left open at the end of its line or of the file means the
        // file was cut or damaged in the middle of a text: what is left of
        // it is not the text (a record is one line).
        const std::size_t cierre = m_texto.find_first_of("\"\n", m_pos + 1);
        if (cierre == std::string::npos || m_texto[cierre] != '"')
            return std::nullopt;
        item = m_texto.substr(m_pos + 1, cierre - m_pos - 1);
        m_pos = cierre + 1;
        // Whatever follows the closing quote up to the separator is dropped.
        while (m_pos < m_texto.size() && m_texto[m_pos] != ',' && m_texto[m_pos] != '\n')
            ++m_pos;
    } else {
        const std::size_t fin = m_texto.find_first_of(",\n", m_pos);
        const std::size_t hasta = fin == std::string::npos ? m_texto.size() : fin;
        item = Recorta(m_texto.substr(m_pos, hasta - m_pos));
        m_pos = hasta;
    }
    if (m_pos < m_texto.size())
        ++m_pos; // the comma or the line end
    // No text of the program holds a NUL: one is a damaged file.
    if (item.find('\0') != std::string::npos)
        return std::nullopt;
    return item;
}

std::optional<std::int16_t> LectorSecuencial::LeeEntero()
{
    const std::optional<std::string> item = LeeTexto();
    if (!item || !EsNumero(*item))
        return std::nullopt;
    // from_chars ignores the C locale, which a Qt program sets from the desktop.
    const std::string &t = *item;
    const char *inicio = t.data() + (t[0] == '+' ? 1 : 0);
    double valor = 0;
    if (std::from_chars(inicio, t.data() + t.size(), valor).ec != std::errc())
        return std::nullopt;
    try {
        return rt::CInt(valor);
    } catch (const rt::ErrorDesbordamiento &) {
        return std::nullopt;
    }
}
