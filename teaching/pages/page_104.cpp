// Teaching page 104: multiplying decimals as whole numbers, then placing the point.
// Number labels ("Dec") show the system's decimal separator once the page opens.
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

// Both examples multiply the digits as whole numbers, then count decimal places. In Example 1,
// 6.179 has 3 places and 7.6 has 1, so the working is 6179 x 76. First 6179 x 6 = 37074. Then 6179
// x 7 = 43253 is shifted one column left, the trailing space in "+ 43253 " holding the units
// column. The sum 37074 + 432530 = 469604, and 3 + 1 = 4 places give 46.9604. These Courier rows
// omit Dec and hold no decimal point. The three BrightBlue ^ entries at y 99 each have a LineN
// entry at x + 3 running from y 105 to 120, above the note at y 126.
constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1: 6.179 x 7.6
    T("StaticText1",    21,   6, 100, 20, "Example 1",                   "B S"),
    T("StaticText2",    27,  38,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText3",    99,  38, 105, 19, "6.179 x 7.6",                 "B Dec", Blue),
    T("StaticText4",   310,  65, 105, 19, "6179",                        "14 Courier B R"),
    T("StaticText5",   310,  81, 105, 19, "x  76",                       "14 Courier B R"),
    L("Line1",         350,  96,  424,  96),
    L("Line2",         350, 132,  424, 132),
    T("StaticText6",   310, 102, 105, 19, "37074",                       "14 Courier B R"),
    T("StaticText77",  299,  26, 146, 45, "[Align numbers to the right. Ignore decimals when multiplying.]", "", Blue),
    T("StaticText7",    99,  80, 162, 19, "6.179 x 7.6 = 46.9604",       "B Dec"),
    T("StaticText38",  244,  76, 100, 20, "(Answer)",                    "S"),
    L("Line3",          20, 169,  430, 169),
    T("StaticText8",   310, 117, 105, 19, "+ 43253 ",                    "14 Courier B R"),
    T("StaticText9",   310, 138, 105, 19, "469604",                      "14 Courier B R"),
    L("Line4",         350, 155,  424, 155),
    T("StaticText10",  104,  99,  15, 15, "^",                           "S", BrightBlue),
    T("StaticText11",  147,  99,  15, 15, "^",                           "S", BrightBlue),
    T("StaticText12",  184,  99,  15, 15, "^",                           "S", BrightBlue),
    L("Line5",         107, 105,  107, 120, BrightBlue),
    L("Line6",         150, 105,  150, 120, BrightBlue),
    L("Line7",         187, 105,  187, 120, BrightBlue),
    T("StaticText13",   54, 126, 217, 24, "[3 dec. places + 1 dec. place = 4 dec. Places.]", "10", Blue),

    // Example 2: 48.56 x 0.106
    T("StaticText14",   21, 174, 100, 20, "Example 2",                   "B S"),
    T("StaticText15",   27, 206,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText16",   99, 206, 105, 19, "48.56 x 0.106",               "B Dec", Blue),
    T("StaticText17",  310, 233, 105, 19, "4856",                        "14 Courier B R"),
    T("StaticText18",  310, 249, 105, 19, "x  106",                      "14 Courier B R"),
    L("Line8",         350, 264,  424, 264),
    L("Line9",         350, 300,  424, 300),
    T("StaticText19",  310, 270, 105, 19, "29136",                       "14 Courier B R"),
    T("StaticText20",  299, 194, 146, 45, "[Align numbers to the right. Ignore decimals when multiplying.]", "", Blue),
    T("StaticText21",   99, 248, 162, 19, "48.56 x 0.106 = 5.14736",     "B Dec"),
    T("StaticText22",  249, 244, 100, 20, "(Answer)",                    "S"),
    L("Line10",         20, 353,  430, 353),
    T("StaticText23",  310, 285, 105, 19, "+ 48560 ",                    "14 Courier B R"),
    T("StaticText24",  310, 306, 105, 19, "514736",                      "14 Courier B R"),
    L("Line11",        350, 323,  424, 323),
    T("StaticText25",  111, 267,  15, 15, "^",                           "S", BrightBlue),
    T("StaticText26",  147, 267,  15, 15, "^",                           "S", BrightBlue),
    T("StaticText27",  192, 267,  15, 15, "^",                           "S", BrightBlue),
    L("Line12",        114, 273,  114, 288, BrightBlue),
    L("Line13",        150, 273,  150, 288, BrightBlue),
    L("Line14",        195, 273,  195, 288, BrightBlue),
    T("StaticText28",   54, 294, 217, 24, "[2 dec. places + 3 dec. places = 5 dec. Places.]", "10", Blue),
    T("StaticText29",  150, 333, 281, 18, "[No need to multiply by zero; just insert '0' for place value.]", "10 R", Blue),

    // note, and the reminders of both examples
    T("StaticText30",   21, 363, 410, 29, "Note: If the second number is longer, you may use the commutative law.\rE.g. 1.23 x 567.23 = 567.23 x 1.23. (The working will be shorter.)", "Dec", Blue),
    T("StaticText31",   54, 143, 271, 24, "[Remember to insert the decimal point after the working.]", "10", Red),
    T("StaticText32",   54, 310, 271, 24, "[Remember to insert the decimal point after the working.]", "10", Red),
};
} // namespace

// In Example 2, 48.56 has 2 places and 0.106 has 3, so the working is 4856 x 106. First 4856 x 6 =
// 29136. The 0 in the tens is not multiplied; a 0 is written instead. So "+ 48560 " is 4856 x 1
// moved two columns left, the 0 filling the tens column and the trailing space the units, and
// stands for 485600. The sum 29136 + 485600 = 514736, and 2 + 3 = 5 places give 5.14736. The
// closing note has a \r between its rule and the example of swapping factors. The two Red
// reminders, at y 143 and 310, come last in the table and lie just under each example's count note
// (y 126 and 294).
DRILLWICK_PAGE(104, "HelpWindow104", "Help: multiplying decimals", rows)
