/*
 * Pins down the two decimal text conversions. NumberText writes a double with at most ten
 * significant digits, no exponent, no grouping and the given separator. DecimalNormalForm turns
 * typed text into its normal form digit for digit, or rejects it with nullopt. The round-trip test
 * ties the two together, so any text the program shows is already the string the answer check
 * compares against.
 */
#include "generators/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using drillwick::DecimalNormalForm;
using drillwick::NumberText;

namespace {

// One expected rendering. The value is computed in floating point, so binary rounding residue is
// part of the input.
struct TextCase {
    double value;
    const char* text;
};

// The values span tiny products, large wholes, signed zeros and repeating fractions, so the
// ten-digit rounding, the trailing-zero trim and the no-exponent rule are each exercised.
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
    // Residue is removed whatever the separator: 1.1 + 2.2 still shows as 3,3.
    EXPECT_EQ(NumberText(1.1 + 2.2, u','), QStringLiteral("3,3"));
    EXPECT_EQ(NumberText(0.000022, u','), QStringLiteral("0,000022"));
    EXPECT_EQ(NumberText(1000.25, u','), QStringLiteral("1000,25"));
    EXPECT_EQ(NumberText(7.0, u','), QStringLiteral("7"));
}

TEST(NumberText, TypedValueReadBackGivesTheSameText)
{
    // Every text this conversion makes survives a round trip through a
    // number, and is already in the normal form the answer check compares
    // typed answers in.
    for (const auto& c : kCases) {
        const QString text = NumberText(c.value, u'.');
        EXPECT_EQ(NumberText(text.toDouble(), u'.'), text);
        // Being normal already means that a pupil who types exactly what the program shows gives
        // the same string the check compares.
        EXPECT_EQ(DecimalNormalForm(text, u'.'), text);
    }
}

TEST(DecimalNormalForm, DigitForDigitWithoutRounding)
{
    struct Case {
        const char* typed;
        QChar decPt;
        std::optional<const char*> normal;
    };
    // Each row holds the typed text, its separator, and the expected normal form or nullopt.
    // Leading and trailing zeros go, a bare point before digits gains a 0, and any zero, signed or
    // with decimals, becomes 0.
    const Case cases[] = {
        {"0.5", u'.', "0.5"},   {".5", u'.', "0.5"},     {"0.50", u'.', "0.5"},   {"00.5", u'.', "0.5"},
        {"-0.5", u'.', "-0.5"}, {"-.5", u'.', "-0.5"},   {"-0.50", u'.', "-0.5"}, {"5", u'.', "5"},
        {"5.0", u'.', "5"},     {"5.", u'.', "5"},       {"05", u'.', "5"},       {"100", u'.', "100"},
        {"100.00", u'.', "100"}, {"0", u'.', "0"},       {"-0", u'.', "0"},       {"-0.00", u'.', "0"},
        {".", u'.', std::nullopt}, {"0.", u'.', "0"},    {"2,50", u',', "2,5"},   {",5", u',', "0,5"},
        // Nothing is rounded: ten significant digits are for the program's own numbers only.
        {"381.59999999", u'.', "381.59999999"},          {"37.622000001", u'.', "37.622000001"},
        {"0.33333333333333", u'.', "0.33333333333333"},  {"12345678901234567890", u'.', "12345678901234567890"},
        // No numbers.
        {"", u'.', std::nullopt},    {"-", u'.', std::nullopt},    {"-.", u'.', std::nullopt},
        {"5-3", u'.', std::nullopt}, {"--1", u'.', std::nullopt},  {"1-", u'.', std::nullopt},
        {"1.2.3", u'.', std::nullopt}, {"2.5", u',', std::nullopt}, {"2,5", u'.', std::nullopt},
        {"3/4", u'.', std::nullopt}, {" 5", u'.', std::nullopt},   {"+5", u'.', std::nullopt},
        {"1e3", u'.', std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = DecimalNormalForm(QString::fromLatin1(c.typed), c.decPt);
        // On a rejection, value_or(QString()) only supplies printable text for what was wrongly
        // accepted.
        if (c.normal)
            EXPECT_EQ(got, QString::fromLatin1(*c.normal)) << c.typed;
        else
            EXPECT_FALSE(got.has_value()) << c.typed << " gave " << got.value_or(QString()).toStdString();
    }
}
