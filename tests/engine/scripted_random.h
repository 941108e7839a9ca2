#pragma once
#include "generators/random.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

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
