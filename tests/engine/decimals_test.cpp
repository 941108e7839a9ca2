/*
 * Checks the five decimal generators on their texts alone, using a small exact decimal type, so no
 * floating point sits between a shown sum and its check. Parse turns a text into a Dec, Canonical
 * writes the shortest text back, and ParseSum splits a question into alternating numbers and
 * operators while requiring each number to be in that shortest form. CheckSum then applies each
 * generator's ranges and exactness rules. These run over scripted worked examples and a seeded
 * bulk run that alternates '.' and ',' as the separator.
 */
#include "generators/decimals.h"

#include "scripted_random.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <cstdint>

using namespace drillwick;
using drillwick::test::ScriptedRandom;

namespace {

// Exact decimal arithmetic on the texts: a number is an integer count of
// 10^-scale, so no floating point stands between the sum and the check.
struct Dec {
    // The value is units × 10^-scale: 3.25 is {325, 2}, and 0.50 parses as {50, 2} until Canonical
    // trims it.
    std::int64_t units = 0;
    int scale = 0;
};

// Returns 1 for n ≤ 0. The result fits in int64 only up to n = 18.
std::int64_t Pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A '-' counts only before the point and while units is still 0, and the sign is applied once at
// the end, so digits build up as a magnitude. Each digit after the point raises scale, so "0.011"
// gives {11, 3}. Any other character fails the calling test through EXPECT_TRUE.
Dec Parse(const QString& text, QChar pt)
{
    Dec d;
    bool seenPoint = false;
    bool negative = false;
    for (const QChar ch : text) {
        if (ch == u'-' && d.units == 0 && !seenPoint) {
            negative = true;
        } else if (ch == pt) {
            EXPECT_FALSE(seenPoint) << qPrintable(text);
            seenPoint = true;
        } else {
            EXPECT_TRUE(ch.isDigit()) << qPrintable(text);
            d.units = d.units * 10 + ch.digitValue();
            if (seenPoint)
                ++d.scale;
        }
    }
    if (negative)
        d.units = -d.units;
    return d;
}

Dec AtScale(Dec d, int scale)
{
    // Rescales without losing digits: {25, 1} at scale 3 is {2500, 3}. Add and Compare pass the
    // larger of two scales, so the exponent is not negative there.
    return {d.units * Pow10(scale - d.scale), scale};
}

Dec Add(Dec a, Dec b)
{
    const int s = std::max(a.scale, b.scale);
    return {AtScale(a, s).units + AtScale(b, s).units, s};
}
// Negates b's units and reuses Add's alignment.
Dec Sub(Dec a, Dec b) { return Add(a, {-b.units, b.scale}); }
// Units multiply and scales add: 0.8 × 0.9 is {8, 1} × {9, 1} = {72, 2}, which is 0.72.
Dec Mul(Dec a, Dec b) { return {a.units * b.units, a.scale + b.scale}; }

// Both values are aligned to the larger scale first, so 2.5 and 2.50 compare equal.
int Compare(Dec a, Dec b)
{
    const int s = std::max(a.scale, b.scale);
    const auto x = AtScale(a, s).units, y = AtScale(b, s).units;
    return x < y ? -1 : x > y ? 1 : 0;
}
bool Equal(Dec a, Dec b) { return Compare(a, b) == 0; }
// Whole when nothing below 1 remains: {250, 2} leaves 250 % 100 = 50, so it is not whole, while
// {300, 2} is.
bool Whole(Dec d) { return d.units % Pow10(d.scale) == 0; }
Dec Of(const char* text) { return Parse(QString::fromLatin1(text), u'.'); }
// An inclusive range test, with its bounds written as '.' texts.
bool Within(Dec d, const char* lo, const char* hi) { return Compare(d, Of(lo)) >= 0 && Compare(d, Of(hi)) <= 0; }

// The shortest text of an exact value: what a pupil would type for it.
QString Canonical(Dec d, QChar pt)
{
    // Trailing zeros after the point are dropped first, so {250, 2} becomes {25, 1}. A zero of any
    // scale becomes plain 0, which also turns -0 into 0.
    while (d.scale > 0 && d.units % 10 == 0) {
        d.units /= 10;
        --d.scale;
    }
    const bool negative = d.units < 0;
    QString digits = QString::number(negative ? -d.units : d.units);
    if (d.scale > 0) {
        // Padding to scale + 1 digits guarantees a digit before the point. {22, 6} pads 22 to
        // 0000022, then the point goes after the first digit, giving 0.000022.
        digits = digits.rightJustified(d.scale + 1, u'0');
        digits.insert(digits.size() - d.scale, pt);
    }
    return negative ? u'-' + digits : digits;
}

struct Parsed {
    QList<Dec> numbers;
    QStringList ops;
};

// "a op b [op c]": numbers and operators alternate, one space between.
Parsed ParseSum(const QString& q, QChar pt)
{
    Parsed p;
    // Splitting on single spaces gives an odd field count, with numbers at even indices and
    // operators at odd ones.
    const QStringList fields = q.split(u' ');
    EXPECT_EQ(fields.size() % 2, 1) << qPrintable(q);
    for (int i = 0; i < fields.size(); ++i) {
        if (i % 2 == 0) {
            // A shown number must equal its own shortest form, so 0.50, 03 or .5 in a question
            // fail here.
            EXPECT_EQ(Canonical(Parse(fields[i], pt), pt), fields[i]) << "number not in its plain form: " << qPrintable(q);
            p.numbers.append(Parse(fields[i], pt));
        } else {
            p.ops.append(fields[i]);
        }
    }
    return p;
}

} // namespace

TEST(Decimals, WorkedExamples)
{
    // Draws come in pairs read as digits and decimal places, {11, 1} being 1.1. Rows with extra
    // pairs show a draw rejected and redrawn, and the last number is the page.
    drillwick::test::CheckExamples({
        {"first below 1 moves a whole second off it", DecimalAdd2Nos, {50, 2, 30, 1}, "0.5 + 3.25", "3.75", 101},
        {"first 1 or more keeps a whole second", DecimalAdd2Nos, {125, 1, 30, 1}, "12.5 + 3", "15.5", 101},
        {"binary rounding does not show", DecimalAdd2Nos, {11, 1, 22, 1}, "1.1 + 2.2", "3.3", 101},
        {"a whole first number is drawn again", DecimalAdd2Nos, {100, 2, 2000, 3, 50, 2, 70, 3}, "0.5 + 0.07", "0.57", 101},
        {"the largest numbers", DecimalAdd2Nos, {9999, 1, 5555, 1}, "999.9 + 555.5", "1555.4", 101},
        {"three numbers", DecimalAdd3Nos, {75, 2, 2000, 3, 40, 2}, "0.75 + 2.25 + 0.4", "3.4", 102},
        {"whole third number drawn again", DecimalAdd3Nos, {125, 1, 30, 1, 500, 2, 11, 3}, "12.5 + 3 + 0.011", "15.511", 102},
        {"second 1 becomes 1.5", DecimalSubtract, {275, 2, 100, 2}, "2.75 – 1.5", "1.25", 103},
        {"the raised second comes first", DecimalSubtract, {25, 2, 1000, 3}, "1.5 – 0.25", "1.25", 103},
        {"binary rounding does not show", DecimalSubtract, {33, 1, 11, 1}, "3.3 – 1.1", "2.2", 103},
        {"larger second comes first", DecimalSubtract, {2942, 1, 3042, 1}, "304.2 – 294.2", "10", 103},
        {"tenths that do not subtract exactly", DecimalSubtract, {3042, 1, 2946, 1}, "304.2 – 294.6", "9.6", 103},
        {"equal numbers give 0", DecimalSubtract, {25, 1, 250, 2}, "2.5 – 2.5", "0", 103},
        {"a second 10 stays", DecimalSubtract, {125, 1, 100, 1}, "12.5 – 10", "2.5", 103},
        {"0.1 x 0.1 becomes 0.8 x 0.9", DecimalMultiply, {100, 3, 10, 2, 1}, "0.8 x 0.9", "0.72", 104},
        {"the other order", DecimalMultiply, {100, 3, 10, 2, 2}, "0.9 x 0.8", "0.72", 104},
        {"a factor 1 becomes 6", DecimalMultiply, {25, 1, 10, 1, 1}, "2.5 x 6", "15", 104},
        {"a factor 0.01 becomes 0.02", DecimalMultiply, {35, 1, 10, 3, 1}, "3.5 x 0.02", "0.07", 104},
        {"a whole factor 7 stays", DecimalMultiply, {125, 2, 70, 1, 1}, "1.25 x 7", "8.75", 104},
        {"six decimal places", DecimalMultiply, {9999, 3, 99, 3, 2}, "0.099 x 9.999", "0.989901", 104},
        {"the smallest product", DecimalMultiply, {11, 3, 2, 3, 1}, "0.011 x 0.002", "0.000022", 104},
        {"dividend keeps every decimal", DecimalDivide, {1456, 3, 25, 3}, "0.0364 ÷ 0.025", "1.456", 105},
        {"whole dividend", DecimalDivide, {1456, 1, 25, 1}, "364 ÷ 2.5", "145.6", 105},
        {"a divisor 1 becomes 4", DecimalDivide, {3, 1, 10, 1}, "1.2 ÷ 4", "0.3", 105},
        {"an answer 0.1 becomes 0.8", DecimalDivide, {10, 2, 5, 1}, "0.4 ÷ 0.5", "0.8", 105},
        {"a divisor 0.1 becomes 0.9", DecimalDivide, {25, 1, 10, 2}, "2.25 ÷ 0.9", "2.5", 105},
        {"whole answer drawn again", DecimalDivide, {20, 1, 5, 1, 20, 1}, "1 ÷ 2", "0.5", 105},
        {"the smallest dividend", DecimalDivide, {2, 3, 2, 3}, "0.000004 ÷ 0.002", "0.002", 105},
    });
}

TEST(Decimals, WritesTheSystemSeparator)
{
    // The separator is the second part of the settings argument. The same draws as in the worked
    // examples give the same sums, written with commas.
    ScriptedRandom add({11, 1, 22, 1});
    EXPECT_EQ(DecimalAdd2Nos(add, {1, u','}), (Sum{"1,1 + 2,2", "3,3", 101}));
    ScriptedRandom div({1456, 3, 25, 3});
    EXPECT_EQ(DecimalDivide(div, {1, u','}), (Sum{"0,0364 ÷ 0,025", "1,456", 105}));
}

namespace {

// What each generator must make, checked on the texts alone.
void CheckSum(Generator gen, const Sum& s, QChar pt)
{
    SCOPED_TRACE(qPrintable(s.Q + "  =  " + s.An1));
    const Parsed p = ParseSum(s.Q, pt);
    const Dec answer = Parse(s.An1, pt);
    EXPECT_EQ(Canonical(answer, pt), s.An1) << "answer not in its plain form";
    const auto& n = p.numbers;
    const Dec one = Of("1"), tenth = Of("0.1"), hundredth = Of("0.01");
    auto atMost3Places = [](Dec d) { return d.scale <= 3; };
    auto trivial = [&](Dec d) { return Equal(d, one) || Equal(d, tenth) || Equal(d, hundredth); };

    // The generator is compared as a function pointer to pick the rule set.
    if (gen == DecimalAdd2Nos || gen == DecimalAdd3Nos) {
        const bool three = gen == DecimalAdd3Nos;
        ASSERT_EQ(p.ops, three ? QStringList({"+", "+"}) : QStringList({"+"}));
        EXPECT_EQ(s.w, three ? 102 : 101);
        EXPECT_TRUE(Within(n[0], "0.011", "999.9") && !Whole(n[0]));
        EXPECT_TRUE(Within(n[1], "0.011", "555.5"));
        // A first number below 1 needs a non-whole second, as in 0.5 + 3.25, where a drawn 3 was
        // moved off the whole.
        if (Compare(n[0], one) < 0) {
            EXPECT_FALSE(Whole(n[1]));
        }
        Dec total = Add(n[0], n[1]);
        if (three) {
            EXPECT_TRUE(Within(n[2], "0.011", "99.9") && !Whole(n[2]));
            total = Add(total, n[2]);
        }
        for (Dec d : n)
            EXPECT_TRUE(atMost3Places(d));
        EXPECT_TRUE(Equal(answer, total));
    } else if (gen == DecimalSubtract) {
        // The operator is an en dash, so a hyphen-minus would fail this match.
        ASSERT_EQ(p.ops, QStringList({"–"}));
        EXPECT_EQ(s.w, 103);
        // The larger number must come first, so answers are never negative. 2.5 – 2.5 giving 0
        // shows that equal numbers pass.
        EXPECT_GE(Compare(n[0], n[1]), 0) << "larger first";
        EXPECT_FALSE(Whole(n[0]) && Whole(n[1])) << "the first number drawn is never whole";
        EXPECT_FALSE(Equal(n[0], one) || Equal(n[1], one));
        for (Dec d : n)
            EXPECT_TRUE(Within(d, "0.011", "999.9") && atMost3Places(d));
        EXPECT_TRUE(Equal(answer, Sub(n[0], n[1])));
    } else if (gen == DecimalMultiply) {
        ASSERT_EQ(p.ops, QStringList({"x"}));
        EXPECT_EQ(s.w, 104);
        auto first = [&](Dec d) { return Within(d, "0.011", "999.9") && !Whole(d) && !Equal(d, tenth); };
        auto second = [&](Dec d) { return Within(d, "0.002", "9.9") && !trivial(d); };
        // Either factor may come first (0.8 x 0.9 and 0.9 x 0.8 both occur), so the two roles are
        // tried in both orders.
        EXPECT_TRUE((first(n[0]) && second(n[1])) || (first(n[1]) && second(n[0])));
        EXPECT_TRUE(atMost3Places(n[0]) && atMost3Places(n[1]));
        EXPECT_TRUE(Equal(answer, Mul(n[0], n[1])));
    } else if (gen == DecimalDivide) {
        ASSERT_EQ(p.ops, QStringList({"÷"}));
        EXPECT_EQ(s.w, 105);
        // Division is checked from the answer. The quotient must not be whole or 0.1, and the
        // dividend must be exactly answer × divisor, as 145.6 × 2.5 = 364.
        EXPECT_TRUE(Within(answer, "0.002", "145.6") && !Whole(answer) && !Equal(answer, tenth));
        EXPECT_TRUE(atMost3Places(answer));
        EXPECT_TRUE(Within(n[1], "0.002", "4") && !trivial(n[1]) && atMost3Places(n[1]));
        EXPECT_TRUE(Equal(n[0], Mul(answer, n[1]))) << "the quotient is exact";
    }
}

struct Named {
    const char* name;
    Generator gen;
};
// The names feed SCOPED_TRACE and failure messages, since the function pointers alone do not say
// which generator failed.
const Named kGenerators[] = {
    {"DecimalAdd2Nos", DecimalAdd2Nos}, {"DecimalAdd3Nos", DecimalAdd3Nos},
    {"DecimalSubtract", DecimalSubtract}, {"DecimalMultiply", DecimalMultiply},
    {"DecimalDivide", DecimalDivide},
};

} // namespace

TEST(Decimals, AnswersAreExactOverManySums)
{
    Random::SeedAll(20240601);
    for (const auto& g : kGenerators) {
        SCOPED_TRACE(g.name);
        for (int i = 0; i < 20000; ++i) {
            Random rng;
            // Odd iterations use ',', so both separators pass through Parse, Canonical and the
            // generators.
            const QChar pt = i % 2 ? u',' : u'.';
            CheckSum(g.gen, g.gen(rng, {1 + i % 200, pt}), pt);
            // Stops at the first failing sum rather than reporting thousands of repeats.
            if (HasFailure())
                return;
        }
    }
}

TEST(Decimals, TwoHundredDifferentSumsPerRun)
{
    Random::SeedAll(7);
    // DifferentSumsInRun must find 200 distinct questions for every generator.
    for (const auto& g : kGenerators)
        EXPECT_EQ(drillwick::test::DifferentSumsInRun(g.gen), 200) << g.name;
}
