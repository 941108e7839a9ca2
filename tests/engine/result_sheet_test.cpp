/*
 * Tests the result sheet texts built from the shared Module1 state: average and total time, the
 * result, time and score lines, the header lines, the level names and labels, and the print
 * document name. These lines read the global state, so the Sheet fixture resets Module1 before and
 * after each test and sets '.' as the decimal point.
 */
#include "practice/engine/levels.h"
#include "practice/engine/module1.h"
#include "practice/engine/result_sheet.h"

#include <gtest/gtest.h>

using namespace drillwick;

namespace {

class Sheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModule1ForTest();
        Module1.DecPt = QStringLiteral(".");
    }
    void TearDown() override { ResetModule1ForTest(); }
};

} // namespace

TEST(SheetTimes, AverageAndTotal)
{
    // 125 s over 2 sums is 62.5 s, so 1 min and 2.5 s; 100 s over 3 shows 33.3 s. 3600 s over 1 is
    // 60 min and 0 s, and no sums gives zero rather than a division by zero.
    const std::tuple<double, int, int, double> averages[] = {
        {125, 2, 1, 2.5}, {100, 3, 0, 33.3}, {0, 1, 0, 0.0}, {3600, 1, 60, 0.0}, {151, 2, 1, 15.5}, {5, 0, 0, 0.0},
    };
    for (const auto& [total, n, minutes, seconds] : averages) {
        const AverageTime t = AverageTimePerSum(total, n);
        EXPECT_EQ(t.AveMin, minutes) << total << " over " << n;
        EXPECT_NEAR(t.AveSec, seconds, 1e-9) << total << " over " << n;
    }
    const std::pair<double, const char*> totals[] = {
        {3725, "1:2:5. "}, {307, "0:5:7. "}, {125, "0:2:5. "}, {100, "0:1:40. "}, {0, "0:0:0. "}};
    for (const auto& [total, text] : totals)
        EXPECT_EQ(TotalTimeText(total), QString::fromLatin1(text));
}

TEST_F(Sheet, ResultAndTimeLines)
{
    Module1.N = 3;
    Module1.Score = 2;
    Module1.score1 = 63.3;
    Module1.TotalSec = 100;
    ComputeAverageTime();
    EXPECT_EQ(SheetResultLine(), QStringLiteral("RESULT: Sums done: 3; Sums correct: 2; Score: 63.3/100 Marks."));
    // With AveMin at 0, the minutes part is left out.
    EXPECT_EQ(SheetTimeLine(), QStringLiteral("Total time: 0:1:40. Average time per sum: 33.3 s."));
    EXPECT_EQ(ScoreMessage(), QStringLiteral("Your Score: 63.3/100 Marks."));

    Module1.N = 2;
    Module1.score1 = 85;
    Module1.TotalSec = 151;  // 75.5 s a sum: the seconds beyond the minute print as 15.5
    ComputeAverageTime();
    EXPECT_EQ(Module1.AveMin, 1);
    EXPECT_EQ(SheetTimeLine(), QStringLiteral("Total time: 0:2:31. Average time per sum: 1 min. 15.5 s."));
    EXPECT_EQ(ScoreMessage(), QStringLiteral("Your Score: 85/100 Marks."));

    // The separator comes from DecPt, so a comma replaces the decimal point.
    Module1.DecPt = QStringLiteral(",");
    Module1.score1 = 96.7;
    EXPECT_EQ(ScoreMessage(), QStringLiteral("Your Score: 96,7/100 Marks."));
}

TEST_F(Sheet, HeaderLines)
{
    Module1.L = QStringLiteral("Miscellaneous (Easy)");
    EXPECT_EQ(SheetNameLine(QStringLiteral("Ann")), QStringLiteral("Name: Ann"));
    EXPECT_EQ(SheetTypeLine(QStringLiteral("1/2/26"), QStringLiteral("5B"), true),
              QStringLiteral("Drillwick   Type: Miscellaneous (Easy)    Date: 1/2/26   Class: 5B"));
    EXPECT_EQ(SheetTypeLine(QStringLiteral("1/2/26"), QStringLiteral("5B"), false),
              QStringLiteral("Drillwick   Type: Miscellaneous (Easy)    Date: 1/2/26"));
    // An empty class leaves out the class part even when it is asked for.
    EXPECT_EQ(SheetTypeLine(QStringLiteral("1/2/26"), QString(), true),
              QStringLiteral("Drillwick   Type: Miscellaneous (Easy)    Date: 1/2/26"));
}

TEST(Levels, NamesLabelsAndInstructions)
{
    for (int row = 0; row < LevelCount; ++row) {
        const auto level = static_cast<LevelRow>(row);
        EXPECT_EQ(LevelFromName(LevelName(level)), level);
        EXPECT_EQ(LevelFromIndex(row), level);
    }
    // The lowercase name is not accepted, and indexes outside the level rows give no level.
    EXPECT_FALSE(LevelFromName(QStringLiteral("average")).has_value());
    EXPECT_FALSE(LevelFromIndex(5).has_value());
    EXPECT_FALSE(LevelFromIndex(-1).has_value());

    EXPECT_EQ(TypeLabel(LevelRow::Decimals, 2), QStringLiteral("Multiplication and Division"));
    EXPECT_EQ(TypeLabel(LevelRow::Basic, 2), QStringLiteral("Improper Fractions"));
    EXPECT_EQ(TypeLabel(LevelRow::Basic, 3), QStringLiteral("Mixed Numbers"));
    EXPECT_EQ(TypeLabel(LevelRow::Advanced, 3), QStringLiteral("Miscellaneous"));

    EXPECT_EQ(InstructionLabel(LevelRow::Average, 1), QStringLiteral("Evaluate"));
    EXPECT_EQ(InstructionLabel(LevelRow::Basic, 1), QStringLiteral("Reduce to lowest terms"));
    EXPECT_EQ(InstructionLabel(LevelRow::Basic, 2), QStringLiteral("Express as a mixed number"));
    EXPECT_EQ(InstructionLabel(LevelRow::Basic, 3), QStringLiteral("Express as an improper fraction"));
    // Type 0 gets the same instruction as type 3.
    EXPECT_EQ(InstructionLabel(LevelRow::Basic, 0), QStringLiteral("Express as an improper fraction"));
}

TEST(SheetPrinting, DocumentNameGivesAFileNamePerPupil)
{
    const QDate date(2026, 12, 17);
    const struct {
        const char* name;
        const char* className;
        const char* docName;
    } cases[] = {
        {"Ann", "", "Drillwick - Ann - 17 Dec 2026"},
        {"Ann", "5B", "Drillwick - Ann - 5B - 17 Dec 2026"},
        {"  Ann Lee ", "   ", "Drillwick - Ann Lee - 17 Dec 2026"},
        {"Ann/Bo\\Cy", "5:B", "Drillwick - Ann_Bo_Cy - 5_B - 17 Dec 2026"},
        {"Ann*?\"<>|", "", "Drillwick - Ann______ - 17 Dec 2026"},
        {"Ann\tLee\x01", "5\nB", "Drillwick - Ann_Lee_ - 5_B - 17 Dec 2026"},
        // A dot would make the print dialog cut the proposed file name there.
        {"A.J. Smith", "5.B", "Drillwick - AJ Smith - 5B - 17 Dec 2026"},
        {"Ann", ".", "Drillwick - Ann - 17 Dec 2026"},
    };
    // Names and classes are trimmed, and a blank class is dropped. Slashes, backslashes, colons,
    // the characters *?"<>| and control characters each become '_', and dots are removed, so a
    // class of "." is dropped too.
    for (const auto& c : cases)
        EXPECT_EQ(PrintDocumentName(QString::fromUtf8(c.name), QString::fromUtf8(c.className), date, QLocale::c())
                      .toStdString(),
                  c.docName)
            << c.name;
    // The month in the teacher's language; its abbreviation's dot goes too.
    EXPECT_EQ(PrintDocumentName(QStringLiteral("Ann"), QString(), date, QLocale(QStringLiteral("de_DE"))).toStdString(),
              "Drillwick - Ann - 17 Dez 2026");
}
