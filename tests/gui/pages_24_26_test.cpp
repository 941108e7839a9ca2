// The teaching pages of the "Average" products and quotients with a third term
// (24 to 26): each is built from its own table, whose creation order is not
// the reading order. These tests check how many texts and lines each page
// creates, where its creation order starts, where the rule falls in it and
// what comes last, a handful of the texts and lines whose values are easiest
// to get wrong (hints with blanks and their small fractions, en dash against
// hyphen, "÷", spaced numerators, the short division, stroke colours), that
// names the pages do not use stay unused, that every cancel stroke is drawn
// over the number it strikes, and that a text embedded in another lies inside
// it and is created after it.
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

#include <utility>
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

using Pair = std::pair<const char*, const char*>;

struct PageCase {
    int number;
    const char* className;
    int texts;
    int lines;
    QStringList first;         // the start of the creation order
    const char* rule;          // the rule between the two examples
    int rulePlace;             // its place in the creation order, counted from 1
    const char* last;          // the control created last
    QStringList unused;        // design names that no control of the page has
    std::vector<Text> shown;
    std::vector<Line> drawn;
    std::vector<Pair> strikes;   // cancel stroke, the number it strikes
    std::vector<Pair> embedded;  // enclosing text, the text inside it
};

constexpr Rgb kBlack = 0x000000, kBlue = 0x1822CD, kBrightBlue = 0x0000FF, kRed = 0xFF0000;

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {24, "HelpWindow24", 126, 8,
         {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15"},
         "Line1", 60, "StaticText126",
         {"StaticText127", "Line7", "Line8", "Line9"},
         {
             {"StaticText28", {118, 86, 62, 15}, "1 x 4", 12, true, true, kBlack},
             {"StaticText33", {132, 119, 26, 15}, "4 +", 14, true, false, kBlack},
             {"StaticText49", {146, 55, 19, 17}, "1", 10, true, false, kBlue},
             {"StaticText98", {270, 293, 71, 15}, ") 6 5", 12, true, true, kBlack},
             {"StaticText125", {308, 322, 136, 22}, "(7 wholes and 2 parts)", 12, false, false, kBrightBlue},
             {"StaticText126", {265, 383, 174, 20}, "[Reduce to lowest terms.]", 12, false, false, kBlue},
         },
         {{"Line1", {21, 170}, {430, 170}, kBlack},
          {"Line2", {295, 320}, {317, 320}, kBlack},
          {"Line3", {134, 79}, {146, 69}, kBrightBlue},
          {"Line6", {168, 69}, {178, 80}, kRed},
          {"Line10", {210, 236}, {225, 227}, kBrightBlue}},
         {{"Line3", "StaticText32"}, {"Line4", "StaticText21"}, {"Line5", "StaticText31"},
          {"Line6", "StaticText24"}, {"Line10", "StaticText93"}, {"Line11", "StaticText77"}},
         {{"StaticText36", "StaticText46"}, {"StaticText98", "StaticText123"}}},
        {25, "HelpWindow25", 143, 7,
         {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15"},
         "Line1", 84, "StaticText143",
         {"StaticText144", "Line2", "Line7"},
         {
             {"StaticText35", {156, 34, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText71", {196, 164, 39, 15}, " 3 ", 12, true, true, kBlack},
             {"StaticText93", {265, 284, 166, 31}, "[Multiplication before subtraction.]", 12, false, false, kBlue},
             {"StaticText130", {265, 142, 87, 24}, "[     = 18  .]", 12, false, false, kBlue},
             {"StaticText134", {270, 137, 28, 17}, "56", 10, false, true, kBlue},
             {"StaticText138", {265, 328, 87, 24}, "[    = 1  .]", 12, false, false, kBlue},
         },
         {{"Line1", {21, 224}, {430, 224}, kBlack},
          {"Line5", {150, 57}, {162, 68}, kRed},
          {"Line4", {180, 67}, {194, 57}, kBrightBlue},
          {"Line9", {198, 301}, {210, 294}, kBrightBlue}},
         {{"Line3", "StaticText32"}, {"Line4", "StaticText21"}, {"Line5", "StaticText31"},
          {"Line6", "StaticText24"}, {"Line8", "StaticText101"}, {"Line9", "StaticText115"}},
         {{"StaticText130", "StaticText135"}, {"StaticText130", "StaticText137"},
          {"StaticText138", "StaticText140"}, {"StaticText138", "StaticText142"}}},
        {26, "HelpWindow26", 136, 3,
         {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText38"},
         "Line3", 74, "StaticText141",
         {"StaticText130", "StaticText133", "StaticText134", "StaticText135", "StaticText136",
          "StaticText137", "StaticText143", "Line4"},
         {
             {"StaticText5", {117, 34, 17, 12}, "÷", 12, true, false, kBlue},
             {"StaticText33", {120, 120, 62, 15}, "19", 12, true, true, kBlack},
             {"StaticText70", {129, 180, 15, 13}, "= ", 12, true, false, kBlack},
             {"StaticText138", {265, 146, 87, 24}, "[     = 2  .]", 12, false, false, kBlue},
             {"StaticText89", {127, 259, 18, 15}, " 4 ", 12, true, true, kBlack},
             {"StaticText131", {140, 316, 19, 17}, "x 3", 10, true, false, kBlue},
         },
         {{"Line1", {142, 108}, {155, 101}, kBrightBlue},
          {"Line2", {174, 95}, {187, 88}, kBrightBlue},
          {"Line3", {21, 204}, {430, 204}, kBlack}},
         {{"Line1", "StaticText78"}, {"Line2", "StaticText81"}},
         {{"StaticText138", "StaticText140"}, {"StaticText138", "StaticText142"}}},
    };
    return cases;
}

qsizetype PlaceOf(const QList<QObject*>& order, const char* name)
{
    for (qsizetype i = 0; i < order.size(); ++i)
        if (order[i]->objectName() == QLatin1String(name))
            return i;
    return -1;
}

TEST(AverageThirdTermPages, CountsOrderAndCharacteristicTexts)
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

        const QList<QObject*>& order = page->controls();
        ASSERT_GE(order.size(), c.first.size());
        for (qsizetype i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(order[i]->objectName(), c.first[i]);
        // Places 2 and 3 of the order are unused, so place p is entry p - 3.
        EXPECT_EQ(PlaceOf(order, c.rule), c.rulePlace - 3);
        EXPECT_EQ(order.back()->objectName(), QLatin1String(c.last));
        for (const QString& name : c.unused)
            EXPECT_EQ(page->findChild<QObject*>(name), nullptr) << name.toStdString();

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

// A cancel stroke crosses the middle of the number it strikes and is created
// after it, so that it is drawn over the digit rather than under it.
TEST(AverageThirdTermPages, CancelStrokesLieOverTheNumbersTheyStrike)
{
    for (const PageCase& c : Cases()) {
        SCOPED_TRACE(c.className);
        HelpPage* page = HelpWindow(c.number);
        ASSERT_NE(page, nullptr);
        const QList<QObject*>& order = page->controls();
        for (const auto& [stroke, number] : c.strikes) {
            SCOPED_TRACE(stroke);
            auto* line = page->control<LineShape>(QString::fromUtf8(stroke));
            auto* text = page->control<StaticText>(QString::fromUtf8(number));
            ASSERT_NE(line, nullptr);
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->box().contains((line->from() + line->to()) / 2));
            EXPECT_GT(PlaceOf(order, stroke), PlaceOf(order, number));
        }
        page->close();
    }
}

// A text embedded in another (the divisor in its division, a small
// denominator in a hint with blanks, the "+" inside a numerator's box) keeps
// window coordinates, lies wholly inside the enclosing text's box and is
// created after it, so that it shows in front of it.
TEST(AverageThirdTermPages, EmbeddedTextsLieInsideAndAfterTheirEnclosingText)
{
    for (const PageCase& c : Cases()) {
        SCOPED_TRACE(c.className);
        HelpPage* page = HelpWindow(c.number);
        ASSERT_NE(page, nullptr);
        const QList<QObject*>& order = page->controls();
        for (const auto& [outerName, innerName] : c.embedded) {
            SCOPED_TRACE(innerName);
            auto* outer = page->control<StaticText>(QString::fromUtf8(outerName));
            auto* inner = page->control<StaticText>(QString::fromUtf8(innerName));
            ASSERT_NE(outer, nullptr);
            ASSERT_NE(inner, nullptr);
            EXPECT_TRUE(outer->box().contains(inner->box()));
            EXPECT_FALSE(inner->underline());
            EXPECT_GT(PlaceOf(order, innerName), PlaceOf(order, outerName));
        }
        page->close();
    }
}

} // namespace
