#include "exact_eval.h"

#include <gtest/gtest.h>

// The evaluator judges every generator, so its own reading must be right.

TEST(ExactEval, ValuesOfWellFormedSums)
{
    struct Case {
        const char16_t* text;
        const char* answer;
    };
    const Case cases[] = {
        {u"3/1/4 + /2/3", "3/11/12"},
        {u"7/1/2 \u2013 4/5/6", "2/2/3"},
        {u"12/11/12 + 12/11/12", "25/5/6"},
        {u"9/9/11 \u2013 4/2/11 \u2013 1/7/11", "4"},       // left to right
        {u"1/1/4 + 3/1/2 x /2/3", "3/7/12"},                // x before +
        {u"4/1/2 \u2013 3/1/2 x /2/3", "2/1/6"},
        {u"3/2/3 \u00F7 2/1/5 \u00F7 /1/2", "3/1/3"},       // ÷ left to right
        {u"1/1/3 \u00F7 3/1/3 x 1/1/2", "/3/5"},
        {u"(2/1/3 + /3/4) x 3//", "9/1/4"},
        {u"2// \u00F7 (/1/2 + 1/9/10)", "/5/6"},
        {u"3/1/4 \u2013 (4/1/3 \u2013 2/1/2)", "1/5/12"},
        {u"\u20133/1/4 + /1/2", "-2/3/4"},
        {u"/1/2 + (\u20133/1/4)", "-2/3/4"},
        {u"(\u20133/1/2) x (\u2013/2/3) + 1/1/4", "3/7/12"},
        {u"1/1/2 \u2013 (\u2013/3/4)", "2/1/4"},
        {u"/1/2 \u2013 /1/2", "0"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        auto v = exact::Evaluate(text);
        ASSERT_TRUE(v) << text.toStdString();
        EXPECT_EQ(exact::AnswerText(v->value), c.answer) << text.toStdString();
    }
}

TEST(ExactEval, ListsTheOperandsAsWritten)
{
    auto v = exact::Evaluate(QString::fromUtf16(u"(\u20133/1/2) x 14// + /2/4"));
    ASSERT_TRUE(v);
    ASSERT_EQ(v->operands.size(), 3u);
    EXPECT_TRUE(v->operands[0].negative);
    EXPECT_EQ(v->operands[0].whole, 3);
    EXPECT_TRUE(v->operands[1].wholeNumber);
    EXPECT_EQ(v->operands[1].whole, 14);
    EXPECT_EQ(v->operands[2].num, 2);  // unreduced operands are reported, not judged
    EXPECT_EQ(v->operands[2].den, 4);
}

TEST(ExactEval, RejectsMalformedTexts)
{
    const char16_t* bad[] = {
        u"3/1/4+/2/3",            // operator without spaces
        u"3/1/4  + /2/3",         // two spaces
        u"3/1/4 - /2/3",          // hyphen in place of the en dash
        u"3/1/4 * /2/3",
        u"0/1/4 + /2/3",          // a zero whole part is left empty
        u"03/1/4 + /2/3",         // leading zero
        u"3/1 + /2/3",            // one slash
        u"3/1/4 + /2/0",          // zero denominator
        u"/1/2 + \u20133/1/4",    // a negative operand after an operator needs brackets
        u"(3/1/2 + /2/3 x 2/1/4",  // unbalanced
        u"3/1/2 + /2/3)",
        u" 3/1/2 + /2/3",
        u"3/1/2 + /2/3 ",
        u"//",
        u"",
        u"2// \u00F7 (/1/2 \u2013 /1/2)",  // division by zero
    };
    for (const char16_t* t : bad)
        EXPECT_FALSE(exact::Evaluate(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
}

TEST(ExactEval, OverflowIsRefusedNotWrapped)
{
    EXPECT_FALSE(exact::Evaluate("999999999999999999/1/2 x 999999999999999999/1/2"));
}
