// The teaching pages of the "Average" quotients less a third term and the
// bracketed sums and differences (27 to 29): each is built from its own table;
// these tests check how many texts and lines each page creates, the start of
// its creation order (items of the second example come before the Close
// button on pages 28 and 29), a handful of the texts and lines whose values
// are easiest to get wrong (hints with runs of blanks that hold small
// fractions, hyphens in hints against en dashes in sums, brackets joined to
// whole parts, cancel strokes and their colours), and the places in the order
// that differ from reading order: the rule between the examples, and a hint
// created last.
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
        {27, "HelpWindow27", 139, 5, kCloseButtonFirst,
         {
             kExampleHeading,
             {"StaticText5", {205, 206, 100, 20}, "(Answer)", 12, false, false},
             {"StaticText48", {133, 153, 15, 13}, "= ", 12, true, false},
             {"StaticText53", {142, 201, 39, 15}, " 6 ", 12, true, true},
             {"StaticText77", {165, 146, 19, 17}, "x 5", 10, true, false, kBlue},
             {"StaticText88", {122, 263, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText139", {265, 99, 166, 31}, "[Multiplication before subtraction.]", 12, false, false, kBlue},
         },
         {
             {"Line1", {145, 108}, {158, 101}, kBrightBlue},
             {"Line3", {21, 231}, {430, 231}},
             {"Line5", {203, 334}, {215, 326}, kBrightBlue},
         }},
        {28, "HelpWindow28", 127, 7, {"StaticText1", "StaticText2", "CButton", "StaticText3"},
         {
             {"StaticText1", {170, 268, 17, 12}, "÷", 12, true, false},
             {"StaticText2", {177, 265, 20, 15}, "7", 14, true, false},
             {"StaticText3", {21, 6, 100, 20}, "Example 1", 12, true, false},
             {"StaticText11", {115, 33, 20, 15}, "(6", 14, true, false, kBlue},
             {"StaticText120", {265, 267, 174, 28}, "[5   + 2   = 7  .]", 12, false, false, kBlue},
             {"StaticText124", {276, 262, 28, 17}, "3", 10, false, true, kBlue},
             {"StaticText127", {265, 153, 161, 20}, "[Convert to mixed numbers.]", 12, false, false, kBlue},
         },
         {
             {"Line3", {21, 176}, {430, 176}},
             {"Line4", {149, 346}, {162, 339}, kBrightBlue},
             {"Line6", {149, 325}, {163, 333}, kRed},
         }},
        {29, "HelpWindow29", 157, 9,
         {"StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5", "StaticText6", "CButton",
          "StaticText7", "StaticText8", "StaticText9"},
         {
             {"StaticText1", {150, 326, 20, 15}, "20", 12, true, false},
             {"StaticText2", {265, 285, 178, 28}, "[13     - 9     = 12     - 9     = 3    .]", 12, false, false,
              kBlue},
             {"StaticText9", {21, 6, 100, 20}, "Example 1", 12, true, false},
             {"StaticText40", {139, 181, 34, 15}, "11", 12, true, false},
             {"StaticText78", {146, 257, 30, 15}, "(13", 14, true, false},
             {"StaticText111", {265, 91, 174, 28}, "[10   - 7   = 9     - 7   = 2  .]", 12, false, false, kBlue},
             {"StaticText151", {282, 280, 28, 17}, " 5 ", 10, false, true, kBlue},
         },
         {
             {"Line3", {21, 195}, {430, 195}},
             {"Line5", {189, 322}, {203, 315}, kBrightBlue},
             {"Line6", {151, 314}, {167, 322}, kRed},
         }},
    };
    return cases;
}

TEST(AverageBracketPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases());
}

// Creation order is not reading order: the rule between the two examples
// stands among the items, and the last control is a hint (on pages 27 and 28
// the first example's, created after the whole second example); "(Answer)"
// stays on one line while hints wrap.
TEST(AverageBracketPages, RuleAndLastHintInCreationOrder)
{
    struct Order {
        int page;
        qsizetype rule;          // place of the rule in the creation order, from 0
        const char* lastHint;    // the page's last control
        const char* answer;      // the first example's "(Answer)"
    };
    const Order orders[] = {
        {27, 84, "[Multiplication before subtraction.]", "StaticText5"},
        {28, 54, "[Convert to mixed numbers.]", "StaticText7"},
        {29, 56, "[Convert to mixed numbers.]", "StaticText13"},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.page);
        HelpPage* page = HelpWindow(o.page);
        ASSERT_NE(page, nullptr);
        const QList<QObject*>& order = page->controls();
        ASSERT_GT(order.size(), o.rule);
        EXPECT_EQ(order[o.rule]->objectName(), "Line3");

        auto* last = qobject_cast<StaticText*>(order.back());
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text(), QString::fromUtf8(o.lastHint));
        EXPECT_TRUE(last->multiline());
        EXPECT_EQ(last->box().left(), 265);

        auto* answer = page->require<StaticText>(QString::fromUtf8(o.answer));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->text(), "(Answer)");
        EXPECT_FALSE(answer->multiline());
        page->close();
    }
}

} // namespace
