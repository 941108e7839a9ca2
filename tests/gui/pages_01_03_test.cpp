// The teaching pages of the "Basic" sums: lowest terms (1), improper fraction
// to mixed number (2), mixed number to improper fraction (3).
#include <QCoreApplication>
#include <gtest/gtest.h>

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

struct PageCase {
    int number;
    const char* className;
    int texts, lines;
    std::vector<const char*> firstNames;  // the start of the creation order
    const char* lastName;
    std::vector<TextRow> sample;
    std::vector<LineRow> sampleLines;
};

constexpr Rgb Black = 0x000000, Blue = 0x1822CD, BrightBlue = 0x0000FF, Red = 0xFF0000, NoteBlue = 0x004080;
constexpr bool B = true, U = true, S = true, _ = false;

const PageCase kPages[] = {
    {1, "HelpWindow1", 56, 7,
     {"CButton", "StaticText1", "StaticText2", "StaticText23", "StaticText22", "StaticText10"}, "StaticText56",
     {
         {"StaticText2",  22,  33, 192, 22, "Reduce to lowest terms:", 12, B, _, AlignLeft,   _, Blue},
         {"StaticText22", 169, 24,  20, 15, "12",                      12, B, U, AlignCenter, _, Blue},
         {"StaticText10", 45, 130,  22, 15, "÷ 3",                     10, _, _, AlignLeft,   _, Blue},
         {"StaticText12", 95, 118, 100, 20, "(Answer)",                12, _, _, AlignLeft,   S, Black},
         {"StaticText55", 278, 311, 19, 17, "4",                       10, B, _, AlignLeft,   _, Blue},
         {"StaticText48", 246, 234, 192, 39,
          "'Cancel' numerator and denominator by common factor 2, then by 6. (Divide mentally.)",
          12, _, _, AlignLeft, _, Blue},
         {"StaticText56", 27, 338, 403, 59,
          "Note: You can also divide or 'cancel' by 2, by 2 again, then by 3, \r          or by 3 then by 4, \r"
          "          or by 12. \rUse whichever method you are comfortable with.",
          12, _, _, AlignLeft, _, NoteBlue},
     },
     {
         {"Line1", 248, 123, 264, 114, BrightBlue},
         {"Line6", 265, 292, 279, 286, Red},
         {"Line2", 21, 154, 425, 154, Black},
     }},
    {2, "HelpWindow2", 47, 8,
     {"CButton", "StaticText1", "StaticText2", "StaticText23", "StaticText22", "StaticText6"}, "StaticText14",
     {
         {"StaticText4",  178, 109, 71, 15, ") 1 7",                  12, B, U, AlignCenter, _, Black},
         {"StaticText40", 63,  250, 28, 12, "= 26",                   12, B, _, AlignLeft,   _, Black},
         {"StaticText24", 189, 202, 35, 15, "183",                    12, B, U, AlignCenter, _, Blue},
         {"StaticText41", 81,  245, 20, 15, "1",                      10, B, U, AlignCenter, _, Black},
         {"StaticText55", 223, 274, 19, 12, "4",                      10, B, _, AlignLeft,   _, Blue},
         {"StaticText44", 220, 315, 124, 20, "(26 wholes and 1 part)", 12, _, _, AlignLeft,  S, BrightBlue},
         {"StaticText45", 380, 333, 25, 15, "-4 2",                   12, B, _, AlignLeft,   _, Black},
     },
     {
         {"Line4", 20, 171, 436, 171, Black},
         {"Line8", 383, 345, 402, 345, Black},
     }},
    {3, "HelpWindow3", 38, 2,
     {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText21"}, "StaticText36",
     {
         {"StaticText19", 215, 34,  20, 15, "8",                      14, B, _, AlignCenter, _, Blue},
         {"StaticText18", 64,  251, 65, 14, "9 x 8 + 5",              12, B, U, AlignCenter, _, Black},
         {"StaticText36", 61,  108, 23, 12, "= ",                     12, B, _, AlignLeft,   _, Black},
         {"StaticText4",  222, 89,  13, 13, "^\r",                    14, _, _, AlignLeft,   _, Red},
         {"StaticText21", 223, 117, 194, 28, "8 wholes = 8 x 3 parts\r               = 24 parts",
          12, _, _, AlignLeft, _, Blue},
         {"StaticText24", 241, 82, 195, 30, "<--- Indicates that each whole is \r       divided into 3 parts.",
          12, _, _, AlignLeft, _, Red},
         {"StaticText27", 100, 283, 100, 20, "(Answer)",              12, _, _, AlignLeft,   S, Black},
     },
     {
         {"Line1", 225, 95, 225, 114, Red},
         {"Line2", 20, 186, 430, 186, Black},
     }},
};

TEST(BasicPages, ContentAsDesigned)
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

        ASSERT_GE(controls.size(), static_cast<qsizetype>(c.firstNames.size()));
        for (std::size_t i = 0; i < c.firstNames.size(); ++i)
            EXPECT_EQ(controls[static_cast<qsizetype>(i)]->objectName(), QString::fromUtf8(c.firstNames[i]))
                << "creation order at " << i;
        EXPECT_EQ(controls.last()->objectName(), QString::fromUtf8(c.lastName));

        for (const TextRow& r : c.sample) {
            SCOPED_TRACE(r.name);
            auto* t = page->control<StaticText>(QString::fromUtf8(r.name));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->text(), QString::fromUtf8(r.text));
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

} // namespace
