// Teaching page 102: adding three decimals in a column, decimal points under one another.
// Number labels ("Dec") show the system's decimal separator once the page opens.
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

// Example 1 sums 33.8 + 1.41 + 14.4 = 49.61. Hundredths give 1; tenths give 8 + 4 + 4 = 16,
// carrying 1, shown by the Red 1 at x 386, y 44; units give 3 + 1 + 4 + 1 = 9; tens give 3 + 1 =
// 4. The middle operand 1.41 (y 71) is the last entry of the example, after the bottom row at y
// 86. Trailing spaces in "33.8 " and "+  14.4 " pad each to two places after the point, matching
// 1.41.
constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1: 33.8 + 1.41 + 14.4
    T("StaticText1",    21,   6, 100, 20, "Example 1",                   "B S"),
    T("StaticText2",    27,  38,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText3",    99,  38, 115, 19, "33.8 + 1.41 + 14.4",          "B Dec", Blue),
    T("StaticText4",   310,  56, 105, 19, "33.8 ",                       "Courier B R Dec"),
    T("StaticText5",   310,  86, 105, 19, "+  14.4 ",                    "Courier B R Dec"),
    L("Line1",         354, 100,  424, 100),
    L("Line2",         354, 121,  424, 121),
    T("StaticText6",   310, 105, 105, 19, "49.61",                       "Courier B R Dec"),
    T("StaticText77",  299,  31, 146, 22, "[Align the decimal points.]", "", Blue),
    T("StaticText7",    99,  80, 162, 19, "33.8 + 1.41 + 14.4 = 49.61",  "B Dec"),
    T("StaticText38",  253,  76, 100, 20, "(Answer)",                    "S"),
    L("Line3",          20, 147,  430, 147),
    T("StaticText26",  386,  44,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText8",   310,  71, 105, 19, "1.41",                        "Courier B R Dec"),

    // Example 2: 26.64 + 258.4 + 8.401
    T("StaticText9",    21, 157, 100, 20, "Example 2",                   "B S"),
    T("StaticText10",   27, 189,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText11",   99, 189, 145, 19, "26.64 + 258.4 + 8.401",       "B Dec", Blue),
    T("StaticText12",  310, 207, 105, 19, "26.64 ",                      "Courier B R Dec"),
    T("StaticText13",  310, 237, 105, 19, "+  8.401",                    "Courier B R Dec"),
    L("Line4",         354, 251,  424, 251),
    L("Line5",         354, 272,  424, 272),
    T("StaticText14",  310, 256, 105, 19, "293.441",                     "Courier B R Dec"),
    T("StaticText15",  299, 182, 146, 22, "[Align the decimal points.]", "", Blue),
    T("StaticText16",   99, 231, 182, 19, "26.64 + 258.4 + 8.401 = 293.441", "B Dec"),
    T("StaticText17",  280, 227, 100, 20, "(Answer)",                    "S"),
    L("Line6",          20, 298,  430, 298),
    T("StaticText18",  379, 195,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText19",  310, 222, 105, 19, "258.4  ",                     "Courier B R Dec"),
    T("StaticText20",  370, 195,  15, 16, "2",                           "10 Courier S", Red),
};
} // namespace

// Example 2 sums 26.64 + 258.4 + 8.401 = 293.441. Tenths give 6 + 4 + 4 = 14, carrying 1, and
// units give 6 + 8 + 8 + 1 = 23, carrying 2; these carries are the Red 1 at x 379 and the Red 2 at
// x 370. Tens give 2 + 5 + 2 = 9, and hundreds give 2.
DRILLWICK_PAGE(102, "HelpWindow102", "Help: adding three decimals", rows)
