// The teaching pages of the "Average" three-term sums beginning with a
// subtraction (19) and of the "Average" products and quotients of mixed
// numbers (20 to 23): each is built from its own table; these tests check how
// many texts and lines each page creates, the start of its creation order, a
// handful of the texts and lines whose values are easiest to get wrong (en
// dash against hyphen, "÷" and the letter "x", blanks round a numerator, plain
// small hints against bold small reduced values, the two blues, the three
// stroke colours), and that every stroke or short line is drawn over the
// texts it crosses and every enclosed text over the text that encloses it.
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
    Rgb color;
};

struct PageCase {
    int number;
    const char* className;
    int texts;
    int lines;
    std::vector<Text> shown;
    std::vector<Line> drawn;
};

constexpr Rgb kBlack = 0x000000, kBlue = 0x1822CD, kBrightBlue = 0x0000FF, kRed = 0xFF0000, kGrey = 0x666666;

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {19, "HelpWindow19", 113, 1,
         {
             {"StaticText6", {117, 34, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText32", {177, 64, 80, 19}, "(9 – 7 + 1) +", 14, true, false, kBlack},
             {"StaticText34", {259, 60, 59, 15}, "6 - 5 + 6", 12, true, true, kBlack},
             {"StaticText37", {330, 66, 107, 17}, "[LCM of 5 and 2 is 10.]", 10, false, false, kBlue},
             {"StaticText47", {21, 145, 100, 20}, "Example 2", 12, true, false, kBlack},
             {"StaticText90", {330, 204, 114, 28}, "[12     = 11    .]", 12, false, false, kBlue},
             {"StaticText91", {348, 199, 28, 17}, " 4 ", 10, false, true, kBlue},
         },
         {{"Line1", {21, 139}, {430, 139}, kBlack}}},
        {20, "HelpWindow20", 81, 5,
         {
             {"StaticText27", {276, 97, 71, 15}, ") 9 5", 12, true, true, kBlack},
             {"StaticText32", {301, 124, 136, 22}, "(10 wholes and 5 parts)", 12, false, false, kBrightBlue},
             {"StaticText33", {307, 113, 60, 15}, "1 0 Rem 5", 12, true, false, kBlack},
             {"StaticText59", {130, 225, 19, 17}, "5", 10, true, false, kBlue},
             {"StaticText70", {312, 265, 19, 17}, "1", 10, true, false, kBlue},
         },
         {{"Line1", {300, 124}, {322, 124}, kBlack},
          {"Line2", {21, 170}, {430, 170}, kBlack},
          {"Line3", {113, 236}, {128, 226}, kBrightBlue}}},
        {21, "HelpWindow21", 87, 6,
         {
             {"StaticText13", {62, 61, 17, 12}, "÷", 12, true, false, kBlack},
             {"StaticText15", {81, 56, 20, 15}, " 5 ", 12, true, true, kBlack},
             {"StaticText35", {117, 128, 34, 15}, "1 x 41", 12, true, false, kBlack},
             {"StaticText81", {316, 317, 60, 15}, "3 Rem 4", 12, true, false, kBlack},
             {"StaticText87", {269, 353, 161, 20}, "[Convert to mixed numbers.]", 12, false, false, kBlue},
         },
         {{"Line2", {150, 96}, {166, 86}, kBrightBlue},
          {"Line3", {21, 172}, {430, 172}, kBlack},
          {"Line6", {300, 328}, {322, 328}, kBlack}}},
        {22, "HelpWindow22", 116, 12,
         {
             {"StaticText50", {290, 119, 67, 15}, "3 7 Rem 1", 12, true, false, kBlack},
             {"StaticText75", {84, 232, 17, 12}, "÷", 12, true, false, kBlack},
             {"StaticText92", {150, 260, 19, 17}, "5", 10, true, false, kBlue},
             {"StaticText99", {197, 264, 39, 15}, " 7 ", 12, true, true, kBlack},
             {"StaticText106", {126, 298, 62, 15}, "1 x 1 x 7", 12, true, true, kBlack},
         },
         {{"Line3", {180, 58}, {188, 68}, kRed},
          {"Line6", {21, 173}, {430, 173}, kBlack},
          {"Line8", {147, 268}, {158, 260}, kGrey},
          {"Line11", {208, 273}, {220, 287}, kRed}}},
        {23, "HelpWindow23", 111, 7,
         {
             {"StaticText46", {130, 118, 62, 15}, "17 x 1 x 2", 12, true, true, kBlack},
             {"StaticText53", {134, 174, 27, 16}, " 7 ", 12, true, true, kBlack},
             {"StaticText56", {265, 179, 161, 20}, "[Convert to mixed numbers.]", 12, false, false, kBlue},
             {"StaticText102", {232, 307, 19, 17}, "3", 10, true, false, kBlue},
             {"StaticText107", {152, 333, 34, 15}, "2 x 22", 12, true, false, kBlack},
             {"StaticText110", {144, 352, 18, 15}, "15", 12, true, true, kBlack},
         },
         {{"Line3", {21, 201}, {430, 201}, kBlack},
          {"Line5", {183, 288}, {193, 299}, kRed},
          {"Line7", {230, 306}, {238, 316}, kRed}}},
    };
    return cases;
}

qsizetype IndexOf(const QList<QObject*>& order, const QString& name)
{
    for (qsizetype i = 0; i < order.size(); ++i)
        if (order[i]->objectName() == name)
            return i;
    return -1;
}

TEST(AverageMixedNumberPages, CountsOrderAndCharacteristicTexts)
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
        auto* task = page->control<StaticText>("StaticText2");
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->text(), "Evaluate:");
        EXPECT_EQ(task->box(), QRect(27, 38, 65, 19));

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

// A stroke across a number, and the short line under a short division's
// quotient, is created after every text it crosses, so that it is drawn over
// them: among them the reduced values that are struck out a second time.
TEST(AverageMixedNumberPages, StrokesLieOverTheTextsTheyCross)
{
    struct Over {
        int page;
        const char* line;
        std::vector<const char*> texts;
    };
    const std::vector<Over> cases = {
        {20, "Line1", {"StaticText32", "StaticText33"}},  // "1 0 Rem 5" and its note
        {20, "Line3", {"StaticText56"}},                  // "15"
        {20, "Line5", {"StaticText74", "StaticText75"}},  // "1 7 Rem 1" and its note
        {21, "Line6", {"StaticText80", "StaticText81"}},  // "3 Rem 4" and its note
        {22, "Line5", {"StaticText49", "StaticText50"}},  // "3 7 Rem 1" and its note
        {22, "Line8", {"StaticText92"}},                  // the reduced "5" struck again
        {22, "Line12", {"StaticText102"}},                // the reduced "5" struck again
        {23, "Line7", {"StaticText102"}},                 // the reduced "3" struck again
    };
    for (const Over& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << ' ' << c.line);
        HelpPage* page = HelpWindow(c.page);
        ASSERT_NE(page, nullptr);
        auto* line = page->control<LineShape>(QString::fromUtf8(c.line));
        ASSERT_NE(line, nullptr);
        const QRect span = QRect(line->from(), line->to()).normalized();
        const qsizetype lineAt = IndexOf(page->controls(), line->objectName());
        for (const char* name : c.texts) {
            SCOPED_TRACE(name);
            auto* text = page->control<StaticText>(QString::fromUtf8(name));
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(span.intersects(text->box()));
            EXPECT_LT(IndexOf(page->controls(), text->objectName()), lineAt);
        }
        page->close();
    }
}

// A short division's divisor, and the denominators written into the runs of
// blanks of page 19's hint, lie inside the box of the text that encloses them
// and are created after it, so that they are drawn over it.
TEST(AverageMixedNumberPages, EnclosedTextsLieOverTheirEnclosingText)
{
    struct Enclosed {
        int page;
        const char* outer;
        const char* inner;
        const char* text;
    };
    const std::vector<Enclosed> cases = {
        {19, "StaticText90", "StaticText92", "12"},
        {19, "StaticText90", "StaticText94", "12"},
        {20, "StaticText27", "StaticText28", "9"},
        {20, "StaticText68", "StaticText69", "2"},
        {21, "StaticText75", "StaticText76", "7"},
        {22, "StaticText42", "StaticText43", "2"},
    };
    for (const Enclosed& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << ' ' << c.inner);
        HelpPage* page = HelpWindow(c.page);
        ASSERT_NE(page, nullptr);
        auto* outer = page->control<StaticText>(QString::fromUtf8(c.outer));
        auto* inner = page->control<StaticText>(QString::fromUtf8(c.inner));
        ASSERT_NE(outer, nullptr);
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->text(), QString::fromUtf8(c.text));
        EXPECT_TRUE(outer->box().contains(inner->box()));
        EXPECT_LT(IndexOf(page->controls(), outer->objectName()), IndexOf(page->controls(), inner->objectName()));
        EXPECT_FALSE(inner->underline());
        page->close();
    }
}

} // namespace
