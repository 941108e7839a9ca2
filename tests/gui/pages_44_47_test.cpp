// The teaching pages of the "Advanced" quotients of signed numbers with a third
// term added or subtracted (44 to 47): each is built from its own table; these
// tests check how many texts and lines each page creates, the start of its
// creation order (on page 47 six items come before the Close button), a
// handful of the texts and lines whose values are easiest to get wrong (bracket
// texts with their spaces, size-12 signs against size-14 ones, hints that hold
// small fractions, cancel strokes and their colours, the notes), that every
// fraction is a numerator above its denominator, and that a text drawn over
// another one is created right after it.
#include <gtest/gtest.h>


#include "framework/controls.h"
#include "page_checks.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

const char* const kNoteNegatives =
    "Note: \rMultiplication or division of 2 negative numbers will result in a positive number.  "
    "(–) x (–) = (–) ÷ (–) = (+).";
const char* const kNoteMixedSigns =
    "Note: \rDivision of a positive number by a negative number or vice versa, will result in a negative "
    "number.  (+) ÷ (–) = (–) ÷ (+) = (–).";

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {44, "HelpWindow44", 127, 3, kCloseButtonFirst,
         {
             kExampleHeading,
             {"StaticText3", {90, 33, 30, 15}, "(–5", 14, true, false, kBlue},
             {"StaticText27", {137, 67, 23, 12}, "=  ", 12, true, false},
             {"StaticText36", {268, 62, 147, 36}, "[Settle the sign first.]\r[(–) ÷ (–) = (+)]", 12, false, false,
              kBlue},
             {"StaticText70", {117, 218, 39, 15}, " (–3", 14, true, false, kBlue},
             {"StaticText127", {20, 357, 410, 45}, kNoteNegatives, 12, false, false, kBlue},
         },
         {{"Line1", {21, 189}, {430, 189}}, {"Line2", {183, 296}, {197, 288}, kBrightBlue}}},
        {45, "HelpWindow45", 127, 7, kCloseButtonFirst,
         {
             {"StaticText6", {120, 33, 11, 15}, "÷", 14, false, false, kBlue},
             {"StaticText17", {61, 67, 10, 12}, "÷", 12, false, false},
             {"StaticText51", {268, 113, 168, 40},
              "[The answer is negative (–) because the negative number is numerically bigger.]", 12, false, false,
              kBlue},
             {"StaticText80", {97, 229, 30, 15}, "(", 14, true, false},
             {"StaticText81", {98, 229, 10, 15}, "÷", 14, false, false},
             {"StaticText127", {20, 354, 410, 51}, kNoteMixedSigns, 12, false, false, kBlue},
         },
         {{"Line1", {147, 70}, {157, 60}, kBrightBlue},
          {"Line2", {146, 75}, {157, 83}, kRed},
          {"Line5", {21, 168}, {430, 168}},
          {"Line7", {212, 234}, {224, 226}, kBrightBlue}}},
        {46, "HelpWindow46", 144, 3, kCloseButtonFirst,
         {
             {"StaticText6", {118, 29, 20, 15}, " )", 14, true, false, kBlue},
             {"StaticText50", {165, 101, 20, 15}, " 7 ", 12, true, true},
             {"StaticText103", {268, 226, 147, 36}, "[Settle the sign first.]\r[(–7  ) ÷ (–6   ) = 7   ÷ 6  ]", 12,
              false, false, kBlue},
             {"StaticText110", {384, 235, 20, 15}, "1", 10, false, true, kBlue},
             {"StaticText111", {384, 245, 20, 15}, "2", 10, false, false, kBlue},
             {"StaticText144", {20, 367, 410, 45}, kNoteNegatives, 12, false, false, kBlue},
         },
         {{"Line1", {21, 175}, {430, 175}}, {"Line3", {226, 267}, {237, 259}, kBrightBlue}}},
        {47, "HelpWindow47", 127, 7,
         {"StaticText43", "StaticText78", "StaticText151", "StaticText153", "StaticText155", "StaticText88", "CButton",
          "StaticText1"},
         {
             kExampleHeading,
             {"StaticText15", {139, 98, 23, 12}, "= –", 12, true, false},
             {"StaticText22", {73, 63, 15, 15}, "÷", 14, false, false},
             {"StaticText151", {268, 255, 147, 21}, "[–(–2   ) = + 2   ]", 12, false, false, kBlue},
             {"StaticText58", {117, 208, 39, 15}, " (–2", 14, true, false, kBlue},
             {"StaticText103", {20, 354, 410, 51}, kNoteMixedSigns, 12, false, false, kBlue},
             {"StaticText135", {205, 109, 20, 15}, "19", 10, true, false, kBlue},
         },
         {{"Line1", {21, 179}, {430, 179}},
          {"Line4", {168, 288}, {180, 280}, kBrightBlue},
          {"Line7", {197, 113}, {210, 103}, kBrightBlue},
          {"Line9", {162, 103}, {173, 111}, kRed}}},
    };
    return cases;
}

TEST(AdvancedQuotientPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases());
}

// On pages 44 and 46 every numerator is followed by its denominator, centred
// under it (10 pixels lower for the small halves inside page 46's hint).
TEST(AdvancedQuotientPages, EveryNumeratorIsFollowedByItsDenominator)
{
    EXPECT_EQ(CheckFractions(44, {12}), 30);
    EXPECT_EQ(CheckFractions(46, {10, 12}), 36);
}

// Page 47's fractions are made of texts from far apart in its creation order;
// each numerator still stands 12 pixels above its denominator (10 in the hint),
// centred on it within a pixel, in the same size, weight, colour and alignment.
TEST(AdvancedQuotientPages, Page47FractionsJoinAcrossTheCreationOrder)
{
    struct Fraction {
        const char* numerator;
        const char* denominator;
        const char* reads;
        int drop;
    };
    const Fraction fractions[] = {
        {"StaticText6", "StaticText26", "12/11", 12},    // line 4 of Example 1, both from the last controls
        {"StaticText87", "StaticText88", "11/38", 12},   // the "38" comes before the Close button
        {"StaticText137", "StaticText138", " 6 /19", 12},
        {"StaticText20", "StaticText43", "8/3", 12},     // Example 2: the "3" is the page's first control
        {"StaticText78", "StaticText89", "3/1", 12},
        {"StaticText56", "StaticText90", "4/5", 12},
        {"StaticText152", "StaticText153", "2/3", 10},   // inside the hint "[–(–2   ) = + 2   ]"
        {"StaticText154", "StaticText155", "2/3", 10},
    };
    HelpPage* page = HelpWindow(47);
    ASSERT_NE(page, nullptr);
    for (const Fraction& f : fractions) {
        SCOPED_TRACE(f.numerator);
        auto* top = page->require<StaticText>(QString::fromUtf8(f.numerator));
        auto* bottom = page->require<StaticText>(QString::fromUtf8(f.denominator));
        ASSERT_NE(top, nullptr);
        ASSERT_NE(bottom, nullptr);
        EXPECT_EQ(top->text() + u'/' + bottom->text(), QString::fromUtf8(f.reads));
        EXPECT_TRUE(top->underline());
        EXPECT_TRUE(IsDenominatorOf(bottom, top, {f.drop}));
    }
    page->close();
}

// A text laid over another one is created right after it, so that it is drawn
// above it, and lies inside its box: a "÷" over the bracket or whole part that
// follows it, and the small fractions over the gaps of a hint.
TEST(AdvancedQuotientPages, TextsOverAnotherTextFollowIt)
{
    struct Over {
        int page;
        const char* under;
        std::vector<const char*> over;
    };
    const Over overs[] = {
        {45, "StaticText80", {"StaticText81"}},
        {46, "StaticText103",
         {"StaticText104", "StaticText105", "StaticText106", "StaticText107", "StaticText108", "StaticText109",
          "StaticText110", "StaticText111"}},
        {47, "StaticText19", {"StaticText22"}},
        {47, "StaticText151", {"StaticText153", "StaticText155"}},
    };
    for (const Over& o : overs) {
        SCOPED_TRACE(o.under);
        for (const char* name : o.over)
            CheckEnclosed(o.page, o.under, name);
        HelpPage* page = HelpWindow(o.page);
        ASSERT_NE(page, nullptr);
        const qsizetype at = IndexOf(page, o.under);
        ASSERT_GE(at, 0);
        for (size_t i = 0; i < o.over.size(); ++i)
            EXPECT_EQ(IndexOf(page, o.over[i]), at + 1 + qsizetype(i)) << o.over[i];
        page->close();
    }
}

} // namespace
