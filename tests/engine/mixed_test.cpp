// The improper-fraction arithmetic that every fraction level shares: what is
// reduced and what is not, and how a first result becomes a mixed number.
#include "generators/mixed.h"

#include <gtest/gtest.h>

using namespace drillwick;

namespace {

void ExpectRatio(const Ratio& r, int p, int q)
{
    EXPECT_EQ(r.P, p);
    EXPECT_EQ(r.Q, q);
}

} // namespace

TEST(Ratio, OperationsKeepTheProductOfTheDenominators)
{
    const Ratio half{1, 2}, quarter{1, 4};
    // 1/2 + 1/4 = (1·4 + 1·2)/(2·4) = 6/8, left unreduced; the subtractions give 2/8 and -2/8.
    ExpectRatio(AddOrSubtract(half, quarter, false), 6, 8);
    ExpectRatio(AddOrSubtract(half, quarter, true), 2, 8);
    ExpectRatio(AddOrSubtract(quarter, half, true), -2, 8);
    ExpectRatio(MultiplyOrDivide(half, quarter, false), 1, 8);
    // Division multiplies by the reciprocal: 1/2 ÷ 1/4 = (1·4)/(2·1) = 4/2.
    ExpectRatio(MultiplyOrDivide(half, quarter, true), 4, 2);
}

TEST(Ratio, ReduceGivesLowestTermsWhateverTheSign)
{
    struct Case {
        Ratio r;
        int p, q;
    };
    // A zero numerator keeps its denominator, and a negative sign stays on P.
    const Case cases[] = {
        {{6, 8}, 3, 4},   {{4, 2}, 2, 1},   {{60, 84}, 5, 7}, {{7, 7}, 1, 1},
        {{0, 36}, 0, 36}, {{-6, 8}, -3, 4}, {{-4, 2}, -2, 1}, {{-60, 84}, -5, 7},
    };
    for (Case c : cases) {
        SCOPED_TRACE(::testing::Message() << c.r.P << "/" << c.r.Q);
        Reduce(c.r);
        ExpectRatio(c.r, c.p, c.q);
    }
}

TEST(Ratio, ToMixedReducesTheRemainderButNotAWholeValue)
{
    struct Case {
        Ratio r;
        int w, n, d;
    };
    const Case cases[] = {
        {{16, 16}, 1, 0, 16},  // a whole value keeps its denominator
        {{32, 16}, 2, 0, 16},
        {{0, 9}, 0, 0, 9},
        {{20, 16}, 1, 1, 4},   // the remainder 4/16 is reduced
        {{7, 12}, 0, 7, 12},
        {{110, 36}, 3, 1, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.r.P << "/" << c.r.Q);
        const Mixed m = ToMixed(c.r);
        EXPECT_EQ(m.W, c.w);
        EXPECT_EQ(m.N, c.n);
        EXPECT_EQ(m.D, c.d);
        // Its value is the ratio's.
        EXPECT_EQ(static_cast<long long>(m.Value().P) * c.r.Q, static_cast<long long>(c.r.P) * m.D);
    }
}

TEST(Ratio, AnswerTextsOfSignedValues)
{
    EXPECT_EQ(MixedAnswer(Ratio{110, 36}), "3/1/18");
    EXPECT_EQ(SignedMixedAnswer(Ratio{-8, 3}), "-2/2/3");
    // -4/8 reduces to -1/2, and the empty whole part leaves "-/1/2".
    EXPECT_EQ(SignedMixedAnswer(Ratio{-4, 8}), "-/1/2");
    EXPECT_EQ(SignedMixedAnswer(Ratio{0, 5}), "0");
}
