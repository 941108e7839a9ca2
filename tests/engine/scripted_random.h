#pragma once
#include "generators/random.h"
#include "generators/sum.h"

#include <gtest/gtest.h>

#include <QSet>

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

// A sum that a generator must make from the given draws.
struct Example {
    const char* name;
    Generator gen;
    std::initializer_list<int> draws;
    const char* q;
    const char* an1;
    int w;
    int N = 1;
};

inline void CheckExamples(std::initializer_list<Example> examples)
{
    for (const auto& ex : examples) {
        SCOPED_TRACE(ex.name);
        ScriptedRandom rng(ex.draws);
        EXPECT_EQ(ex.gen(rng, {ex.N, u'.'}), (Sum{QString::fromUtf8(ex.q), QString::fromUtf8(ex.an1), ex.w}));
        EXPECT_TRUE(rng.AllUsed()) << "fewer draws than scripted";
    }
}

// Makes sums 1 to `count` of a run as the run control does, calling the
// generator again while its text repeats an earlier one (at most `maxCalls`
// calls in all), and gives the number of different texts it got.
inline int DifferentSumsInRun(Generator gen, int count = 200, int maxCalls = 100000)
{
    QSet<QString> seen;
    int calls = 0;
    for (int n = 1; n <= count; ++n) {
        QString q;
        do {
            Random rng;
            q = gen(rng, {n, u'.'}).Q;
        } while (seen.contains(q) && ++calls < maxCalls);
        seen.insert(q);
    }
    return int(seen.size());
}

} // namespace drillwick::test
