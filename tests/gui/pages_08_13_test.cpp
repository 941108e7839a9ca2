// The teaching pages of the "Easy" products, quotients and mixed sums (8 to
// 13): each is built from its own table; these tests check how many texts and
// lines each page creates, the start of its creation order, a handful of the
// texts and lines whose values are easiest to get wrong (hints with blanks
// that hold fractions, cancel strokes and their colours, the small reduced
// values and scale factors, en dash against hyphen, plain against bold), and
// that every fraction is a numerator followed by its denominator below it.
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "framework/controls.h"
#include "teaching/help_page.h"

using namespace drillwick;

namespace {

struct Text {
    const char* name;
    QRect box;
    const char* text;
    int size;
    bool bold;
    bool underline;
    Rgb color;
};

struct Line {
    const char* name;
    QPoint from, to;
    Rgb color;
};

struct PageCase {
    int number;
    const char* className;
    int texts;
    int lines;
    int fractions;  // numerator and denominator pairs among the texts
    std::vector<Text> shown;
    std::vector<Line> drawn;
};

constexpr Rgb kBlack = 0x000000, kBlue = 0x1822CD, kBrightBlue = 0x0000FF, kRed = 0xFF0000;

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {8, "HelpWindow8", 41, 3, 12,
         {
             {"StaticText12", {75, 62, 58, 17}, "2 x 5", 12, true, true, kBlack},
             {"StaticText13", {89, 75, 30, 15}, "3 x 9", 12, true, false, kBlack},
             {"StaticText18", {121, 97, 100, 20}, "(Answer)", 12, false, false, kBlack},
             {"StaticText24", {118, 166, 20, 15}, "6", 12, true, false, kBlue},
             {"StaticText27", {44, 185, 19, 17}, "1", 10, true, false, kBlue},
             {"StaticText36", {259, 195, 168, 25}, "[Cancel by common factor 3.]", 12, false, false, kBlue},
         },
         {{"Line1", {21, 124}, {430, 124}, kBlack},
          {"Line2", {32, 202}, {42, 189}, kBrightBlue},
          {"Line3", {63, 213}, {73, 200}, kBrightBlue}}},
        {9, "HelpWindow9", 68, 4, 19,
         {
             {"StaticText20", {295, 97, 20, 15}, "3", 12, false, true, kBlue},
             {"StaticText27", {224, 103, 208, 25}, "[Reciprocal of     is    .]", 12, false, false, kBlue},
             {"StaticText28", {81, 134, 20, 15}, " 8 ", 12, true, true, kBlack},
             {"StaticText55", {262, 263, 71, 15}, ") 6 ", 12, true, true, kBlack},
             {"StaticText59", {287, 292, 136, 22}, "(1 whole and 1 part)", 12, false, false, kBrightBlue},
             {"StaticText67", {77, 326, 20, 15}, "1", 14, true, false, kBlack},
         },
         {{"Line1", {21, 167}, {430, 167}, kBlack},
          {"Line2", {108, 233}, {118, 224}, kBrightBlue},
          {"Line4", {289, 291}, {306, 291}, kBlack}}},
        {10, "HelpWindow10", 78, 10, 20,
         {
             {"StaticText19", {124, 66, 58, 17}, " 2 x 2 x 1 ", 12, true, true, kBlack},
             {"StaticText20", {124, 79, 58, 15}, "1 x 1 x 13", 12, true, false, kBlack},
             {"StaticText24", {259, 73, 168, 25}, "[Cancel by common factors.]", 12, false, false, kBlue},
             {"StaticText66", {259, 253, 71, 15}, ") 9 ", 12, true, true, kBlack},
             {"StaticText72", {284, 281, 136, 22}, "(1 whole and 4 parts)", 12, false, false, kBrightBlue},
             {"StaticText77", {111, 312, 20, 15}, "1", 14, true, false, kBlack},
         },
         {{"Line2", {92, 66}, {105, 76}, kRed},
          {"Line5", {21, 128}, {430, 128}, kBlack},
          {"Line8", {114, 217}, {125, 207}, kBrightBlue},
          {"Line9", {121, 216}, {129, 224}, kRed},
          {"Line10", {286, 280}, {304, 280}, kBlack}}},
        {11, "HelpWindow11", 87, 8, 23,
         {
             {"StaticText34", {124, 103, 58, 17}, " 1 x 5 x 1 ", 12, true, true, kBlack},
             {"StaticText69", {259, 236, 168, 25}, "[Cancel by common factor 4.]", 12, false, false, kBlue},
             {"StaticText72", {118, 285, 57, 15}, "1 x 1 x 5", 12, true, false, kBlack},
             {"StaticText74", {302, 282, 19, 12}, "2", 10, true, false, kBlue},
             {"StaticText75", {265, 290, 71, 15}, ") 7 2", 12, true, true, kBlack},
             {"StaticText77", {295, 306, 60, 15}, "1 4 Rem 2", 12, true, false, kBlack},
             {"StaticText86", {117, 345, 20, 15}, "14", 14, true, false, kBlack},
         },
         {{"Line1", {140, 64}, {149, 70}, kRed},
          {"Line2", {128, 75}, {140, 71}, kBrightBlue},
          {"Line5", {21, 162}, {430, 162}, kBlack},
          {"Line8", {290, 317}, {312, 317}, kBlack}}},
        {12, "HelpWindow12", 82, 1, 24,
         {
             {"StaticText18", {121, 80, 39, 15}, "2 x 6", 12, true, false, kBlack},
             {"StaticText25", {259, 77, 181, 26}, "[Multiplication before addition.]", 12, false, false, kBlue},
             {"StaticText30", {172, 104, 19, 17}, "x 6", 10, true, false, kBlue},
             {"StaticText38", {123, 161, 20, 15}, " 7 ", 12, true, true, kBlack},
             {"StaticText75", {142, 308, 19, 17}, "x 3", 10, true, false, kBlue},
             {"StaticText76", {126, 324, 34, 15}, "15 + 4", 12, true, true, kBlack},
         },
         {{"Line1", {21, 191}, {430, 191}, kBlack}}},
        {13, "HelpWindow13", 86, 1, 25,
         {
             {"StaticText9", {138, 34, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText26", {124, 96, 22, 16}, " 7 ", 12, true, true, kBlack},
             {"StaticText35", {126, 126, 34, 15}, "7 – 2", 12, true, true, kBlack},
             {"StaticText71", {142, 281, 19, 17}, "x 4", 10, true, false, kBlue},
             {"StaticText76", {130, 310, 34, 15}, "20 – 8", 12, true, true, kBlack},
             {"StaticText85", {254, 374, 154, 21}, "[Reduce to lowest terms.]", 12, false, false, kBlue},
         },
         {{"Line1", {21, 184}, {430, 184}, kBlack}}},
    };
    return cases;
}

TEST(EasyMultiplyDividePages, CountsOrderAndCharacteristicTexts)
{
    for (const PageCase& c : Cases()) {
        SCOPED_TRACE(c.className);
        HelpPage* page = HelpWindow(c.number);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QString::fromUtf8(c.className));

        int texts = 0, lines = 0;
        for (QObject* o : page->controls()) {
            texts += qobject_cast<StaticText*>(o) != nullptr;
            lines += qobject_cast<LineShape*>(o) != nullptr;
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(lines, c.lines);

        // The Close button comes first, then the heading and the given sum's first fraction.
        const QStringList first = {"CButton", "StaticText1", "StaticText2", "StaticText3"};
        ASSERT_GE(page->controls().size(), first.size());
        for (qsizetype i = 0; i < first.size(); ++i)
            EXPECT_EQ(page->controls()[i]->objectName(), first[i]);
        auto* heading = page->control<StaticText>("StaticText1");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), "Example 1");
        EXPECT_EQ(heading->box(), QRect(21, 6, 100, 20));
        EXPECT_FALSE(heading->multiline());

        for (const Text& t : c.shown) {
            SCOPED_TRACE(t.name);
            auto* w = page->control<StaticText>(QString::fromUtf8(t.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->text(), QString::fromUtf8(t.text));
            EXPECT_EQ(w->box(), t.box);
            EXPECT_EQ(w->textFont().pixelSize(), t.size);
            EXPECT_EQ(w->textFont().bold(), t.bold);
            EXPECT_EQ(w->underline(), t.underline);
            EXPECT_EQ(w->textColor(), ToColor(t.color));
        }
        for (const Line& l : c.drawn) {
            SCOPED_TRACE(l.name);
            auto* w = page->control<LineShape>(QString::fromUtf8(l.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->from(), l.from);
            EXPECT_EQ(w->to(), l.to);
            EXPECT_EQ(w->color(), ToColor(l.color));
            EXPECT_EQ(w->lineWidth(), 1);
        }
        page->close();
    }
}

// Every underlined text but a short division's dividend is a numerator: the
// next control is its denominator, centred under it (12 or 13 pixels lower,
// centres at most a pixel apart) in the same style, not underlined.
TEST(EasyMultiplyDividePages, EveryNumeratorIsFollowedByItsDenominator)
{
    for (const PageCase& c : Cases()) {
        SCOPED_TRACE(c.className);
        HelpPage* page = HelpWindow(c.number);
        ASSERT_NE(page, nullptr);
        const QList<QObject*>& order = page->controls();
        int fractions = 0;
        for (qsizetype i = 0; i < order.size(); ++i) {
            auto* top = qobject_cast<StaticText*>(order[i]);
            if (!top || !top->underline() || top->text().startsWith(u')'))
                continue;
            SCOPED_TRACE(top->objectName().toStdString());
            ++fractions;
            ASSERT_LT(i + 1, order.size());
            auto* bottom = qobject_cast<StaticText*>(order[i + 1]);
            ASSERT_NE(bottom, nullptr);
            EXPECT_FALSE(bottom->underline());
            EXPECT_EQ(top->alignment(), AlignCenter);
            EXPECT_EQ(bottom->alignment(), AlignCenter);
            const int drop = bottom->box().top() - top->box().top();
            EXPECT_TRUE(drop == 12 || drop == 13) << drop;
            const int twiceOffset = (2 * bottom->box().left() + bottom->box().width()) -
                                    (2 * top->box().left() + top->box().width());
            EXPECT_LE(std::abs(twiceOffset), 2);
            EXPECT_EQ(bottom->textColor(), top->textColor());
            EXPECT_EQ(bottom->textFont().bold(), top->textFont().bold());
            EXPECT_EQ(bottom->textFont().pixelSize(), top->textFont().pixelSize());
        }
        EXPECT_EQ(fractions, c.fractions);
        page->close();
    }
}

// A short division's divisor stands inside the box of its ") 6 " and is
// created after it, so that it is drawn over it rather than under it.
TEST(EasyMultiplyDividePages, DivisorLiesOverItsDivision)
{
    for (int number : {9, 10, 11}) {
        SCOPED_TRACE(number);
        HelpPage* page = HelpWindow(number);
        ASSERT_NE(page, nullptr);
        const QList<QObject*>& order = page->controls();
        qsizetype division = -1;
        for (qsizetype i = 0; i < order.size(); ++i)
            if (auto* t = qobject_cast<StaticText*>(order[i]); t && t->text().startsWith(u')'))
                division = i;
        ASSERT_GE(division, 0);
        ASSERT_LT(division + 1, order.size());
        auto* outer = static_cast<StaticText*>(order[division]);
        auto* inner = qobject_cast<StaticText*>(order[division + 1]);
        ASSERT_NE(inner, nullptr);
        EXPECT_TRUE(outer->box().contains(inner->box()));
        EXPECT_EQ(inner->text(), "5");
        EXPECT_FALSE(inner->underline());
        page->close();
    }
}

} // namespace
