/*
 * Checks the three basic fraction generators in three ways: worked examples with scripted draws,
 * runs over every scripted draw sequence that count the distinct sums each generator can reach,
 * and a seeded bulk run that reads each sum back through the exact evaluator to check its shape
 * and answer. ForEachEquivalentDraw feeds EquivalentFractions one ScriptedRandom per draw
 * sequence. The reachable counts are pinned as exact numbers, so any change to a draw range shows
 * up as a changed count.
 */
#include "generators/basic.h"

#include "scripted_random.h"
#include "exact_eval.h"

#include <gtest/gtest.h>

#include <QSet>

#include <numeric>

using namespace drillwick;
using drillwick::test::ScriptedRandom;

namespace {

// Every draw sequence a generator can make, with the draws of each position
// taken from the ranges the generator is known to ask for.
template <typename F>
void ForEachEquivalentDraw(int maxFactor, F f)
{
    // The loops give 66 denominator and numerator pairs (1 pair for 2, up to 11 for 12), times the
    // number of factors: 330 sequences when the largest factor is 6 and 726 when it is 12.
    for (int den = 2; den <= 12; ++den)
        for (int num = 1; num < den; ++num)
            for (int m = 2; m <= maxFactor; ++m)
                f(ScriptedRandom{den, num, m});
}

} // namespace

TEST(Basic, WorkedExamples)
{
    // Each row gives the draws in order, then the expected question and answer texts, then the
    // page that s.w holds in the bulk test below. On EquivalentFractions rows the last number is
    // the sum's position, which sets the factor range, so the factor 12 in {12, 6, 12} needs a
    // position past 3. As a trace, {12, 3, 2} gives 3/13 doubled, which is /6/26.
    drillwick::test::CheckExamples({
        {"3 divides 12, so 13", EquivalentFractions, {12, 3, 2}, "/6/26", "/3/13", 1, 5},
        {"a half becomes a third", EquivalentFractions, {2, 1, 4}, "/4/12", "/1/3", 1, 5},
        {"4 does not divide 6", EquivalentFractions, {6, 4, 5}, "/10/15", "/2/3", 1, 5},
        {"the largest shown denominator", EquivalentFractions, {12, 6, 12}, "/72/156", "/6/13", 1, 5},
        {"the third sum still has small factors", EquivalentFractions, {7, 3, 6}, "/18/42", "/3/7", 1, 3},
        {"200 is a multiple of 4", ToMixedNos, {4, 200}, "/201/4", "50/1/4", 2},
        {"reduced before it is shown", ToMixedNos, {6, 15}, "/5/2", "2/1/2", 2},
        {"24 is a multiple of 12", ToMixedNos, {12, 24}, "/25/12", "2/1/12", 2},
        {"the smallest", ToMixedNos, {2, 3}, "/3/2", "1/1/2", 2},
        {"reduced fraction part", ImpropFractions, {3, 4, 2}, "3/1/2", "/7/2", 3},
        {"the largest", ImpropFractions, {10, 10, 9}, "10/9/10", "/109/10", 3},
    });
}

TEST(Basic, EquivalentFractionsFactorGrowsAfterTheThirdSum)
{
    // The factor's range is the third draw: 2..6 for sums 1 to 3, then 2..12.
    for (int n : {1, 3}) {
        ScriptedRandom rng{5, 2, 6};
        // The scripted factor 6 is the top of the early range: 2/5 times 6 is 12/30.
        EXPECT_EQ(EquivalentFractions(rng, {n, u'.'}).Q, "/12/30");
    }
    ScriptedRandom rng{5, 2, 12};
    // From the fourth sum on, 12 can be drawn as the factor: 2/5 times 12 is 24/60.
    EXPECT_EQ(EquivalentFractions(rng, {4, u'.'}).Q, "/24/60");
}

TEST(Basic, EquivalentFractionsReachesExactlyTheKnownSums)
{
    // Factor 6 gives 330 draw sequences that make 245 distinct sums, and factor 12 gives 726
    // sequences that make 539. Both reduce to the same 49 answers.
    for (auto [maxFactor, n, count] : {std::tuple{6, 1, 245}, std::tuple{12, 4, 539}}) {
        QSet<QString> sums, answers;
        // n is captured as n = n because a structured binding cannot be named in a lambda capture
        // before C++20.
        ForEachEquivalentDraw(maxFactor, [&, n = n](ScriptedRandom rng) {
            const Sum s = EquivalentFractions(rng, {n, u'.'});
            sums.insert(s.Q);
            answers.insert(s.An1);
        });
        EXPECT_EQ(sums.size(), count);
        EXPECT_EQ(answers.size(), 49);
    }
}

TEST(Basic, ImpropFractionsReachesExactly310Sums)
{
    QSet<QString> sums;
    // The 450 draw sequences (10 whole parts times 45 fractions) collapse to 310 because the
    // fraction part is shown reduced. There are 31 proper fractions in lowest terms with
    // denominators 2 to 10, and 10 × 31 = 310.
    for (int w = 1; w <= 10; ++w)
        for (int den = 2; den <= 10; ++den)
            for (int num = 1; num < den; ++num) {
                ScriptedRandom rng{w, den, num};
                sums.insert(ImpropFractions(rng, {1, u'.'}).Q);
            }
    EXPECT_EQ(sums.size(), 310);
}

TEST(Basic, AnswersAreRightOverManySums)
{
    // Seeding fixes the draws, so a failure replays on each run. n walks 1 to 200, so every sum
    // position, and with it each factor range, is covered.
    Random::SeedAll(4101);
    for (int i = 0; i < 20000; ++i) {
        const int n = 1 + i % 200;
        Random rng;
        {
            const Sum s = EquivalentFractions(rng, {n, u'.'});
            SCOPED_TRACE(qPrintable(s.Q + " = " + s.An1));
            const auto q = exact::Evaluate(s.Q);
            ASSERT_TRUE(q);
            ASSERT_EQ(q->operands.size(), 1u);
            const auto& op = q->operands[0];
            EXPECT_EQ(op.whole, 0);
            EXPECT_LT(op.num, op.den);
            // The question must share a factor between numerator and denominator, while the answer
            // is the reduced value.
            EXPECT_GT(std::gcd(op.num, op.den), 1) << "shown unreduced";
            EXPECT_EQ(s.An1, exact::AnswerText(q->value));
            EXPECT_GE(q->value.den, 3);
            EXPECT_LE(q->value.den, 13);
            // The shown denominator over the reduced one recovers the factor. For /6/26 over 3/13
            // it is 2, which must lie in 2..6 for the first three sums and in 2..12 after.
            const std::int64_t factor = op.den / q->value.den;
            EXPECT_GE(factor, 2);
            EXPECT_LE(factor, n < 4 ? 6 : 12);
            EXPECT_EQ(s.w, 1);
        }
        {
            const Sum s = ToMixedNos(rng, {n, u'.'});
            SCOPED_TRACE(qPrintable(s.Q + " = " + s.An1));
            const auto q = exact::Evaluate(s.Q);
            ASSERT_TRUE(q);
            ASSERT_EQ(q->operands.size(), 1u);
            const auto& op = q->operands[0];
            EXPECT_EQ(op.whole, 0);
            // The largest improper fraction allowed here, /201/4, comes from the example where 200
            // is a multiple of 4.
            EXPECT_GT(op.num, op.den) << "improper";
            EXPECT_LE(op.num, 201);
            EXPECT_EQ(std::gcd(op.num, op.den), 1);
            EXPECT_TRUE(op.den >= 2 && op.den <= 12);
            EXPECT_EQ(s.An1, exact::AnswerText(q->value));
            // A mixed number is written whole/num/den, as 50/1/4. Two slashes plus a non-empty
            // whole part rule out both a whole answer and a bare fraction.
            EXPECT_EQ(s.An1.count(u'/'), 2) << "a mixed number, never a whole one";
            EXPECT_FALSE(s.An1.startsWith(u'/'));
            EXPECT_EQ(s.w, 2);
        }
        {
            const Sum s = ImpropFractions(rng, {n, u'.'});
            SCOPED_TRACE(qPrintable(s.Q + " = " + s.An1));
            const auto q = exact::Evaluate(s.Q);
            // The answer text is parsed too, so that its shape, not only its value, can be
            // checked.
            const auto a = exact::Evaluate(s.An1);
            ASSERT_TRUE(q && a);
            const auto& op = q->operands[0];
            EXPECT_TRUE(op.whole >= 1 && op.whole <= 10);
            EXPECT_TRUE(op.den >= 2 && op.den <= 10);
            EXPECT_LT(op.num, op.den);
            EXPECT_EQ(std::gcd(op.num, op.den), 1);
            // The answer is the improper fraction itself, in lowest terms.
            EXPECT_EQ(a->value, q->value);
            EXPECT_EQ(a->operands[0].whole, 0);
            EXPECT_EQ(a->operands[0].den, q->value.den);
            EXPECT_GT(a->operands[0].num, a->operands[0].den);
            EXPECT_EQ(s.w, 3);
        }
        // Stopping at the first failing iteration keeps one bad draw from repeating the same
        // failure thousands of times.
        if (HasFailure())
            return;
    }
}

TEST(Basic, TwoHundredDifferentSumsPerRun)
{
    // Only 310 mixed numbers exist: the end of a run needs many calls again.
    Random::SeedAll(11);
    // DifferentSumsInRun must find 200 distinct question texts for each of the three generators.
    for (Generator gen : {EquivalentFractions, ToMixedNos, ImpropFractions})
        EXPECT_EQ(drillwick::test::DifferentSumsInRun(gen), 200);
}
