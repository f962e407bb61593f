#include "Regional.h"
#include "TextoNumero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

TEST(Regional, DecimalSeparatorRule)
{
    const struct {
        char local;
        char decimal;
    } casos[] = {{'.', '.'}, {',', ','}, {';', '.'}, {'\'', '.'}};
    for (const auto &c : casos) {
        rt::ConSeparadorLocal sep(c.local);
        EXPECT_EQ(rt::SeparadorDecimal(), c.decimal) << c.local;
    }
}

TEST(Regional, DecimalSeparatorIsWhatFormattingPiShows)
{
    // The rule as it reads: pi with "###0.000", then "." if the text holds
    // one, else "," if it holds one, else "."; for every separator.
    for (int c = 0; c < 256; ++c) {
        rt::ConSeparadorLocal sep(static_cast<char>(c));
        const std::string pi = rt::Formato(4.0 * std::atan(1.0), "###0.000");
        const char regla = pi.find('.') != std::string::npos ? '.' : pi.find(',') != std::string::npos ? ',' : '.';
        EXPECT_EQ(rt::SeparadorDecimal(), regla) << c;
    }
}

TEST(Regional, TestSeparatorIsRestored)
{
    ASSERT_EQ(rt::SeparadorLocal(), '.');
    {
        rt::ConSeparadorLocal coma(',');
        EXPECT_EQ(rt::SeparadorLocal(), ',');
    }
    EXPECT_EQ(rt::SeparadorLocal(), '.');
}

TEST(Regional, SystemSeparatorUnderTheTestLocale)
{
    // The tests run with LC_ALL=C.UTF-8, and some of them again on a Spanish
    // desktop (es_ES.UTF-8), which writes the decimal comma.
    const std::string locale = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    EXPECT_EQ(rt::SeparadorDelSistema(), locale.rfind("es_ES", 0) == 0 ? ',' : '.') << locale;
}

TEST(Regional, UnknownSystemLocaleFallsBackToThePoint)
{
    const char *antes = std::getenv("LC_ALL");
    const std::string anterior = antes ? antes : "";
    ::setenv("LC_ALL", "zz_ZZ.NOEXISTE", 1);
    EXPECT_EQ(rt::SeparadorDelSistema(), '.');
    if (antes)
        ::setenv("LC_ALL", anterior.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}
