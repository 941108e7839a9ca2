// Text-book drawing and the printed sheet's layout, checked on a surface that
// records every text with its font and baseline.
#include <gtest/gtest.h>

#include "practice/engine/module1.h"
#include "practice/engine/result_sheet.h"
#include "practice/printed_sheet.h"
#include "practice/textbook.h"
#include "recording_surface.h"

using namespace drillwick;
using drillwick::testing::Drawn;
using drillwick::testing::RecordingSurface;

namespace {

// One expected drawing; only these fields are compared, so bold, italic, colour and page are
// checked separately where they matter.
struct Expect {
    const char* text;
    int x, y;
    const char* font;
    int size;
    bool underline;
};

// Compares the non-empty drawings with the expected list in order; the size is asserted first, so
// indexing texts cannot run past its end.
void ExpectDrawn(const RecordingSurface& g, std::initializer_list<Expect> expected)
{
    const std::vector<Drawn> texts = g.texts();
    ASSERT_EQ(texts.size(), expected.size());
    // i is incremented before the message is streamed, so a failing text reports its 1-based
    // position.
    std::size_t i = 0;
    for (const Expect& e : expected) {
        const Drawn& d = texts[i++];
        EXPECT_EQ(d.text, QString::fromUtf8(e.text)) << i;
        EXPECT_EQ(d.x, e.x) << e.text;
        EXPECT_EQ(d.y, e.y) << e.text;
        EXPECT_EQ(d.font, QString::fromUtf8(e.font)) << e.text;
        EXPECT_EQ(d.size, e.size) << e.text;
        EXPECT_EQ(d.underline, e.underline) << e.text;
    }
}

// With the recording metrics a character is half its size wide, a space a
// quarter: "2" in 18 points is 9 wide, " + " 18, " x " in 15 points 15.
TEST(TextbookDrawing, MixedNumberSumOnTheSumCanvas)
{
    RecordingSurface g;
    DrawSumText(g, QStringLiteral("2/1/2 + /3/4"), QPoint(0, 0), Styles::Sum, Styles::SumOperators);
    // Worked positions: the empty first operator plus a gap of 1 puts "2" at 1; 9 wide plus a gap
    // of 1 gives the fraction at 11; "1" is 6 wide, so " + " starts at 17 and ends at 35; the gap
    // after the operator and the gap after the empty whole part put "3" at 37.
    ExpectDrawn(g, {
                       {"2", 1, 19, "Times", 18, false},  // after the empty first operator and its gap
                       {"1", 11, 12, "Times", 12, true},   // the numerator carries the bar
                       {"2", 11, 24, "Times", 12, false},
                       {" + ", 17, 19, "Times", 18, false},
                       {"3", 37, 12, "Times", 12, true},   // empty whole part: the gap alone
                       {"4", 37, 24, "Times", 12, false},
                   });
    // Styles::Sum draws every text bold.
    for (const Drawn& d : g.texts())
        EXPECT_TRUE(d.bold);
    // drawn also holds the empty texts, so its front is the empty first operator, which is not
    // underlined.
    EXPECT_FALSE(g.drawn.front().underline);
}

TEST(TextbookDrawing, BracketedSumDrawsBracketsWithTheirTermsAndTimesInItsOwnFont)
{
    RecordingSurface g;
    DrawSumText(g, QStringLiteral("(2/1/2 + /3/4) x 1/1/3"), QPoint(0, 0), Styles::Sum, Styles::SumOperators);
    // "(2" is 18 wide, so the fraction starts at 20; ")" follows the 6-wide "3" at 52; " x "
    // starts at 61, is 15 wide, and the gap puts the next whole part at 77.
    ExpectDrawn(g, {
                       {"(2", 1, 19, "Times", 18, false},
                       {"1", 20, 12, "Times", 12, true},
                       {"2", 20, 24, "Times", 12, false},
                       {" + ", 26, 19, "Times", 18, false},
                       {"3", 46, 12, "Times", 12, true},
                       {"4", 46, 24, "Times", 12, false},
                       {")", 52, 19, "Times", 18, false},  // after the fraction, in the main size
                       {" x ", 61, 19, "Geneva", 15, false},
                       {"1", 77, 19, "Times", 18, false},
                       {"1", 87, 12, "Times", 12, true},
                       {"3", 87, 24, "Times", 12, false},
                   });
}

TEST(TextbookDrawing, NarrowNumeratorIsWidenedAndNarrowDenominatorCentred)
{
    RecordingSurface g;
    // 1 over 12: one space each side makes the bar as wide as the 12.
    int x = DrawSlashForm(g, QStringLiteral("/1/12"), QPoint(0, 0), 0, Styles::Sum);
    // " 1 " is 6 + 3 + 3 = 12 wide, the width of "12" in 12 points, so the spaces stop there.
    ExpectDrawn(g, {{" 1 ", 1, 12, "Times", 12, true}, {"12", 1, 24, "Times", 12, false}});
    EXPECT_EQ(x, 13);  // the pen moves by the widened numerator

    // 11 over 3: the denominator is offset by half the difference, rounded down.
    g.drawn.clear();
    x = DrawSlashForm(g, QStringLiteral("/11/3"), QPoint(100, 0), 0, Styles::Sum);
    // "11" is 12 wide and "3" 6, so the denominator moves right by (12 - 6) / 2 = 3, to 104.
    ExpectDrawn(g, {{"11", 101, 12, "Times", 12, true}, {"3", 104, 24, "Times", 12, false}});
    // Drawn from x 100 the result is still 13, so DrawSlashForm returns an advance, not an
    // absolute position.
    EXPECT_EQ(x, 13);

    // 1 over 8 has as many characters: never widened, though narrower.
    struct NarrowOne : RecordingSurface {
        double StringWidth(const QString& text) override
        {
            // A "1" half as wide as other digits.
            const double one = RecordingSurface::StringWidth(QStringLiteral("1"));
            // one is 6 at 12 points, so each "1" in the text takes 3 off the recorded width.
            return RecordingSurface::StringWidth(text) - one / 2 * static_cast<double>(text.count(u'1'));
        }
    } narrow;
    DrawSlashForm(narrow, QStringLiteral("/1/8"), QPoint(0, 0), 0, Styles::Sum);
    EXPECT_EQ(narrow.texts().at(0).text, "1");
}

TEST(TextbookDrawing, WideningStopsWhenASpaceAddsNoWidth)
{
    RecordingSurface g;
    // A zero-width space can never close the gap to "12", so widening must stop rather than add
    // spaces forever.
    g.spaceWidth = 0;  // a font whose space has no width
    const int x = DrawSlashForm(g, QStringLiteral("/1/12"), QPoint(0, 0), 0, Styles::Sum);
    EXPECT_EQ(g.texts().at(0).text, "1");
    // 1 for the offset plus 6 for the unwidened "1" gives 7.
    EXPECT_EQ(x, 7);
}

// Leading zeros are dropped and an empty field reads as 0; the last case, above the range of a
// 64-bit integer, survives digit for digit, so the value is not passed through a machine integer.
TEST(TextbookDrawing, PupilAnswerFieldsAreDrawnAsPlainIntegersWhateverTheirLength)
{
    const struct {
        const char* field;
        const char* drawn;
    } cases[] = {
        {"03", "3"}, {"0", "0"}, {"000", "0"}, {"", "0"}, {"12", "12"},
        {"000000000000000000012", "12"}, {"98765432109876543210", "98765432109876543210"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalisedField(QString::fromLatin1(c.field)), QString::fromLatin1(c.drawn)) << c.field;

    RecordingSurface g;
    DrawSlashForm(g, QStringLiteral("2/03/4"), QPoint(0, 0), 0, Styles::PupilAnswer);
    // Helvetica 16 makes "2" 8 wide; the fraction starts after a gap of 2, and "03" is drawn as
    // "3".
    ExpectDrawn(g, {{"2", 0, 19, "Helvetica", 16, false},
                    {"3", 10, 12, "Helvetica", 12, true},  // 8 wide + a gap of 2
                    {"4", 10, 24, "Helvetica", 12, false}});
}

// ---------------------------------------------------------------- the sheet

class PrintedSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Module1 is shared state, so it is reset before every test and then given the strings the
        // sheet prints.
        ResetModule1ForTest();
        auto& m = Module1;
        m.Fon = QStringLiteral("Geneva");
        m.Tik = QStringLiteral("\u221A");
        m.Cros = QStringLiteral("X");
        m.L = QStringLiteral("Addition and Subtraction (Easy)");
        m.Instruct = QStringLiteral("Evaluate.");
        m.MaxNo = 200;
    }
    // Sums k = 1..n: "/1/2 + /1/4" answered /3/4, every third one wrong.
    void Run(int n, int helpedRow = 0)
    {
        auto& m = Module1;
        for (int k = 1; k <= n; ++k) {
            m.Qn[k] = k;
            m.Q1[k] = QStringLiteral("/1/2 + /1/4");
            m.An1[k] = QStringLiteral("/3/4");
            const bool right = k % 3 != 0;
            m.YA[k] = right ? QStringLiteral("/3/4") : QStringLiteral("5");
            m.Tick[k] = right ? m.Tik : m.Cros;
            if (right)
                ++m.Score;
        }
        // A helped row gets " H" in Indicator, and Helpmarks 1 adds the help note under the sheet.
        if (helpedRow) {
            m.Indicator[helpedRow] = QStringLiteral(" H");
            m.Helpmarks = 1;
        }
        m.N = n;
        m.TotalSec = 10.0 * n;
        // The score is set directly; the RESULT line below shows 66.7 for one right sum, so the
        // sheet prints score1 as stored.
        m.score1 = 66.7;
    }
    const SheetFields fields{QStringLiteral("Ann"), QStringLiteral("16/12/26"), QString()};
    // US Letter, half-inch unprintable margins on every side.
    const PageMetrics letter{540, 720, 792, -36, -36};
};

TEST_F(PrintedSheet, OneSumPageHasHeaderRowAndSummaryWhereTheyBelong)
{
    Run(1);
    RecordingSurface g;
    DrawResultSheet(g, letter, fields);
    const SheetGeometry geo(letter);
    ASSERT_EQ(geo.sheetLeft, 24);
    ASSERT_EQ(geo.sheetTop, 24);
    ASSERT_EQ(geo.bottomReserve, 4);
    const int top = geo.sheetTop, left = geo.sheetLeft;

    const Drawn* name = g.find(QStringLiteral("Name: Ann"));
    ASSERT_TRUE(name);
    // The name line is bold, 12 points, at the sheet's top-left corner, with a wrap width of 496.
    EXPECT_EQ(std::tie(name->x, name->y, name->size, name->bold, name->wrap), std::tuple(left, top, 12, true, 496));
    const Drawn* type = g.find(QStringLiteral("Drillwick   Type: Addition and Subtraction (Easy)    Date: 16/12/26"));
    ASSERT_TRUE(type);  // no class given: no class part
    EXPECT_EQ(type->y, top + 16);
    const Drawn* instruction = g.find(QStringLiteral("Evaluate."));
    ASSERT_TRUE(instruction);
    EXPECT_EQ(instruction->y, top + 40);
    EXPECT_TRUE(instruction->italic);
    EXPECT_EQ(instruction->wrap, 0);

    const Drawn* row = g.find(QStringLiteral("1."));
    ASSERT_TRUE(row);
    // The first row sits 56 below the sheet top, in Times 10.
    EXPECT_EQ(std::tie(row->x, row->y, row->font, row->size), std::tuple(left, top + 56, QStringLiteral("Times"), 10));
    const Drawn* answer = g.find(QStringLiteral("Answer: "));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->x, left + 144);
    const Drawn* yours = g.find(QStringLiteral("Your answer: "));
    ASSERT_TRUE(yours);
    EXPECT_EQ(yours->x, left + 239);
    const Drawn* tick = g.find(QStringLiteral("\u221A"));
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->colour, 0xDC0000u);
    EXPECT_EQ(tick->y, top + 56);

    EXPECT_EQ(g.find(QStringLiteral("Note: "))->y, top + 74);
    const Drawn* result = g.find(QStringLiteral("RESULT: Sums done: 1; Sums correct: 1; Score: 66.7/100 Marks."));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->y, top + 88);
    EXPECT_TRUE(result->bold);
    // The time line is matched by prefix alone, so its figures do not matter here.
    bool timeLine = false;
    for (const Drawn& d : g.drawn)
        if (d.text.startsWith(u"Total time: ")) {
            timeLine = true;
            EXPECT_EQ(d.y, top + 112);
        }
    EXPECT_TRUE(timeLine);
    // With no helped row the help note is left out, and count records the one row drawn.
    EXPECT_FALSE(g.find(SheetHelpNote));
    EXPECT_EQ(g.page, 1);
    EXPECT_EQ(Module1.count, 1);
}

TEST_F(PrintedSheet, RowsRunOnToPagesWithTheShortHeaderAndTheHelpMark)
{
    Run(40, 3);
    RecordingSurface g;
    const SheetFields withClass{fields.name, fields.date, QStringLiteral("5B")};
    DrawResultSheet(g, letter, withClass);
    EXPECT_EQ(g.page, 2);
    const QString firstType =
        QStringLiteral("Drillwick   Type: Addition and Subtraction (Easy)    Date: 16/12/26   Class: 5B");
    const QString laterType = QStringLiteral("Drillwick   Type: Addition and Subtraction (Easy)    Date: 16/12/26");
    int names = 0;
    for (const Drawn& d : g.drawn) {
        if (d.text == u"Name: Ann")
            ++names;
        if (d.text == firstType || d.text == u"Evaluate.") {
            EXPECT_EQ(d.page, 1);
        }
        if (d.text == laterType) {
            EXPECT_EQ(d.page, 2);
        }
    }
    // The name heads every page: once on each of the two.
    EXPECT_EQ(names, 2);
    // Rows 19 apart; the first row of page 2 under its two-line header.
    const Drawn* row2 = g.find(QStringLiteral("2."));
    // Row 2 lies 19 below row 1, which is at 24 + 56.
    EXPECT_EQ(row2->y, 24 + 56 + 19);
    int firstOnPage2 = 0;
    for (const Drawn& d : g.drawn)
        if (d.page == 2 && d.text.endsWith(u'.') && d.x == 24 && d.text.size() <= 3) {
            firstOnPage2 = d.text.chopped(1).toInt();
            // The later-page header has only the name and type lines, so the first row sits at 24
            // + 42 instead of 24 + 56.
            EXPECT_EQ(d.y, 24 + 42);
            break;
        }
    EXPECT_GT(firstOnPage2, 30);
    const Drawn* help = g.find(QStringLiteral(" H"));
    ASSERT_TRUE(help);
    // The help mark is drawn 30 in from the printable width, on the same baseline as row 3.
    EXPECT_EQ(help->x, 540 - 30);
    EXPECT_EQ(help->y, g.find(QStringLiteral("3."))->y);
    EXPECT_TRUE(g.find(SheetHelpNote));
    EXPECT_EQ(Module1.count, 40);
}

TEST_F(PrintedSheet, APageTooShortForARowStillEnds)
{
    Run(5);
    RecordingSurface g;
    // Room for the header only: every page takes one row, the summary its own page.
    DrawResultSheet(g, PageMetrics{540, 60, 132, -36, -36}, fields);
    EXPECT_EQ(Module1.count, 5);
    EXPECT_EQ(g.find(QStringLiteral("1."))->page, 2);
    EXPECT_EQ(g.find(QStringLiteral("5."))->page, 6);
    EXPECT_EQ(g.page, 7);
}

TEST_F(PrintedSheet, NarrowPageMovesTheAnswersDown)
{
    Run(1);
    RecordingSurface g;
    // sheetLeft 24: narrower than 2 x 24 + 182 moves both answers down.
    DrawResultSheet(g, PageMetrics{220, 720, 792, -36, -36}, fields);
    const int rowY = 24 + 56;
    EXPECT_EQ(g.find(QStringLiteral("1."))->y, rowY);
    const Drawn* answer = g.find(QStringLiteral("Answer: "));
    // The answer moves one line down (16) and starts at -14, left of the sheet edge; "Your answer"
    // goes two lines down at 32, with the tick beside it.
    EXPECT_EQ(std::tie(answer->x, answer->y), std::tuple(24 - 38, rowY + 16));
    const Drawn* yours = g.find(QStringLiteral("Your answer: "));
    EXPECT_EQ(std::tie(yours->x, yours->y), std::tuple(24 + 8, rowY + 32));
    EXPECT_EQ(g.find(QStringLiteral("\u221A"))->y, rowY + 32);
}

TEST_F(PrintedSheet, PaperOffsetsPlaceTheSheet)
{
    const struct {
        PageMetrics page;
        int left, top, reserve;
    } cases[] = {
        // paperHeight = printHeight - paperTop + the margin below
        {{540, 720, 756, -18, -18}, 42, 42, 22},  // 18 below
        {{540, 720, 820, -70, -50}, 0, 12, 0},    // 50 below
        {{540, 700, 742, 0, -42}, 60, 18, 40},    // nothing below
    };
    for (const auto& c : cases) {
        const SheetGeometry geo(c.page);
        EXPECT_EQ(geo.sheetLeft, c.left);
        EXPECT_EQ(geo.sheetTop, c.top);
        EXPECT_EQ(geo.bottomReserve, c.reserve);
    }
}

} // namespace
