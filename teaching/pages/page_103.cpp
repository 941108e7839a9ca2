// Teaching page 103: subtracting decimals in a column, with zeros added and borrowing.
// Number labels ("Dec") show the system's decimal separator once the page opens.
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

// Each borrow is marked by a Red digit above the top operand and a Red LineN entry whose end
// points lie across that operand's row. In Example 1, 9.407 – 4.705, the thousandths give 7 – 5 =
// 2 and the hundredths 0 – 0 = 0. The tenths 4 is less than 7, so the units 9 becomes 8 (Red 8 at
// x 377, line from 377,52 to 387,63) and the tenths become 14. Then 14 – 7 = 7 and 8 – 4 = 4,
// giving 4.702; the Red 1 at x 391 is the borrowed ten. Example 2 writes 63.67 as 63.670 to give
// both operands three places. Since 0 < 8, it borrows from the 7, which becomes the Red 6, and 10
// – 8 = 2, giving 63.512.
constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1: 9.407 – 4.705, the tenths borrow from the units
    T("StaticText1",    21,   6, 100, 20, "Example 1",                   "B S"),
    T("StaticText2",    27,  38,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText3",    99,  38, 105, 19, "9.407 – 4.705",               "B Dec", Blue),
    T("StaticText4",   310,  52, 105, 19, "9.407",                       "Courier B R Dec"),
    T("StaticText5",   310,  68, 105, 19, "–  4.705",                    "Courier B R Dec"),
    L("Line1",         354,  83,  424,  83),
    L("Line2",         354, 105,  424, 105),
    T("StaticText6",   310,  89, 105, 19, "4.702",                       "Courier B R Dec"),
    T("StaticText77",  299,  31, 146, 22, "[Align the decimal points.]", "", Blue),
    T("StaticText7",    99,  80, 162, 19, "9.407 – 4.705 = 4.702",       "B Dec"),
    T("StaticText38",  244,  76, 100, 20, "(Answer)",                    "S"),
    L("Line3",          20, 118,  430, 118),
    T("StaticText26",  391,  40,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText8",   377,  40,  15, 16, "8",                           "10 Courier S", Red),
    L("Line4",         377,  52,  387,  63, Red),

    // Example 2: 63.67 – 0.158, a zero added and the thousandths borrow
    T("StaticText9",    21, 125, 100, 20, "Example 2",                   "B S"),
    T("StaticText10",   27, 157,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText11",   99, 157, 105, 19, "63.67 – 0.158",               "B Dec", Blue),
    T("StaticText12",  310, 171, 105, 19, "63.670",                      "Courier B R Dec"),
    T("StaticText13",  310, 187, 105, 19, "–  0.158",                    "Courier B R Dec"),
    L("Line5",         354, 202,  424, 202),
    L("Line6",         354, 224,  424, 224),
    T("StaticText14",  310, 208, 105, 19, "63.512",                      "Courier B R Dec"),
    T("StaticText15",  299, 150, 146, 22, "[Align the decimal points.]", "", Blue),
    T("StaticText16",   99, 199, 162, 19, "63.67 – 0.158 = 63.512",      "B Dec"),
    T("StaticText17",  244, 195, 100, 20, "(Answer)",                    "S"),
    L("Line7",          20, 242,  430, 242),
    T("StaticText18",  406, 159,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText19",  398, 159,  15, 16, "6",                           "10 Courier S", Red),
    L("Line8",         398, 170,  408, 181, Red),
    T("StaticText20",  221, 222, 146, 22, "[Note: 63.67 = 63.670]",      "Dec", Blue),

    // Example 3: 303.2 – 0.705, borrowing across a zero, in the larger column
    T("StaticText21",   21, 249, 100, 20, "Example 3",                   "B S"),
    T("StaticText22",   27, 281,  65, 19, "Evaluate:",                   "B", Blue),
    T("StaticText23",   99, 281, 105, 19, "303.2 – 0.705",               "B Dec", Blue),
    T("StaticText24",  313, 295, 105, 19, "303.200",                     "14 Courier B R Dec"),
    T("StaticText25",  313, 311, 105, 19, "–  0.705",                    "14 Courier B R Dec"),
    L("Line9",         348, 326,  429, 326),
    L("Line10",        348, 348,  428, 348),
    T("StaticText27",  313, 332, 105, 19, "302.495",                     "14 Courier B R Dec"),
    T("StaticText28",   99, 323, 162, 19, "303.2 – 0.705 = 302.495",     "B Dec"),
    T("StaticText29",  244, 319, 100, 20, "(Answer)",                    "S"),
    T("StaticText30",  408, 285,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText31",  400, 276,  15, 16, "9",                           "10 Courier S", BrightBlue),
    L("Line12",        400, 290,  410, 307, Red),
    T("StaticText32",  221, 365, 146, 22, "[Note: 303.2 = 303.200]",     "Dec", Blue),
    T("StaticText33",  299, 260, 146, 18, "[Align the decimal points.]", "", Blue),
    L("Line13",        375, 296,  385, 307, Red),
    T("StaticText35",  400, 285,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText36",  392, 285,  15, 16, "1",                           "10 Courier S", Red),
    T("StaticText37",  373, 284,  15, 16, "2",                           "10 Courier S", Red),
    L("Line14",        393, 296,  403, 308, Red),
    T("StaticText34",  387, 284,  15, 16, "1",                           "10 Courier S", Red),
};
} // namespace

// Example 3 is set with the 14 size and rows at x 313, and borrows across a zero in 303.200 –
// 0.705. The thousandths 0 is less than 5 and the hundredths hold 0, so the tenths 2 becomes 1 and
// the hundredths become 10. The hundredths then lend one and keep 9 (the BrightBlue 9), so the
// thousandths give 10 – 5 = 5 and the hundredths 9 – 0 = 9. Next the tenths 1 is less than 7, so
// it borrows from the units 3, which becomes 2, and 11 – 7 = 4. Finally the units give 2 – 0 = 2,
// so the result is 302.495. DRILLWICK_PAGE gets 103 and this table.
DRILLWICK_PAGE(103, "HelpWindow103", "Help: subtracting decimals", rows)
