// Write a mixed number as an improper fraction: wholes times the denominator,
// plus the numerator, over the same denominator.
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1
    T("StaticText1",   21,   6, 100, 20, "Example 1",  "B S"),            // example heading
    T("StaticText2",   27,  38, 192, 22, "Express as an improper fraction:", "B", Blue),  // task line
    T("StaticText22", 223,  29,  20, 15, "2",          "B U C",   Blue),  // given sum: numerator
    T("StaticText23", 223,  41,  20, 15, "3",          "B C",     Blue),  // given sum: denominator
    T("StaticText21", 223, 117, 194, 28,  // hint line, two lines
      "8 wholes = 8 x 3 parts\r"
      "               = 24 parts", "", Blue),
    T("StaticText13",  40,  72,  20, 15, "2",          "B U C"),          // numerator
    T("StaticText15",  61,  77,  23, 12, "= ",         "B"),              // equals sign
    T("StaticText16",  70,  73,  56, 16, "8 x 3 + 2",  "B U C"),          // numerator
    T("StaticText17",  87,  85,  20, 15, "3",          "B C"),            // denominator
    T("StaticText38",  97, 106, 100, 20, "(Answer)",   "S"),              // answer tag
    T("StaticText14",  40,  84,  20, 15, "3",          "B C"),            // denominator
    T("StaticText19", 215,  34,  20, 15, "8",          "14 B C",  Blue),  // given sum: whole part
    T("StaticText20",  32,  77,  20, 15, "8",          "14 B C"),         // whole part
    T("StaticText3",  224,  70,  20, 15, "2",          "B U C",   Blue),  // copy: numerator
    T("StaticText5",  224,  82,  20, 15, "3",          "B C",     Blue),  // copy: denominator
    T("StaticText6",  216,  75,  20, 15, "8",          "14 B C",  Blue),  // copy: whole part
    T("StaticText24", 241,  82, 195, 30,  // remark, two lines
      "<--- Indicates that each whole is \r"
      "       divided into 3 parts.", "", Red),
    T("StaticText25", 222, 147, 194, 28,  // hint line, two lines
      "Total = 24 + 2\r"
      "         = 26 parts", "", Blue),
    T("StaticText4",  222,  89,  13, 13, "^\r",        "14",      Red),   // arrow head
    L("Line1",        225,  95, 225, 114, Red),                           // arrow shaft (line)
    L("Line2",         20, 186, 430, 186),                                // rule (line)

    // Example 2
    T("StaticText7",   26, 216, 192, 22, "Express as an improper fraction:", "B", Blue),  // task line
    T("StaticText8",  222, 207,  20, 15, "5",          "B U C",   Blue),  // given sum: numerator
    T("StaticText9",  222, 219,  20, 15, "8",          "B C",     Blue),  // given sum: denominator
    T("StaticText11",  39, 250,  20, 15, "5",          "B U C"),          // numerator
    T("StaticText12",  60, 255,  23, 12, "= ",         "B"),              // equals sign
    T("StaticText18",  64, 251,  65, 14, "9 x 8 + 5",  "B U C"),          // numerator
    T("StaticText26",  86, 263,  20, 15, "8",          "B C"),            // denominator
    T("StaticText27", 100, 283, 100, 20, "(Answer)",   "S"),              // answer tag
    T("StaticText28",  39, 262,  20, 15, "8",          "B C"),            // denominator
    T("StaticText29", 214, 212,  20, 15, "9",          "14 B C",  Blue),  // given sum: whole part
    T("StaticText30",  31, 255,  20, 15, "9",          "14 B C"),         // whole part
    T("StaticText37",  21, 191, 100, 20, "Example 2",  "B S"),            // example heading
    T("StaticText10",  71, 282,  20, 15, "77",         "B U C"),          // numerator
    T("StaticText31",  70, 294,  20, 15, "8",          "B C"),            // denominator
    T("StaticText32",  61, 286,  23, 12, "= ",         "B"),              // equals sign
    T("StaticText33", 165, 255, 194, 28, "[This step can be done mentally.]", "", Blue),  // hint line

    // Example 1 (continued)
    T("StaticText34",  72, 106,  20, 15, "26",         "B U C"),          // numerator
    T("StaticText35",  72, 118,  20, 15, "3",          "B C"),            // denominator
    T("StaticText36",  61, 108,  23, 12, "= ",         "B"),              // equals sign
};
} // namespace

DRILLWICK_PAGE(3, "HelpWindow3", "Help: expressing a mixed number as an improper fraction", rows)
