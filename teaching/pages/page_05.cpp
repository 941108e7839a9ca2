// Teaching page 5: subtracting one proper fraction from another.
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

// Since the array is constexpr, every entry must be a constant expression. Its length comes from
// the initializer, so rows can be added or dropped without updating a count. Each fraction is two
// entries with the same x and width, the numerator 12 units above the denominator, and only the
// numerator's style carries U. Example 1 keeps the shared denominator: 3/4 – 1/4 = (3 - 1)/4 =
// 2/4, and dividing top and bottom by 2 gives 1/2. Example 2 scales only the first fraction
// because 9 = 3 x 3: 2/3 = 6/9, and 6/9 – 1/9 = 5/9.
constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1: 3/4 – 1/4, equal denominators; the difference reduced
    T("StaticText1",    21,   6, 100, 20, "Example 1",                 "B S"),
    T("StaticText2",    27,  38,  65, 19, "Evaluate:",                 "B", Blue),
    T("StaticText3",    92,  29,  20, 15, "3",                         "B U C", Blue),
    T("StaticText4",    92,  41,  20, 15, "4",                         "B C", Blue),
    T("StaticText5",   112,  34,  17, 12, "–",                         "B", Blue),
    T("StaticText6",   118,  29,  20, 15, "1",                         "B U C", Blue),
    T("StaticText7",   118,  41,  20, 15, "4",                         "B C", Blue),
    T("StaticText8",    28,  62,  20, 15, "3",                         "B U C"),
    T("StaticText9",    28,  74,  20, 15, "4",                         "B C"),
    T("StaticText10",   49,  67,  17, 12, "–",                         "B"),
    T("StaticText11",   55,  62,  20, 15, "1",                         "B U C"),
    T("StaticText12",   55,  74,  20, 15, "4",                         "B C"),
    T("StaticText13",   77,  67,  23, 12, "= ",                        "B"),
    T("StaticText14",   76,  62,  56, 16, "3 - 1",                     "B U C"),
    T("StaticText15",   93,  74,  20, 15, "4",                         "B C"),
    T("StaticText16",   77,  92,  23, 12, "= ",                        "B"),
    T("StaticText17",   88,  88,  20, 15, "2",                         "B U C"),
    T("StaticText18",   88, 100,  20, 15, "4",                         "B C"),
    T("StaticText19",   77, 116,  23, 12, "= ",                        "B"),
    T("StaticText20",   88, 112,  20, 15, "1",                         "B U C"),
    T("StaticText21",   88, 124,  20, 15, "2",                         "B C"),
    T("StaticText22",  113, 114, 100, 20, "(Answer)",                  "S"),
    T("StaticText23",  242, 118, 194, 28, "[Reduce to lowest terms.]", "", Blue),

    // Example 2: 2/3 – 1/9, one denominator a multiple of the other
    L("Line1",    21, 143, 430, 143),
    T("StaticText24",   21, 148, 100, 20, "Example 2",                 "B S"),
    T("StaticText25",   27, 180,  65, 19, "Evaluate:",                 "B", Blue),
    T("StaticText26",   92, 171,  20, 15, "2",                         "B U C", Blue),
    T("StaticText27",   92, 183,  20, 15, "3",                         "B C", Blue),
    T("StaticText28",  112, 176,  17, 12, "–",                         "B", Blue),
    T("StaticText29",  118, 171,  20, 15, "1",                         "B U C", Blue),
    T("StaticText30",  118, 183,  20, 15, "9",                         "B C", Blue),
    T("StaticText31",   28, 204,  20, 15, "2",                         "B U C"),
    T("StaticText32",   28, 216,  20, 15, "3",                         "B C"),
    T("StaticText33",   44, 204,  19, 17, "x 3",                       "10", Blue),
    T("StaticText34",   44, 217,  19, 17, "x 3",                       "10", Blue),
    T("StaticText35",   61, 209,  17, 12, "–",                         "B"),
    T("StaticText36",   67, 204,  20, 15, "1",                         "B U C"),
    T("StaticText37",   67, 216,  20, 15, "9",                         "B C"),
    T("StaticText38",   89, 209,  23, 12, "= ",                        "B"),
    T("StaticText39",   88, 205,  56, 16, "6 - 1",                     "B U C"),
    T("StaticText40",  105, 217,  20, 15, "9",                         "B C"),
    T("StaticText41",  242, 209, 194, 28, "[LCM of 3 and 9 is 9.]",    "", Blue),
    T("StaticText42",   89, 235,  23, 12, "= ",                        "B"),
    T("StaticText43",  100, 230,  20, 15, "5",                         "B U C"),
    T("StaticText44",  100, 242,  20, 15, "9",                         "B C"),
    T("StaticText45",  125, 230, 100, 20, "(Answer)",                  "S"),

    // Example 3: 3/4 – 1/6, both fractions brought to twelfths
    L("Line2",    21, 264, 430, 264),
    T("StaticText46",   21, 267, 100, 20, "Example 3",                 "B S"),
    T("StaticText47",   27, 299,  65, 19, "Evaluate:",                 "B", Blue),
    T("StaticText48",   92, 290,  20, 15, "3",                         "B U C", Blue),
    T("StaticText49",   92, 302,  20, 15, "4",                         "B C", Blue),
    T("StaticText50",  112, 295,  17, 12, "–",                         "B", Blue),
    T("StaticText51",  118, 290,  20, 15, "1",                         "B U C", Blue),
    T("StaticText52",  118, 302,  20, 15, "6",                         "B C", Blue),
    T("StaticText53",   28, 323,  20, 15, "3",                         "B U C"),
    T("StaticText54",   28, 335,  20, 15, "4",                         "B C"),
    T("StaticText55",   44, 323,  19, 17, "x 3",                       "10", Blue),
    T("StaticText56",   44, 335,  19, 17, "x 3",                       "10", Blue),
    T("StaticText57",   61, 328,  17, 12, "–",                         "B"),
    T("StaticText58",   67, 323,  20, 15, "1",                         "B U C"),
    T("StaticText59",   67, 335,  20, 15, "6",                         "B C"),
    T("StaticText60",   82, 324,  19, 17, "x 2",                       "10", Blue),
    T("StaticText61",   82, 336,  19, 17, "x 2",                       "10", Blue),
    T("StaticText62",  100, 328,  23, 12, "= ",                        "B"),
    T("StaticText63",   99, 324,  56, 16, "9 - 2",                     "B U C"),
    T("StaticText64",  116, 336,  20, 15, "12",                        "B C"),
    T("StaticText65",  242, 328, 194, 28, "[LCM of 4 and 6 is 12.]",   "", Blue),
    T("StaticText66",  100, 359,  23, 12, "= ",                        "B"),
    T("StaticText67",  111, 354,  20, 15, " 7 ",                       "B U C"),
    T("StaticText68",  111, 366,  20, 15, "12",                        "B C"),
    T("StaticText69",  162, 359, 100, 20, "(Answer)",                  "S"),
};
} // namespace

// Example 3 brings both fractions to twelfths, the least common multiple of 4 and 6: 3/4 x 3/3 =
// 9/12 and 1/6 x 2/2 = 2/12. So 9/12 – 2/12 = 7/12, which is already in lowest terms because 7 is
// prime and does not divide 12. The "x 3" and "x 2" entries sit at x 44 and x 82, to the right of
// the fraction each scales. The examples are stacked down the page, split by LineN entries with
// equal end y values (143 and 264). DRILLWICK_PAGE gets the number 5, the name HelpWindow5, the
// title and this table.
DRILLWICK_PAGE(5, "HelpWindow5", "Help: subtracting one fraction from another", rows)
