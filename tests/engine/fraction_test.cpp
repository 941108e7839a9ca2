/*
 * Tests the shared fraction helpers against fixed cases and grids: the start bound of
 * ReduceFraction, the slash-form operand and operator texts, the mixed-number answer writers, the
 * divisor helpers and DenominatorBump. The joined-text and grid tests compare these helpers with
 * the independent exact evaluator. This checks that the texts and answers the generators build
 * agree with how sums are read back.
 */
#include "generators/fraction.h"
#include "exact_eval.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace drillwick;

TEST(ReduceFraction, StartValueBoundsTheDivisorsTried)
{
    struct Case {
        int x, y, start, wantX, wantY;
    };
    // Each expectation equals one division by the largest common divisor not above start. 60/84
    // from 60 takes 12 directly, while 8/16 from 2 only takes 2.
    const Case cases[] = {
        {8, 16, 0, 8, 16},   // below 2: nothing divided
        {8, 16, 1, 8, 16},
        {8, 16, 2, 4, 8},    // start below the gcd leaves a common factor
        {8, 16, 8, 1, 2},
        {6, 9, 6, 2, 3},
        {12, 18, 12, 2, 3},
        {0, 36, 0, 0, 36},   // a zero remainder keeps its denominator
        {7, 7, 7, 1, 1},
        {-6, 9, 6, -2, 3},   // a signed value reduced from its magnitude
        {60, 84, 60, 5, 7},  // 60/84 needs 12 in one step, not 2 then 6
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        ReduceFraction(x, y, c.start);
        EXPECT_EQ(x, c.wantX) << c.x << "/" << c.y << " from " << c.start;
        EXPECT_EQ(y, c.wantY) << c.x << "/" << c.y << " from " << c.start;
    }
}

TEST(ReduceFraction, StartingAtTheNumeratorAlwaysGivesLowestTerms)
{
    for (int y = 1; y <= 150; ++y) {
        for (int x = 1; x <= 150; ++x) {
            int a = x, b = y;
            // The numerator is never below the gcd, so starting there must reach lowest terms. The
            // second check confirms the value by cross-multiplying in long long.
            ReduceFraction(a, b, x);
            ASSERT_EQ(std::gcd(a, b), 1) << x << "/" << y;
            ASSERT_EQ(static_cast<long long>(a) * y, static_cast<long long>(b) * x);
        }
    }
}

TEST(SlashForm, OperandTexts)
{
    EXPECT_EQ(OperandText(0, 3, 4), "/3/4");
    EXPECT_EQ(OperandText(2, 1, 2), "2/1/2");
    EXPECT_EQ(OperandText(12, 5, 7), "12/5/7");
    // A zero numerator gives the whole-number form, and the denominator is not written, as "14//"
    // shows for den 5.
    EXPECT_EQ(OperandText(3, 0, 1), "3//");
    EXPECT_EQ(OperandText(14, 0, 5), "14//");
    EXPECT_EQ(NegativeOperandText(3, 1, 4), u"\u20133/1/4");
    EXPECT_EQ(NegativeOperandText(0, 1, 2), u"\u2013/1/2");
    EXPECT_EQ(WholePartText(0), "");
    EXPECT_EQ(WholePartText(17), "17");
}

TEST(SlashForm, OperatorTextsAreExact)
{
    // Each operator has exactly one space either side; the minus is an en dash,
    // the times sign the letter x and the division sign U+00F7.
    EXPECT_EQ(SumText::Plus, " + ");
    EXPECT_EQ(SumText::Minus, QString::fromUtf8(" \xE2\x80\x93 "));
    EXPECT_EQ(SumText::Times, " x ");
    EXPECT_EQ(SumText::Divide, QString::fromUtf8(" \xC3\xB7 "));
    EXPECT_EQ(SumText::CloseTimes, ") x ");
    EXPECT_EQ(SumText::CloseDivide, QString::fromUtf8(") \xC3\xB7 "));
    EXPECT_EQ(SumText::TimesOpen, " x (");
    EXPECT_EQ(SumText::DivideOpen, QString::fromUtf8(" \xC3\xB7 ("));
    EXPECT_EQ(SumText::MinusOpen, QString::fromUtf8(" \xE2\x80\x93 ("));
    EXPECT_EQ(SumText::PlusOpen, " + (");
    EXPECT_EQ(SumText::CloseTimesOpen, ") x (");
    EXPECT_EQ(SumText::CloseDivideOpen, QString::fromUtf8(") \xC3\xB7 ("));
    EXPECT_EQ(SumText::OperandSign, QString::fromUtf8("\xE2\x80\x93"));
    EXPECT_EQ(SumText::AnswerSign, "-");
}

TEST(SlashForm, JoinedTextsMatchTheEvaluatorsReading)
{
    // Sum texts put together from the shared texts read back to the right value.
    const QString a = OperandText(3, 1, 2), b = OperandText(0, 2, 3), c = OperandText(2, 1, 4);
    // (7/2 + 2/3) x 9/4 = 25/6 x 9/4 = 75/8, which is 9 3/8.
    const QString bracketed = SumText::Open + a + SumText::Plus + b + SumText::CloseTimes + c;
    EXPECT_EQ(bracketed, "(3/1/2 + /2/3) x 2/1/4");
    auto v = exact::Evaluate(bracketed);
    ASSERT_TRUE(v);
    EXPECT_EQ(exact::AnswerText(v->value), "9/3/8");

    const QString signedSum = SumText::Open + NegativeOperandText(3, 1, 2)
        + SumText::CloseTimesOpen + NegativeOperandText(0, 2, 3) + SumText::Close
        + SumText::Plus + OperandText(1, 1, 4);
    // (-7/2) x (-2/3) = 7/3, and adding 5/4 gives 43/12, which is 3 7/12.
    EXPECT_EQ(signedSum, u"(\u20133/1/2) x (\u2013/2/3) + 1/1/4");
    v = exact::Evaluate(signedSum);
    ASSERT_TRUE(v);
    EXPECT_EQ(exact::AnswerText(v->value), "3/7/12");
}

TEST(MixedAnswer, WritesTheReducedMixedNumber)
{
    struct Case {
        int num, den;
        const char* text;
    };
    // The writer reduces first. 10/4 becomes 2 1/2, 24/36 becomes 2/3 with an empty whole part,
    // and a zero numerator gives "0".
    const Case cases[] = {
        {0, 6, "0"}, {6, 3, "2"}, {3, 4, "/3/4"}, {10, 4, "2/1/2"}, {14, 6, "2/1/3"},
        {12, 4, "3"}, {7, 1, "7"}, {311, 12, "25/11/12"}, {24, 36, "/2/3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MixedAnswer(c.num, c.den), c.text) << c.num << "/" << c.den;
}

TEST(MixedAnswer, SignedFormPutsAHyphenInFront)
{
    EXPECT_EQ(SignedMixedAnswer(-13, 4), "-3/1/4");
    EXPECT_EQ(SignedMixedAnswer(-2, 4), "-/1/2");
    EXPECT_EQ(SignedMixedAnswer(-9, 3), "-3");
    EXPECT_EQ(SignedMixedAnswer(0, 5), "0");
    EXPECT_EQ(SignedMixedAnswer(10, 4), "2/1/2");
}

TEST(MixedAnswer, AgreesWithTheIndependentWriterOverAGrid)
{
    for (int den = 1; den <= 60; ++den) {
        for (int num = -200; num <= 200; ++num) {
            // den is at least 1, so g is positive. The pair handed to AnswerText is then in lowest
            // terms with a positive denominator, as Value requires.
            const long long g = std::gcd(num, den);
            ASSERT_EQ(SignedMixedAnswer(num, den), exact::AnswerText({num / g, den / g}))
                << num << "/" << den;
        }
    }
}

TEST(ElevenTwelveRule, OnlyTheElevenTwelvePairChanges)
{
    EXPECT_EQ(ElevenTwelveRule(11, 12), 11);
    EXPECT_EQ(ElevenTwelveRule(12, 11), 12);
    for (int first = 1; first <= 12; ++first) {
        for (int second = 2; second <= 12; ++second) {
            // Both ordered pairs of 11 and 12 return the first number instead of the second, so
            // the loop skips them.
            if ((first == 11 && second == 12) || (first == 12 && second == 11))
                continue;
            EXPECT_EQ(ElevenTwelveRule(first, second), second) << first << "," << second;
        }
    }
}

TEST(Divisors, LargestProperAndLowerAndUpper)
{
    struct Case {
        int x, largestProper, lower, upper;
    };
    // The cases fit LowerDivisor as the smallest divisor above 1 and below x, and UpperDivisor as
    // x divided by it. LargestProperDivisor gives that same quotient, except that a prime, whose
    // lower and upper are 0, gives itself.
    const Case cases[] = {
        {2, 2, 0, 0},    {3, 3, 0, 0},    {4, 2, 2, 2},     {12, 6, 2, 6},
        {13, 13, 0, 0},  {14, 7, 2, 7},   {15, 5, 3, 5},    {16, 8, 2, 8},
        {26, 13, 2, 13}, {49, 7, 7, 7},   {90, 45, 2, 45},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LargestProperDivisor(c.x), c.largestProper) << c.x;
        EXPECT_EQ(LowerDivisor(c.x), c.lower) << c.x;
        EXPECT_EQ(UpperDivisor(c.x), c.upper) << c.x;
    }
    EXPECT_EQ(LowerDivisor(1), 0);
    EXPECT_EQ(UpperDivisor(1), 0);
}

TEST(DenominatorBump, RaisesPastEveryCommonFactor)
{
    struct Case {
        int num, den, raised;
    };
    // Each result is the smallest denominator not below den that shares no factor with num. For
    // 6/9, 9 shares 3 and 10 shares 2, so the result is 11. A coprime pair such as 1/2 keeps its
    // denominator.
    const Case cases[] = {
        {1, 2, 2},    {1, 12, 12},  {2, 4, 5},    {6, 8, 9},    {6, 9, 11},
        {4, 8, 9},    {3, 9, 10},   {5, 10, 11},  {8, 10, 11},  {10, 11, 11},
        {12, 14, 15}, {3, 15, 16},  {10, 15, 17}, {4, 6, 7},    {2, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DenominatorBump(c.num, c.den), c.raised) << c.num << "/" << c.den;
}
