// The teaching pages of the "Average" three-term sums beginning with a
// subtraction (19) and of the "Average" products and quotients of mixed
// numbers (20 to 23): each is built from its own table; these tests check how
// many texts and lines each page creates, the start of its creation order, a
// handful of the texts and lines whose values are easiest to get wrong (en
// dash against hyphen, "÷" and the letter "x", blanks round a numerator, plain
// small hints against bold small reduced values, the two blues, the three
// stroke colours), and that every stroke or short line is drawn over the
// texts it crosses and every enclosed text over the text that encloses it.
#include <gtest/gtest.h>

#include <vector>

#include "page_checks.h"

using namespace drillwick::pagetest;

namespace {

// Each page's first example starts with its heading and this task line.
const Text kEvaluate = {"StaticText2", {27, 38, 65, 19}, "Evaluate:", 12, true, false, kBlue};

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {19, "HelpWindow19", 113, 1, kCloseButtonFirst,
         {
             {"StaticText6", {117, 34, 17, 12}, "–", 12, true, false, kBlue},
             {"StaticText32", {177, 64, 80, 19}, "(9 – 7 + 1) +", 14, true, false, kBlack},
             {"StaticText34", {259, 60, 59, 15}, "6 - 5 + 6", 12, true, true, kBlack},
             {"StaticText37", {330, 66, 107, 17}, "[LCM of 5 and 2 is 10.]", 10, false, false, kBlue},
             {"StaticText47", {21, 145, 100, 20}, "Example 2", 12, true, false, kBlack},
             {"StaticText90", {330, 204, 114, 28}, "[12     = 11    .]", 12, false, false, kBlue},
             {"StaticText91", {348, 199, 28, 17}, " 4 ", 10, false, true, kBlue},
         },
         {{"Line1", {21, 139}, {430, 139}, kBlack}}},
        {20, "HelpWindow20", 81, 5, kCloseButtonFirst,
         {
             {"StaticText27", {276, 97, 71, 15}, ") 9 5", 12, true, true, kBlack},
             {"StaticText32", {301, 124, 136, 22}, "(10 wholes and 5 parts)", 12, false, false, kBrightBlue},
             {"StaticText33", {307, 113, 60, 15}, "1 0 Rem 5", 12, true, false, kBlack},
             {"StaticText59", {130, 225, 19, 17}, "5", 10, true, false, kBlue},
             {"StaticText70", {312, 265, 19, 17}, "1", 10, true, false, kBlue},
         },
         {{"Line1", {300, 124}, {322, 124}, kBlack},
          {"Line2", {21, 170}, {430, 170}, kBlack},
          {"Line3", {113, 236}, {128, 226}, kBrightBlue}}},
        {21, "HelpWindow21", 87, 6, kCloseButtonFirst,
         {
             {"StaticText13", {62, 61, 17, 12}, "÷", 12, true, false, kBlack},
             {"StaticText15", {81, 56, 20, 15}, " 5 ", 12, true, true, kBlack},
             {"StaticText35", {117, 128, 34, 15}, "1 x 41", 12, true, false, kBlack},
             {"StaticText81", {316, 317, 60, 15}, "3 Rem 4", 12, true, false, kBlack},
             {"StaticText87", {269, 353, 161, 20}, "[Convert to mixed numbers.]", 12, false, false, kBlue},
         },
         {{"Line2", {150, 96}, {166, 86}, kBrightBlue},
          {"Line3", {21, 172}, {430, 172}, kBlack},
          {"Line6", {300, 328}, {322, 328}, kBlack}}},
        {22, "HelpWindow22", 116, 12, kCloseButtonFirst,
         {
             {"StaticText50", {290, 119, 67, 15}, "3 7 Rem 1", 12, true, false, kBlack},
             {"StaticText75", {84, 232, 17, 12}, "÷", 12, true, false, kBlack},
             {"StaticText92", {150, 260, 19, 17}, "5", 10, true, false, kBlue},
             {"StaticText99", {197, 264, 39, 15}, " 7 ", 12, true, true, kBlack},
             {"StaticText106", {126, 298, 62, 15}, "1 x 1 x 7", 12, true, true, kBlack},
         },
         {{"Line3", {180, 58}, {188, 68}, kRed},
          {"Line6", {21, 173}, {430, 173}, kBlack},
          {"Line8", {147, 268}, {158, 260}, kGrey},
          {"Line11", {208, 273}, {220, 287}, kRed}}},
        {23, "HelpWindow23", 111, 7, kCloseButtonFirst,
         {
             {"StaticText46", {130, 118, 62, 15}, "17 x 1 x 2", 12, true, true, kBlack},
             {"StaticText53", {134, 174, 27, 16}, " 7 ", 12, true, true, kBlack},
             {"StaticText56", {265, 179, 161, 20}, "[Convert to mixed numbers.]", 12, false, false, kBlue},
             {"StaticText102", {232, 307, 19, 17}, "3", 10, true, false, kBlue},
             {"StaticText107", {152, 333, 34, 15}, "2 x 22", 12, true, false, kBlack},
             {"StaticText110", {144, 352, 18, 15}, "15", 12, true, true, kBlack},
         },
         {{"Line3", {21, 201}, {430, 201}, kBlack},
          {"Line5", {183, 288}, {193, 299}, kRed},
          {"Line7", {230, 306}, {238, 316}, kRed}}},
    };
    return cases;
}

// The Close button comes first, then the first example's heading and task line.
TEST(AverageMixedNumberPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases(), {kExampleHeading, kEvaluate});
}

// A stroke across a number, and the short line under a short division's
// quotient, is created after every text it crosses, so that it is drawn over
// them: among them the reduced values that are struck out a second time.
TEST(AverageMixedNumberPages, StrokesLieOverTheTextsTheyCross)
{
    struct Over {
        int page;
        const char* line;
        std::vector<const char*> texts;
    };
    const std::vector<Over> cases = {
        {20, "Line1", {"StaticText32", "StaticText33"}},  // "1 0 Rem 5" and its note
        {20, "Line3", {"StaticText56"}},                  // "15"
        {20, "Line5", {"StaticText74", "StaticText75"}},  // "1 7 Rem 1" and its note
        {21, "Line6", {"StaticText80", "StaticText81"}},  // "3 Rem 4" and its note
        {22, "Line5", {"StaticText49", "StaticText50"}},  // "3 7 Rem 1" and its note
        {22, "Line8", {"StaticText92"}},                  // the reduced "5" struck again
        {22, "Line12", {"StaticText102"}},                // the reduced "5" struck again
        {23, "Line7", {"StaticText102"}},                 // the reduced "3" struck again
    };
    for (const Over& c : cases)
        CheckStrokeOver(c.page, c.line, c.texts);
}

// A short division's divisor, and the denominators written into the runs of
// blanks of page 19's hint, lie inside the box of the text that encloses them
// and are created after it, so that they are drawn over it.
TEST(AverageMixedNumberPages, EnclosedTextsLieOverTheirEnclosingText)
{
    struct Enclosed {
        int page;
        const char* outer;
        const char* inner;
        const char* text;
    };
    const std::vector<Enclosed> cases = {
        {19, "StaticText90", "StaticText92", "12"},
        {19, "StaticText90", "StaticText94", "12"},
        {20, "StaticText27", "StaticText28", "9"},
        {20, "StaticText68", "StaticText69", "2"},
        {21, "StaticText75", "StaticText76", "7"},
        {22, "StaticText42", "StaticText43", "2"},
    };
    for (const Enclosed& c : cases)
        CheckEnclosed(c.page, c.outer, c.inner, c.text);
}

} // namespace
