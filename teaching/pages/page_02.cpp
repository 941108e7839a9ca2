// Write an improper fraction as a mixed number: divide the numerator by the
// denominator, by short division (Method 1) or long division (Method 2).
#include "teaching/help_page.h"

namespace {
using namespace drillwick::page;

constexpr drillwick::ControlDesign rows[] = {
    Close(),

    // Example 1
    T("StaticText1",   21,   6, 100, 20, "Example 1",  "B S"),              // example heading
    T("StaticText2",   27,  38, 192, 22, "Express as a mixed number:", "B", Blue),  // task line
    T("StaticText23", 192,  41,  20, 15, "3",          "B C",       Blue),  // denominator of the given sum
    T("StaticText22", 192,  29,  20, 15, "17",         "B U C",     Blue),  // numerator of the given sum
    T("StaticText6",  351,  62, 100, 20, "Method 2",   "B S"),              // method heading
    T("StaticText5",  190,  62, 100, 20, "Method 1",   "B S"),              // method heading
    T("StaticText21", 190,  85, 101, 19, "By short division", "", Blue),  // method line
    T("StaticText3",  351,  85, 101, 19, "By long division", "", Blue),  // method line
    T("StaticText4",  178, 109,  71, 15, ") 1 7",      "B U C"),            // bracket and dividend; the underline is the division line
    T("StaticText7",  184, 109,  20, 15, "3",          "B C"),              // divisor
    T("StaticText8",  217, 125,  60, 15, "5 Rem 2",    "B"),                // quotient and remainder
    L("Line1",        202, 138, 226, 138),                                  // line under the quotient
    T("StaticText9",  340, 118,  71, 15, "3 ) 1 7",    "B C"),              // divisor, bracket and dividend
    L("Line2",        367, 116, 397, 116),                                  // top of the division bracket
    T("StaticText10", 386, 104,  60, 15, "5 Rem 2",    "B"),                // quotient and remainder
    T("StaticText11", 372, 131,  60, 15, "-1 5",       "B"),                // product to subtract (3 x 5)
    L("Line3",        374, 143, 394, 143),                                  // line under the product
    T("StaticText12", 386, 146,  21, 15, "2",          "B"),                // remainder
    T("StaticText13",  40,  72,  20, 15, "17",         "B U C"),            // numerator of the improper fraction
    T("StaticText15",  61,  77,  23, 12, "= 5",        "B"),                // equals sign and whole part
    T("StaticText16",  72,  72,  20, 15, "2",          "10 B U C"),         // numerator of the fraction part
    T("StaticText17",  72,  83,  20, 15, "3",          "10 B C"),           // denominator of the fraction part
    T("StaticText38",  95,  73, 100, 20, "(Answer)",   "S"),                // answer tag
    T("StaticText18", 216, 142, 124, 20, "(5 wholes and 2 parts)", "S", BrightBlue),  // remark
    L("Line4",         20, 171, 436, 171),                                  // rule between the examples

    // Example 2
    T("StaticText19",  20, 179, 100, 20, "Example 2",  "B S"),              // example heading
    T("StaticText20",  26, 211, 192, 22, "Express as a mixed number:", "B", Blue),  // task line
    T("StaticText25", 196, 214,  20, 15, "7",          "B C",       Blue),  // denominator of the given sum
    T("StaticText24", 189, 202,  35, 15, "183",        "B U C",     Blue),  // numerator of the given sum
    T("StaticText26", 351, 235, 100, 20, "Method 2",   "B S"),              // method heading
    T("StaticText27", 190, 235, 100, 20, "Method 1",   "B S"),              // method heading
    T("StaticText28", 190, 258, 101, 19, "By short division", "", Blue),  // method line
    T("StaticText29", 351, 258, 101, 19, "By long division", "", Blue),  // method line
    T("StaticText30", 182, 282,  71, 15, ") 1 8 3",    "B U C"),            // bracket and dividend; the underline is the division line
    T("StaticText31", 184, 282,  20, 15, "7",          "B C"),              // divisor
    T("StaticText32", 218, 298,  60, 15, "2 6 Rem 1",  "B"),                // quotient and remainder
    L("Line5",        202, 311, 234, 311),                                  // line under the quotient
    T("StaticText33", 343, 291,  71, 15, "7 ) 1 8 3",  "B C"),              // divisor, bracket and dividend
    L("Line6",        366, 289, 402, 289),                                  // top of the division bracket
    T("StaticText34", 383, 277,  60, 15, "2 6 Rem 1",  "B"),                // quotient and remainder
    T("StaticText35", 370, 304,  60, 15, "-1 4",       "B"),                // product to subtract (7 x 2)
    L("Line7",        373, 316, 393, 316),                                  // line under the product
    T("StaticText36", 384, 319,  21, 15, "4 3",        "B"),                // difference, next digit brought down
    T("StaticText37",  35, 245,  30, 15, "183",        "B U C"),            // numerator of the improper fraction
    T("StaticText39",  40, 257,  20, 15, "7",          "B C"),              // denominator of the improper fraction
    T("StaticText40",  63, 250,  28, 12, "= 26",       "B"),                // equals sign and whole part
    T("StaticText41",  81, 245,  20, 15, "1",          "10 B U C"),         // numerator of the fraction part
    T("StaticText42",  81, 256,  20, 15, "7",          "10 B C"),           // denominator of the fraction part
    T("StaticText43", 103, 246, 100, 20, "(Answer)",   "S"),                // answer tag
    T("StaticText44", 220, 315, 124, 20, "(26 wholes and 1 part)", "S", BrightBlue),  // remark
    T("StaticText55", 223, 274,  19, 12, "4",          "10 B",      Blue),  // carry digit
    T("StaticText45", 380, 333,  25, 15, "-4 2",       "B"),                // product to subtract (7 x 6)
    T("StaticText46", 394, 348,  21, 15, "1",          "B"),                // remainder
    L("Line8",        383, 345, 402, 345),                                  // line under the product

    // Example 1 (continued)
    T("StaticText14",  40,  84,  20, 15, "3",          "B C"),              // denominator of the improper fraction
};
} // namespace

DRILLWICK_PAGE(2, "HelpWindow2", "Help: expressing an improper fraction as a mixed number", rows)
