#include "generators/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>

using drillwick::NumberText;

namespace {

struct TextCase {
    double value;
    const char* text;
};

const TextCase kCases[] = {
    {1.1 + 2.2, "3.3"},             // 3.3000000000000003
    {304.2 - 294.6, "9.6"},         // 9.600000000000023
    {0.1 + 0.2, "0.3"},
    {0.8 * 0.9, "0.72"},
    {9.999 * 0.099, "0.989901"},
    {1.456 * 0.025, "0.0364"},
    {0.011 * 0.002, "0.000022"},    // the smallest product: no exponent
    {0.002 * 0.002, "0.000004"},
    {1e-12, "0.000000000001"},
    {3.0, "3"},
    {15.5, "15.5"},
    {364.0, "364"},
    {100.0, "100"},
    {1000.0, "1000"},               // no group separator
    {1234567.5, "1234567.5"},
    {1e15, "1000000000000000"},     // no exponent for large values
    {1e21, "1000000000000000000000"},
    {0.0, "0"},
    {-0.0, "0"},
    {2.5 - 2.5, "0"},
    {-1.25, "-1.25"},
    {-0.5, "-0.5"},
    {1.0 / 3.0, "0.3333333333"},    // ten significant digits
    {2.0 / 3.0, "0.6666666667"},
    {123456.78901234, "123456.789"},
    {9.9999999999, "10"},           // rounding carries into a new digit
    {0.99999999999, "1"},
    {1.10, "1.1"},
    {0.5, "0.5"},
};

} // namespace

TEST(NumberText, Table)
{
    for (const auto& c : kCases)
        EXPECT_EQ(NumberText(c.value, u'.'), QString::fromLatin1(c.text)) << "value " << c.value;
}

TEST(NumberText, UsesTheGivenSeparator)
{
    EXPECT_EQ(NumberText(1.1 + 2.2, u','), QStringLiteral("3,3"));
    EXPECT_EQ(NumberText(0.000022, u','), QStringLiteral("0,000022"));
    EXPECT_EQ(NumberText(1000.25, u','), QStringLiteral("1000,25"));
    EXPECT_EQ(NumberText(7.0, u','), QStringLiteral("7"));
}

TEST(NumberText, TypedValueReadBackGivesTheSameText)
{
    // The answer check reads a typed answer as a number and writes it again;
    // every text this conversion makes must survive that round trip.
    for (const auto& c : kCases) {
        const QString text = NumberText(c.value, u'.');
        EXPECT_EQ(NumberText(text.toDouble(), u'.'), text);
    }
}
