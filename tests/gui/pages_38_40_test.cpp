// The teaching pages of the "Advanced" divisions of numbers of unlike signs
// (38) and of the signed products with a third term added (39 and 40): each is
// built from its own table; these tests check how many texts and lines each
// page creates, the start of its creation order (on page 40 the Close button
// comes second), a handful of the texts and lines whose values are easiest to
// get wrong (brackets and signs joined to whole parts, "=" with two, one or no
// trailing spaces, plain operators among bold ones, hints that hold small
// fractions, cancel strokes), that every fraction is a numerator followed by
// its denominator, that texts lying inside another text come after it, and
// that the Close button never becomes the default button on these pages.
#include <gtest/gtest.h>

#include "page_checks.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {38, "HelpWindow38", 83, 5, kCloseButtonFirst,
         {
             {"StaticText6", {118, 33, 30, 15}, "(–1", 14, true, false, kBlue},
             {"StaticText8", {111, 34, 17, 12}, "÷", 12, false, false, kBlue},
             {"StaticText10", {252, 59, 147, 36}, "[Settle the sign first.]\r[(+) ÷ (–) = (–)]", 12, false, false,
              kBlue},
             {"StaticText22", {129, 67, 23, 12}, "= –", 12, true, false},
             {"StaticText52", {137, 212, 29, 15}, "3", 12, true, true},
             {"StaticText53", {141, 224, 20, 15}, "5", 12, true, false},
             {"StaticText54", {68, 215, 17, 12}, "÷", 14, false, false},
             {"StaticText83", {20, 364, 410, 51},
              "Note: \rDivision of a positive number by a negative number or vice versa, will result in a negative "
              "number.  (+) ÷ (–) = (–) ÷ (+) = (–).",
              12, false, false, kBlue},
         },
         {{"Line1", {144, 107}, {160, 101}, kBrightBlue},
          {"Line3", {21, 146}, {430, 146}},
          {"Line5", {150, 264}, {163, 257}, kBrightBlue}}},
        {39, "HelpWindow39", 126, 5, kCloseButtonFirst,
         {
             {"StaticText8", {90, 33, 30, 15}, "(–12", 14, true, false, kBlue},
             {"StaticText9", {128, 33, 20, 15}, ") x", 14, true, false, kBlue},
             {"StaticText37", {146, 67, 23, 12}, "=  ", 12, true, false},
             {"StaticText48", {147, 97, 23, 12}, "=", 12, true, false},
             {"StaticText53", {282, 117, 20, 15}, "3", 10, false, true, kBlue},
             {"StaticText54", {282, 128, 20, 15}, "6", 10, false, false, kBlue},
             {"StaticText96", {97, 233, 20, 15}, ") x", 14, false, false},
             {"StaticText101", {45, 234, 50, 15}, "+ (–10", 14, true, false},
         },
         {{"Line1", {159, 74}, {169, 82}, kBrightBlue},
          {"Line3", {21, 172}, {430, 172}},
          {"Line4", {189, 239}, {205, 231}, kBrightBlue}}},
        {40, "HelpWindow40", 129, 3, {"StaticText1", "CButton", "StaticText2", "StaticText3"},
         {
             {"StaticText9", {121, 33, 20, 15}, " x", 14, true, false, kBlue},
             {"StaticText54", {270, 133, 168, 40},
              "[The answer is negative (–) because the negative number is numerically bigger.]", 12, false, false,
              kBlue},
             {"StaticText63", {181, 146, 17, 12}, "–", 12, true, false},
             {"StaticText82", {268, 246, 147, 36}, "[Remove the brackets.]\r[+(–2  ) = –2  ]", 12, false, false,
              kBlue},
             {"StaticText87", {120, 251, 20, 15}, " 3 ", 12, true, true},
             {"StaticText102", {289, 265, 20, 15}, "2", 10, false, false, kBlue},
             {"StaticText129", {20, 358, 410, 51},
              "Note: \rMultiplication of a positive number by a negative number or vice versa, will result in a "
              "negative number.  (+) x (–) = (–) x (+) = (–).",
              12, false, false, kBlue},
         },
         {{"Line1", {21, 193}, {430, 193}}, {"Line3", {216, 271}, {230, 263}, kBrightBlue}}},
    };
    return cases;
}

TEST(AdvancedSignedPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases(), {kExampleHeading});
}

// Every numerator is followed by its denominator, centred under it; the small
// fractions inside the hints stand 11 (page 39) or 10 (page 40) pixels apart.
TEST(AdvancedSignedPages, EveryNumeratorIsFollowedByItsDenominator)
{
    EXPECT_EQ(CheckFractions(38, {12}), 21);
    EXPECT_EQ(CheckFractions(39, {12, 11}), 29);
    EXPECT_EQ(CheckFractions(40, {12, 10}), 32);
}

// A text lying inside another text's box is created after it, so that it is
// drawn over it: the "= " inside the final "8" of page 39, the two small
// fractions inside the "[Remove the brackets.]" hint of page 40.
TEST(AdvancedSignedPages, EnclosedTextsComeAfterTheirEnclosingText)
{
    struct Enclosure {
        int page;
        const char* outer;
        std::vector<const char*> inner;
    };
    const Enclosure enclosures[] = {
        {39, "StaticText124", {"StaticText125"}},
        {40, "StaticText82", {"StaticText101", "StaticText102", "StaticText103", "StaticText104"}},
    };
    for (const Enclosure& e : enclosures)
        for (const char* inner : e.inner)
            CheckEnclosed(e.page, e.outer, inner);
}

// Even once a sum has been given, Return does not close these pages: only the
// cancel key does.
TEST(AdvancedSignedPages, CloseIsNeverTheDefaultButton)
{
    for (int number : {38, 39, 40})
        EXPECT_FALSE(CloseIsDefault(number)) << "page " << number;
}

} // namespace
