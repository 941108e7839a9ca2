// The teaching pages of the "Decimals" sums (101 to 105): each is built from
// its own table; these tests check how many texts and lines each page creates,
// the start of its creation order, a handful of the texts and lines that are
// easiest to get wrong (the spaces that hold a column's empty places, en dash
// against hyphen, the line break of a note or step, the small carried and
// borrowed digits and their colours), which labels make their numbers with the
// system's decimal separator, and that the column working lines up.
#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "framework/controls.h"
#include "page_checks.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

// Fixture for every test in this file: after each test it closes whichever of pages 101 to 105 is
// still open. NumbersShowTheSystemSeparatorAndSentencesKeepTheirStops never closes its pages, and
// an ASSERT that fails returns before a test's own close().
class DecimalPages : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int n = 101; n <= 105; ++n)
            if (HelpPage* open = OpenHelpWindow(n))
                open->close();
        // Delivers pending DeferredDelete events now, so any objects scheduled with deleteLater
        // while closing are destroyed before the next test, without an event loop having to run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The spaces inside and after column texts such as "249.1  " or "509.9 " hold a column's empty
// places, so that every label of a column can share one right edge. Page 105 does not start with
// kCloseButtonFirst: Line1 and StaticText77 follow StaticText3.
const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {101, "HelpWindow101", 31, 8, kCloseButtonFirst,
         {
             {"StaticText5", {310, 68, 105, 19}, "+  23.56", 12, true, false},
             {"StaticText11", {310, 187, 105, 19}, "249.1  ", 12, true, false},
             {"StaticText20", {310, 316, 105, 19}, "509.9 ", 12, true, false},
             {"StaticText24", {99, 344, 162, 19}, "509.9 + 29.92 = 539.82", 12, true, false},
             {"StaticText29", {378, 304, 15, 16}, "1", 10, false, false, kRed},
             {"StaticText77", {301, 31, 146, 22}, "[Align the decimal points.]", 12, false, false, kBlue},
         },
         {{"Line2", {354, 108}, {424, 108}}, {"Line6", {20, 263}, {430, 263}}}},
        {102, "HelpWindow102", 23, 6, kCloseButtonFirst,
         {
             {"StaticText5", {310, 86, 105, 19}, "+  14.4 ", 12, true, false},
             {"StaticText8", {310, 71, 105, 19}, "1.41", 12, true, false},
             {"StaticText19", {310, 222, 105, 19}, "258.4  ", 12, true, false},
             {"StaticText16", {99, 231, 182, 19}, "26.64 + 258.4 + 8.401 = 293.441", 12, true, false},
             {"StaticText20", {370, 195, 15, 16}, "2", 10, false, false, kRed},
             {"StaticText38", {253, 76, 100, 20}, "(Answer)", 12, false, false},
         },
         {{"Line3", {20, 147}, {430, 147}}, {"Line5", {354, 272}, {424, 272}}}},
        {103, "HelpWindow103", 39, 13, kCloseButtonFirst,
         {
             {"StaticText5", {310, 68, 105, 19}, "–  4.705", 12, true, false},
             {"StaticText20", {221, 222, 146, 22}, "[Note: 63.67 = 63.670]", 12, false, false, kBlue},
             {"StaticText24", {313, 295, 105, 19}, "303.200", 14, true, false},
             {"StaticText31", {400, 276, 15, 16}, "9", 10, false, false, kBrightBlue},
             {"StaticText33", {299, 260, 146, 18}, "[Align the decimal points.]", 12, false, false, kBlue},
             {"StaticText34", {387, 284, 15, 16}, "1", 10, false, false, kRed},
         },
         {{"Line4", {377, 52}, {387, 63}, kRed},
          {"Line9", {348, 326}, {429, 326}},
          {"Line14", {393, 296}, {403, 308}, kRed}}},
        {104, "HelpWindow104", 34, 14, kCloseButtonFirst,
         {
             {"StaticText5", {310, 81, 105, 19}, "x  76", 14, true, false},
             {"StaticText8", {310, 117, 105, 19}, "+ 43253 ", 14, true, false},
             {"StaticText12", {184, 99, 15, 15}, "^", 12, false, false, kBrightBlue},
             {"StaticText13", {54, 126, 217, 24}, "[3 dec. places + 1 dec. place = 4 dec. Places.]", 10, false,
              false, kBlue},
             {"StaticText29", {150, 333, 281, 18}, "[No need to multiply by zero; just insert '0' for place value.]",
              10, false, false, kBlue},
             {"StaticText30", {21, 363, 410, 29},
              "Note: If the second number is longer, you may use the commutative law.\rE.g. 1.23 x 567.23 = 567.23 x "
              "1.23. (The working will be shorter.)",
              12, false, false, kBlue},
         },
         {{"Line5", {107, 105}, {107, 120}, kBrightBlue}, {"Line10", {20, 353}, {430, 353}}}},
        {105, "HelpWindow105", 52, 24, {"CButton", "StaticText1", "StaticText2", "StaticText3", "Line1", "StaticText77"},
         {
             {"StaticText7", {31, 77, 202, 20}, "0.0119 ÷ 0.02 = 1.19 ÷ 2", 12, true, false},
             {"StaticText13", {162, 117, 125, 47},
              "Step 1\rShift the decimal point 2 places to the right to make the divisor a whole number.", 10, false,
              false, kBlue},
             {"StaticText27", {267, 235, 15, 16}, "2", 10, false, false, kRed},
             {"StaticText31", {322, 263, 25, 17}, "12", 16, true, false},
             {"StaticText34", {249, 62, 105, 19}, "1.190", 16, true, false},
             {"StaticText47", {372, 328, 59, 19}, "02.4", 16, true, false},
         },
         {{"Line6", {89, 96}, {89, 120}, kBrightBlue},
          {"Line16", {244, 60}, {244, 78}},
          {"Line8", {20, 370}, {430, 370}}}},
    };
    return cases;
}

TEST_F(DecimalPages, CountsOrderAndCharacteristicTexts)
{
    // kExampleHeading is appended to every case's texts, so each decimals page must also create
    // the bold size-12 "Example 1" heading at {21, 6, 100, 20}.
    CheckPages(Cases(), {kExampleHeading});
}

// The labels that make their numbers with the separator when the page opens,
// in creation order; no other label has an Open handler.
TEST_F(DecimalPages, NumberLabelsAreExactlyTheLabelsWithDecimals)
{
    // Keyed by page number, so std::map walks the pages in ascending order. Each list is compared
    // in creation order, which is why page 105 lists StaticText33, 34 and 36 before StaticText4.
    const std::map<int, QStringList> numberLabels = {
        {101,
         {"StaticText3", "StaticText4", "StaticText5", "StaticText6", "StaticText7", "StaticText10", "StaticText11",
          "StaticText12", "StaticText13", "StaticText15", "StaticText19", "StaticText20", "StaticText21",
          "StaticText22", "StaticText24"}},
        {102,
         {"StaticText3", "StaticText4", "StaticText5", "StaticText6", "StaticText7", "StaticText8", "StaticText11",
          "StaticText12", "StaticText13", "StaticText14", "StaticText16", "StaticText19"}},
        {103,
         {"StaticText3", "StaticText4", "StaticText5", "StaticText6", "StaticText7", "StaticText11", "StaticText12",
          "StaticText13", "StaticText14", "StaticText16", "StaticText20", "StaticText23", "StaticText24",
          "StaticText25", "StaticText27", "StaticText28", "StaticText32"}},
        {104, {"StaticText3", "StaticText7", "StaticText16", "StaticText21", "StaticText30"}},
        {105,
         {"StaticText3", "StaticText7", "StaticText33", "StaticText34", "StaticText36", "StaticText4", "StaticText6",
          "StaticText8", "StaticText16", "StaticText18", "StaticText23", "StaticText24", "StaticText26",
          "StaticText29", "StaticText47", "StaticText48", "StaticText28"}},
    };
    // Matches a digit, a point and a digit, so "23.56" is caught, while the full stops in "dec.
    // places" or "points.]" are not.
    const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
    for (const auto& [number, expected] : numberLabels) {
        SCOPED_TRACE(number);
        HelpPage* page = HelpWindow(number);
        ASSERT_NE(page, nullptr);
        QStringList withOpen;
        for (QObject* c : page->controls()) {
            // A control with an Open handler is listed whatever its kind. Any other static text
            // must show no decimal number, so every number that needs the separator is made when
            // the page opens.
            if (page->designOf(c)->hasOpen) {
                withOpen << c->objectName();
            } else if (auto* t = qobject_cast<StaticText*>(c)) {
                EXPECT_FALSE(t->text().contains(decimalPoint)) << t->objectName().toStdString();
            }
        }
        // QStringList equality also compares order, so a label that gains or loses an Open
        // handler, or is created elsewhere in the order, fails here.
        EXPECT_EQ(withOpen, expected);
        page->close();
    }
}

TEST_F(DecimalPages, NumbersShowTheSystemSeparatorAndSentencesKeepTheirStops)
{
    // Opens the pages as if the system's decimal separator were a comma; the other PageContext
    // fields keep their defaults.
    const PageContext comma{.decPt = QStringLiteral(",")};
    struct Shown {
        int page;
        const char* name;
        const char* text;
    };
    // Numbers take the comma while sentence stops stay: "[Align the decimal points.]" and "dec.
    // Places." are unchanged, yet "1.23 x 567.23" becomes "1,23 x 567,23".
    const Shown shown[] = {
        {101, "StaticText3", "289,92 + 23,56"},
        {101, "StaticText11", "249,1  "},
        {101, "StaticText77", "[Align the decimal points.]"},
        {102, "StaticText16", "26,64 + 258,4 + 8,401 = 293,441"},
        {103, "StaticText5", "–  4,705"},
        {103, "StaticText32", "[Note: 303,2 = 303,200]"},
        {104, "StaticText30",
         "Note: If the second number is longer, you may use the commutative law.\rE.g. 1,23 x 567,23 = 567,23 x 1,23. "
         "(The working will be shorter.)"},
        {104, "StaticText13", "[3 dec. places + 1 dec. place = 4 dec. Places.]"},
        {105, "StaticText47", "02,4"},
        {105, "StaticText8", "1,0"},
        {105, "StaticText12", "Step 2\rShift the decimal point 2 places to the right. (Same as for the divisor.)"},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name);
        // The pages are not closed in this loop, so page 101 is still open, with its comma texts,
        // when the check after the loop asks for it with a point; TearDown closes them all.
        HelpPage* page = HelpWindow(s.page, comma);
        ASSERT_NE(page, nullptr);
        auto* t = page->require<StaticText>(QString::fromUtf8(s.name));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text(), QString::fromUtf8(s.text));
    }

    // The texts are made once, when the page opens: an open page keeps them.
    EXPECT_EQ(HelpWindow(101, {.decPt = QStringLiteral(".")})->require<StaticText>(QStringLiteral("StaticText7"))->text(),
              QStringLiteral("289,92 + 23,56 = 313,48"));
}

// Each column of pages 101 to 104 is right-aligned fixed-pitch text with one
// right edge, so that its decimal points stand under one another.
TEST_F(DecimalPages, ColumnNumbersShareOneRightEdge)
{
    // Page 105 is left out; its working labels, such as "1.190" at left 249 with width 105, end at
    // 354 rather than 415.
    for (int number = 101; number <= 104; ++number) {
        SCOPED_TRACE(number);
        HelpPage* page = HelpWindow(number);
        ASSERT_NE(page, nullptr);
        int columnLabels = 0;
        for (QObject* c : page->controls()) {
            // The page's design record is read, not the widget, so the check is made on the table
            // the page is built from.
            const ControlDesign* d = page->designOf(c);
            // Only bold Courier static texts count as column labels; the std::string_view
            // comparison compares the font name's characters rather than pointers.
            if (d->kind != Kind::StaticText || std::string_view(d->font) != "Courier" || !d->bold)
                continue;
            SCOPED_TRACE(d->name);
            ++columnLabels;
            EXPECT_EQ(d->align, AlignRight);
            // The right edge is left plus width. On page 101, "+  23.56" gives 310 + 105 = 415. On
            // page 103, the size-14 "303.200" starts at 313 and ends at 418. Page 104's size-14 "x
            // 76" still ends at 415, which is why the page number is part of the condition.
            EXPECT_EQ(d->left + d->width, d->size == 14 && number == 103 ? 418 : 415);
        }
        // At least six labels must match, so a change of font or weight that leaves no column
        // labels cannot pass unnoticed.
        EXPECT_GE(columnLabels, 6);
        // Closes the page before the next number is built.
        page->close();
    }
}

} // namespace
