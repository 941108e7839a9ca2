// The module-wide practice state: a new process starts with no sum, no run
// limit and empty per-sum tables, and the tables refuse indexes past 200.
#include <gtest/gtest.h>

#include <stdexcept>

#include "practice/engine/module1.h"

using namespace drillwick;

namespace {

void ExpectInitial(const Module1State& m)
{
    EXPECT_EQ(m.N, 0);
    EXPECT_EQ(m.MaxNo, 0);
    EXPECT_EQ(m.Level, 0);
    EXPECT_EQ(m.w, 0);
    EXPECT_EQ(m.flag2, 0);
    EXPECT_EQ(m.switch_, 0);
    EXPECT_EQ(m.score1, 0.0);
    EXPECT_TRUE(m.PageSetup.isEmpty());
    // Every index of every table, up to SumTable<int>::Size, must start empty or zero.
    for (int i = 0; i < SumTable<int>::Size; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(m.Q[i].isEmpty());
        EXPECT_TRUE(m.Q1[i].isEmpty());
        EXPECT_TRUE(m.An1[i].isEmpty());
        EXPECT_TRUE(m.YA[i].isEmpty());
        EXPECT_TRUE(m.RorW[i].isEmpty());
        EXPECT_TRUE(m.Tick[i].isEmpty());
        EXPECT_TRUE(m.Indicator[i].isEmpty());
        EXPECT_EQ(m.Qn[i], 0);
    }
}

TEST(Module1, StartsWithNoSumAndEmptyTables)
{
    ExpectInitial(Module1State{});
}

TEST(Module1, ResetForgetsARun)
{
    // Writes to the shared Module1, using the highest valid index; the reset must clear all of
    // these.
    Module1.N = 200;
    Module1.MaxNo = 200;
    Module1.Q[200] = QStringLiteral("/1/2 + /1/4");
    Module1.Qn[1] = 1;
    Module1.flag2 = 1;
    ResetModule1ForTest();
    ExpectInitial(Module1);
}

TEST(Module1, TablesHoldIndexesZeroTo200Only)
{
    Module1State m;
    m.An1[0] = QStringLiteral("0");
    m.An1[200] = QStringLiteral("3");
    EXPECT_EQ(m.An1[200], "3");
    // Indexes 201 and -1 lie outside 0 to 200 and must throw std::out_of_range.
    EXPECT_THROW(m.An1[201], std::out_of_range);
    EXPECT_THROW(m.Qn[-1], std::out_of_range);
}

} // namespace
