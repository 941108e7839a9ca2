#include "generators/advanced.h"

#include "generators/random.h"
#include "scripted_random.h"
#include "exact_eval.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <numeric>
#include <utility>
#include <vector>

using namespace drillwick;
using drillwick::test::ScriptedRandom;

namespace {

// One worked example of the generator under test: its draws in order, then the texts.
struct Row {
    std::initializer_list<int> draws;
    const char* q;
    const char* an1;
    int w;
};

void CheckExamples(Generator gen, std::initializer_list<Row> rows)
{
    for (const Row& r : rows)
        drillwick::test::CheckExamples({{r.q, gen, r.draws, r.q, r.an1, r.w}});
}

} // namespace

// Draws: W1, D1, n1, W2, D2, n2, form, then j when the form separates equal whole parts.
TEST(AdvanceAdd, WorkedExamples)
{
    CheckExamples(AdvanceAdd, {
        {{0, 2, 1, 0, 4, 2, 0}, "\u2013/1/2 + (\u2013/1/2)", "-1", 31},
        {{2, 3, 1, 1, 2, 1, 0}, "\u20132/1/3 + (\u20131/1/2)", "-3/5/6", 31},
        {{12, 12, 11, 12, 12, 11, 0}, "\u201312/11/12 + (\u201312/11/12)", "-25/5/6", 31},
        {{0, 10, 1, 0, 11, 1, 0}, "\u2013/1/10 + (\u2013/1/11)", "-/21/110", 31},
        {{4, 2, 1, 4, 3, 1, 0}, "\u20134/1/2 + (\u20134/1/3)", "-8/5/6", 31},  // form 0 keeps equal whole parts
        {{1, 2, 1, 3, 4, 1, 1}, "1/1/2 + (\u20133/1/4)", "-1/3/4", 32},
        {{1, 4, 1, 0, 2, 1, 1}, "1/1/4 + (\u2013/1/2)", "/3/4", 32},
        {{0, 4, 3, 1, 2, 1, 1}, "/3/4 + (\u20131/1/2)", "-/3/4", 32},
        {{2, 2, 1, 0, 2, 1, 1}, "2/1/2 + (\u2013/1/2)", "2", 32},
        {{3, 2, 1, 3, 3, 1, 1, 2}, "5/1/2 + (\u20133/1/3)", "2/1/6", 32},
        {{12, 2, 1, 12, 3, 1, 1, 5}, "17/1/2 + (\u201312/1/3)", "5/1/6", 32},
        {{3, 4, 1, 1, 2, 1, 2}, "\u20133/1/4 + 1/1/2", "-1/3/4", 32},
        {{0, 4, 1, 1, 2, 1, 2}, "\u2013/1/4 + 1/1/2", "1/1/4", 32},
        {{1, 2, 1, 3, 2, 1, 2}, "\u20131/1/2 + 3/1/2", "2", 32},
        {{3, 2, 1, 3, 3, 1, 2, 2}, "\u20135/1/2 + 3/1/3", "-2/1/6", 32},
        // 11 and 12 are never paired: the second denominator follows the first as drawn.
        {{0, 11, 1, 0, 12, 5, 0}, "\u2013/1/11 + (\u2013/5/11)", "-/6/11", 31},
        {{0, 12, 1, 0, 11, 11, 0}, "\u2013/1/12 + (\u2013/11/12)", "-1", 31},
        {{0, 12, 6, 0, 11, 1, 0}, "\u2013/1/2 + (\u2013/1/12)", "-/7/12", 31},
    });
}

namespace {

// Scripted draws that also note the range each draw was asked for.
class RangeRecorder : public ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;
    int InRange(int lo, int hi) override
    {
        ranges.push_back({lo, hi});
        return ScriptedRandom::InRange(lo, hi);
    }
    std::vector<std::pair<int, int>> ranges;
};

} // namespace

TEST(Advanced, DrawRangesFollowEarlierDraws)
{
    struct Case {
        const char* what;
        Generator gen;
        std::initializer_list<int> draws;
        size_t index;  // which draw
        int lo, hi;
    };
    const Case cases[] = {
        {"numerator under 12 moved to 11", AdvanceAdd, {0, 11, 1, 0, 12, 5, 0}, 5, 1, 10},
        {"numerator under 11 moved to 12", AdvanceAdd, {0, 12, 1, 0, 11, 11, 0}, 5, 1, 11},
        {"6/12 still counts as 12", AdvanceSubtr, {0, 12, 6, 0, 11, 1, 0}, 5, 1, 11},
        {"first denominator to 20 / a", AdvanceMulti, {2, 3, 1, 0, 2, 1, 1, 0}, 1, 2, 10},
        {"second denominator to 20 / b", AdvanceMulti, {2, 3, 1, 0, 2, 1, 1, 0}, 4, 2, 6},
        {"second whole part to 20 / e", AdvanceMulti, {2, 3, 1, 0, 2, 1, 1, 0}, 5, 0, 10},
        {"first denominator for a = 11 is empty", AdvanceMulti, {11, 2, 1, 0, 2, 1, 1, 2}, 1, 2, 1},
        {"divisor whole part for e above 10", AdvanceDivide, {2, 10, 9, 1, 6, 0, 1, 0}, 5, 0, 3},
        {"divisor numerator for e above 12", AdvanceDivide, {2, 10, 9, 1, 6, 0, 1, 0}, 6, 1, 12},
        {"divisor whole part for e to 10", AdvanceDivide, {2, 4, 1, 1, 2, 1, 1, 0}, 5, 0, 8},
        {"third numerator over a prime quotient denominator", AdvMiscDivAdd, {6, 3, 2, 1, 3, 5, 6, 0, 12, 1}, 8, 1, 12},
        {"third numerator over pd's largest divisor", AdvMiscMultiAdd, {1, 2, 1, 0, 7, 2, 3, 1, 2, 1, 0}, 8, 1, 6},
        {"then its whole part", AdvMiscMultiAdd, {1, 2, 1, 0, 7, 2, 3, 1, 2, 1, 0}, 9, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RangeRecorder rng(c.draws);
        c.gen(rng, {1, u'.'});
        ASSERT_GT(rng.ranges.size(), c.index);
        EXPECT_EQ(rng.ranges[c.index], std::make_pair(c.lo, c.hi));
    }
}

TEST(AdvanceSubtr, WorkedExamples)
{
    CheckExamples(AdvanceSubtr, {
        {{0, 2, 1, 0, 4, 2, 0}, "\u2013/1/2 \u2013 /1/2", "-1", 35},
        {{2, 3, 1, 1, 2, 1, 0}, "\u20132/1/3 \u2013 1/1/2", "-3/5/6", 35},
        {{12, 12, 11, 12, 12, 11, 0}, "\u201312/11/12 \u2013 12/11/12", "-25/5/6", 35},
        {{0, 10, 1, 0, 11, 1, 0}, "\u2013/1/10 \u2013 /1/11", "-/21/110", 35},
        {{1, 2, 1, 0, 2, 1, 1}, "1/1/2 \u2013 (\u2013/1/2)", "2", 35},
        {{0, 3, 1, 0, 6, 1, 1}, "/1/3 \u2013 (\u2013/1/6)", "/1/2", 35},
        {{12, 12, 11, 12, 12, 11, 1}, "12/11/12 \u2013 (\u201312/11/12)", "25/5/6", 35},
        {{4, 2, 1, 4, 3, 1, 1}, "4/1/2 \u2013 (\u20134/1/3)", "8/5/6", 35},  // form 1 keeps equal whole parts
        {{3, 4, 1, 1, 2, 1, 2}, "3/1/4 \u2013 1/1/2", "1/3/4", 33},
        {{1, 2, 1, 2, 3, 1, 2}, "1/1/2 \u2013 2/1/3", "-/5/6", 33},
        {{3, 2, 1, 3, 3, 1, 2, 2}, "3/1/2 \u2013 5/1/3", "-1/5/6", 33},     // the second whole part moves
        {{0, 2, 1, 0, 2, 1, 2, 1}, "/1/2 \u2013 1/1/2", "-1", 33},
        {{2, 2, 1, 1, 4, 1, 3}, "\u20132/1/2 \u2013 (\u20131/1/4)", "-1/1/4", 34},
        {{0, 2, 1, 1, 4, 1, 3}, "\u2013/1/2 \u2013 (\u20131/1/4)", "/3/4", 34},
        {{1, 2, 1, 3, 2, 1, 3}, "\u20131/1/2 \u2013 (\u20133/1/2)", "2", 34},
        {{3, 2, 1, 3, 3, 1, 3, 2}, "\u20135/1/2 \u2013 (\u20133/1/3)", "-2/1/6", 34},  // the first moves
        {{0, 2, 1, 0, 2, 1, 3, 1}, "\u20131/1/2 \u2013 (\u2013/1/2)", "-1", 34},
        {{1, 12, 6, 0, 11, 1, 2}, "1/1/2 \u2013 /1/12", "1/5/12", 33},
    });
}

// Draws: a, b, c, t, then e, d, f (t = 0) or passes of multiplier and e (t = 1), form.
TEST(AdvanceMulti, WorkedExamples)
{
    CheckExamples(AdvanceMulti, {
        {{2, 3, 1, 0, 2, 1, 1, 0}, "\u20132/1/3 x (\u20131/1/2)", "3/1/2", 36},
        {{2, 3, 1, 0, 2, 1, 1, 1}, "2/1/3 x (\u20131/1/2)", "-3/1/2", 37},
        {{2, 3, 1, 0, 2, 1, 1, 2}, "\u20132/1/3 x 1/1/2", "-3/1/2", 37},
        {{0, 2, 1, 0, 3, 0, 1, 0}, "\u2013/1/2 x (\u2013/1/3)", "/1/6", 36},
        {{0, 2, 1, 0, 3, 0, 1, 1}, "/1/2 x (\u2013/1/3)", "-/1/6", 37},
        {{0, 2, 1, 0, 3, 0, 1, 2}, "\u2013/1/2 x /1/3", "-/1/6", 37},
        {{1, 2, 1, 0, 3, 0, 2, 0}, "\u20131/1/2 x (\u2013/2/3)", "1", 36},
        {{1, 2, 1, 0, 3, 0, 2, 1}, "1/1/2 x (\u2013/2/3)", "-1", 37},
        {{10, 2, 1, 0, 2, 10, 1, 0}, "\u201310/1/2 x (\u201310/1/2)", "110/1/4", 36},
        {{0, 11, 1, 1, 7, 2, 0}, "\u2013/1/11 x (\u201338/1/2)", "3/1/2", 36},
        {{1, 2, 1, 1, 3, 4, 2}, "\u20131/1/2 x 1/1/2", "-2/1/4", 37},
        // A pass that leaves no remainder (2 x 2 over 2) is drawn again.
        {{0, 2, 1, 1, 2, 2, 3, 4, 0}, "\u2013/1/2 x (\u20131/1/2)", "/3/4", 36},
        {{0, 8, 6, 0, 2, 0, 1, 1}, "/3/4 x (\u2013/1/2)", "-/3/8", 37},
        // Empty ranges give their lower bound 2: a denominator for 11 and 12,
        // and the second denominator after a first one of 11 or 12.
        {{11, 2, 1, 0, 2, 1, 1, 2}, "\u201311/1/2 x 1/1/2", "-17/1/4", 37},
        {{0, 11, 3, 0, 2, 4, 1, 0}, "\u2013/3/11 x (\u20134/1/2)", "1/5/22", 36},
    });
}

// Draws: a, b, c, t, then e, d, f (t = 0) or multiplier, d, f (t = 1), form.
TEST(AdvanceDivide, WorkedExamples)
{
    CheckExamples(AdvanceDivide, {
        {{2, 3, 1, 0, 2, 1, 1, 0}, "\u20132/1/3 \u00F7 (\u20131/1/2)", "1/5/9", 36},
        {{2, 3, 1, 0, 2, 1, 1, 1}, "2/1/3 \u00F7 (\u20131/1/2)", "-1/5/9", 38},
        {{2, 3, 1, 0, 2, 1, 1, 2}, "\u20132/1/3 \u00F7 1/1/2", "-1/5/9", 38},
        // Dividend 9/4: the divisor's improper numerator is moved to a multiple of 3.
        {{2, 4, 1, 1, 2, 1, 1, 0}, "\u20132/1/4 \u00F7 (\u20131/1/8)", "2", 36},
        {{2, 4, 1, 1, 2, 1, 2, 0}, "\u20132/1/4 \u00F7 (\u20131/1/2)", "1/1/2", 36},
        {{2, 4, 1, 1, 2, 0, 7, 1}, "2/1/4 \u00F7 (\u2013/3/4)", "-3", 38},
        {{4, 2, 1, 1, 2, 1, 1, 2}, "\u20134/1/2 \u00F7 1/1/4", "-3/3/5", 38},  // no room: f stays
        {{1, 2, 1, 1, 3, 2, 1, 1}, "1/1/2 \u00F7 (\u20132/1/6)", "-/9/13", 38},  // 3 is prime
        {{2, 10, 9, 1, 6, 0, 1, 0}, "\u20132/9/10 \u00F7 (\u2013/1/60)", "174", 36},
        {{0, 11, 1, 0, 10, 2, 9, 2}, "\u2013/1/11 \u00F7 2/9/10", "-/10/319", 38},
        {{0, 12, 1, 0, 2, 10, 1, 0}, "\u2013/1/12 \u00F7 (\u201310/1/2)", "/1/126", 36},
        // A dividend of 12 1/2 (the empty range's 2): the moved numerator carries
        // into the whole part, or reaches the denominator and becomes 1/2.
        {{12, 2, 1, 1, 2, 0, 1, 1}, "12/1/2 \u00F7 (\u20131/1/4)", "-10", 38},
        {{12, 2, 1, 1, 3, 4, 2, 1}, "12/1/2 \u00F7 (\u20134/1/2)", "-2/7/9", 38},
    });
}

// Draws: the factors as in AdvanceMulti, form, the third term (g, k, h below a
// product denominator of 13, else h then g), order.
TEST(AdvMiscMultiAdd, WorkedExamples)
{
    CheckExamples(AdvMiscMultiAdd, {
        {{2, 3, 1, 0, 4, 1, 3, 2, 1, 11, 5, 1}, "1/5/12 + (\u20132/1/3) x 1/3/4", "-2/2/3", 40},
        {{1, 3, 1, 1, 2, 8, 0, 3, 4, 1, 1}, "3/1/4 + (\u20131/1/3) x (\u2013/3/4)", "4/1/4", 39},
        {{1, 2, 1, 0, 7, 2, 3, 1, 2, 1, 0}, "1/1/2 x (\u20132/3/7) + 1/2/7", "-2/5/14", 40},
        {{1, 12, 5, 1, 2, 7, 2, 0, 10, 3, 0}, "(\u20131/5/12) x 3/3/7 + /3/10", "-4/39/70", 40},
        {{0, 2, 1, 0, 2, 0, 1, 1, 0, 4, 1, 0}, "/1/2 x (\u2013/1/2) + /1/4", "0", 40},
        {{0, 2, 1, 0, 2, 0, 1, 1, 0, 8, 1, 0}, "/1/2 x (\u2013/1/2) + /1/8", "-/1/8", 40},
        {{0, 2, 1, 0, 2, 0, 1, 0, 0, 2, 1, 0}, "(\u2013/1/2) x (\u2013/1/2) + /1/2", "/3/4", 39},
        {{2, 3, 1, 0, 4, 1, 3, 2, 0, 12, 1, 0}, "(\u20132/1/3) x 1/3/4 + /1/12", "-4", 40},
        // Second denominator from the empty range (2); a product over 11 moves a third term's 12 to 11.
        {{0, 11, 2, 0, 2, 0, 1, 0, 0, 12, 3, 0}, "(\u2013/2/11) x (\u2013/1/2) + /3/11", "/4/11", 39},
    });
}

TEST(AdvMiscMultiSub, WorkedExamples)
{
    CheckExamples(AdvMiscMultiSub, {
        {{0, 2, 1, 0, 2, 1, 1, 0, 0, 8, 7, 0}, "(\u2013/1/2) x (\u20131/1/2) \u2013 /7/8", "-/1/8", 41},
        {{0, 2, 1, 0, 2, 1, 1, 0, 0, 4, 3, 1}, "/3/4 \u2013 (\u2013/1/2) x (\u20131/1/2)", "0", 41},
        {{0, 2, 1, 0, 2, 1, 1, 1, 1, 2, 1, 0}, "/1/2 x (\u20131/1/2) \u2013 1/1/2", "-2/1/4", 42},
        {{0, 2, 1, 0, 2, 1, 1, 1, 1, 4, 1, 1}, "1/1/4 \u2013 /1/2 x (\u20131/1/2)", "2", 43},
        {{0, 2, 1, 0, 2, 1, 1, 2, 1, 4, 1, 1}, "1/1/4 \u2013 (\u2013/1/2) x 1/1/2", "2", 42},
        {{3, 6, 4, 1, 2, 4, 2, 0, 5, 2, 0}, "(\u20133/2/3) x 1/1/2 \u2013 /2/5", "-5/9/10", 42},
        {{0, 2, 1, 1, 2, 11, 0, 1, 12, 5, 0}, "(\u2013/1/2) x (\u2013/4/11) \u2013 1/5/11", "-1/3/11", 41},
        {{0, 2, 1, 0, 7, 1, 2, 0, 3, 2, 0}, "(\u2013/1/2) x (\u20131/2/7) \u2013 2/3/7", "-1/11/14", 41},
        {{0, 2, 1, 0, 2, 1, 1, 1, 1, 4, 1, 0}, "/1/2 x (\u20131/1/2) \u2013 1/1/4", "-2", 42},
    });
}

// Draws: the operands as in AdvanceDivide, form, the third term, order.
TEST(AdvMiscDivAdd, WorkedExamples)
{
    CheckExamples(AdvMiscDivAdd, {
        {{1, 4, 3, 0, 3, 2, 1, 0, 1, 6, 1, 0}, "(\u20131/3/4) \u00F7 (\u20132/1/3) + 1/1/6", "1/11/12", 44},
        {{2, 5, 2, 0, 5, 1, 3, 2, 0, 3, 1, 1}, "/1/3 + (\u20132/2/5) \u00F7 1/3/5", "-1/1/6", 45},
        {{1, 3, 1, 1, 2, 1, 3, 0, 1, 5, 1, 0}, "(\u20131/1/3) \u00F7 (\u20131/2/3) + 1/1/5", "2", 44},
        // Quotient denominators 13 and 29 are prime: h over them, no whole part drawn.
        {{6, 3, 2, 1, 3, 5, 6, 0, 12, 1}, "/12/13 + (\u20136/2/3) \u00F7 (\u20135/7/9)", "2/1/13", 44},
        {{7, 2, 1, 1, 5, 8, 9, 1, 17, 0}, "7/1/2 \u00F7 (\u20138/7/10) + /17/29", "-/8/29", 45},
        {{9, 2, 1, 0, 11, 1, 1, 0, 1, 1, 1}, "1/1/12 + (\u20139/1/2) \u00F7 (\u20131/1/11)", "9/19/24", 44},
        {{1, 5, 2, 0, 10, 2, 2, 2, 11, 12, 8, 0}, "(\u20131/2/5) \u00F7 2/1/5 + 11/8/11", "11/1/11", 45},
        {{0, 4, 1, 0, 2, 0, 1, 1, 0, 2, 1, 0}, "/1/4 \u00F7 (\u2013/1/2) + /1/2", "0", 45},
        {{0, 4, 3, 0, 2, 0, 1, 1, 0, 2, 1, 1}, "/1/2 + /3/4 \u00F7 (\u2013/1/2)", "-1", 45},
    });
}

TEST(AdvMiscDivSub, WorkedExamples)
{
    CheckExamples(AdvMiscDivSub, {
        {{1, 2, 1, 0, 4, 2, 3, 0, 0, 6, 1, 0}, "(\u20131/1/2) \u00F7 (\u20132/3/4) \u2013 /1/6", "/25/66", 46},
        {{1, 2, 1, 0, 4, 2, 3, 0, 0, 12, 7, 0}, "(\u20131/1/2) \u00F7 (\u20132/3/4) \u2013 /7/11", "-/1/11", 46},
        {{1, 2, 1, 0, 4, 2, 3, 1, 0, 12, 7, 0}, "1/1/2 \u00F7 (\u20132/3/4) \u2013 /7/11", "-1/2/11", 47},
        {{2, 3, 1, 0, 2, 1, 1, 2, 1, 3, 2, 0}, "(\u20132/1/3) \u00F7 1/1/2 \u2013 1/2/3", "-3/2/9", 47},
        {{0, 3, 2, 0, 5, 1, 2, 1, 1, 2, 1}, "2/1/7 \u2013 /2/3 \u00F7 (\u20131/2/5)", "2/13/21", 43},
        {{1, 3, 1, 1, 2, 1, 3, 0, 0, 5, 2, 0}, "(\u20131/1/3) \u00F7 (\u20131/2/3) \u2013 /2/5", "/2/5", 46},
        {{1, 3, 1, 1, 2, 1, 5, 2, 1, 4, 1, 1}, "1/1/4 \u2013 (\u20131/1/3) \u00F7 1/2/3", "2/1/20", 47},
        {{0, 2, 1, 0, 6, 2, 1, 0, 5, 0}, "(\u2013/1/2) \u00F7 (\u20132/1/6) \u2013 /5/13", "-/2/13", 46},
        {{0, 2, 1, 0, 6, 2, 1, 0, 3, 1}, "/3/13 \u2013 (\u2013/1/2) \u00F7 (\u20132/1/6)", "0", 46},
        {{0, 2, 1, 0, 5, 2, 3, 1, 4, 1}, "/4/13 \u2013 /1/2 \u00F7 (\u20132/3/5)", "/1/2", 43},
        {{0, 4, 3, 0, 2, 1, 1, 1, 0, 2, 1, 0}, "/3/4 \u00F7 (\u20131/1/2) \u2013 /1/2", "-1", 47},
    });
}

namespace {

constexpr QChar kEnDash = u'\u2013';

struct Kind {
    const char* name;
    Generator gen;
    int maxWhole;  // largest whole part of any operand
    int maxDen;    // largest denominator of any operand
};

const Kind kKinds[] = {
    {"AdvanceAdd", AdvanceAdd, 17, 12},
    {"AdvanceSubtr", AdvanceSubtr, 17, 12},
    {"AdvanceMulti", AdvanceMulti, 38, 12},
    {"AdvanceDivide", AdvanceDivide, 12, 72},
    {"AdvMiscMultiAdd", AdvMiscMultiAdd, 38, 12},
    {"AdvMiscMultiSub", AdvMiscMultiSub, 38, 12},
    {"AdvMiscDivAdd", AdvMiscDivAdd, 12, 227},
    {"AdvMiscDivSub", AdvMiscDivSub, 12, 227},
};

// The page a sum text asks for, read from its signs and operators alone.
int PageOfText(Generator gen, const QStringList& fields, const std::vector<exact::Operand>& ops)
{
    if (ops.size() == 2) {
        const bool n1 = ops[0].negative, n2 = ops[1].negative;
        if (gen == AdvanceAdd)
            return n1 && n2 ? 31 : 32;
        if (gen == AdvanceSubtr)
            return n1 == n2 ? (n1 ? 34 : 33) : 35;
        if (gen == AdvanceMulti)
            return n1 && n2 ? 36 : 37;
        return n1 && n2 ? 36 : 38;
    }
    // Three operands: the pair is the one joined by x or ÷.
    const bool pairFirst = fields[1] == u"x" || fields[1] == u"\u00F7";
    const bool n1 = ops[pairFirst ? 0 : 1].negative, n2 = ops[pairFirst ? 1 : 2].negative;
    const bool numberMinusPair = !pairFirst && fields[1] == kEnDash;
    if (gen == AdvMiscMultiAdd)
        return n1 && n2 ? 39 : 40;
    if (gen == AdvMiscMultiSub)
        return n1 && n2 ? 41 : (numberMinusPair && !n1 ? 43 : 42);
    if (gen == AdvMiscDivAdd)
        return n1 && n2 ? 44 : 45;
    return n1 && n2 ? 46 : (numberMinusPair && !n1 ? 43 : 47);
}

// Every property of one sum that does not depend on how it was drawn.
void CheckSum(const Kind& kind, const Sum& s)
{
    SCOPED_TRACE(s.Q.toStdString());
    ASSERT_FALSE(s.Q.contains(u'-')) << "a sum text signs with the en dash";
    ASSERT_FALSE(s.An1.contains(kEnDash)) << "an answer signs with the hyphen-minus";
    ASSERT_FALSE(s.An1.startsWith(u"-0")) << s.An1.toStdString();

    // The value, computed in 64 bits, in lowest terms: a 32-bit overflow in the
    // generator would show as a different answer.
    const auto parsed = exact::Evaluate(s.Q);
    ASSERT_TRUE(parsed) << "not a well-formed sum text";
    ASSERT_EQ(s.An1, exact::AnswerText(parsed->value));

    const QStringList fields = s.Q.split(u' ');
    const auto& ops = parsed->operands;
    const bool threeTerms = ops.size() == 3;
    ASSERT_EQ(fields.size(), threeTerms ? 5 : 3);
    ASSERT_EQ(ops.size(), kind.gen == AdvMiscMultiAdd || kind.gen == AdvMiscMultiSub
                    || kind.gen == AdvMiscDivAdd || kind.gen == AdvMiscDivSub ? 3u : 2u);

    int negatives = 0;
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        const QString& f = fields[i];
        const exact::Operand& op = ops[i / 2];
        negatives += op.negative;
        // Brackets enclose exactly the negative operands, except a negative
        // first operand of a two-term sum.
        const bool bracketed = op.negative && (i > 0 || threeTerms);
        EXPECT_EQ(f.startsWith(u'('), bracketed) << "operand " << i / 2;
        EXPECT_EQ(f.endsWith(u')'), bracketed) << "operand " << i / 2;
        EXPECT_EQ(f.count(u'(') + f.count(u')'), bracketed ? 2 : 0) << "operand " << i / 2;
        EXPECT_FALSE(op.wholeNumber);
        EXPECT_TRUE(op.num >= 1 && op.num < op.den) << "proper fraction part";
        EXPECT_EQ(std::gcd(op.num, op.den), 1) << "lowest terms";
        EXPECT_LE(op.whole, kind.maxWhole);
        EXPECT_LE(op.den, kind.maxDen);
    }
    if (kind.gen != AdvanceSubtr) {  // a – b is the one form without a negative operand
        EXPECT_GE(negatives, 1);
    }
    if (threeTerms) {
        // The third term is the one beside the operator + or –, and is positive.
        const bool pairFirst = fields[1] == u"x" || fields[1] == u"\u00F7";
        EXPECT_FALSE(ops[pairFirst ? 2 : 0].negative);
    } else {
        EXPECT_NE(s.An1, "0") << "two signed operands never cancel";
        if (kind.gen == AdvanceAdd || kind.gen == AdvanceSubtr) {
            EXPECT_FALSE((ops[0].den == 11 && ops[1].den == 12) || (ops[0].den == 12 && ops[1].den == 11));
        }
    }
    EXPECT_EQ(s.w, PageOfText(kind.gen, fields, ops));
}

} // namespace

TEST(Advanced, AnswersSignsAndBracketsOverManySums)
{
    Random::SeedAll(20240611);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        QSet<int> pages;
        for (int i = 0; i < 20000; ++i) {
            Random rng;
            const Sum s = kind.gen(rng, {1 + i % 200, u'.'});
            CheckSum(kind, s);
            pages.insert(s.w);
            if (HasFailure())
                return;
        }
        // Every form is reached.
        const QSet<int> expected = kind.gen == AdvanceAdd ? QSet<int>{31, 32}
            : kind.gen == AdvanceSubtr                    ? QSet<int>{33, 34, 35}
            : kind.gen == AdvanceMulti                    ? QSet<int>{36, 37}
            : kind.gen == AdvanceDivide                   ? QSet<int>{36, 38}
            : kind.gen == AdvMiscMultiAdd                 ? QSet<int>{39, 40}
            : kind.gen == AdvMiscMultiSub                 ? QSet<int>{41, 42, 43}
            : kind.gen == AdvMiscDivAdd                   ? QSet<int>{44, 45}
                                                          : QSet<int>{43, 46, 47};
        EXPECT_EQ(pages, expected);
    }
}

TEST(Advanced, EqualWholePartsNeverShowWhereTheyWouldHideTheSign)
{
    // In the forms that compare whole parts, the two whole parts always differ.
    Random::SeedAll(7);
    for (Generator gen : {AdvanceAdd, AdvanceSubtr}) {
        for (int i = 0; i < 5000; ++i) {
            Random rng;
            const Sum s = gen(rng, {1, u'.'});
            if (s.w != 32 && s.w != 33 && s.w != 34)
                continue;
            const auto parsed = exact::Evaluate(s.Q);
            ASSERT_TRUE(parsed);
            ASSERT_NE(parsed->operands[0].whole, parsed->operands[1].whole) << s.Q.toStdString();
        }
    }
}

TEST(Advanced, TwoHundredDifferentSumsFromEachGenerator)
{
    // The run control mixes them by type; each alone must already fill a run.
    Random::SeedAll(11);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(drillwick::test::DifferentSumsInRun(kind.gen), 200);
    }
}
