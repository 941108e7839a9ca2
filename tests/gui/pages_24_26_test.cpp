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
#include <gtest/gtest.h>

#include <vector>

#include "page_checks.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {24, "HelpWindow24", 126, 8,
         {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15"},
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
          {"Line10", {210, 236}, {225, 227}, kBrightBlue}}},
        {25, "HelpWindow25", 143, 7,
         {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15"},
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
          {"Line9", {198, 301}, {210, 294}, kBrightBlue}}},
        {26, "HelpWindow26", 136, 3,
         {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText38"},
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
          {"Line3", {21, 204}, {430, 204}, kBlack}}},
    };
    return cases;
}

TEST(AverageThirdTermPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases(), {kExampleHeading});
}

// Where the rule falls in the creation order, what comes last, and which
// design names the pages leave unused.
TEST(AverageThirdTermPages, RuleLastControlAndUnusedNames)
{
    struct Order {
        int page;
        const char* rule;    // the rule between the two examples
        int rulePlace;       // its place in the creation order, counted from 1
        const char* last;    // the control created last
        QStringList unused;  // design names that no control of the page has
    };
    const Order orders[] = {
        {24, "Line1", 60, "StaticText126", {"StaticText127", "Line7", "Line8", "Line9"}},
        {25, "Line1", 84, "StaticText143", {"StaticText144", "Line2", "Line7"}},
        {26, "Line3", 74, "StaticText141",
         {"StaticText130", "StaticText133", "StaticText134", "StaticText135", "StaticText136", "StaticText137",
          "StaticText143", "Line4"}},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.page);
        HelpPage* page = HelpWindow(o.page);
        ASSERT_NE(page, nullptr);
        // Places 2 and 3 of the order are unused, so place p is entry p - 3.
        EXPECT_EQ(IndexOf(page, o.rule), o.rulePlace - 3);
        EXPECT_EQ(page->controls().back()->objectName(), QLatin1String(o.last));
        for (const QString& name : o.unused)
            EXPECT_EQ(page->findChild<QObject*>(name), nullptr) << name.toStdString();
        page->close();
    }
}

// A cancel stroke crosses the middle of the number it strikes and is created
// after it, so that it is drawn over the digit rather than under it.
TEST(AverageThirdTermPages, CancelStrokesLieOverTheNumbersTheyStrike)
{
    struct Strike {
        int page;
        const char* line;
        const char* number;
    };
    const Strike strikes[] = {
        {24, "Line3", "StaticText32"},  {24, "Line4", "StaticText21"},  {24, "Line5", "StaticText31"},
        {24, "Line6", "StaticText24"},  {24, "Line10", "StaticText93"}, {24, "Line11", "StaticText77"},
        {25, "Line3", "StaticText32"},  {25, "Line4", "StaticText21"},  {25, "Line5", "StaticText31"},
        {25, "Line6", "StaticText24"},  {25, "Line8", "StaticText101"}, {25, "Line9", "StaticText115"},
        {26, "Line1", "StaticText78"},  {26, "Line2", "StaticText81"},
    };
    for (const Strike& s : strikes)
        CheckStrike(s.page, s.line, s.number);
}

// A text embedded in another (the divisor in its division, a small
// denominator in a hint with blanks, the "+" inside a numerator's box) keeps
// window coordinates, lies wholly inside the enclosing text's box and is
// created after it, so that it shows in front of it.
TEST(AverageThirdTermPages, EmbeddedTextsLieInsideAndAfterTheirEnclosingText)
{
    struct Embedded {
        int page;
        const char* outer;
        const char* inner;
        const char* text;
    };
    const Embedded embedded[] = {
        {24, "StaticText36", "StaticText46", "+"},    {24, "StaticText98", "StaticText123", "9"},
        {25, "StaticText130", "StaticText135", "3"},  {25, "StaticText130", "StaticText137", "3"},
        {25, "StaticText138", "StaticText140", "5"},  {25, "StaticText138", "StaticText142", "5"},
        {26, "StaticText138", "StaticText140", "7"},  {26, "StaticText138", "StaticText142", "7"},
    };
    for (const Embedded& e : embedded)
        CheckEnclosed(e.page, e.outer, e.inner, e.text);
}

} // namespace
