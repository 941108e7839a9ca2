// What a screen reader reads for the canvases: the words follow the drawn
// fields of each term, operators and signs in words.
#include <gtest/gtest.h>

#include "practice/engine/slash_form.h"

using namespace drillwick;

TEST(SpokenForm, ValuesReadAsDrawn)
{
    struct Case {
        const char* value;
        bool normalise;
        const char* spoken;
    } cases[] = {
        {"3/1/3", false, "3 and 1/3"},
        {"/3/4", false, "3/4"},
        {"-/3/4", false, "minus 3/4"},
        {"-13/1/8", false, "minus 13 and 1/8"},
        {"\u201311/1/5", false, "minus 11 and 1/5"},
        {"(\u20136/2/3)", false, "(minus 6 and 2/3)"},
        {"(9/1/4", false, "(9 and 1/4"},
        {"6", false, "6"},
        {"-5", false, "minus 5"},
        {"950.675", false, "950.675"},
        {"-0,5", false, "minus 0,5"},
        // The pupil's answer is drawn with plain integer fields.
        {"2/01/02", true, "2 and 1/2"},
        {"2/01/02", false, "2 and 01/02"},
        {"", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenValue(QString::fromUtf8(c.value), c.normalise), QString::fromUtf8(c.spoken)) << c.value;
}

TEST(SpokenForm, SumsReadTermByTerm)
{
    struct Case {
        const char* sum;
        const char* spoken;
    } cases[] = {
        {"3/1/3 + 7/5/7", "3 and 1/3 plus 7 and 5/7"},
        {"\u201311/1/5 \u2013 (\u201312/3/8)", "minus 11 and 1/5 minus (minus 12 and 3/8)"},
        {"(\u201311/1/2) \u00F7 (\u20136/2/3) + /3/4",
         "(minus 11 and 1/2) divided by (minus 6 and 2/3) plus 3/4"},
        {"10/1/2 x /1/2", "10 and 1/2 times 1/2"},
        {"(9/1/4 + 10/1/3) \u00F7 /5/6", "(9 and 1/4 plus 10 and 1/3) divided by 5/6"},
        {"/8/22", "8/22"},
        {"894.7 + 0.875 + 55.1", "894.7 plus 0.875 plus 55.1"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenSum(QString::fromUtf8(c.sum)), QString::fromUtf8(c.spoken)) << c.sum;
}

TEST(SpokenForm, NumberedSumAsTheAnswerFieldSaysIt)
{
    EXPECT_EQ(SpokenNumberedSum(3, QStringLiteral("9/1/2 \u2013 7/1/7")), "Sum 3: 9 and 1/2 minus 7 and 1/7");
    EXPECT_EQ(SpokenNumberedSum(200, QStringLiteral("894.7 + 0.875")), "Sum 200: 894.7 plus 0.875");
}
