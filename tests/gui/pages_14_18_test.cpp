// The teaching pages of the "Easy" quotients with a third fraction (14, 15)
// and of the "Average" sums of mixed numbers added or subtracted (16 to 18).
// Each page is built from its own table; these tests check its class name,
// how many texts and lines it creates, stretches of its creation order (where
// one example's controls are created in the middle of the other's), and a
// handful of the texts and lines that are easiest to get wrong: hyphen against
// en dash, spaces round a numerator and in a hint's gaps, plain against bold,
// size-10 hints, single-line texts, cancel strokes.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls.h"
#include "teaching/help_page.h"

using namespace drillwick;

namespace {

struct TextRow {
    const char* name;
    int left, top, width, height;
    const char* text;
    int size;
    bool bold, underline;
    Align align;
    bool singleLine;
    Rgb color;
};

struct LineRow {
    const char* name;
    int x1, y1, x2, y2;
    Rgb color;
};

using Names = std::vector<const char*>;

struct PageCase {
    int number;
    const char* className;
    int texts, lines;
    Names first;               // the start of the creation order
    std::vector<Names> runs;   // stretches that are created one straight after another
    Names last;                // the end of the creation order
    std::vector<TextRow> sample;
    std::vector<LineRow> sampleLines;
};

constexpr Rgb Black = 0x000000, Blue = 0x1822CD, BrightBlue = 0x0000FF;
constexpr bool B = true, U = true, S = true, _ = false;

const PageCase kPages[] = {
    {14, "HelpWindow14", 112, 4,
     {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23"},
     {{"StaticText38", "Line1", "StaticText25"},
      {"StaticText80", "StaticText81", "StaticText86", "StaticText88"},
      {"StaticText102", "StaticText103", "StaticText104", "StaticText105", "Line2", "Line3", "Line4", "StaticText106"}},
     {"StaticText115", "StaticText116"},
     {
         {"StaticText5",   112, 26,  17,  12, "÷",                           12, B, _, AlignLeft,   _, Blue},
         {"StaticText34",  126, 132, 47,  16, "49 + 20",                     12, B, U, AlignCenter, _, Black},
         {"StaticText87",  254, 58,  181, 26, "[Division before addition.]", 12, _, _, AlignLeft,   _, Blue},
         {"StaticText96",  147, 159, 19,  17, "23",                          10, B, _, AlignLeft,   _, Blue},
         {"StaticText102", 283, 136, 71,  15, ") 2 3",                       12, B, U, AlignCenter, _, Black},
         {"StaticText105", 321, 165, 136, 22, "(2 wholes and 7 parts)",      12, _, _, AlignLeft,   S, BrightBlue},
         {"StaticText33",  162, 371, 100, 20, "(Answer)",                    12, _, _, AlignLeft,   S, Black},
     },
     {
         {"Line2", 127, 168, 146, 160, BrightBlue},
         {"Line4", 307, 163, 329, 163, Black},
         {"Line1", 21, 192, 430, 192, Black},
     }},
    {15, "HelpWindow15", 106, 5,
     {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23"},
     {{"StaticText36", "StaticText38", "Line1", "StaticText25"},
      {"StaticText81", "StaticText86", "StaticText88"},
      {"StaticText95", "StaticText98", "StaticText99", "StaticText100", "StaticText101", "StaticText106"}},
     {"StaticText116", "Line5", "Line6", "StaticText82", "StaticText83", "StaticText12", "StaticText19",
      "StaticText34", "StaticText67", "Line7", "Line8", "StaticText18", "StaticText20"},
     {
         {"StaticText44", 138, 26,  17,  12, "–",                              12, B, _, AlignLeft,   _, Blue},
         {"StaticText82", 171, 45,  19,  17, "3",                              10, B, _, AlignLeft,   _, Blue},
         {"StaticText87", 254, 58,  181, 26, "[Division before subtraction.]", 12, _, _, AlignLeft,   _, Blue},
         {"StaticText12", 124, 142, 20,  15, "3",                              14, B, _, AlignCenter, _, Black},
         {"StaticText37", 129, 337, 34,  15, "10 – 9",                         12, B, U, AlignCenter, _, Black},
         {"StaticText75", 125, 367, 20,  15, " 1 ",                            12, B, U, AlignCenter, _, Black},
     },
     {
         {"Line6", 127, 71, 140, 62, BrightBlue},
         {"Line8", 186, 269, 198, 260, BrightBlue},
         {"Line1", 21, 192, 430, 192, Black},
     }},
    {16, "HelpWindow16", 82, 1,
     {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15", "StaticText16"},
     {{"StaticText6", "StaticText7", "Line1", "StaticText8", "StaticText13", "StaticText14", "StaticText30",
       "StaticText33"},
      {"StaticText70", "StaticText72", "StaticText74", "StaticText75", "StaticText76", "StaticText85", "StaticText9"}},
     {"StaticText138", "StaticText140", "StaticText142", "StaticText139", "StaticText141"},
     {
         {"StaticText8",   275, 33,  147, 28, "[Add whole numbers and fractions separately.]", 12, _, _, AlignLeft, _,
          Blue},
         {"StaticText27",  125, 62,  54,  15, "(8 + 6) +",    14, B, _, AlignLeft,   _, Black},
         {"StaticText44",  44,  191, 20,  15, " 9 ",          12, B, U, AlignCenter, _, Black},
         {"StaticText138", 274, 288, 87,  24, "[    = 1  .]", 12, _, _, AlignLeft,   _, Blue},
         {"StaticText139", 279, 283, 28,  17, "7",            10, _, U, AlignLeft,   _, Blue},
         {"StaticText37",  194, 302, 100, 20, "(Answer)",     12, _, _, AlignLeft,   S, Black},
     },
     {
         {"Line1", 21, 129, 430, 129, Black},
     }},
    {17, "HelpWindow17", 77, 1,
     {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15", "StaticText16"},
     {{"StaticText7", "Line1", "StaticText8", "StaticText13"},
      {"StaticText37", "StaticText39", "StaticText40", "StaticText41", "StaticText42", "StaticText44"},
      {"StaticText85", "StaticText77", "StaticText78", "StaticText43", "StaticText50", "StaticText66"}},
     {"StaticText82", "StaticText125", "StaticText128", "StaticText130", "StaticText126", "StaticText129"},
     {
         {"StaticText27",  134, 62,  63,  15, "(12 – 9) +",         14, B, _, AlignLeft,   _, Black},
         {"StaticText31",  199, 58,  39,  15, "4 - 3",              12, B, U, AlignCenter, _, Black},
         {"StaticText54",  132, 195, 17,  14, "11",                 14, B, _, AlignLeft,   _, Black},
         {"StaticText55",  168, 194, 20,  15, "–",                  14, B, _, AlignLeft,   _, Black},
         {"StaticText125", 274, 244, 114, 28, "[11     = 10    .]", 12, _, _, AlignLeft,   _, Blue},
         {"StaticText126", 290, 239, 28,  17, " 5 ",                10, _, U, AlignLeft,   _, Blue},
     },
     {
         {"Line1", 21, 129, 430, 129, Black},
     }},
    {18, "helpWindow18", 102, 1,
     {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15", "StaticText16"},
     {{"StaticText6", "StaticText7", "StaticText8", "StaticText9", "StaticText13"},
      {"StaticText49", "StaticText50", "Line1", "StaticText51", "StaticText52"}},
     {"StaticText101", "StaticText102", "StaticText103"},
     {
         {"StaticText8",  330, 28,  116, 28, "[Add whole numbers and fractions separately.]", 10, _, _, AlignLeft, _,
          Blue},
         {"StaticText27", 177, 65,  80,  19, "(6 + 8 + 9) +",   14, B, _, AlignLeft,   _, Black},
         {"StaticText48", 207, 111, 27,  16, " 5 ",             12, B, U, AlignCenter, _, Black},
         {"StaticText76", 184, 229, 95,  19, "(12 + 5 – 11) +", 14, B, _, AlignLeft,   _, Black},
         {"StaticText78", 278, 225, 61,  15, "12 + 5 - 5",      12, B, U, AlignCenter, _, Black},
         {"StaticText82", 330, 255, 112, 19, "[LCM of 5 and 3 is 15.]", 10, _, _, AlignLeft, _, Blue},
         {"StaticText58", 233, 302, 100, 20, "(Answer)",        12, _, _, AlignLeft,   S, Black},
     },
     {
         {"Line1", 21, 165, 430, 165, Black},
     }},
};

// Creation order as one readable string, so that a failure shows the names.
std::string Joined(const QStringList& names)
{
    return names.join(u' ').toStdString();
}

QStringList NamesOf(const QList<QObject*>& controls)
{
    QStringList names;
    for (QObject* o : controls)
        names << o->objectName();
    return names;
}

QStringList ToList(const Names& names)
{
    QStringList list;
    for (const char* n : names)
        list << QString::fromUtf8(n);
    return list;
}

TEST(QuotientAndMixedNumberPages, ContentAsDesigned)
{
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.className);
        HelpPage* page = HelpWindow(c.number);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QString::fromUtf8(c.className));

        const QList<QObject*>& controls = page->controls();
        int texts = 0, lines = 0;
        for (QObject* o : controls) {
            texts += qobject_cast<StaticText*>(o) != nullptr;
            lines += qobject_cast<LineShape*>(o) != nullptr;
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(controls.size(), c.texts + c.lines + 1) << "the Close button and nothing else";

        const QStringList order = NamesOf(controls);
        EXPECT_EQ(order.size(), QSet<QString>(order.begin(), order.end()).size()) << "no name twice";
        const QStringList first = ToList(c.first), last = ToList(c.last);
        EXPECT_EQ(Joined(order.mid(0, first.size())), Joined(first));
        EXPECT_EQ(Joined(order.mid(order.size() - last.size())), Joined(last));
        for (const Names& run : c.runs) {
            const QStringList expected = ToList(run);
            const qsizetype at = order.indexOf(expected.first());
            ASSERT_GE(at, 0) << qPrintable(expected.first());
            EXPECT_EQ(Joined(order.mid(at, expected.size())), Joined(expected));
        }

        for (const TextRow& r : c.sample) {
            SCOPED_TRACE(r.name);
            auto* t = page->control<StaticText>(QString::fromUtf8(r.name));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->text().toStdString(), r.text);
            EXPECT_EQ(t->box(), QRect(r.left, r.top, r.width, r.height));
            EXPECT_EQ(t->textFont().pixelSize(), r.size);
            EXPECT_EQ(t->textFont().bold(), r.bold);
            EXPECT_FALSE(t->textFont().italic());
            EXPECT_EQ(t->underline(), r.underline);
            EXPECT_EQ(t->alignment(), r.align);
            EXPECT_EQ(t->multiline(), !r.singleLine);
            EXPECT_EQ(t->textColor(), ToColor(r.color));
        }
        for (const LineRow& r : c.sampleLines) {
            SCOPED_TRACE(r.name);
            auto* l = page->control<LineShape>(QString::fromUtf8(r.name));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->from(), QPoint(r.x1, r.y1));
            EXPECT_EQ(l->to(), QPoint(r.x2, r.y2));
            EXPECT_EQ(l->lineWidth(), 1);
            EXPECT_EQ(l->color(), ToColor(r.color));
        }
        page->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A text enclosed in another (the divisor inside its division, the small
// denominators inside a hint's gaps) lies within that text's box and is
// created after it, so that it is drawn over it.
TEST(QuotientAndMixedNumberPages, EnclosedTextsLieOverTheirEncloser)
{
    struct Enclosed {
        int page;
        const char* outer;
        Names inner;
    };
    const Enclosed cases[] = {
        {14, "StaticText102", {"StaticText103"}},
        {16, "StaticText138", {"StaticText140", "StaticText142"}},
        {17, "StaticText125", {"StaticText128", "StaticText130"}},
    };
    for (const Enclosed& e : cases) {
        SCOPED_TRACE(e.page);
        HelpPage* page = HelpWindow(e.page);
        ASSERT_NE(page, nullptr);
        const QStringList order = NamesOf(page->controls());
        auto* outer = page->control<StaticText>(QString::fromUtf8(e.outer));
        ASSERT_NE(outer, nullptr);
        for (const char* name : e.inner) {
            SCOPED_TRACE(name);
            auto* inner = page->control<StaticText>(QString::fromUtf8(name));
            ASSERT_NE(inner, nullptr);
            EXPECT_GT(order.indexOf(QString::fromUtf8(name)), order.indexOf(QString::fromUtf8(e.outer)));
            EXPECT_TRUE(outer->box().contains(inner->box()));
        }
        page->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
