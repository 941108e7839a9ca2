// The teaching pages of the "Advanced" subtractions of signed mixed numbers
// (34, 35) and of their products and quotients (36, 37): each is built from
// its own table; these tests check how many texts and lines each page
// creates, the start of its creation order, a handful of the texts and lines
// whose values are easiest to get wrong (runs of spaces in hints and after
// "=", en dashes with and without a space after them, size-14 and plain
// operators, widened numerator boxes, cancel strokes and their colours), that
// every fraction has its denominator below it, that every gap a hint leaves
// holds a small fraction drawn over it, and that each stroke lies over the
// number it strikes and is followed by the value that replaces it.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "framework/controls.h"
#include "page_checks.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {34, "HelpWindow34", 111, 1, kCloseButtonFirst,
         {
             {"StaticText49", {273, 73, 147, 21}, "[–(–3   ) = + 3   ]", 12, false, false, kBlue},
             {"StaticText51", {273, 111, 114, 28}, "[3   = 2  .]", 12, false, false, kBlue},
             {"StaticText59", {311, 106, 28, 17}, "4", 10, false, true, kBlue},
             {"StaticText83", {182, 228, 20, 15}, "+", 14, true, false},
             {"StaticText87", {144, 258, 37, 14}, "– (10", 14, true, false},
             {"StaticText110", {20, 327, 410, 45},
              "Note: \rWhen the positive number is numerically bigger, the answer is positive; when the negative "
              "number is numerically bigger, the answer is negative. ",
              12, false, false, kBlue},
         },
         {{"Line1", {21, 164}, {430, 164}}}},
        {35, "HelpWindow35", 92, 1, kCloseButtonFirst,
         {
             {"StaticText3", {90, 33, 20, 15}, "– 4", 14, true, false, kBlue},
             {"StaticText27", {118, 89, 60, 15}, "– (4 + 5 +", 14, true, false},
             {"StaticText40", {135, 137, 27, 16}, "1", 12, true, true},
             {"StaticText43", {273, 58, 149, 29}, "[The answer is negative (–). \rAdd the numerical values.]", 12,
              false, false, kBlue},
             {"StaticText85", {273, 235, 147, 21}, "[–(–10   ) = + 10   ]", 12, false, false, kBlue},
             {"StaticText92", {20, 371, 410, 45},
              "[Think of (+) as a gain and (–) as a loss. A loss followed by another loss will result in a bigger "
              "loss.]",
              12, false, false, kRed},
         },
         {{"Line1", {21, 164}, {430, 164}}}},
        {36, "HelpWindow36", 87, 7, kCloseButtonFirst,
         {
             {"StaticText20", {140, 62, 20, 15}, "21", 12, true, true},
             {"StaticText26", {144, 95, 40, 15}, "7 x 2", 14, true, false},
             {"StaticText32", {153, 57, 20, 15}, "7", 10, true, false, kBlue},
             {"StaticText49", {68, 202, 17, 12}, "÷", 14, false, false},
             {"StaticText71", {159, 261, 20, 15}, "x", 12, false, false},
             {"StaticText87", {20, 357, 410, 45},
              "Note: \rMultiplication or division of 2 negative numbers will result in a positive number.  "
              "(–) x (–) = (–) ÷ (–) = (+).",
              12, false, false, kBlue},
         },
         {{"Line1", {142, 69}, {157, 62}, kBrightBlue},
          {"Line3", {179, 62}, {191, 69}, kRed},
          {"Line5", {21, 138}, {430, 138}},
          {"Line7", {136, 276}, {151, 269}, kBrightBlue}}},
        {37, "HelpWindow37", 76, 3, kCloseButtonFirst,
         {
             {"StaticText19", {122, 67, 23, 12}, "=  –", 12, true, false},
             {"StaticText34", {151, 117, 20, 15}, " 7 ", 12, true, true},
             {"StaticText49", {68, 205, 17, 12}, "x", 14, false, false},
             {"StaticText54", {115, 206, 30, 14}, "–", 14, true, false},
             {"StaticText63", {120, 231, 50, 15}, "21 x 3", 12, true, true},
             {"StaticText72", {130, 288, 27, 16}, " 3 ", 12, true, true},
         },
         {{"Line1", {147, 74}, {157, 82}, kBrightBlue},
          {"Line2", {180, 62}, {196, 69}, kBrightBlue},
          {"Line3", {21, 144}, {430, 144}}}},
    };
    return cases;
}

TEST(AdvancedSignedPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases(), {kExampleHeading});
}

// Every numerator is followed by its denominator, centred under it (12 pixels
// lower; 10 for the small fractions in hints). Page 34 is left out: two of its
// small fractions are left-aligned, which the next test checks.
TEST(AdvancedSignedPages, EveryNumeratorIsFollowedByItsDenominator)
{
    const std::pair<int, int> fractions[] = {{35, 21}, {36, 18}, {37, 17}};
    for (auto [page, count] : fractions)
        EXPECT_EQ(CheckFractions(page, {10, 12}), count) << "page " << page;
}

// Every run of two or more spaces in a hint holds one small fraction: its
// denominator lies inside the hint's box, both texts are created after the
// hint (so they are drawn over it), and its numerator begins above the hint.
TEST(AdvancedSignedPages, EveryGapInAHintHoldsASmallFraction)
{
    static const QRegularExpression kRun(QStringLiteral(" {2,}"));
    const std::pair<int, int> gapsPerPage[] = {{34, 7}, {35, 2}, {36, 0}, {37, 0}};
    for (auto [number, expected] : gapsPerPage) {
        SCOPED_TRACE(number);
        HelpPage* page = HelpWindow(number);
        ASSERT_NE(page, nullptr);
        const QList<QObject*>& order = page->controls();
        int gaps = 0;
        for (qsizetype h = 0; h < order.size(); ++h) {
            auto* hint = qobject_cast<StaticText*>(order[h]);
            if (!hint || !hint->text().startsWith(u'['))
                continue;
            SCOPED_TRACE(hint->objectName().toStdString());
            int runs = 0;
            for (auto it = kRun.globalMatch(hint->text()); it.hasNext(); it.next())
                ++runs;
            gaps += runs;
            int held = 0;
            for (qsizetype d = h + 2; d < order.size(); ++d) {
                auto* denominator = qobject_cast<StaticText*>(order[d]);
                auto* numerator = qobject_cast<StaticText*>(order[d - 1]);
                if (!denominator || !numerator || denominator->underline() || !numerator->underline() ||
                    denominator->textFont().pixelSize() != 10 || !hint->box().contains(denominator->box()))
                    continue;
                ++held;
                EXPECT_LT(numerator->box().top(), hint->box().top()) << numerator->objectName().toStdString();
                EXPECT_EQ(numerator->alignment(), denominator->alignment());
            }
            EXPECT_EQ(held, runs);
        }
        EXPECT_EQ(gaps, expected);
        page->close();
    }

    // The one hint whose small fractions stand left-aligned in wider boxes.
    HelpPage* page = HelpWindow(34);
    ASSERT_NE(page, nullptr);
    for (const char* name : {"StaticText57", "StaticText58", "StaticText59", "StaticText60"}) {
        auto* t = page->require<StaticText>(QString::fromUtf8(name));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->alignment(), AlignLeft) << name;
        EXPECT_EQ(t->box().size(), QSize(28, 17)) << name;
    }
    page->close();
}

// A cancel stroke crosses the middle of the number it strikes and is created
// after it, so that it is drawn over it; the next control is the value that
// replaces the struck number.
TEST(AdvancedSignedPages, StrokesLieOverTheNumbersTheyCancel)
{
    struct Stroke {
        int page;
        const char* line;
        const char* struck;
        const char* struckText;
        const char* value;
    };
    const Stroke cases[] = {
        {36, "Line1", "StaticText20", "21", "7"}, {36, "Line2", "StaticText24", "3", "1"},
        {36, "Line3", "StaticText23", "4", "2"},  {36, "Line4", "StaticText21", "2", "1"},
        {36, "Line6", "StaticText72", "2", "1"},  {36, "Line7", "StaticText70", "2", "1"},
        {37, "Line1", "StaticText21", "2", "1"},  {37, "Line2", "StaticText23", "10", "5"},
    };
    for (const Stroke& c : cases) {
        CheckStrike(c.page, c.line, c.struck);
        SCOPED_TRACE(testing::Message() << c.page << ' ' << c.line);
        HelpPage* page = HelpWindow(c.page);
        ASSERT_NE(page, nullptr);
        auto* struck = page->require<StaticText>(QString::fromUtf8(c.struck));
        ASSERT_NE(struck, nullptr);
        EXPECT_EQ(struck->text(), QString::fromUtf8(c.struckText));
        const qsizetype at = IndexOf(page, c.line);
        ASSERT_GE(at, 0);
        ASSERT_LT(at + 1, page->controls().size());
        auto* value = qobject_cast<StaticText*>(page->controls()[at + 1]);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(), QString::fromUtf8(c.value));
        EXPECT_EQ(value->textFont().pixelSize(), 10);
        EXPECT_EQ(value->textColor(), ToColor(kBlue));
        page->close();
    }
}

} // namespace
