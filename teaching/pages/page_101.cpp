// Teaching page 101: adding two decimals in a column, decimal points under one another.
// Number labels ("Dec") show the system's decimal separator once the page opens.
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

// Example 1 works 289.92 + 23.56 column by column from the right. First 2 + 6 = 8; then 9 + 5 =
// 14, 9 + 3 + 1 = 13 and 8 + 2 + 1 = 11 each carry 1; finally 2 + 1 = 3, giving 313.48. The three
// Red 1 entries at x 370, 378 and 386, y 40, sit above the top operand row at y 52, one per carry.
// Example 2 has no column over 9, so it needs no carry: 249.1 + 0.793 = 249.893. All column rows
// share x 310 and width 105 and name Courier. The trailing spaces in "249.1  " give it as many
// characters after the point as 0.793.
constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1: 289.92 + 23.56, three digits carried
    T("StaticText1",    21,   6, 100, 20, "Example 1",                   "B S"),
    T("StaticText2",    27,  38,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText3",    99,  38, 105, 19, "289.92 + 23.56",              "B Dec", Blue),
    T("StaticText4",   310,  52, 105, 19, "289.92",                      "Courier B R Dec"),
    T("StaticText5",   310,  68, 105, 19, "+  23.56",                    "Courier B R Dec"),
    L("Line1",         354,  83,  424,  83),
    L("Line2",         354, 108,  424, 108),
    T("StaticText6",   310,  89, 105, 19, "313.48",                      "Courier B R Dec"),
    T("StaticText77",  301,  31, 146, 22, "[Align the decimal points.]", "", Blue),
    T("StaticText7",    99,  80, 162, 19, "289.92 + 23.56 = 313.48",     "B Dec"),
    T("StaticText38",  244,  76, 100, 20, "(Answer)",                    "S"),
    L("Line3",          20, 128,  430, 128),

    // Example 2: 249.1 + 0.793, nothing carried
    T("StaticText8",    21, 141, 100, 20, "Example 2",                   "B S"),
    T("StaticText9",    27, 173,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText10",   99, 173, 105, 19, "249.1 + 0.793",               "B Dec", Blue),
    T("StaticText11",  310, 187, 105, 19, "249.1  ",                     "Courier B R Dec"),
    T("StaticText12",  310, 203, 105, 19, "+  0.793",                    "Courier B R Dec"),
    L("Line4",         354, 218,  424, 218),
    L("Line5",         354, 243,  424, 243),
    T("StaticText13",  310, 224, 105, 19, "249.893",                     "Courier B R Dec"),
    T("StaticText14",  299, 166, 146, 22, "[Align the decimal points.]", "", Blue),
    T("StaticText15",   99, 215, 162, 19, "249.1 + 0.793 = 249.893",     "B Dec"),
    T("StaticText16",  244, 211, 100, 20, "(Answer)",                    "S"),
    L("Line6",          20, 263,  430, 263),

    // Example 3: 509.9 + 29.92, one digit carried
    T("StaticText17",   21, 270, 100, 20, "Example 3",                   "B S"),
    T("StaticText18",   27, 302,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText19",   99, 302, 105, 19, "509.9 + 29.92",               "B Dec", Blue),
    T("StaticText20",  310, 316, 105, 19, "509.9 ",                      "Courier B R Dec"),
    T("StaticText21",  310, 332, 105, 19, "+  29.92",                    "Courier B R Dec"),
    L("Line7",         354, 347,  424, 347),
    L("Line8",         354, 372,  424, 372),
    T("StaticText22",  310, 353, 105, 19, "539.82",                      "Courier B R Dec"),
    T("StaticText23",  299, 295, 146, 22, "[Align the decimal points.]", "", Blue),
    T("StaticText24",   99, 344, 162, 19, "509.9 + 29.92 = 539.82",      "B Dec"),
    T("StaticText25",  244, 340, 100, 20, "(Answer)",                    "S"),

    // carried digits over the columns of Examples 1 and 3
    T("StaticText26",  386,  40,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText27",  378,  40,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText28",  370,  40,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText29",  378, 304,  15, 16, "1",                           "10 Courier S", Red),
};
} // namespace

// Example 3 sums 509.9 + 29.92 = 539.82. The trailing space in "509.9 " gives it the same two
// characters after the point as 29.92. Its Red 1 entry at x 378, y 304 sits above the top operand
// row at y 316, the same x as Example 1's middle carry. DRILLWICK_PAGE gets 101, HelpWindow101,
// the title and this table.
DRILLWICK_PAGE(101, "HelpWindow101", "Help: adding two decimals", rows)
