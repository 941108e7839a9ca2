// The teaching pages of the "Easy" additions and subtractions (4 to 7): each is
// built from its own table; these tests check how many texts and lines each
// page creates, the start of its creation order, and a handful of the texts
// and lines whose values are easiest to get wrong (spacing round a numerator,
// hyphen against en dash, plain against bold, small annotations, the short
// division's divisor lying over its division).
#include <gtest/gtest.h>

#include "page_checks.h"

using namespace drillwick::pagetest;

namespace {

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {4, "HelpWindow4", 74, 3, kCloseButtonFirst,
         {
             {"StaticText14", {77, 62, 56, 16}, "2 + 1", 12, true, true},
             {"StaticText29", {44, 180, 19, 17}, "x 2", 10, false, false, kBlue},
             {"StaticText65", {273, 310, 71, 15}, ") 1 9", 12, true, true},
             {"StaticText66", {279, 310, 20, 15}, "12", 12, true, false},
             {"StaticText68", {307, 335, 136, 22}, "(1 whole and 7 parts)", 12, false, false, kBrightBlue},
             {"StaticText71", {118, 354, 20, 15}, " 7 ", 12, true, true},
         },
         {{"Line1", {21, 119}, {430, 119}}, {"Line3", {298, 334}, {320, 334}}}},
        {5, "HelpWindow5", 69, 2, kCloseButtonFirst,
         {
             {"StaticText5", {112, 34, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText14", {76, 62, 56, 16}, "3 - 1", 12, true, true},
             {"StaticText23", {242, 118, 194, 28}, "[Reduce to lowest terms.]", 12, false, false, kBlue},
             {"StaticText63", {99, 324, 56, 16}, "9 - 2", 12, true, true},
             {"StaticText67", {111, 354, 20, 15}, " 7 ", 12, true, true},
         },
         {{"Line2", {21, 264}, {430, 264}}}},
        {6, "HelpWindow6", 109, 3, kCloseButtonFirst,
         {
             {"StaticText13", {44, 63, 19, 17}, "x 10", 10, false, false, kBlue},
             {"StaticText32", {275, 71, 71, 15}, ") 5 9", 12, true, true},
             {"StaticText33", {281, 71, 20, 15}, "30", 12, true, false},
             {"StaticText37", {144, 123, 20, 15}, "1", 14, true, false},
             {"StaticText99", {145, 318, 87, 16}, "16 + 27 - 34", 12, true, true},
             {"StaticText103", {153, 345, 20, 15}, " 9 ", 12, true, true},
         },
         {{"Line1", {300, 98}, {322, 98}}, {"Line3", {21, 260}, {430, 260}}}},
        {7, "HelpWindow7", 100, 2, kCloseButtonFirst,
         {
             {"StaticText26", {134, 63, 79, 17}, "8 - 3 + 6", 12, true, true},
             {"StaticText40", {135, 154, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText62", {154, 215, 20, 15}, " 1 ", 12, true, true},
             {"StaticText90", {151, 303, 60, 16}, "25 - 15 - 6", 12, true, true},
             {"StaticText100", {285, 365, 150, 28}, "[Reduce to lowest terms.]", 12, false, false, kBlue},
         },
         {{"Line1", {21, 124}, {430, 124}}}},
    };
    return cases;
}

TEST(EasyAddSubtractPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases(), {kExampleHeading});
}

// A short division's divisor lies inside the box of its ") ..." and is created
// after it, so that it is drawn over it rather than under it.
TEST(EasyAddSubtractPages, DivisorLiesOverItsDivision)
{
    CheckDivisorOverDivision(4, "12");
    CheckDivisorOverDivision(6, "30");
}

} // namespace
