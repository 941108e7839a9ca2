// The teaching pages of the "Easy" additions and subtractions (4 to 7): each is
// built from its own table; these tests check how many texts and lines each
// page creates, the start of its creation order, and a handful of the texts
// and lines whose values are easiest to get wrong (spacing round a numerator,
// hyphen against en dash, plain against bold, small annotations, the short
// division's divisor lying over its division).
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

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
};

struct PageCase {
    int number;
    const char* className;
    int texts;
    int lines;
    std::vector<Text> shown;
    std::vector<Line> drawn;
};

constexpr Rgb kBlack = 0x000000, kBlue = 0x1822CD, kBrightBlue = 0x0000FF;

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {4, "HelpWindow4", 74, 3,
         {
             {"StaticText14", {77, 62, 56, 16}, "2 + 1", 12, true, true, kBlack},
             {"StaticText29", {44, 180, 19, 17}, "x 2", 10, false, false, kBlue},
             {"StaticText65", {273, 310, 71, 15}, ") 1 9", 12, true, true, kBlack},
             {"StaticText66", {279, 310, 20, 15}, "12", 12, true, false, kBlack},
             {"StaticText68", {307, 335, 136, 22}, "(1 whole and 7 parts)", 12, false, false, kBrightBlue},
             {"StaticText71", {118, 354, 20, 15}, " 7 ", 12, true, true, kBlack},
         },
         {{"Line1", {21, 119}, {430, 119}}, {"Line3", {298, 334}, {320, 334}}}},
        {5, "HelpWindow5", 69, 2,
         {
             {"StaticText5", {112, 34, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText14", {76, 62, 56, 16}, "3 - 1", 12, true, true, kBlack},
             {"StaticText23", {242, 118, 194, 28}, "[Reduce to lowest terms.]", 12, false, false, kBlue},
             {"StaticText63", {99, 324, 56, 16}, "9 - 2", 12, true, true, kBlack},
             {"StaticText67", {111, 354, 20, 15}, " 7 ", 12, true, true, kBlack},
         },
         {{"Line2", {21, 264}, {430, 264}}}},
        {6, "HelpWindow6", 109, 3,
         {
             {"StaticText13", {44, 63, 19, 17}, "x 10", 10, false, false, kBlue},
             {"StaticText32", {275, 71, 71, 15}, ") 5 9", 12, true, true, kBlack},
             {"StaticText33", {281, 71, 20, 15}, "30", 12, true, false, kBlack},
             {"StaticText37", {144, 123, 20, 15}, "1", 14, true, false, kBlack},
             {"StaticText99", {145, 318, 87, 16}, "16 + 27 - 34", 12, true, true, kBlack},
             {"StaticText103", {153, 345, 20, 15}, " 9 ", 12, true, true, kBlack},
         },
         {{"Line1", {300, 98}, {322, 98}}, {"Line3", {21, 260}, {430, 260}}}},
        {7, "HelpWindow7", 100, 2,
         {
             {"StaticText26", {134, 63, 79, 17}, "8 - 3 + 6", 12, true, true, kBlack},
             {"StaticText40", {135, 154, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText62", {154, 215, 20, 15}, " 1 ", 12, true, true, kBlack},
             {"StaticText90", {151, 303, 60, 16}, "25 - 15 - 6", 12, true, true, kBlack},
             {"StaticText100", {285, 365, 150, 28}, "[Reduce to lowest terms.]", 12, false, false, kBlue},
         },
         {{"Line1", {21, 124}, {430, 124}}}},
    };
    return cases;
}

TEST(EasyAddSubtractPages, CountsOrderAndCharacteristicTexts)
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

        // The Close button comes first, then the first example's heading and task line.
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
            EXPECT_EQ(w->color(), ToColor(kBlack));
            EXPECT_EQ(w->lineWidth(), 1);
        }
        page->close();
    }
}

// A short division's divisor stands inside the box of its ") 1 9" and is
// created after it, so that it is drawn over it rather than under it.
TEST(EasyAddSubtractPages, DivisorLiesOverItsDivision)
{
    for (int number : {4, 6}) {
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
        EXPECT_FALSE(inner->underline());
        page->close();
    }
}

} // namespace
