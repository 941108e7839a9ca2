// The teaching pages of the "Easy" quotients with a third fraction (14, 15)
// and of the "Average" sums of mixed numbers added or subtracted (16 to 18).
// Each page is built from its own table; these tests check its class name,
// how many texts and lines it creates, stretches of its creation order (where
// one example's controls are created in the middle of the other's, and where
// a text must lie over another), a handful of the texts and lines that are
// easiest to get wrong (hyphen against en dash, spaces round a numerator and
// in a hint's gaps, plain against bold, size-10 hints, cancel strokes), which
// texts stay on one line, and that every numerator has its denominator below it.
#include <QSet>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_checks.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {14, "HelpWindow14", 112, 4, {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23"},
         {
             {"StaticText5", {112, 26, 17, 12}, "÷", 12, true, false, kBlue},
             {"StaticText34", {126, 132, 47, 16}, "49 + 20", 12, true, true},
             {"StaticText87", {254, 58, 181, 26}, "[Division before addition.]", 12, false, false, kBlue},
             {"StaticText96", {147, 159, 19, 17}, "23", 10, true, false, kBlue},
             {"StaticText102", {283, 136, 71, 15}, ") 2 3", 12, true, true},
             {"StaticText105", {321, 165, 136, 22}, "(2 wholes and 7 parts)", 12, false, false, kBrightBlue},
         },
         {{"Line2", {127, 168}, {146, 160}, kBrightBlue},
          {"Line4", {307, 163}, {329, 163}},
          {"Line1", {21, 192}, {430, 192}}}},
        {15, "HelpWindow15", 106, 5, {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23"},
         {
             {"StaticText44", {138, 26, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText82", {171, 45, 19, 17}, "3", 10, true, false, kBlue},
             {"StaticText87", {254, 58, 181, 26}, "[Division before subtraction.]", 12, false, false, kBlue},
             {"StaticText12", {124, 142, 20, 15}, "3", 14, true, false},
             {"StaticText37", {129, 337, 34, 15}, "10 – 9", 12, true, true},
             {"StaticText75", {125, 367, 20, 15}, " 1 ", 12, true, true},
         },
         {{"Line6", {127, 71}, {140, 62}, kBrightBlue},
          {"Line8", {186, 269}, {198, 260}, kBrightBlue},
          {"Line1", {21, 192}, {430, 192}}}},
        {16, "HelpWindow16", 82, 1, {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15"},
         {
             {"StaticText8", {275, 33, 147, 28}, "[Add whole numbers and fractions separately.]", 12, false, false, kBlue},
             {"StaticText27", {125, 62, 54, 15}, "(8 + 6) +", 14, true, false},
             {"StaticText44", {44, 191, 20, 15}, " 9 ", 12, true, true},
             {"StaticText138", {274, 288, 87, 24}, "[    = 1  .]", 12, false, false, kBlue},
             {"StaticText139", {279, 283, 28, 17}, "7", 10, false, true, kBlue},
         },
         {{"Line1", {21, 129}, {430, 129}}}},
        {17, "HelpWindow17", 77, 1, {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15"},
         {
             {"StaticText27", {134, 62, 63, 15}, "(12 – 9) +", 14, true, false},
             {"StaticText31", {199, 58, 39, 15}, "4 - 3", 12, true, true},
             {"StaticText54", {132, 195, 17, 14}, "11", 14, true, false},
             {"StaticText55", {168, 194, 20, 15}, "–", 14, true, false},
             {"StaticText125", {274, 244, 114, 28}, "[11     = 10    .]", 12, false, false, kBlue},
             {"StaticText126", {290, 239, 28, 17}, " 5 ", 10, false, true, kBlue},
         },
         {{"Line1", {21, 129}, {430, 129}}}},
        {18, "helpWindow18", 102, 1, {"CButton", "StaticText1", "StaticText2", "StaticText22", "StaticText23", "StaticText15"},
         {
             {"StaticText8", {330, 28, 116, 28}, "[Add whole numbers and fractions separately.]", 10, false, false, kBlue},
             {"StaticText27", {177, 65, 80, 19}, "(6 + 8 + 9) +", 14, true, false},
             {"StaticText48", {207, 111, 27, 16}, " 5 ", 12, true, true},
             {"StaticText76", {184, 229, 95, 19}, "(12 + 5 – 11) +", 14, true, false},
             {"StaticText78", {278, 225, 61, 15}, "12 + 5 - 5", 12, true, true},
             {"StaticText82", {330, 255, 112, 19}, "[LCM of 5 and 3 is 15.]", 10, false, false, kBlue},
         },
         {{"Line1", {21, 165}, {430, 165}}}},
    };
    return cases;
}

TEST(QuotientAndMixedNumberPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases());
}

TEST(QuotientAndMixedNumberPages, DivisorLiesOverItsDivision)
{
    CheckDivisorOverDivision(14, "8");
}

// Creation order as one readable string, so that a failure shows the names.
std::string Joined(const QStringList& names)
{
    return names.join(u' ').toStdString();
}

QStringList OrderOf(int number)
{
    QStringList names;
    if (HelpPage* page = HelpWindow(number)) {
        for (QObject* o : page->controls())
            names << o->objectName();
        page->close();
    }
    return names;
}

// Stretches of the creation order that are not the reading order: where one
// example's controls are created among the other's, and where a text must be
// created after the text it lies over (a divisor, a hint's small fractions).
TEST(QuotientAndMixedNumberPages, CreationOrderStretches)
{
    struct Stretches {
        int page;
        std::vector<QStringList> runs;
        QStringList last;
    };
    const Stretches cases[] = {
        {14,
         {{"StaticText38", "Line1", "StaticText25"},
          {"StaticText80", "StaticText81", "StaticText86", "StaticText88"},
          {"StaticText102", "StaticText103", "StaticText104", "StaticText105", "Line2", "Line3", "Line4", "StaticText106"}},
         {"StaticText115", "StaticText116"}},
        {15,
         {{"StaticText36", "StaticText38", "Line1", "StaticText25"},
          {"StaticText81", "StaticText86", "StaticText88"},
          {"StaticText95", "StaticText98", "StaticText99", "StaticText100", "StaticText101", "StaticText106"}},
         {"StaticText116", "Line5", "Line6", "StaticText82", "StaticText83", "StaticText12", "StaticText19",
          "StaticText34", "StaticText67", "Line7", "Line8", "StaticText18", "StaticText20"}},
        {16,
         {{"StaticText6", "StaticText7", "Line1", "StaticText8", "StaticText13", "StaticText14", "StaticText30"},
          {"StaticText70", "StaticText72", "StaticText74", "StaticText75", "StaticText76", "StaticText85", "StaticText9"}},
         {"StaticText138", "StaticText140", "StaticText142", "StaticText139", "StaticText141"}},
        {17,
         {{"StaticText7", "Line1", "StaticText8", "StaticText13"},
          {"StaticText37", "StaticText39", "StaticText40", "StaticText41", "StaticText42", "StaticText44"},
          {"StaticText85", "StaticText77", "StaticText78", "StaticText43", "StaticText50", "StaticText66"}},
         {"StaticText82", "StaticText125", "StaticText128", "StaticText130", "StaticText126", "StaticText129"}},
        {18,
         {{"StaticText6", "StaticText7", "StaticText8", "StaticText9", "StaticText13"},
          {"StaticText49", "StaticText50", "Line1", "StaticText51", "StaticText52"}},
         {"StaticText101", "StaticText102", "StaticText103"}},
    };
    for (const Stretches& c : cases) {
        SCOPED_TRACE(c.page);
        const QStringList order = OrderOf(c.page);
        EXPECT_EQ(order.size(), QSet<QString>(order.begin(), order.end()).size()) << "a name twice";
        for (const QStringList& run : c.runs) {
            const qsizetype at = order.indexOf(run.first());
            ASSERT_GE(at, 0) << run.first().toStdString();
            EXPECT_EQ(Joined(order.mid(at, run.size())), Joined(run));
        }
        EXPECT_EQ(Joined(order.mid(order.size() - c.last.size())), Joined(c.last));
    }
}

// The headings, the answer tags and the one remark stay on one line; every
// other text wraps at its box.
TEST(QuotientAndMixedNumberPages, OnlyHeadingsAndTagsAreSingleLine)
{
    const std::pair<int, QStringList> cases[] = {
        {14, {"StaticText1", "StaticText38", "StaticText25", "StaticText33", "StaticText105"}},
        {15, {"StaticText1", "StaticText38", "StaticText25", "StaticText33"}},
        {16, {"StaticText1", "StaticText38", "StaticText13", "StaticText37"}},
        {17, {"StaticText1", "StaticText38", "StaticText13", "StaticText37"}},
        {18, {"StaticText1", "StaticText38", "StaticText51", "StaticText58"}},
    };
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        HelpPage* page = HelpWindow(number);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Joined(SingleLineTexts(page)), Joined(expected));
        page->close();
    }
}

// Fractions here are not always created numerator-then-denominator, so each
// numerator (every underlined text but a short division's dividend) must find
// exactly one denominator by its place: 10 to 13 pixels lower, centred under
// it within a pixel and a half, in the same size, weight, colour and alignment.
TEST(QuotientAndMixedNumberPages, EveryNumeratorHasItsDenominatorBelowIt)
{
    const std::pair<int, int> fractions[] = {{14, 31}, {15, 30}, {16, 17}, {17, 17}, {18, 20}};
    for (const auto& [number, count] : fractions)
        EXPECT_EQ(CheckFractionsByPlace(number, {10, 11, 12, 13}, 3), count) << "page " << number;
}

} // namespace
