// Reduce a fraction to lowest terms: divide numerator and denominator by a
// common factor (Method 1), or cancel them (Method 2).
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1
    T("StaticText1",   21,   6, 100, 20, "Example 1",  "B S"),           // heading
    T("StaticText2",   22,  33, 192, 22, "Reduce to lowest terms:", "B", Blue),  // task line
    T("StaticText23", 169,  37,  20, 15, "15",         "B C",    Blue),  // denominator of the task fraction
    T("StaticText22", 169,  24,  20, 15, "12",         "B U C",  Blue),  // numerator of the task fraction
    T("StaticText10",  45, 130,  22, 15, "÷ 3",        "10",     Blue),  // divisor mark at the denominator
    T("StaticText11",  45, 117,  19, 17, "÷ 3",        "10",     Blue),  // divisor mark at the numerator
    T("StaticText3",   27, 117,  20, 15, "12",         "B U C"),         // numerator
    T("StaticText4",   27, 129,  20, 15, "15",         "B C"),           // denominator
    T("StaticText5",   27,  57, 100, 20, "Method 1",   "B S"),           // method heading
    T("StaticText6",  246,  57, 100, 20, "Method 2",   "B S"),           // method heading
    T("StaticText7",   62, 122,  13, 12, "=",          "B"),             // equals sign
    T("StaticText8",   71, 117,  20, 15, "4",          "B U C"),         // numerator of the result
    T("StaticText9",   71, 129,  20, 15, "5",          "B C"),           // denominator of the result
    T("StaticText12",  95, 118, 100, 20, "(Answer)",   "S"),             // answer mark
    T("StaticText13", 265, 133,  22, 15, "5",          "10 B",   Blue),  // quotient of the denominator, 15 ÷ 3
    T("StaticText14", 265, 112,  19, 17, "4",          "10 B",   Blue),  // quotient of the numerator, 12 ÷ 3
    T("StaticText15", 246, 115,  20, 15, "12",         "B U C"),         // numerator
    T("StaticText16", 246, 128,  20, 15, "15",         "B C"),           // denominator
    T("StaticText17", 281, 120,  13, 12, "=",          "B"),             // equals sign
    T("StaticText18", 290, 115,  20, 15, "4",          "B U C"),         // numerator of the result
    T("StaticText19", 290, 127,  20, 15, "5",          "B C"),           // denominator of the result
    T("StaticText20", 314, 116, 100, 20, "(Answer)",   "S"),             // answer mark
    L("Line1",        248, 123, 264, 114, BrightBlue),                   // stroke cancelling the numerator
    T("StaticText21",  27,  80, 192, 28,  // hint, two lines
      "Divide numerator and denominator by common factor 3.", "", Blue),
    T("StaticText24", 246,  80, 192, 28,  // hint, two lines
      "'Cancel' numerator and denominator by common factor 3.", "", Blue),
    L("Line3",        250, 138, 266, 129, BrightBlue),                   // stroke cancelling the denominator
    L("Line2",         21, 154, 425, 154),                               // rule between the examples

    // Example 2
    T("StaticText25",  21, 160, 100, 20, "Example 2",  "B S"),           // heading
    T("StaticText26",  22, 187, 192, 22, "Reduce to lowest terms:", "B", Blue),  // task line
    T("StaticText28", 169, 191,  20, 15, "48",         "B C",    Blue),  // denominator of the task fraction
    T("StaticText27", 169, 178,  20, 15, "36",         "B U C",  Blue),  // numerator of the task fraction
    T("StaticText29",  45, 284,  22, 15, "÷ 2",        "10",     Blue),  // divisor mark at the denominator
    T("StaticText30",  45, 271,  19, 17, "÷ 2",        "10",     Blue),  // divisor mark at the numerator
    T("StaticText31",  27, 271,  20, 15, "36",         "B U C"),         // numerator
    T("StaticText32",  27, 284,  20, 15, "48",         "B C"),           // denominator
    T("StaticText33",  27, 211, 100, 20, "Method 1",   "B S"),           // method heading
    T("StaticText34", 246, 211, 100, 20, "Method 2",   "B S"),           // method heading
    T("StaticText35",  62, 276,  13, 12, "=",          "B"),             // equals sign
    T("StaticText36",  71, 271,  20, 15, "18",         "B U C"),         // numerator of the step
    T("StaticText37",  71, 284,  20, 15, "24",         "B C"),           // denominator of the step
    T("StaticText38",  97, 308, 100, 20, "(Answer)",   "S"),             // answer mark
    T("StaticText39", 265, 305,  22, 15, "24",         "10 B",   Blue),  // first quotient of the denominator, 48 ÷ 2
    T("StaticText40", 265, 284,  19, 17, "18",         "10 B",   Blue),  // first quotient of the numerator, 36 ÷ 2
    T("StaticText41", 246, 287,  20, 15, "36",         "B U C"),         // numerator
    T("StaticText42", 246, 300,  20, 15, "48",         "B C"),           // denominator
    T("StaticText43", 281, 292,  13, 12, "=",          "B"),             // equals sign
    T("StaticText44", 290, 287,  20, 15, "3",          "B U C"),         // numerator of the result
    T("StaticText45", 290, 299,  20, 15, "4",          "B C"),           // denominator of the result
    T("StaticText46", 314, 289, 100, 20, "(Answer)",   "S"),             // answer mark
    L("Line4",        247, 295, 263, 286, BrightBlue),                   // stroke cancelling the numerator
    T("StaticText47",  27, 234, 192, 28,  // hint, two lines
      "Divide numerator and denominator by common factor 2, followed by 6.", "", Blue),
    T("StaticText48", 246, 234, 192, 39,  // hint, three lines
      "'Cancel' numerator and denominator by common factor 2, then by 6. (Divide mentally.)", "", Blue),
    T("StaticText49",  89, 284,  22, 15, "÷ 6",        "10",     Blue),  // divisor mark at the denominator
    T("StaticText50",  89, 271,  19, 17, "÷ 6",        "10",     Blue),  // divisor mark at the numerator
    T("StaticText51",  62, 311,  13, 12, "=",          "B"),             // equals sign of the second row
    T("StaticText52",  67, 306,  20, 15, "3",          "B U C"),         // numerator of the result
    T("StaticText53",  67, 318,  20, 15, "4",          "B C"),           // denominator of the result
    L("Line5",        249, 309, 265, 300, BrightBlue),                   // stroke cancelling the denominator
    L("Line6",        265, 292, 279, 286, Red),                          // stroke cancelling the first quotient "18"
    L("Line7",        262, 313, 278, 304, Red),                          // stroke cancelling the first quotient "24"
    T("StaticText54", 277, 275,  19, 17, "3",          "10 B",   Blue),  // second quotient of the numerator, 18 ÷ 6
    T("StaticText55", 278, 311,  19, 17, "4",          "10 B",   Blue),  // second quotient of the denominator, 24 ÷ 6

    // Note
    T("StaticText56",  27, 338, 403, 59,  // note, four lines
      "Note: You can also divide or 'cancel' by 2, by 2 again, then by 3, \r"
      "          or by 3 then by 4, \r"
      "          or by 12. \r"
      "Use whichever method you are comfortable with.", "", NoteBlue),
};
} // namespace

DRILLWICK_PAGE(1, "HelpWindow1", "Help: reducing a fraction to its lowest terms", rows)
