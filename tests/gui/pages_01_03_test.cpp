// The teaching pages of the "Basic" sums: lowest terms (1), improper fraction
// to mixed number (2), mixed number to improper fraction (3). Each page is
// built from its own table; these tests check its class name, counts, the
// start and end of its creation order, a handful of characteristic texts and
// lines, and a census of its styles: which texts stay on one line, how many
// are centred (fraction parts, whole parts, division texts) and how many
// underlined (numerators and the short divisions' dividends).
#include <gtest/gtest.h>

#include "framework/controls.h"
#include "page_checks.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

// Builds the table once, as a function-local static, and hands the same vector to every caller.
// Each entry reads: page number, the page's class name, how many static texts and lines it
// creates, the start of its creation order, then the texts and lines compared field by field.
// Pages 1 and 3 do not begin with kCloseButtonFirst: after StaticText2 comes StaticText23 or
// StaticText22 rather than StaticText3.
const std::vector<PageCase>& Cases()
{
    // A "\r" inside a text is a line break within that one label; texts and lines that give no
    // colour are black, and lines that give no width are 1 pixel wide.
    static const std::vector<PageCase> cases = {
        {1, "HelpWindow1", 56, 7,
         {"CButton", "StaticText1", "StaticText2", "StaticText23", "StaticText22", "StaticText10"},
         {
             {"StaticText2", {22, 33, 192, 22}, "Reduce to lowest terms:", 12, true, false, kBlue},
             {"StaticText22", {169, 24, 20, 15}, "12", 12, true, true, kBlue},
             {"StaticText10", {45, 130, 22, 15}, "÷ 3", 10, false, false, kBlue},
             {"StaticText55", {278, 311, 19, 17}, "4", 10, true, false, kBlue},
             {"StaticText48", {246, 234, 192, 39},
              "'Cancel' numerator and denominator by common factor 2, then by 6. (Divide mentally.)", 12, false,
              false, kBlue},
             {"StaticText56", {27, 338, 403, 59},
              "Note: You can also divide or 'cancel' by 2, by 2 again, then by 3, \r          or by 3 then by 4, \r"
              "          or by 12. \rUse whichever method you are comfortable with.",
              12, false, false, kNoteBlue},
         },
         {{"Line1", {248, 123}, {264, 114}, kBrightBlue},
          {"Line6", {265, 292}, {279, 286}, kRed},
          {"Line2", {21, 154}, {425, 154}}}},
        {2, "HelpWindow2", 47, 8,
         {"CButton", "StaticText1", "StaticText2", "StaticText23", "StaticText22", "StaticText6"},
         {
             {"StaticText4", {178, 109, 71, 15}, ") 1 7", 12, true, true},
             {"StaticText40", {63, 250, 28, 12}, "= 26", 12, true, false},
             {"StaticText24", {189, 202, 35, 15}, "183", 12, true, true, kBlue},
             {"StaticText41", {81, 245, 20, 15}, "1", 10, true, true},
             {"StaticText55", {223, 274, 19, 12}, "4", 10, true, false, kBlue},
             {"StaticText44", {220, 315, 124, 20}, "(26 wholes and 1 part)", 12, false, false, kBrightBlue},
             {"StaticText45", {380, 333, 25, 15}, "-4 2", 12, true, false},
         },
         {{"Line4", {20, 171}, {436, 171}}, {"Line8", {383, 345}, {402, 345}}}},
        {3, "HelpWindow3", 38, 2,
         {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText21"},
         {
             {"StaticText19", {215, 34, 20, 15}, "8", 14, true, false, kBlue},
             {"StaticText18", {64, 251, 65, 14}, "9 x 8 + 5", 12, true, true},
             {"StaticText36", {61, 108, 23, 12}, "= ", 12, true, false},
             {"StaticText4", {222, 89, 13, 13}, "^\r", 14, false, false, kRed},
             {"StaticText21", {223, 117, 194, 28}, "8 wholes = 8 x 3 parts\r               = 24 parts", 12, false,
              false, kBlue},
             {"StaticText24", {241, 82, 195, 30}, "<--- Indicates that each whole is \r       divided into 3 parts.",
              12, false, false, kRed},
         },
         {{"Line1", {225, 95}, {225, 114}, kRed}, {"Line2", {20, 186}, {430, 186}}}},
    };
    return cases;
}

TEST(BasicPages, CountsOrderAndCharacteristicTexts)
{
    // No alsoShown texts are passed, so unlike the other page tests the shared "Example 1" heading
    // is not compared here; it appears only as StaticText1 in the single-line census below.
    CheckPages(Cases());
}

TEST(BasicPages, DivisorLiesOverItsDivision)
{
    // Page 2's short division, StaticText4 reading ") 1 7", must have its divisor reading 7 inside
    // its box.
    CheckDivisorOverDivision(2, "7");
}

TEST(BasicPages, StyleCensus)
{
    // Expected style counts for one page: the control it creates last, the names of its
    // single-line texts in creation order, and how many of its static texts are centred and how
    // many underlined.
    struct Census {
        int page;
        const char* last;  // the last control created
        QStringList singleLine;
        int centred, underlined;
    };
    const Census cases[] = {
        {1, "StaticText56",
         {"StaticText1", "StaticText5", "StaticText6", "StaticText12", "StaticText20", "StaticText25", "StaticText33",
          "StaticText34", "StaticText38", "StaticText46"},
         22, 11},
        {2, "StaticText14",
         {"StaticText1", "StaticText6", "StaticText5", "StaticText38", "StaticText18", "StaticText19", "StaticText26",
          "StaticText27", "StaticText43", "StaticText44"},
         18, 8},
        {3, "StaticText36", {"StaticText1", "StaticText38", "StaticText27", "StaticText37"}, 23, 9},
    };
    for (const Census& c : cases) {
        SCOPED_TRACE(c.page);
        HelpPage* page = HelpWindow(c.page);
        ASSERT_NE(page, nullptr);
        // controls() is in creation order, so last() is the control created last; on page 1 that
        // is the blue note StaticText56.
        EXPECT_EQ(page->controls().last()->objectName(), QString::fromUtf8(c.last));
        // Both lists are joined into one string so that a mismatch prints every name, not only
        // where the lists differ.
        EXPECT_EQ(SingleLineTexts(page).join(u' ').toStdString(), c.singleLine.join(u' ').toStdString());
        int centred = 0, underlined = 0, others = 0;
        for (QObject* o : page->controls()) {
            auto* t = qobject_cast<StaticText*>(o);
            if (!t) {
                // A control that is neither a static text nor a line counts as another; the bool
                // adds 0 or 1.
                others += !qobject_cast<LineShape*>(o);
                continue;
            }
            centred += t->alignment() == AlignCenter;
            underlined += t->underline();
            // Italic is checked on every static text of the page, and the failing text's name is
            // printed.
            EXPECT_FALSE(t->textFont().italic()) << t->objectName().toStdString();
        }
        EXPECT_EQ(centred, c.centred);
        EXPECT_EQ(underlined, c.underlined);
        EXPECT_EQ(others, 1) << "the Close button and nothing else";
        // Closes this page before the next case builds its own.
        page->close();
    }
}

} // namespace
