/*
 * Checks the six easy fraction generators in three ways: scripted worked examples, an exhaustive
 * count for EzAddSubtract1, and a seeded bulk run that reads each sum back through the 64-bit
 * exact evaluator and holds it to that generator's row in kLimits. A row carries the per-operand
 * denominator caps, the answer bounds, whether 0 may occur and the page for each kind of first
 * operator. CheckSum applies a row to the texts alone. A fraction text reads whole/num/den with an
 * empty whole part for proper fractions, so /1/2 is one half and 1/1/6 is one and one sixth.
 */
#include "generators/easy.h"

#include "scripted_random.h"
#include "exact_eval.h"

#include <gtest/gtest.h>

#include <QSet>

#include <numeric>

using namespace drillwick;
using drillwick::test::ScriptedRandom;

using drillwick::test::CheckExamples;

TEST(EzAddSubtract1, WorkedExamples)
{
    // g names the generator function once, so the rows stay short.
    const auto g = EzAddSubtract1;
    // Draws follow the order b, c, e, f, op used by the enumeration below. {4, 2, 6, 3, 0} is 2/4
    // + 3/6, shown reduced as /1/2 + /1/2 with answer 1. The last number is the page: 4 for + and
    // 5 for –.
    CheckExamples({
        {"operands reduced, whole answer", g, {4, 2, 6, 3, 0}, "/1/2 + /1/2", "1", 4},
        {"mixed answer", g, {3, 2, 2, 1, 0}, "/2/3 + /1/2", "1/1/6", 4},
        {"smaller first stays first", g, {3, 1, 2, 1, 0}, "/1/3 + /1/2", "/5/6", 4},
        {"answer over b x e reduced", g, {6, 1, 3, 1, 0}, "/1/6 + /1/3", "/1/2", 4},
        {"larger put first", g, {3, 1, 2, 1, 1}, "/1/2 – /1/3", "/1/6", 5},
        {"equal values part", g, {9, 3, 3, 1, 1}, "/1/3 – /1/4", "/1/12", 5},
        {"raised second reduced again", g, {3, 2, 6, 4, 1}, "/2/3 – /1/2", "/1/6", 5},
        {"the largest answer denominator", g, {10, 1, 10, 1, 1}, "/1/10 – /1/11", "/1/110", 5},
    });
}

TEST(EzAddSubtract1, ReachesExactlyTheKnownSums)
{
    // One set per operator, indexed by the op draw.
    QSet<QString> sums[2];
    // Each operator sees 45 × 45 = 2025 draw sequences. Subtraction reaches fewer distinct texts
    // because the larger value is put first, so swapped pairs coincide.
    for (int b = 2; b <= 10; ++b)
        for (int c = 1; c < b; ++c)
            for (int e = 2; e <= 10; ++e)
                for (int f = 1; f < e; ++f)
                    for (int op = 0; op <= 1; ++op) {
                        ScriptedRandom rng{b, c, e, f, op};
                        sums[op].insert(EzAddSubtract1(rng, {1, u'.'}).Q);
                    }
    EXPECT_EQ(sums[0].size(), 961);
    EXPECT_EQ(sums[1].size(), 469);
}

TEST(EzAddSubtract2, WorkedExamples)
{
    const auto g = EzAddSubtract2;
    // Rows with more draws than operands show rejected draws. In /1/2 – /3/8 – /1/9, 1/8 is left
    // after two operands, so a third of 1/4 is drawn again and 1/9 is kept.
    CheckExamples({
        {"a first result of 1 keeps D = 16", g, {4, 1, 4, 3, 0, 0, 3}, "/1/4 + /3/4 + /3/8", "1/3/8", 6},
        {"third over 8 reduced", g, {4, 1, 4, 3, 0, 0, 2}, "/1/4 + /3/4 + /1/4", "1/1/4", 6},
        {"D = 100 gives 50", g, {10, 3, 10, 7, 0, 0, 1}, "/3/10 + /7/10 + /1/50", "1/1/50", 6},
        {"subtracted from a whole first result", g, {10, 3, 10, 7, 0, 1, 2}, "/3/10 + /7/10 – /1/25", "/24/25", 6},
        {"D = 4 draws the third", g, {2, 1, 2, 1, 0, 1, 2, 1}, "/1/2 + /1/2 – /1/2", "/1/2", 6},
        {"below 1 with D = 10 is always added", g, {2, 1, 5, 1, 0, 1, 4, 1}, "/1/2 + /1/5 + /1/4", "/19/20", 6},
        {"after a subtraction D = 10 gives 5", g, {2, 1, 5, 1, 1, 1, 4}, "/1/2 – /1/5 + /4/5", "1/1/10", 7},
        {"D = 110 gives 55", g, {10, 1, 10, 1, 1, 0, 2}, "/1/10 – /1/11 + /2/55", "/1/22", 7},
        {"drawn again until smaller", g, {2, 1, 8, 3, 1, 1, 4, 1, 9, 1}, "/1/2 – /3/8 – /1/9", "/1/72", 7},
        {"an equal third is drawn again", g, {2, 1, 4, 1, 1, 1, 4, 1, 8, 2, 8, 1}, "/1/2 – /1/4 – /1/8", "/1/8", 7},
        {"taken from above 1, D = 36", g, {9, 4, 4, 3, 0, 1, 1}, "/4/9 + /3/4 – /1/18", "1/5/36", 6},
        {"exactly 1 with D = 9", g, {3, 1, 3, 2, 0, 1, 2, 1}, "/1/3 + /2/3 – /1/2", "/1/2", 6},
        {"whole answer 1", g, {2, 1, 3, 1, 0, 0, 6, 1}, "/1/2 + /1/3 + /1/6", "1", 6},
        {"whole answer 2", g, {2, 1, 4, 3, 0, 0, 4, 3}, "/1/2 + /3/4 + /3/4", "2", 6},
    });
}

TEST(EzMultiDivide1, WorkedExamples)
{
    const auto g = EzMultiDivide1;
    // /14/15 ÷ /1/90 = 14/15 × 90 = 84 is the largest whole answer, the maxWhole of 84 in kLimits.
    CheckExamples({
        {"product reduced", g, {3, 2, 0, 0, 4, 3}, "/2/3 x /3/4", "/1/2", 8},
        {"second denominator up to 60 / b", g, {2, 1, 0, 0, 30, 29}, "/1/2 x /29/30", "/29/60", 8},
        {"first raised twice; remainder variant", g, {15, 10, 0, 1, 2, 11}, "/10/17 x /1/11", "/10/187", 8},
        {"a remainder of 0 is drawn again", g, {2, 1, 0, 1, 2, 4, 3, 4}, "/1/2 x /1/2", "/1/4", 8},
        {"first raised then reduced", g, {8, 6, 0, 0, 3, 1}, "/2/3 x /1/3", "/2/9", 8},
        {"whole quotient", g, {2, 1, 1, 0, 4, 1}, "/1/2 ÷ /1/4", "2", 9},
        {"mixed quotient", g, {3, 2, 1, 0, 2, 1}, "/2/3 ÷ /1/2", "1/1/3", 9},
        {"proper quotient", g, {3, 1, 1, 0, 2, 1}, "/1/3 ÷ /1/2", "/2/3", 9},
        {"divisor over a multiple", g, {3, 2, 1, 1, 4, 5}, "/2/3 ÷ /5/12", "1/3/5", 9},
        {"the largest divisor denominator", g, {15, 12, 1, 1, 6, 1}, "/12/17 ÷ /1/102", "72", 9},
        {"the largest whole answer", g, {15, 14, 1, 1, 6, 1}, "/14/15 ÷ /1/90", "84", 9},
    });
}

TEST(EzMultiDivide2, WorkedExamples)
{
    const auto g = EzMultiDivide2;
    // Rows are grouped by operator pair. /9/11 ÷ /1/22 ÷ /1/10 = 9/11 × 22 × 10 = 180 sets this
    // generator's maxWhole.
    CheckExamples({
        // Table of x then x.
        {"Q = 40: smallest divisor", g, {2, 1, 0, 0, 20, 19, 0, 4}, "/1/2 x /19/20 x /1/2", "/19/80", 10},
        {"Q up to 10: free", g, {2, 1, 0, 0, 2, 1, 0, 2, 1}, "/1/2 x /1/2 x /1/2", "/1/8", 10},
        {"Q = 12", g, {2, 1, 0, 0, 6, 1, 0, 3}, "/1/2 x /1/6 x /2/3", "/1/18", 10},
        {"Q = 12, k = 5", g, {2, 1, 0, 0, 6, 1, 0, 5}, "/1/2 x /1/6 x /2/5", "/1/30", 10},
        {"a prime Q itself", g, {2, 1, 0, 0, 11, 2, 0, 12}, "/1/2 x /2/11 x /11/12", "/1/12", 10},
        {"the largest answer denominator", g, {11, 1, 0, 1, 5, 12, 0, 5}, "/1/11 x /7/12 x /2/5", "/7/330", 10},
        // x then ÷.
        {"P with a divisor, Q up to 20", g, {2, 1, 0, 0, 9, 8, 1, 2, 5}, "/1/2 x /8/9 ÷ /4/5", "/5/9", 10},
        {"third shown reduced", g, {2, 1, 0, 0, 9, 8, 1, 2, 6}, "/1/2 x /8/9 ÷ /2/3", "/2/3", 10},
        {"P = 1, Q with a divisor", g, {2, 1, 0, 0, 2, 1, 1, 2, 1}, "/1/2 x /1/2 ÷ /1/4", "1", 10},
        {"P = 1, a small prime Q", g, {2, 1, 0, 0, 3, 2, 1, 1, 3}, "/1/2 x /2/3 ÷ /1/3", "1", 10},
        {"P = 1, Q = 17", g, {2, 1, 0, 0, 17, 2, 1, 1, 5}, "/1/2 x /2/17 ÷ /1/5", "/5/17", 10},
        // ÷ then x.
        {"whole quotient: free", g, {2, 1, 1, 0, 2, 1, 0, 2, 1}, "/1/2 ÷ /1/2 x /1/2", "/1/2", 11},
        {"Q from 11 to 19", g, {2, 1, 1, 0, 7, 6, 0, 2, 1}, "/1/2 ÷ /6/7 x /1/2", "/7/24", 11},
        {"Q 20 or more", g, {3, 1, 1, 0, 8, 7, 0, 3, 2}, "/1/3 ÷ /7/8 x /2/3", "/16/63", 11},
        {"P 21 or more", g, {4, 3, 1, 0, 7, 1, 0, 3}, "/3/4 ÷ /1/7 x /2/3", "3/1/2", 11},
        {"P 21 or more, a prime Q", g, {5, 3, 1, 0, 7, 1, 0, 7}, "/3/5 ÷ /1/7 x /5/7", "3", 11},
        // ÷ then ÷.
        {"whole quotient 20", g, {6, 5, 1, 1, 4, 1, 1, 3}, "/5/6 ÷ /1/24 ÷ /2/3", "30", 11},
        {"Q 21 or more: k = h + 1", g, {3, 1, 1, 0, 8, 7, 1}, "/1/3 ÷ /7/8 ÷ /4/5", "/10/21", 11},
        {"Q up to 5", g, {2, 1, 1, 0, 9, 1, 1, 2, 8}, "/1/2 ÷ /1/9 ÷ /3/4", "6", 11},
        {"a prime P, Q up to 20", g, {2, 1, 1, 0, 3, 1, 1, 1, 4}, "/1/2 ÷ /1/3 ÷ /1/4", "6", 11},
        {"a prime P, Q 31 or more", g, {6, 1, 1, 0, 7, 6, 1, 2}, "/1/6 ÷ /6/7 ÷ /1/2", "/7/18", 11},
        {"the largest whole answer", g, {11, 9, 1, 1, 2, 1, 1, 10, 1}, "/9/11 ÷ /1/22 ÷ /1/10", "180", 11},
        {"the largest third fraction", g, {9, 8, 1, 0, 10, 1, 1, 2, 83}, "/8/9 ÷ /1/10 ÷ /80/83", "9/2/9", 11},
    });
}

TEST(EzMiscMultiply, WorkedExamples)
{
    const auto g = EzMiscMultiply;
    // The third operand may come first, as in /1/6 + /1/3 x /1/4, yet the page still follows the +
    // or –: 12 for +, 13 for –.
    CheckExamples({
        {"small Pd: drawn third", g, {2, 1, 0, 2, 1, 0, 10, 1, 0}, "/1/2 x /1/2 + /1/10", "/7/20", 12},
        {"whole answer", g, {2, 1, 0, 2, 1, 0, 4, 3, 0}, "/1/2 x /1/2 + /3/4", "1", 12},
        {"mixed answer", g, {4, 3, 0, 6, 5, 0, 10, 9, 0}, "/3/4 x /5/6 + /9/10", "1/21/40", 12},
        {"Pd = 12 gives 6", g, {3, 1, 0, 4, 1, 0, 1, 0}, "/1/3 x /1/4 + /1/6", "/1/4", 12},
        {"third first", g, {3, 1, 0, 4, 1, 0, 1, 1}, "/1/6 + /1/3 x /1/4", "/1/4", 12},
        {"third reduced", g, {2, 1, 0, 6, 1, 0, 3, 0}, "/1/2 x /1/6 + /1/2", "/7/12", 12},
        {"a prime Pd itself", g, {11, 2, 0, 2, 1, 0, 3, 0}, "/2/11 x /1/2 + /3/11", "/4/11", 12},
        {"Pd = 19", g, {2, 1, 0, 19, 2, 0, 5, 1}, "/5/19 + /1/2 x /2/19", "/6/19", 12},
        {"the largest Pd", g, {11, 1, 1, 5, 12, 0, 65, 0}, "/1/11 x /7/12 + /65/66", "1/5/132", 12},
        {"remainder variant drawn again", g, {2, 1, 1, 2, 4, 3, 4, 0, 4, 1, 0}, "/1/2 x /1/2 + /1/4", "/1/2", 12},
        {"equal values give 0", g, {2, 1, 0, 2, 1, 1, 4, 1}, "/1/2 x /1/2 – /1/4", "0", 13},
        {"Pd = 12 is below 13", g, {3, 1, 0, 4, 1, 1, 3, 1}, "/1/3 – /1/3 x /1/4", "/1/4", 13},
        {"product larger", g, {3, 2, 0, 2, 1, 1, 6, 1}, "/2/3 x /1/2 – /1/6", "/1/6", 13},
        {"Pd = 132", g, {11, 1, 1, 5, 12, 1, 1}, "/1/11 x /7/12 – /1/66", "/5/132", 13},
        {"Pd = 14 gives 7", g, {2, 1, 0, 7, 1, 1, 1}, "/1/7 – /1/2 x /1/7", "/1/14", 13},
    });
}

TEST(EzMiscDivide, WorkedExamples)
{
    const auto g = EzMiscDivide;
    // /9/10 ÷ /1/40 + /1/2 is 36 + 1/2, the whole part of 36 held as this generator's maxWhole.
    CheckExamples({
        {"quotient 1: up to 8", g, {2, 1, 0, 2, 1, 0, 2, 1, 0}, "/1/2 ÷ /1/2 + /1/2", "1/1/2", 14},
        {"quotient 1, taken away", g, {2, 1, 0, 2, 1, 1, 2, 1}, "/1/2 ÷ /1/2 – /1/2", "/1/2", 15},
        {"quotient 3: up to 4", g, {2, 1, 0, 6, 1, 0, 2, 1, 0}, "/1/2 ÷ /1/6 + /1/2", "3/1/2", 14},
        {"quotient 3, taken away", g, {2, 1, 0, 6, 1, 1, 2, 1}, "/1/2 ÷ /1/6 – /1/2", "2/1/2", 15},
        {"quotient 7/2", g, {2, 1, 0, 7, 1, 0, 2, 1, 0}, "/1/2 ÷ /1/7 + /1/2", "4", 14},
        {"whole answer 2", g, {2, 1, 0, 3, 1, 0, 2, 1, 0}, "/1/2 ÷ /1/3 + /1/2", "2", 14},
        {"whole answer 1", g, {2, 1, 0, 3, 1, 1, 2, 1}, "/1/2 ÷ /1/3 – /1/2", "1", 15},
        {"den 10 gives 5", g, {2, 1, 0, 7, 5, 0, 1, 0}, "/1/2 ÷ /5/7 + /1/5", "/9/10", 14},
        {"a prime den itself", g, {3, 1, 1, 4, 11, 1, 1}, "/1/3 ÷ /11/12 – /1/11", "/3/11", 15},
        {"larger third first", g, {2, 1, 0, 3, 2, 1, 5, 4}, "/4/5 – /1/2 ÷ /2/3", "/1/20", 15},
        {"equal values give 0", g, {2, 1, 0, 3, 2, 1, 4, 3}, "/1/2 ÷ /2/3 – /3/4", "0", 15},
        {"third first in an addition", g, {2, 1, 0, 3, 2, 0, 5, 1, 1}, "/1/5 + /1/2 ÷ /2/3", "/19/20", 14},
        {"the largest whole part", g, {10, 9, 1, 4, 1, 0, 2, 1, 0}, "/9/10 ÷ /1/40 + /1/2", "36/1/2", 14},
        {"the largest answer denominator", g, {10, 2, 0, 10, 9, 0, 1, 0}, "/2/11 ÷ /9/10 + /1/33", "/23/99", 14},
    });
}

namespace {

// What every sum of a generator must satisfy, seen from its texts alone.
struct Limits {
    const char* name;
    Generator gen;
    int operands;
    int maxDen[3];        // largest denominator of each operand as shown
    int maxWhole;         // largest whole part of an answer
    int maxAnswerDen;
    bool zeroAllowed;
    int pageOfFirstOp[2]; // page when the first operator is + or x, and when – or ÷
};

// maxDen holds 0 for an absent third operand. The misc rows repeat one cap for all positions,
// since CheckSum compares every misc operand with maxDen[0].
const Limits kLimits[] = {
    {"EzAddSubtract1", EzAddSubtract1, 2, {10, 11, 0}, 1, 110, false, {4, 5}},
    {"EzAddSubtract2", EzAddSubtract2, 3, {10, 11, 55}, 2, 110, false, {6, 7}},
    {"EzMultiDivide1", EzMultiDivide1, 2, {17, 102, 0}, 84, 204, false, {8, 9}},
    {"EzMultiDivide2", EzMultiDivide2, 3, {11, 44, 83}, 180, 330, false, {10, 11}},
    {"EzMiscMultiply", EzMiscMultiply, 3, {66, 66, 66}, 1, 132, true, {12, 13}},
    {"EzMiscDivide", EzMiscDivide, 3, {44, 44, 44}, 36, 99, true, {14, 15}},
};

QChar FirstOperator(const QString& q)
{
    // Texts put one space around each operator, so the character after the first space is the
    // first operator: /1/2 ÷ /1/2 x /1/2 gives ÷.
    return q.at(q.indexOf(u' ') + 1);
}

void CheckSum(const Limits& lim, const Sum& s)
{
    SCOPED_TRACE(qPrintable(s.Q + "  =  " + s.An1));
    const auto parsed = exact::Evaluate(s.Q);
    ASSERT_TRUE(parsed) << "not a well-formed sum text";
    // The evaluator works in 64 bits: agreeing with it means no 32-bit overflow.
    EXPECT_EQ(s.An1, exact::AnswerText(parsed->value));
    // An answer of 0 is accepted only where zeroAllowed is set, as /1/2 x /1/2 – /1/4 in
    // EzMiscMultiply.
    EXPECT_GE(parsed->value.num, lim.zeroAllowed ? 0 : 1);
    // Integer division gives the whole part: 36/1/2 is 73/2, whose whole part is 36.
    EXPECT_LE(parsed->value.num / parsed->value.den, lim.maxWhole);
    EXPECT_LE(parsed->value.den, lim.maxAnswerDen);

    ASSERT_EQ(int(parsed->operands.size()), lim.operands);
    for (const auto& op : parsed->operands) {
        // Each operand must be a positive proper fraction in lowest terms, never a whole number or
        // a signed value.
        EXPECT_FALSE(op.negative || op.wholeNumber);
        EXPECT_EQ(op.whole, 0);
        EXPECT_GE(op.num, 1);
        EXPECT_LT(op.num, op.den) << "proper";
        EXPECT_EQ(std::gcd(op.num, op.den), 1) << "in lowest terms";
    }
    // Miscellaneous sums may put the third operand first; the others keep order.
    const bool fixedOrder = lim.gen != EzMiscMultiply && lim.gen != EzMiscDivide;
    if (fixedOrder) {
        for (int i = 0; i < lim.operands; ++i)
            EXPECT_LE(parsed->operands[i].den, lim.maxDen[i]) << "operand " << i + 1;
    } else {
        for (const auto& op : parsed->operands)
            EXPECT_LE(op.den, lim.maxDen[0]);
    }

    const QChar first = FirstOperator(s.Q);
    // In misc sums the first operator may be x or ÷, or the + or – when the third operand leads,
    // so the page is chosen by whether a + appears anywhere.
    if (lim.gen == EzMiscMultiply || lim.gen == EzMiscDivide) {
        // The page follows the + or – wherever it stands.
        EXPECT_EQ(s.w, lim.pageOfFirstOp[s.Q.contains(u'+') ? 0 : 1]);
    } else {
        // Here + or x first picks index 0, so /1/2 ÷ /1/2 x /1/2, which starts with ÷, is page 11.
        EXPECT_EQ(s.w, lim.pageOfFirstOp[first == u'+' || first == u'x' ? 0 : 1]);
    }
}

} // namespace

TEST(Easy, AnswersAreExactOverManySums)
{
    // 30000 sums per generator, with n cycling 1 to 200 and '.' as the separator throughout.
    Random::SeedAll(4102);
    for (const auto& lim : kLimits) {
        SCOPED_TRACE(lim.name);
        for (int i = 0; i < 30000; ++i) {
            Random rng;
            CheckSum(lim, lim.gen(rng, {1 + i % 200, u'.'}));
            // Stops at the first failing sum so that one fault is reported once.
            if (HasFailure())
                return;
        }
    }
}

TEST(Easy, TwoHundredDifferentSumsPerRun)
{
    Random::SeedAll(12);
    // Each of the six generators must give 200 distinct question texts in a run.
    for (const auto& lim : kLimits)
        EXPECT_EQ(drillwick::test::DifferentSumsInRun(lim.gen), 200) << lim.name;
}
