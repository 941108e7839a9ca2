#pragma once
#include "generators/random.h"
#include "generators/sum.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <ostream>

namespace drillwick {

// Lets a failed comparison of two sums show their texts.
inline void PrintTo(const Sum& s, std::ostream* os)
{
    *os << '"' << s.Q.toStdString() << "\" = \"" << s.An1.toStdString() << "\" (page " << s.w << ')';
}

} // namespace drillwick

namespace drillwick::test {

// Replays a fixed list of draws, so a generator reproduces a chosen sum.
// A draw outside its range, or one more than the list holds, fails the test.
class ScriptedRandom : public Random {
public:
    ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}

    int InRange(int lo, int hi) override
    {
        if (draws_.empty()) {
            ADD_FAILURE() << "more draws than scripted (next range " << lo << ".." << hi << ")";
            return lo;
        }
        const int v = draws_.front();
        draws_.pop_front();
        if (lo > hi)
            EXPECT_EQ(v, lo) << "an empty range gives its lower bound";
        else
            EXPECT_TRUE(v >= lo && v <= hi) << v << " outside " << lo << ".." << hi;
        return v;
    }

    bool AllUsed() const { return draws_.empty(); }

private:
    std::deque<int> draws_;
};

} // namespace drillwick::test
