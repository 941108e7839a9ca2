// The teaching pages of the "Easy" products, quotients and mixed sums (8 to
// 13): each is built from its own table; these tests check how many texts and
// lines each page creates, the start of its creation order, a handful of the
// texts and lines whose values are easiest to get wrong (hints with blanks
// that hold fractions, cancel strokes and their colours, the small reduced
// values and scale factors, en dash against hyphen, plain against bold), and
// that every fraction is a numerator followed by its denominator below it.
#include <gtest/gtest.h>

#include "page_checks.h"

using namespace drillwick::pagetest;

namespace {

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {8, "HelpWindow8", 41, 3, kCloseButtonFirst,
         {
             {"StaticText12", {75, 62, 58, 17}, "2 x 5", 12, true, true},
             {"StaticText13", {89, 75, 30, 15}, "3 x 9", 12, true, false},
             {"StaticText18", {121, 97, 100, 20}, "(Answer)", 12, false, false},
             {"StaticText24", {118, 166, 20, 15}, "6", 12, true, false, kBlue},
             {"StaticText27", {44, 185, 19, 17}, "1", 10, true, false, kBlue},
             {"StaticText36", {259, 195, 168, 25}, "[Cancel by common factor 3.]", 12, false, false, kBlue},
         },
         {{"Line1", {21, 124}, {430, 124}},
          {"Line2", {32, 202}, {42, 189}, kBrightBlue},
          {"Line3", {63, 213}, {73, 200}, kBrightBlue}}},
        {9, "HelpWindow9", 68, 4, kCloseButtonFirst,
         {
             {"StaticText20", {295, 97, 20, 15}, "3", 12, false, true, kBlue},
             {"StaticText27", {224, 103, 208, 25}, "[Reciprocal of     is    .]", 12, false, false, kBlue},
             {"StaticText28", {81, 134, 20, 15}, " 8 ", 12, true, true},
             {"StaticText55", {262, 263, 71, 15}, ") 6 ", 12, true, true},
             {"StaticText59", {287, 292, 136, 22}, "(1 whole and 1 part)", 12, false, false, kBrightBlue},
             {"StaticText67", {77, 326, 20, 15}, "1", 14, true, false},
         },
         {{"Line1", {21, 167}, {430, 167}},
          {"Line2", {108, 233}, {118, 224}, kBrightBlue},
          {"Line4", {289, 291}, {306, 291}}}},
        {10, "HelpWindow10", 78, 10, kCloseButtonFirst,
         {
             {"StaticText19", {124, 66, 58, 17}, " 2 x 2 x 1 ", 12, true, true},
             {"StaticText20", {124, 79, 58, 15}, "1 x 1 x 13", 12, true, false},
             {"StaticText24", {259, 73, 168, 25}, "[Cancel by common factors.]", 12, false, false, kBlue},
             {"StaticText66", {259, 253, 71, 15}, ") 9 ", 12, true, true},
             {"StaticText72", {284, 281, 136, 22}, "(1 whole and 4 parts)", 12, false, false, kBrightBlue},
             {"StaticText77", {111, 312, 20, 15}, "1", 14, true, false},
         },
         {{"Line2", {92, 66}, {105, 76}, kRed},
          {"Line5", {21, 128}, {430, 128}},
          {"Line8", {114, 217}, {125, 207}, kBrightBlue},
          {"Line9", {121, 216}, {129, 224}, kRed},
          {"Line10", {286, 280}, {304, 280}}}},
        {11, "HelpWindow11", 87, 8, kCloseButtonFirst,
         {
             {"StaticText34", {124, 103, 58, 17}, " 1 x 5 x 1 ", 12, true, true},
             {"StaticText69", {259, 236, 168, 25}, "[Cancel by common factor 4.]", 12, false, false, kBlue},
             {"StaticText72", {118, 285, 57, 15}, "1 x 1 x 5", 12, true, false},
             {"StaticText74", {302, 282, 19, 12}, "2", 10, true, false, kBlue},
             {"StaticText75", {265, 290, 71, 15}, ") 7 2", 12, true, true},
             {"StaticText77", {295, 306, 60, 15}, "1 4 Rem 2", 12, true, false},
             {"StaticText86", {117, 345, 20, 15}, "14", 14, true, false},
         },
         {{"Line1", {140, 64}, {149, 70}, kRed},
          {"Line2", {128, 75}, {140, 71}, kBrightBlue},
          {"Line5", {21, 162}, {430, 162}},
          {"Line8", {290, 317}, {312, 317}}}},
        {12, "HelpWindow12", 82, 1, kCloseButtonFirst,
         {
             {"StaticText18", {121, 80, 39, 15}, "2 x 6", 12, true, false},
             {"StaticText25", {259, 77, 181, 26}, "[Multiplication before addition.]", 12, false, false, kBlue},
             {"StaticText30", {172, 104, 19, 17}, "x 6", 10, true, false, kBlue},
             {"StaticText38", {123, 161, 20, 15}, " 7 ", 12, true, true},
             {"StaticText75", {142, 308, 19, 17}, "x 3", 10, true, false, kBlue},
             {"StaticText76", {126, 324, 34, 15}, "15 + 4", 12, true, true},
         },
         {{"Line1", {21, 191}, {430, 191}}}},
        {13, "HelpWindow13", 86, 1, kCloseButtonFirst,
         {
             {"StaticText9", {138, 34, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText26", {124, 96, 22, 16}, " 7 ", 12, true, true},
             {"StaticText35", {126, 126, 34, 15}, "7 – 2", 12, true, true},
             {"StaticText71", {142, 281, 19, 17}, "x 4", 10, true, false, kBlue},
             {"StaticText76", {130, 310, 34, 15}, "20 – 8", 12, true, true},
             {"StaticText85", {254, 374, 154, 21}, "[Reduce to lowest terms.]", 12, false, false, kBlue},
         },
         {{"Line1", {21, 184}, {430, 184}}}},
    };
    return cases;
}

TEST(EasyMultiplyDividePages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases(), {kExampleHeading});
}

// Every numerator is followed by its denominator, centred under it.
TEST(EasyMultiplyDividePages, EveryNumeratorIsFollowedByItsDenominator)
{
    const std::pair<int, int> fractions[] = {{8, 12}, {9, 19}, {10, 20}, {11, 23}, {12, 24}, {13, 25}};
    for (auto [page, count] : fractions)
        EXPECT_EQ(CheckFractions(page), count) << "page " << page;
}

// A short division's divisor lies inside the box of its ") ..." and is created
// after it, so that it is drawn over it rather than under it.
TEST(EasyMultiplyDividePages, DivisorLiesOverItsDivision)
{
    CheckDivisorOverDivision(9, "5");
    CheckDivisorOverDivision(10, "5");
    CheckDivisorOverDivision(11, "5");
}

} // namespace
