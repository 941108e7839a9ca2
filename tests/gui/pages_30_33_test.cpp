// The teaching pages of the bracketed subtraction (30) and of the "Advanced"
// signed additions and subtractions (31 to 33): each is built from its own
// table; these tests check how many texts and lines each page creates, the
// start of its creation order, a handful of the texts whose values are easiest
// to get wrong (en dash against hyphen, signs and brackets joined to whole
// parts, stored spaces and line breaks, hints with runs of blanks and the
// small fractions that fill them, the red remark), the places in the creation
// order that differ from reading order, and that page 30 is the last page whose
// Close button becomes the default one.
#include <gtest/gtest.h>

#include "framework/controls.h"
#include "page_checks.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

const char* const kRemark32And33 = "[Think of (+) as a gain and (–) as a loss. More gain and less loss will result "
                                   "in a gain (+); more loss and less gain will result in a loss (–).]";

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {30, "HelpWindow30", 81, 0, {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23"},
         {
             {"StaticText1", {21, 6, 100, 20}, "Example ", 12, true, false},
             {"StaticText10", {120, 33, 20, 15}, "(2", 14, true, false, kBlue},
             {"StaticText31", {135, 60, 39, 15}, "1", 12, true, true},
             {"StaticText56", {129, 210, 15, 13}, "= ", 12, true, false},
             {"StaticText85", {265, 119, 157, 32}, "[Convert 1 whole to 6 parts and add to 2.]", 12, false, false,
              kBlue},
             {"StaticText125", {265, 149, 114, 28}, "[4   = 3  .]", 12, false, false, kBlue},
             {"StaticText129", {303, 144, 28, 17}, "8", 10, false, true, kBlue},
         },
         {}},
        {31, "HelpWindow31", 74, 0, {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23"},
         {
             {"StaticText10", {132, 33, 30, 15}, "(–11", 14, true, false, kBlue},
             {"StaticText31", {240, 106, 39, 15}, "4 + 3", 12, true, true},
             {"StaticText53", {294, 82, 149, 29}, "[The answer is negative (–). \rAdd the numerical values.]", 12,
              false, false, kBlue},
             {"StaticText58", {154, 87, 30, 15}, "–(6", 14, true, false},
             {"StaticText151", {294, 65, 147, 21}, "[+(–11   ) = – 11   ]", 12, false, false, kBlue},
             {"StaticText152", {321, 61, 20, 15}, "1", 10, false, true, kBlue},
             {"StaticText66", {20, 371, 410, 45},
              "[Think of (+) as a gain and (–) as a loss. A loss followed by another loss will result in a "
              "bigger loss.]",
              12, false, false, kRed},
         },
         {}},
        {32, "HelpWindow32", 97, 1, {"CButton", "StaticText1", "StaticText2", "StaticText15", "StaticText16"},
         {
             {"StaticText7", {275, 42, 155, 31}, "[Remove the brackets.]\r[(+) x (–) = (–).]", 12, false, false,
              kBlue},
             {"StaticText18", {93, 58, 20, 15}, " 5 ", 12, true, true},
             {"StaticText27", {132, 92, 54, 15}, "(9 – 5) +", 14, true, false},
             {"StaticText63", {136, 262, 39, 15}, "– [4 +", 14, true, false},
             {"StaticText88", {55, 210, 19, 17}, "x 3", 10, true, false, kBlue},
             {"StaticText9", {20, 317, 410, 45},
              "Note: \rWhen the positive number is numerically bigger, the answer is positive; when the negative "
              "number is numerically bigger, the answer is negative. ",
              12, false, false, kBlue},
             {"StaticText66", {20, 360, 410, 45}, kRemark32And33, 12, false, false, kRed},
         },
         {{"Line1", {21, 149}, {430, 149}}}},
        {33, "HelpWindow33", 109, 1, {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23"},
         {
             {"StaticText27", {134, 117, 63, 15}, "(3 – 1) +", 14, true, false},
             {"StaticText31", {195, 113, 39, 15}, "15 - 6", 12, true, true},
             {"StaticText36", {184, 70, 20, 15}, "10 ", 12, true, false},
             {"StaticText125", {274, 88, 114, 28}, "[4     = 3    .]", 12, false, false, kBlue},
             {"StaticText126", {285, 83, 28, 17}, " 5 ", 10, false, true, kBlue},
             {"StaticText61", {138, 284, 27, 14}, "– (3", 14, true, false},
             {"StaticText104", {20, 370, 410, 45}, kRemark32And33, 12, false, false, kRed},
         },
         {{"Line1", {21, 164}, {430, 164}}}},
    };
    return cases;
}

TEST(SignedNumberPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases());
}

// Creation order is not reading order: the rule stands among the items of the
// first example, the small denominators of a hint come before their
// numerators, and the last control is a hint's numerator or the red remark.
// Headings and "(Answer)" stay on one line while hints and notes wrap; the
// whole part that follows an "=" directly is left-aligned on page 33 where
// the other whole parts are centred.
TEST(SignedNumberPages, CreationOrderAndSingleLineTexts)
{
    struct Order {
        int page;
        qsizetype rule;            // place of the rule in the creation order, from 0; -1 when none
        const char* smallDenominator;
        const char* itsNumerator;  // created after the denominator
        const char* last;          // the page's last control
        const char* answer;
        const char* hint;
    };
    const Order orders[] = {
        {30, -1, "StaticText128", "StaticText126", "StaticText129", "StaticText38", "StaticText18"},
        {31, -1, "StaticText153", "StaticText152", "StaticText154", "StaticText38", "StaticText8"},
        {32, 24, "StaticText85", "StaticText68", "StaticText69", "StaticText37", "StaticText60"},
        {33, 31, "StaticText128", "StaticText126", "StaticText104", "StaticText37", "StaticText102"},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.page);
        HelpPage* page = HelpWindow(o.page);
        ASSERT_NE(page, nullptr);
        const QList<QObject*>& order = page->controls();
        if (o.rule >= 0) {
            ASSERT_GT(order.size(), o.rule);
            EXPECT_EQ(order[o.rule]->objectName(), "Line1");
        }
        EXPECT_GE(IndexOf(page, o.smallDenominator), 0);
        EXPECT_LT(IndexOf(page, o.smallDenominator), IndexOf(page, o.itsNumerator));
        EXPECT_EQ(order.back()->objectName(), QString::fromUtf8(o.last));

        auto* heading = page->require<StaticText>("StaticText1");
        auto* answer = page->require<StaticText>(o.answer);
        auto* hint = page->require<StaticText>(o.hint);
        ASSERT_TRUE(heading && answer && hint);
        EXPECT_EQ(answer->text(), "(Answer)");
        EXPECT_FALSE(heading->multiline());
        EXPECT_FALSE(answer->multiline());
        EXPECT_TRUE(hint->multiline());
        EXPECT_TRUE(hint->text().startsWith(u'['));
        page->close();
    }

    HelpPage* page = HelpWindow(33);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->require<StaticText>("StaticText54")->alignment(), AlignLeft);    // "1" after "= "
    EXPECT_EQ(page->require<StaticText>("StaticText91")->alignment(), AlignCenter);  // "3" after "–"
    page->close();
}

// Once a sum has been given, Return closes page 30 (the last page with an Open
// handler) but not pages 31 to 33.
TEST(SignedNumberPages, OnlyPageThirtyGetsADefaultButton)
{
    for (int n : {30, 31, 32, 33})
        EXPECT_EQ(CloseIsDefault(n), n == 30) << "page " << n;
}

} // namespace
