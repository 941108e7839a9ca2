// Teaching page 8: multiplying two proper fractions.
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

// Example 1 needs no cancelling, since 2 shares no factor with 9 and 5 shares none with 3. The
// working multiplies straight across, 2 x 5 over 3 x 9, giving 10/27, which is already in lowest
// terms. The question rows carry Blue and the working rows have no colour argument. Table order
// need not follow screen order: Example 1's operator and "Evaluate:" entries come after its
// operands. Line1, whose ends share y 124, closes Example 1 and lies between its answer row (y
// 105) and the Example 2 heading (y 131).
constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1: 2/3 x 5/9, numerators and denominators multiplied
    T("StaticText1",     21,   6, 100, 20, "Example 1",                "B S"),
    T("StaticText2",     92,  29,  20, 15, "2",                        "B U C", Blue),
    T("StaticText3",     92,  41,  20, 15, "3",                        "B C", Blue),
    T("StaticText4",    118,  29,  20, 15, "5",                        "B U C", Blue),
    T("StaticText5",    118,  41,  20, 15, "9",                        "B C", Blue),
    T("StaticText6",    112,  34,  17, 12, "x",                        "B", Blue),
    T("StaticText7",     27,  38,  65, 19, "Evaluate:",                "B", Blue),
    T("StaticText8",     28,  62,  20, 15, "2",                        "B U C"),
    T("StaticText9",     28,  74,  20, 15, "3",                        "B C"),
    T("StaticText10",    53,  62,  20, 15, "5",                        "B U C"),
    T("StaticText11",    53,  74,  20, 15, "9",                        "B C"),
    T("StaticText12",    75,  62,  58, 17, "2 x 5",                    "B U C"),
    T("StaticText13",    89,  75,  30, 15, "3 x 9",                    "B C"),
    T("StaticText14",    47,  67,  17, 12, "x",                        "B"),
    T("StaticText15",    75,  67,  23, 12, "= ",                       "B"),
    T("StaticText16",    87,  93,  20, 15, "10",                       "B U C"),
    T("StaticText17",    87, 105,  20, 15, "27",                       "B C"),
    T("StaticText18",   121,  97, 100, 20, "(Answer)",                 "S"),
    T("StaticText19",    76,  98,  23, 12, "= ",                       "B"),
    L("Line1",     21, 124, 430, 124),

    // Example 2: 3/4 x 5/6, cancelled by 3 before multiplying
    T("StaticText20",    21, 131, 100, 20, "Example 2",                "B S"),
    T("StaticText21",    92, 153,  20, 15, "3",                        "B U C", Blue),
    T("StaticText22",    92, 165,  20, 15, "4",                        "B C", Blue),
    T("StaticText23",   118, 153,  20, 15, "5",                        "B U C", Blue),
    T("StaticText24",   118, 166,  20, 15, "6",                        "B C", Blue),
    T("StaticText25",   112, 158,  17, 12, "x",                        "B", Blue),
    T("StaticText26",    27, 162,  65, 19, "Evaluate:",                "B", Blue),
    T("StaticText27",    44, 185,  19, 17, "1",                        "10 B", Blue),
    L("Line2",     32, 202,  42, 189, BrightBlue),
    T("StaticText28",    28, 190,  20, 15, "3",                        "B U C"),
    T("StaticText29",    28, 202,  20, 15, "4",                        "B C"),
    T("StaticText30",    58, 190,  20, 15, "5",                        "B U C"),
    T("StaticText31",    58, 202,  20, 15, "6",                        "B C"),
    T("StaticText32",    81, 190,  60, 16, "1 x 5",                    "B U C"),
    T("StaticText33",    95, 203,  33, 15, "4 x 2",                    "B C"),
    T("StaticText34",    50, 195,  17, 12, "x",                        "B"),
    T("StaticText35",    84, 195,  23, 12, "= ",                       "B"),
    T("StaticText36",   259, 195, 168, 25, "[Cancel by common factor 3.]", "", Blue),
    L("Line3",     63, 213,  73, 200, BrightBlue),
    T("StaticText37",    72, 208,  19, 17, "2",                        "10 B", Blue),
    T("StaticText38",    95, 226,  20, 15, "5",                        "B U C"),
    T("StaticText39",    95, 238,  20, 15, "8",                        "B C"),
    T("StaticText40",   122, 226, 100, 20, "(Answer)",                 "S"),
    T("StaticText41",    84, 231,  23, 12, "= ",                       "B"),
};
} // namespace

// Example 2 cancels the common factor 3 from the 3 of 3/4 and the 6 of 5/6 before multiplying: 3 ÷
// 3 = 1 and 6 ÷ 3 = 2. These appear as the small Blue 1 and 2 set beside those digits, each paired
// with a BrightBlue LineN entry whose end points span that digit's row. The product is then 1 x 5
// over 4 x 2 = 5/8. Multiplying first would give 15/24, which again reduces by 3 to 5/8.
// DRILLWICK_PAGE gets 8, HelpWindow8, the title and this table.
DRILLWICK_PAGE(8, "HelpWindow8", "Help: multiplying two fractions", rows)
