/*
 * Turns a file's raw bytes into UTF-8 text. A leading three-byte mark is dropped, and bytes that
 * pass the UTF-8 check are kept as they are. Anything else is re-encoded byte by byte from
 * Windows-1252. EsTexto is a separate check that rejects bytes holding control characters.
 */
#include "TextoArchivo.h"

#include <cstdint>

namespace {
// Whether s is well-formed UTF-8: no stray or missing continuation byte,
// no overlong form, no surrogate, nothing past U+10FFFF.
bool EsUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t largo = 0;
        std::uint32_t u = 0, minimo = 0;
        // ASCII bytes stand alone. A lead byte picks the sequence length, its payload bits and the
        // smallest code point that length may encode.
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // 0xC0 and 0xC1 are outside this range because they could only begin overlong forms,
            // and 0xF5 and above fall to the else and fail.
            largo = 2, u = c & 0x1F, minimo = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            largo = 3, u = c & 0x0F, minimo = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            largo = 4, u = c & 0x07, minimo = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails rather than reading past it.
        if (i + largo > s.size())
            return false;
        for (std::size_t k = 1; k < largo; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            u = (u << 6) | (d & 0x3F);
        }
        // Example: E0 80 80 decodes to 0, below the three-byte minimum 0x800, so it is rejected as
        // overlong; ED A0 80 gives 0xD800, a surrogate, and is rejected too.
        if (u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
            return false;
        i += largo;
    }
    return true;
}

// A Windows-1252 text in UTF-8. The five bytes that code page leaves
// undefined keep their own code point, as Windows reads them.
std::string DeWindows1252(std::string_view s)
{
    static constexpr char16_t Altos[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string utf8;
    // Reserves room for some multi-byte output up front; the string still grows if more is needed.
    utf8.reserve(s.size() + s.size() / 8);
    for (const char b : s) {
        const auto c = static_cast<unsigned char>(b);
        // Only bytes 0x80 to 0x9F go through the table; every other byte is its own code point.
        const char16_t u = c >= 0x80 && c < 0xA0 ? Altos[c - 0x80] : c;
        // Every value is below 0x10000, so one to three bytes always suffice; for example 0xE9
        // becomes C3 A9.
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
} // namespace

std::string TextoUtf8(std::string_view bytes)
{
    constexpr std::string_view Marca = "\xEF\xBB\xBF";
    // With the mark present, the remainder is returned as it stands, without the UTF-8 check or
    // any conversion.
    if (bytes.substr(0, Marca.size()) == Marca)
        return std::string(bytes.substr(Marca.size()));
    return EsUtf8(bytes) ? std::string(bytes) : DeWindows1252(bytes);
}

bool EsTexto(std::string_view bytes)
{
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        // Tab, line feed, carriage return and form feed are the only control bytes allowed, and
        // DEL is refused. Bytes from 0x80 up pass, and an empty input counts as text.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F)
            return false;
    }
    return true;
}
