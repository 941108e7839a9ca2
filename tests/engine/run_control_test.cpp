/*
 * Tests how a sum is chosen and made: the dispatch rules that map each level and type to
 * generators by a random draw, and the award steps. It also covers the run of up to MaxSums sums
 * with its guards on making, answering and printing, the sum clock and the double-press rule for
 * Continue. ScriptedRandom supplies fixed draws, so a rule's choice can be read off for each draw
 * value. The FreshRun fixture gives each run-control test its starting state, and made sums are
 * answered with CheckAnswer so that the next MakeSum is allowed.
 */
#include "practice/engine/answer_check.h"
#include "practice/engine/clock.h"
#include "practice/engine/module1.h"
#include "practice/engine/run_control.h"

#include "run_state.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <map>
#include <set>
#include <string>

using namespace drillwick;
using drillwick::test::ScriptedRandom;

namespace {

using RunControl = drillwick::test::FreshRun;

std::string NameOf(const GeneratorRef& g)
{
    return g.name;
}

// Which generator each draw value of a rule calls, as "name" per value 1..hi.
std::vector<std::string> ChoicesByDraw(const DispatchRule& rule, int N)
{
    std::vector<std::string> out;
    // The last band's upTo is the highest draw value, so each value from 1 up to it is tried once
    // with a ScriptedRandom holding only that value. N is passed through unchanged.
    const int hi = rule.bands.back().upTo;
    for (int d = 1; d <= hi; ++d) {
        ScriptedRandom press{d};
        out.push_back(NameOf(ChooseGenerator(rule, N, press)));
    }
    return out;
}

std::vector<std::string> Repeat(const std::string& name, int times)
{
    return std::vector<std::string>(static_cast<std::size_t>(times), name);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<std::pair<LevelRow, int>> AllLevelTypes()
{
    // Pairs every level row with each of types 1 to 3.
    std::vector<std::pair<LevelRow, int>> out;
    for (int row = 0; row < LevelCount; ++row)
        for (int type = 1; type <= 3; ++type)
            out.emplace_back(static_cast<LevelRow>(row), type);
    return out;
}

} // namespace

TEST(Dispatch, DrawBandsOfEveryLevel)
{
    struct Case {
        LevelRow level;
        int type;
        std::vector<std::string> byDraw;  // from draw 1 upwards
    };
    // A name repeats once for each draw value in its band, so a list's length gives the draw
    // range. Advanced type 3 covers 4 single values, then bands of 5, 5, 5 and 6, for 25 values in
    // all.
    const Case cases[] = {
        {LevelRow::Advanced, 1, {"AdvanceAdd", "AdvanceSubtr"}},
        {LevelRow::Advanced, 2, {"AdvanceMulti", "AdvanceDivide"}},
        {LevelRow::Advanced, 3,
         Join({{"AdvanceAdd", "AdvanceSubtr", "AdvanceMulti", "AdvanceDivide"}, Repeat("AdvMiscMultiAdd", 5),
               Repeat("AdvMiscMultiSub", 5), Repeat("AdvMiscDivAdd", 5), Repeat("AdvMiscDivSub", 6)})},
        {LevelRow::Average, 1, {"AddSubtract1", "AddSubtract2", "AddSubtract2"}},
        {LevelRow::Average, 2, {"MultiDivide1", "MultiDivide2", "MultiDivide2"}},
        {LevelRow::Average, 3,
         Join({{"AddSubtract1", "AddSubtract2", "AddSubtract2", "MultiDivide1", "MultiDivide2", "MultiDivide2"},
               Repeat("MiscMultiply", 4), Repeat("MiscDivide", 4), Repeat("MiscBracketAdd", 4),
               Repeat("MiscBracketSubt", 4)})},
        {LevelRow::Easy, 1, {"EzAddSubtract1", "EzAddSubtract2", "EzAddSubtract2"}},
        {LevelRow::Easy, 2, {"EzMultiDivide1", "EzMultiDivide2", "EzMultiDivide2"}},
        {LevelRow::Easy, 3,
         Join({{"EzAddSubtract1", "EzAddSubtract2", "EzAddSubtract2", "EzMultiDivide1", "EzMultiDivide2",
                "EzMultiDivide2"},
               Repeat("EzMiscMultiply", 4), Repeat("EzMiscDivide", 5)})},
        {LevelRow::Decimals, 1, {"DecimalAdd2Nos", "DecimalAdd3Nos", "DecimalSubtract"}},
        {LevelRow::Decimals, 2, {"DecimalMultiply", "DecimalDivide"}},
        {LevelRow::Decimals, 3,
         {"DecimalAdd2Nos", "DecimalAdd3Nos", "DecimalSubtract", "DecimalMultiply", "DecimalDivide"}},
    };
    for (const Case& c : cases) {
        const DispatchRule* rule = FindDispatch(c.level, c.type);
        ASSERT_NE(rule, nullptr);
        SCOPED_TRACE(LevelName(c.level).toStdString() + " type " + std::to_string(c.type));
        EXPECT_EQ(ChoicesByDraw(*rule, 10), c.byDraw);
    }
}

TEST(Dispatch, BasicCallsOneGeneratorWithoutADraw)
{
    const char* names[] = {"EquivalentFractions", "ToMixedNos", "ImpropFractions"};
    for (int type = 1; type <= 3; ++type) {
        const DispatchRule* rule = FindDispatch(LevelRow::Basic, type);
        ASSERT_NE(rule, nullptr);
        for (int n : {1, 2, 50, 200}) {
            // The script is empty: the rule must choose without drawing, whatever the sum number.
            ScriptedRandom press{};  // any draw would fail the test
            EXPECT_EQ(NameOf(ChooseGenerator(*rule, n, press)), names[type - 1]);
        }
    }
}

TEST(Dispatch, FirstThreeSumsOfAverageAndEasyAdditionAndMultiplicationAreSimple)
{
    const std::pair<LevelRow, int> simpleFirst[] = {
        {LevelRow::Average, 1}, {LevelRow::Average, 2}, {LevelRow::Easy, 1}, {LevelRow::Easy, 2}};
    for (const auto& [level, type] : simpleFirst) {
        const DispatchRule* rule = FindDispatch(level, type);
        ASSERT_NE(rule, nullptr);
        const std::string first = rule->bands.front().generator.name;
        for (int n = 1; n <= 3; ++n) {
            ScriptedRandom press{};  // no draw for the first three sums
            EXPECT_EQ(NameOf(ChooseGenerator(*rule, n, press)), first) << "sum " << n;
        }
        // From the fourth sum on a draw is made, and draw 3 falls outside the first band in each
        // of these rules.
        ScriptedRandom fourth{3};
        EXPECT_NE(NameOf(ChooseGenerator(*rule, 4, fourth)), first);
    }
    // Miscellaneous draws from the first sum on.
    for (LevelRow level : {LevelRow::Average, LevelRow::Easy, LevelRow::Advanced}) {
        const DispatchRule* rule = FindDispatch(level, 3);
        ASSERT_NE(rule, nullptr);
        // The highest draw must pick the last band even at sum 1.
        ScriptedRandom press{rule->bands.back().upTo};
        EXPECT_EQ(NameOf(ChooseGenerator(*rule, 1, press)), rule->bands.back().generator.name);
    }
}

TEST(Dispatch, AwardStepsAndUnknownTypes)
{
    // Rows follow the LevelRow order, and columns are types 1 to 3.
    const int steps[LevelCount][3] = {{12, 15, 10}, {12, 15, 10}, {12, 15, 10}, {15, 18, 18}, {18, 15, 16}};
    for (int row = 0; row < LevelCount; ++row)
        for (int type = 1; type <= 3; ++type)
            EXPECT_EQ(AwardStep(static_cast<LevelRow>(row), type), steps[row][type - 1]);
    // Type 0 has no award step, and neither type 0 nor type 4 has a dispatch rule.
    EXPECT_EQ(AwardStep(LevelRow::Average, 0), 0);
    EXPECT_EQ(FindDispatch(LevelRow::Basic, 0), nullptr);
    EXPECT_EQ(FindDispatch(LevelRow::Basic, 4), nullptr);
}

TEST_F(RunControl, TwoHundredSumsOfEveryLevelThenRefused)
{
    for (const auto& [level, type] : AllLevelTypes()) {
        SCOPED_TRACE(LevelName(level).toStdString() + " type " + std::to_string(type));
        // Calls the fixture's SetUp again, so each level and type starts a run of its own.
        SetUp();
        Module1.Level = type;
        QSet<QString> texts;
        for (int n = 1; n <= MaxSums; ++n) {
            const auto made = MakeSum(level);
            ASSERT_TRUE(made.has_value()) << "sum " << n;
            EXPECT_EQ(made->N, n);
            EXPECT_EQ(Module1.N, n);
            EXPECT_EQ(Module1.Qn[n], n);
            EXPECT_EQ(Module1.MaxNo, MaxSums);
            EXPECT_EQ(Module1.NQ, AwardStep(level, type));
            EXPECT_EQ(Module1.Flag, 0);
            EXPECT_EQ(Module1.Q1[n], Module1.Q[n]);
            EXPECT_FALSE(Module1.An1[n].isEmpty());
            EXPECT_GT(Module1.s, 0);
            texts.insert(Module1.Q1[n]);
            // Answering with the stored answer must be judged Right. This closes the sum, so the
            // next MakeSum is allowed, and it makes Score reach MaxSums below.
            ASSERT_EQ(CheckAnswer(Module1.An1[n], level).verdict, AnswerVerdict::Right) << Module1.Q1[n].toStdString();
        }
        // All MaxSums texts must differ within one run.
        EXPECT_EQ(texts.size(), MaxSums) << "a sum text repeats";
        EXPECT_TRUE(SumLimitReached());
        EXPECT_FALSE(CanMakeSum());
        // Past the limit MakeSum refuses, and N stays at MaxSums.
        EXPECT_FALSE(MakeSum(level).has_value());
        EXPECT_EQ(Module1.N, MaxSums);
        EXPECT_EQ(Module1.Score, MaxSums);
    }
}

TEST_F(RunControl, RepeatedTextIsTriedAgainWithTheSameNumber)
{
    Module1.Level = 3;
    // "Basic" type 3 has 310 texts: late in a run of 200 many tries repeat.
    ASSERT_TRUE(MakeSum(LevelRow::Basic).has_value());
    const QString first = Module1.Q1[1];
    CheckAnswer(Module1.An1[1], LevelRow::Basic);
    int triesSeen = 0;
    for (int n = 2; n <= MaxSums; ++n) {
        const auto made = MakeSum(LevelRow::Basic);
        ASSERT_TRUE(made.has_value());
        // tries counts the attempts one sum needed; a value above 1 means a repeated text was
        // drawn again for the same sum number.
        triesSeen = std::max(triesSeen, made->tries);
        // Each sum must be answered before the next one can be made.
        CheckAnswer(Module1.An1[n], LevelRow::Basic);
    }
    EXPECT_GT(triesSeen, 1) << "late sums of a small family should meet repeats";
    EXPECT_EQ(Module1.Q1[1], first) << "earlier sums are untouched";
}

TEST_F(RunControl, GuardsBeforeDuringAndAfterASum)
{
    Module1.Level = 1;
    EXPECT_FALSE(SumOpen());
    EXPECT_FALSE(CanPrint()) << "nothing to print before the first sum";
    EXPECT_TRUE(CanMakeSum());
    // Before any sum, an answer has nothing to judge.
    EXPECT_EQ(CheckAnswer(QStringLiteral("3"), LevelRow::Basic).verdict, AnswerVerdict::NoSumOpen);

    ASSERT_TRUE(MakeSum(LevelRow::Basic).has_value());
    EXPECT_TRUE(SumOpen());
    EXPECT_FALSE(CanPrint());
    EXPECT_FALSE(CanMakeSum()) << "an unanswered sum is never skipped";
    EXPECT_FALSE(MakeSum(LevelRow::Basic).has_value());
    EXPECT_EQ(Module1.N, 1);

    // A wrong answer still closes the sum and allows printing, and it records "wrong." in RorW.
    ASSERT_EQ(CheckAnswer(QStringLiteral("5"), LevelRow::Basic).verdict, AnswerVerdict::Wrong);
    EXPECT_FALSE(SumOpen());
    EXPECT_TRUE(CanPrint());
    EXPECT_TRUE(CanMakeSum());
    // A second "OK" for the same sum records nothing.
    EXPECT_EQ(CheckAnswer(Module1.An1[1], LevelRow::Basic).verdict, AnswerVerdict::NoSumOpen);
    EXPECT_EQ(Module1.RorW[1], QStringLiteral("wrong."));
    EXPECT_EQ(Module1.Score, 0);

    Module1.flag2 = 1;  // a report has been printed
    // Once flag2 is set no further sum is made, though printing stays allowed.
    EXPECT_FALSE(CanMakeSum());
    EXPECT_FALSE(MakeSum(LevelRow::Basic).has_value());
    EXPECT_TRUE(CanPrint());
}

TEST_F(RunControl, NoTypeChosenMakesNoSum)
{
    Module1.Level = 0;
    // Level 0 means no type is chosen, so no sum is made, and N and MaxNo stay 0.
    EXPECT_FALSE(MakeSum(LevelRow::Basic).has_value());
    EXPECT_EQ(Module1.N, 0);
    EXPECT_EQ(Module1.MaxNo, 0);
}

TEST_F(RunControl, GeneratorsGetTheSumNumberAndSeparator)
{
    Module1.Level = 1;
    Module1.DecPt = QStringLiteral(",");
    ASSERT_TRUE(MakeSum(LevelRow::Decimals).has_value());
    // The generator writes its decimal separator from DecPt.
    EXPECT_FALSE(Module1.Q1[1].contains(u'.'));
    EXPECT_TRUE(Module1.Q1[1].contains(u',')) << Module1.Q1[1].toStdString();
    EXPECT_EQ(CheckAnswer(Module1.An1[1], LevelRow::Decimals).verdict, AnswerVerdict::Right);
}

TEST(Clock, Text)
{
    // Minutes are unpadded and may pass 99, and seconds take two digits: 605 s gives 10:05.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"}, {7, "0:07"}, {59, "0:59"}, {60, "1:00"}, {605, "10:05"}, {6000, "100:00"}};
    for (const auto& [s, text] : cases)
        EXPECT_EQ(ClockText(s), QString::fromLatin1(text)) << s;
}

TEST(Clock, NeverZeroAndTicksOnlyWhileASumIsOpen)
{
    ResetModule1ForTest();
    // TickSeconds is at least 1, even at the program's start.
    EXPECT_GE(TickSeconds(), 1);
    // An s of 0 means no sum has been made, so there is no clock text.
    EXPECT_FALSE(ClockTick(true, 100).has_value()) << "no sum made yet";

    Module1.s = 1;  // a sum made in the program's first second
    EXPECT_EQ(ClockTick(true, 1), QStringLiteral("0:00"));
    // Elapsed time is now minus s: 126 - 1 = 125 s, which gives 2:05, with s1 = 125 and m = 2.
    EXPECT_EQ(ClockTick(true, 126), QStringLiteral("2:05"));
    EXPECT_EQ(Module1.s1, 125);
    EXPECT_EQ(Module1.m, 2);
    EXPECT_FALSE(ClockTick(false, 200).has_value()) << "an answered sum keeps its time";
    EXPECT_EQ(Module1.s1, 125);
    ResetModule1ForTest();
}

TEST(RunControlRules, ContinueRightAfterTheVerdictIsTheSecondHalfOfADoublePress)
{
    // Milliseconds since the answer was judged (none: not judged), the
    // double-click interval, and whether the press of Continue is ignored.
    const std::tuple<std::optional<qint64>, int, bool> cases[] = {
        {0, 400, true},   {1, 400, true},           {399, 400, true},  {400, 400, false},
        {5000, 400, false}, {std::nullopt, 400, false}, {0, 0, false},     {250, 500, true},
    };
    // A press is ignored only when the answer was judged and fewer milliseconds than the interval
    // have passed. 399 ms against 400 is ignored, 400 ms is not, and an interval of 0 ignores
    // nothing.
    for (const auto& [since, interval, ignored] : cases)
        EXPECT_EQ(ContinueTooSoon(since, interval), ignored)
            << (since ? std::to_string(*since) : std::string("none")) << " ms after, interval " << interval;
}
