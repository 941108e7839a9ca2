// What a screen reader reads for the canvases: each term as a teacher reads
// it aloud, operators, signs and brackets in words.
#include <gtest/gtest.h>

#include "practice/engine/slash_form.h"

using namespace drillwick;

TEST(SpokenForm, ValuesReadAsATeacherReadsThem)
{
    struct Case {
        const char* value;
        bool normalise;
        const char* spoken;
    } cases[] = {
        // A denominator from 2 to 10 by its name, one or more of it.
        {"/1/2", false, "1 half"},
        {"/3/2", false, "3 halves"},
        {"/2/3", false, "2 thirds"},
        {"/3/4", false, "3 quarters"},
        {"/1/5", false, "1 fifth"},
        {"/5/6", false, "5 sixths"},
        {"/1/7", false, "1 seventh"},
        {"/3/8", false, "3 eighths"},
        {"/7/9", false, "7 ninths"},
        {"/1/10", false, "1 tenth"},
        {"/33/5", false, "33 fifths"},
        // Any other with "over".
        {"/47/72", false, "47 over 72"},
        {"/8/22", false, "8 over 22"},
        {"/5/1", false, "5 over 1"},
        // A whole number before it, as written.
        {"9/7/9", false, "9 and 7 ninths"},
        {"3/1/3", false, "3 and 1 third"},
        {"2/47/72", false, "2 and 47 over 72"},
        // A whole number in slash form has no fraction to read.
        {"9//", false, "9"},
        // A negative number is "negative"; "minus" is kept for the operation.
        {"-/3/4", false, "negative 3 quarters"},
        {"-13/1/8", false, "negative 13 and 1 eighth"},
        {"\u201311/1/5", false, "negative 11 and 1 fifth"},
        {"-5", false, "negative 5"},
        // Brackets in words, wherever they stand.
        {"(\u20136/2/3)", false, "open bracket negative 6 and 2 thirds close bracket"},
        {"(9/1/4", false, "open bracket 9 and 1 quarter"},
        {"10/1/3)", false, "10 and 1 third close bracket"},
        // Whole numbers and decimals as written.
        {"6", false, "6"},
        {"950.675", false, "950.675"},
        {"-0,5", false, "negative 0,5"},
        // The pupil's answer is read with plain integer fields; otherwise a
        // field is read as written.
        {"2/01/02", true, "2 and 1 half"},
        {"2/01/02", false, "2 and 01 over 02"},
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
        {"9/1/2 \u2013 7/1/7", "9 and 1 half minus 7 and 1 seventh"},
        {"(\u201311/1/2) \u00F7 (\u20136/2/3) + /3/4",
         "open bracket negative 11 and 1 half close bracket divided by open bracket negative 6 and 2 thirds "
         "close bracket plus 3 quarters"},
        {"\u201311/1/5 \u2013 (\u201312/3/8)",
         "negative 11 and 1 fifth minus open bracket negative 12 and 3 eighths close bracket"},
        {"10/1/2 x /1/2", "10 and 1 half times 1 half"},
        {"(9/1/4 + 10/1/3) \u00F7 /5/6",
         "open bracket 9 and 1 quarter plus 10 and 1 third close bracket divided by 5 sixths"},
        {"9// x (2/1/9 + 2/1/4)", "9 times open bracket 2 and 1 ninth plus 2 and 1 quarter close bracket"},
        {"/12/32", "12 over 32"},
        {"894.7 + 0.875 + 55.1", "894.7 plus 0.875 plus 55.1"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenSum(QString::fromUtf8(c.sum)), QString::fromUtf8(c.spoken)) << c.sum;
}

TEST(SpokenForm, NumberedSumAsTheAnswerFieldSaysIt)
{
    EXPECT_EQ(SpokenNumberedSum(3, QStringLiteral("9/1/2 \u2013 7/1/7")), "Sum 3: 9 and 1 half minus 7 and 1 seventh");
    EXPECT_EQ(SpokenNumberedSum(200, QStringLiteral("894.7 + 0.875")), "Sum 200: 894.7 plus 0.875");
}
