/*
 * Tests the average-level sum generators in two ways: fixed examples driven by scripted draws, and
 * properties checked over many randomly drawn sums. CheckExamples gives each generator a
 * ScriptedRandom holding a fixed draw list and compares the question text, the first answer and w,
 * and it also demands that every scripted draw was used. The property test runs each generator
 * 20000 times through WatchedRandom and evaluates every question exactly with exact::Evaluate. It
 * then looks up the question's operand shape in a Profile to find its expected page, checks each
 * operand's form and the per-generator ranges, and collects any empty ranges the generator asked
 * for. The last test copies the run control's choice of generator for each type of sums and
 * demands 200 distinct questions per type.
 */
#include "generators/average.h"
#include "generators/random.h"
#include "exact_eval.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <initializer_list>
#include <map>
#include <numeric>
#include <set>

using namespace drillwick;

namespace {

// Sum texts in the tables are written with "-" for the en dash and ":" for the
// division sign, so that they read easily; this puts the real signs in.
QString SumFrom(const char* ascii)
{
    QString s = QString::fromLatin1(ascii);
    s.replace(u'-', u'\u2013');
    s.replace(u':', u'\u00F7');
    return s;
}

// note labels the trace, draws is the exact sequence the generator receives, q uses SumFrom's
// ASCII signs, an1 is the expected answer text and w is the page that Profiles ties to the
// question's form.
struct Example {
    const char* note;
    std::initializer_list<int> draws;
    const char* q;
    const char* an1;
    int w;
};

void CheckExamples(Generator gen, std::initializer_list<Example> examples)
{
    for (const Example& ex : examples) {
        SCOPED_TRACE(ex.note);
        // A new ScriptedRandom for each example, so draws left over from one row cannot leak into
        // the next.
        test::ScriptedRandom rng(ex.draws);
        const Sum s = gen(rng, SumContext{});
        EXPECT_EQ(s.Q, SumFrom(ex.q));
        EXPECT_EQ(s.An1, QString::fromLatin1(ex.an1));
        EXPECT_EQ(s.w, ex.w);
        // A generator that stops early would leave draws unread, which is the only way this check
        // can fail.
        EXPECT_TRUE(rng.AllUsed()) << "fewer draws than scripted";
    }
}

} // namespace

// --- Worked examples from scripted draws --------------------------------------

TEST(AddSubtract1, WorkedExamples)
{
    // The rows read the draws as whole part, denominator and numerator for each operand, then 0
    // for "+" and 1 for "-". For example 3, 4, 1 gives 3/1/4, 0, 3, 2 gives /2/3, and 3 1/4 + 2/3
    // = 3 11/12. In the "lifted" row the extra draw 5 raises both whole parts from 12 to 17.
    CheckExamples(AddSubtract1, {
        {"sum", {3, 4, 1, 0, 3, 2, 0}, "3/1/4 + /2/3", "3/11/12", 16},
        {"difference", {7, 2, 1, 4, 6, 5, 1}, "7/1/2 - 4/5/6", "2/2/3", 17},
        {"second 12 after a first 11 becomes 11", {1, 11, 3, 2, 12, 10, 0},
         "1/3/11 + 2/10/11", "4/2/11", 16},
        {"the rule looks at the drawn 6/12", {0, 12, 6, 5, 11, 11, 0}, "/1/2 + 5/11/12",
         "6/5/12", 16},
        {"operands reduced", {0, 4, 2, 5, 9, 3, 0}, "/1/2 + 5/1/3", "5/5/6", 16},
        {"halves make 1", {0, 2, 1, 0, 2, 1, 0}, "/1/2 + /1/2", "1", 16},
        {"largest sum", {12, 12, 11, 12, 12, 11, 0}, "12/11/12 + 12/11/12", "25/5/6", 16},
        {"equal whole parts lifted", {12, 2, 1, 12, 2, 1, 1, 5}, "17/1/2 - 12/1/2", "5", 17},
        {"difference below 1", {1, 12, 1, 0, 12, 11, 1}, "1/1/12 - /11/12", "/1/6", 17},
    });
}

// w is 18 when the first operator is "+" and 19 when it is "-", whatever the second operator is,
// matching the AddSubtract2 profile. In "+ -", 12 4/5 + 5 1/3 - 11 1/3 leaves 6 4/5.
TEST(AddSubtract2, WorkedExamples)
{
    CheckExamples(AddSubtract2, {
        {"+ +", {6, 3, 1, 8, 4, 3, 0, 0, 9, 1}, "6/1/3 + 8/3/4 + 9/1/3", "24/5/12", 18},
        {"+ -", {12, 5, 4, 5, 3, 1, 0, 1, 11, 1}, "12/4/5 + 5/1/3 - 11/1/3", "6/4/5", 18},
        {"- +", {9, 5, 3, 7, 2, 1, 1, 0, 1, 5, 3}, "9/3/5 - 7/1/2 + 1/3/5", "3/7/10", 19},
        {"- -", {12, 3, 1, 8, 4, 3, 1, 1, 1, 1}, "12/1/3 - 8/3/4 - 1/1/3", "2/1/4", 19},
        {"below 1 always gets +", {0, 3, 1, 0, 2, 1, 0, 1, 12, 4, 1},
         "/1/3 + /1/2 + 12/1/4", "13/1/12", 18},
        {"W = 1 leaves no whole part to take", {5, 4, 3, 3, 10, 9, 1, 1, 0, 3},
         "5/3/4 - 3/9/10 - /3/4", "1/1/10", 19},
        {"whole intermediate keeps Q = 16", {0, 4, 1, 0, 4, 3, 0, 0, 2, 2},
         "/1/4 + /3/4 + 2/1/2", "3/1/2", 18},
        {"Q = 11 gives 11", {9, 11, 9, 4, 11, 2, 1, 1, 1, 7}, "9/9/11 - 4/2/11 - 1/7/11", "4",
         19},
        {"answer below 1", {10, 3, 1, 8, 3, 1, 1, 1, 1, 7, 4}, "10/1/3 - 8/1/3 - 1/4/7", "/3/7",
         19},
    });
}

// A product has w 20 and a quotient 21. In "move past D2 carries", 25/2 divided by 25/12 is
// exactly 6. The same draw list with 3 and 5 at the end gives the same sum in the two "moved"
// rows.
TEST(MultiDivide1, WorkedExamples)
{
    CheckExamples(MultiDivide1, {
        {"free product", {2, 3, 1, 0, 0, 2, 1, 1}, "2/1/3 x 1/1/2", "3/1/2", 20},
        {"cancelling product, second pass", {2, 3, 1, 0, 1, 3, 3, 3, 7}, "2/1/3 x 1/2/7", "3",
         20},
        {"free quotient", {1, 2, 1, 1, 0, 4, 2, 1}, "1/1/2 : 2/1/4", "/2/3", 21},
        {"cancelling quotient, moved up", {2, 3, 2, 1, 1, 2, 1, 3}, "2/2/3 : 1/2/3", "1/3/5", 21},
        {"cancelling quotient, moved down", {2, 3, 2, 1, 1, 2, 1, 5}, "2/2/3 : 1/2/3", "1/3/5",
         21},
        {"neither move applies", {4, 2, 1, 1, 1, 2, 0, 2}, "4/1/2 : /1/2", "9", 21},
        {"N2 = D2 - r - 1 moves down", {2, 3, 2, 1, 1, 3, 0, 7}, "2/2/3 : /2/3", "4", 21},
        // A whole part of 12 asks for D1 from 2 to 1, which gives 2.
        {"move past D2 carries", {12, 2, 1, 1, 1, 6, 1, 9}, "12/1/2 : 2/1/12", "6", 21},
        {"move onto D2 shows a half", {12, 2, 1, 1, 1, 5, 1, 6}, "12/1/2 : 1/1/2", "8/1/3", 21},
        {"D1 of 11 leaves D2 only 2", {0, 11, 3, 0, 0, 2, 4, 1}, "/3/11 x 4/1/2", "1/5/22", 20},
    });
}

// w follows the first operator only: 22 after "x" and 23 after ":". For "x x", 2/3 x 9/5 x 7/2 =
// 126/30 = 4 1/5.
TEST(MultiDivide2, WorkedExamples)
{
    CheckExamples(MultiDivide2, {
        {"x x", {0, 3, 2, 0, 0, 5, 1, 4, 0, 3, 2, 1}, "/2/3 x 1/4/5 x 3/1/2", "4/1/5", 22},
        {"x :, C built on n = 7", {0, 2, 1, 0, 0, 3, 1, 1, 1, 7, 4}, "/1/2 x 1/1/3 : 1/3/4",
         "/8/21", 22},
        {": x", {1, 3, 1, 1, 0, 3, 3, 1, 0, 1, 2, 1}, "1/1/3 : 3/1/3 x 1/1/2", "/3/5", 23},
        {": :", {3, 3, 2, 1, 0, 5, 2, 1, 1, 1, 2}, "3/2/3 : 2/1/5 : /1/2", "3/1/3", 23},
        {"whole 24 before :", {4, 2, 1, 0, 0, 3, 5, 1, 1, 2, 7}, "4/1/2 x 5/1/3 : /4/7", "42",
         22},
        {"n = 6 over 2 and 3 passes again", {1, 2, 1, 0, 0, 2, 1, 1, 1, 2, 2, 2, 3},
         "1/1/2 x 1/1/2 : 1/1/2", "1/1/2", 22},
        {"whole answer", {5, 3, 2, 0, 0, 2, 4, 1, 1, 2, 8}, "5/2/3 x 4/1/2 : 4/1/4", "6", 22},
        {"cancelling divisor", {2, 4, 1, 1, 1, 2, 1, 2, 0, 0, 3, 1}, "2/1/4 : 1/1/2 x /1/3",
         "/1/2", 23},
        {"after :, Q from 11 to 20 takes j from 1 to 2", {0, 4, 3, 1, 0, 3, 1, 1, 1, 1, 4},
         "/3/4 : 1/1/3 : /3/4", "/3/4", 23},
        {"after :, P of 21 or more builds on Q", {4, 2, 1, 1, 0, 5, 0, 1, 0, 5, 2},
         "4/1/2 : /1/5 x 2/1/2", "56/1/4", 23},
    });
}

// The product is worked out before the third operand is added or taken away, so "A x B + C" and "C
// + A x B" both give 7/3 + 5/4 = 43/12 = 3 7/12. Forms with "+" are page 24 and forms with "-"
// page 25.
TEST(MiscMultiply, WorkedExamples)
{
    CheckExamples(MiscMultiply, {
        {"A x B + C", {3, 2, 1, 0, 3, 0, 2, 0, 1, 4, 1, 0}, "3/1/2 x /2/3 + 1/1/4", "3/7/12", 24},
        {"C + A x B", {3, 2, 1, 0, 3, 0, 2, 0, 1, 4, 1, 1}, "1/1/4 + 3/1/2 x /2/3", "3/7/12", 24},
        {"C - A x B", {3, 2, 1, 0, 3, 0, 2, 1, 0, 4, 2, 1}, "4/1/2 - 3/1/2 x /2/3", "2/1/6", 25},
        {"A x B - C", {3, 2, 1, 0, 3, 0, 2, 1, 1, 1, 4, 1}, "3/1/2 x /2/3 - 1/1/4", "1/1/12", 25},
        {"whole answer", {3, 2, 1, 0, 3, 0, 2, 1, 0, 4, 3, 1}, "4/1/3 - 3/1/2 x /2/3", "2", 25},
        {"Q = 20 takes D3 = 10", {0, 4, 1, 0, 5, 0, 1, 0, 3, 3, 0}, "/1/4 x /1/5 + 3/3/10",
         "3/7/20", 24},
        {"Q = 11 turns a drawn 12 into 11", {0, 11, 2, 0, 2, 1, 1, 0, 2, 12, 5, 0},
         "/2/11 x 1/1/2 + 2/5/11", "2/8/11", 24},
    });
}

// For "A : B + C", 7/2 divided by 7/5 is 5/2, and 5/2 + 65/8 = 85/8 = 10 5/8. Page 26 goes with
// "+" and page 27 with "-".
TEST(MiscDivide, WorkedExamples)
{
    CheckExamples(MiscDivide, {
        {"A : B + C", {3, 2, 1, 0, 5, 1, 2, 0, 8, 8, 1, 0}, "3/1/2 : 1/2/5 + 8/1/8", "10/5/8", 26},
        {"C + A : B, prime Q", {3, 6, 1, 0, 12, 1, 1, 0, 5, 1}, "/5/13 + 3/1/6 : 1/1/12",
         "3/4/13", 26},
        {"C - A : B below 1", {5, 2, 1, 0, 3, 6, 1, 1, 1, 17}, "1/17/19 - 5/1/2 : 6/1/3",
         "1/1/38", 27},
        {"A : B - C", {9, 2, 1, 0, 2, 3, 1, 1, 1, 1, 3, 1}, "9/1/2 : 3/1/2 - 1/1/3", "1/8/21", 27},
        {"whole answer", {0, 3, 2, 0, 4, 0, 1, 0, 0, 3, 1, 0}, "/2/3 : /1/4 + /1/3", "3", 26},
        {"cancelling divisor", {1, 3, 1, 1, 2, 1, 3, 0, 0, 5, 1, 0}, "1/1/3 : 1/2/3 + /1/5", "1",
         26},
    });
}

// Every bracket-add form shares page 28. In the first row, (7/3 + 3/4) x 3 = 37/4 = 9 1/4, and the
// third operand is the whole number written "3//".
TEST(MiscBracketAdd, WorkedExamples)
{
    CheckExamples(MiscBracketAdd, {
        {"(A + B) x C, whole C", {2, 3, 1, 0, 4, 3, 0, 0}, "(2/1/3 + /3/4) x 3//", "9/1/4", 28},
        {"C x (A + B)", {0, 2, 1, 1, 4, 1, 0, 0, 3, 2, 1}, "/2/3 x (/1/2 + 1/1/4)", "1/1/6", 28},
        {"C : (A + B)", {1, 2, 1, 2, 3, 1, 1, 1}, "7/2/3 : (1/1/2 + 2/1/3)", "2", 28},
        {"(A + B) : C", {5, 2, 1, 3, 3, 1, 1, 2}, "(5/1/2 + 3/1/3) : /1/3", "26/1/2", 28},
        {"C of 1 becomes 2", {0, 2, 1, 1, 10, 9, 1, 1}, "2// : (/1/2 + 1/9/10)", "/5/6", 28},
        {"prime P in a quotient", {2, 2, 1, 10, 2, 1, 1}, "6/1/2 : (2/1/2 + 10/1/2)", "/1/2", 28},
        {"P = 49", {0, 2, 1, 4, 5, 2, 1}, "1/2/5 : (/1/2 + 4/2/5)", "/2/7", 28},
        {"P < 12 with Q >= 10", {0, 2, 1, 0, 5, 3, 0, 6, 0}, "(/1/2 + /3/5) x /5/6", "/11/12",
         28},
        {"prime P with Q < 10", {0, 2, 1, 1, 3, 2, 0, 2, 3, 1, 0}, "(/1/2 + 1/2/3) x 1/3/4",
         "3/19/24", 28},
        {"29/56 gives 14//", {0, 7, 1, 0, 8, 3, 0, 1}, "14// x (/1/7 + /3/8)", "7/1/4", 28},
    });
}

// All forms are page 29 except "C - (A - B)", which is page 30. The bracket difference must stay
// positive, so the first whole part can be raised above the drawn one, as in "first whole part
// lifted".
TEST(MiscBracketSubt, WorkedExamples)
{
    CheckExamples(MiscBracketSubt, {
        {"(A - B) x C", {5, 2, 1, 2, 4, 3, 0, 1, 3, 1, 0}, "(5/1/2 - 2/3/4) x 1/1/3", "3/2/3", 29},
        {"C x (A - B), whole C", {3, 4, 3, 1, 3, 1, 0, 1}, "3// x (3/3/4 - 1/1/3)", "7/1/4", 29},
        {"C : (A - B)", {2, 2, 1, 1, 9, 1, 1}, "/5/9 : (2/1/2 - 1/1/9)", "/2/5", 29},
        {"(A - B) : C", {10, 3, 2, 1, 2, 1, 1, 2}, "(10/2/3 - 1/1/2) : /5/6", "11", 29},
        {"C - (A - B)", {4, 3, 1, 2, 2, 1, 1, 2, 4, 1}, "3/1/4 - (4/1/3 - 2/1/2)", "1/5/12", 30},
        {"first whole part lifted", {1, 2, 1, 2, 4, 3, 1, 0, 0, 3, 1, 0},
         "(3/1/2 - 2/3/4) x /1/3", "/1/4", 29},
        {"W = 8 divides", {8, 3, 2, 0, 6, 1, 1}, "8/1/2 : (8/2/3 - /1/6)", "1", 29},
        {"W = 7 subtracts", {7, 3, 2, 0, 6, 1, 1, 1, 2, 1}, "8/1/2 - (7/2/3 - /1/6)", "1", 30},
        {"Q = 7 scales D3", {1, 7, 4, 0, 7, 1, 1, 1, 2, 3}, "2/3/14 - (1/4/7 - /1/7)", "/11/14",
         30},
        {"P = 39", {5, 2, 1, 0, 8, 5, 1, 1}, "/3/4 : (5/1/2 - /5/8)", "/2/13", 29},
        {"P = 40", {4, 3, 2, 0, 9, 2, 1, 2, 1}, "(4/2/3 - /2/9) : 1/1/3", "3/1/3", 29},
        {"P < 12 with Q >= 10", {1, 2, 1, 0, 5, 4, 0, 6, 0}, "(1/1/2 - /4/5) x /5/6", "/7/12", 29},
    });
}

// --- Properties over many seeded sums -----------------------------------------

namespace {

// Draws like the real source, and notes every empty range asked for.
class WatchedRandom : public Random {
public:
    // An empty range is recorded and then still passed to Random::InRange, so the generator runs
    // exactly as it would with the plain source. Because empties is a set, repeated requests for
    // the same range are kept once.
    int InRange(int lo, int hi) override
    {
        if (lo > hi)
            empties.insert({lo, hi});
        return Random::InRange(lo, hi);
    }
    std::set<std::pair<int, int>> empties;
};

// The sum text with every operand replaced by "#", e.g. "(# + #) x #".
QString Shape(const QString& q)
{
    // The pattern is compiled once. The optional en dash only joins an operand when it comes
    // straight before the digits, so the spaced operator dashes stay; "(2/1/3 + /3/4) x 3//"
    // becomes "(# + #) x #".
    static const QRegularExpression operand(QStringLiteral("\u2013?(\\d*/\\d+/\\d+|\\d+//)"));
    QString s = q;
    s.replace(operand, QStringLiteral("#"));
    return s;
}

// Each Profile lists every question shape a generator may produce. A shape not in pages fails the
// test, and a shape that never appears fails it too. ranges may be null, and then no extra range
// check runs.
struct Profile {
    const char* name;
    Generator gen;
    std::map<QString, int> pages;  // every form (by shape) and its page
    bool wholeThird = false;       // a whole-number third operand is allowed
    bool mayAskEmpty = false;      // may ask for the empty range 2..1
    std::function<void(const QString& q, const std::vector<exact::Operand>&)> ranges;
};

std::vector<Profile> Profiles()
{
    const auto s = [](const char* ascii) { return SumFrom(ascii); };
    // Denominators go up to 12, the first whole part up to 17 because it can be lifted, and the
    // second up to 12. Denominators 11 and 12 never meet, matching the "second 12 after a first 11
    // becomes 11" example.
    const auto addRanges = [](const QString&, const std::vector<exact::Operand>& ops) {
        for (const auto& o : ops)
            EXPECT_LE(o.den, 12);
        EXPECT_LE(ops[0].whole, 17);
        EXPECT_LE(ops[1].whole, 12);
        EXPECT_FALSE(ops[0].den == 11 && ops[1].den == 12);
        EXPECT_FALSE(ops[0].den == 12 && ops[1].den == 11);
    };
    // The first factor of a product or quotient: W1 x D1 within 20, or a half
    // after the empty range of W1 = 11 or 12.
    const auto factorRanges = [](const exact::Operand& a) {
        EXPECT_LE(a.whole, 12);
        // Whole parts 0 and 1 get no extra limit here. From 2 to 10 the whole part times the
        // denominator must stay within 20.
        if (a.whole >= 11) {
            EXPECT_EQ(a.den, 2);
        } else if (a.whole >= 2) {
            EXPECT_LE(a.whole * a.den, 20);
        }
    };
    // A and B, the operands in the bracket: whole parts to 10 (a lifted first one
    // to 15) and denominators to 10.
    const auto bracketRanges = [](bool lifted) {
        return [=](const QString& q, const std::vector<exact::Operand>& ops) {
            // When the question starts with "(", the bracket holds operands 0 and 1. Otherwise C
            // comes first and the bracket holds operands 1 and 2, including in "# - (# - #)".
            const std::size_t i = q.startsWith(u'(') ? 0 : 1;
            const exact::Operand& a = ops[i];
            const exact::Operand& b = ops[i + 1];
            EXPECT_LE(a.den, 10);
            EXPECT_LE(b.den, 10);
            EXPECT_LE(b.whole, 10);
            EXPECT_LE(a.whole, lifted ? 15 : 10);
            // Subtraction inside the bracket needs A's whole part above B's, which is why a lifted
            // A may reach 15.
            if (lifted) {
                EXPECT_GT(a.whole, b.whole);
            }
        };
    };
    return {
        {"AddSubtract1", AddSubtract1, {{s("# + #"), 16}, {s("# - #"), 17}}, false, false,
         addRanges},
        {"AddSubtract2", AddSubtract2,
         {{s("# + # + #"), 18}, {s("# + # - #"), 18}, {s("# - # + #"), 19}, {s("# - # - #"), 19}},
         false, false,
         [=](const QString& q, const std::vector<exact::Operand>& ops) {
             // addRanges is captured by copy and reused, and only the third operand's denominator
             // limit is added.
             addRanges(q, ops);
             EXPECT_LE(ops[2].den, 12);
         }},
        {"MultiDivide1", MultiDivide1, {{s("# x #"), 20}, {s("# : #"), 21}}, false, true,
         [=](const QString&, const std::vector<exact::Operand>& ops) { factorRanges(ops[0]); }},
        {"MultiDivide2", MultiDivide2,
         {{s("# x # x #"), 22}, {s("# x # : #"), 22}, {s("# : # x #"), 23}, {s("# : # : #"), 23}},
         false, true, [=](const QString&, const std::vector<exact::Operand>& ops) { factorRanges(ops[0]); }},
        {"MiscMultiply", MiscMultiply,
         {{s("# x # + #"), 24}, {s("# + # x #"), 24}, {s("# - # x #"), 25}, {s("# x # - #"), 25}},
         false, true, nullptr},
        {"MiscDivide", MiscDivide,
         {{s("# : # + #"), 26}, {s("# + # : #"), 26}, {s("# - # : #"), 27}, {s("# : # - #"), 27}},
         false, true, nullptr},
        {"MiscBracketAdd", MiscBracketAdd,
         {{s("(# + #) x #"), 28}, {s("# x (# + #)"), 28}, {s("# : (# + #)"), 28},
          {s("(# + #) : #"), 28}},
         true, false, bracketRanges(false)},
        {"MiscBracketSubt", MiscBracketSubt,
         {{s("(# - #) x #"), 29}, {s("# x (# - #)"), 29}, {s("# : (# - #)"), 29},
          {s("(# - #) : #"), 29}, {s("# - (# - #)"), 30}},
         true, false, bracketRanges(true)},
    };
}

} // namespace

TEST(AverageSums, AnswersAreExactAndOperandsWellFormed)
{
    // One fixed seed for the whole run, so every profile draws from the same starting state.
    Random::SeedAll(20240611);
    for (const Profile& p : Profiles()) {
        SCOPED_TRACE(p.name);
        std::set<QString> shapesSeen;
        WatchedRandom rng;
        for (int i = 0; i < 20000; ++i) {
            const Sum sum = p.gen(rng, SumContext{});
            // A null result means the question text could not be parsed as operands and operators.
            const auto parsed = exact::Evaluate(sum.Q);
            ASSERT_TRUE(parsed) << "malformed: " << sum.Q.toStdString();
            // The 64-bit value, written independently, must be the 32-bit answer.
            ASSERT_EQ(sum.An1, exact::AnswerText(parsed->value)) << sum.Q.toStdString();
            // Every answer must be strictly positive, including after subtractions.
            ASSERT_GT(parsed->value.num, 0) << sum.Q.toStdString();

            const QString shape = Shape(sum.Q);
            const auto page = p.pages.find(shape);
            ASSERT_NE(page, p.pages.end()) << "unexpected form: " << sum.Q.toStdString();
            // The page must match the one listed for the question's shape, not just any page the
            // generator uses.
            ASSERT_EQ(sum.w, page->second) << sum.Q.toStdString();
            shapesSeen.insert(shape);

            const auto& ops = parsed->operands;
            for (std::size_t k = 0; k < ops.size(); ++k) {
                const exact::Operand& o = ops[k];
                ASSERT_FALSE(o.negative) << sum.Q.toStdString();
                // A whole-number operand such as "3//" is allowed only in the bracket profiles,
                // and it must be at least 2.
                if (o.wholeNumber) {
                    ASSERT_TRUE(p.wholeThird) << sum.Q.toStdString();
                    ASSERT_GE(o.whole, 2) << sum.Q.toStdString();
                    continue;
                }
                ASSERT_GE(o.den, 2) << sum.Q.toStdString();
                ASSERT_GE(o.num, 1) << sum.Q.toStdString();
                ASSERT_LT(o.num, o.den) << sum.Q.toStdString();
                // Each fraction part must be proper and in lowest terms, so "/2/4" would fail here
                // even though the value is right.
                ASSERT_EQ(std::gcd(o.num, o.den), 1) << "unreduced: " << sum.Q.toStdString();
            }
            if (p.ranges) {
                SCOPED_TRACE(sum.Q.toStdString());
                p.ranges(sum.Q, ops);
                // Stops the whole test at the first failed range check rather than repeating it
                // for up to 20000 sums. This also skips the profiles that follow.
                if (::testing::Test::HasFailure())
                    return;
            }
        }
        EXPECT_EQ(shapesSeen.size(), p.pages.size()) << "not every form was made";
        // The profiles flagged with mayAskEmpty may only ever ask for 2..1; any other empty range
        // fails. The rest must never ask for an empty range.
        if (p.mayAskEmpty) {
            for (const auto& e : rng.empties)
                EXPECT_EQ(e, std::make_pair(2, 1));
        } else {
            EXPECT_TRUE(rng.empties.empty()) << "asked for an empty range";
        }
    }
}

TEST(AverageSums, TwoHundredDistinctSumsForEveryTypeOfSums)
{
    // The run control's choice of generator for the three types of sums.
    using Choice = std::function<Generator(Random&, int)>;
    const Choice types[] = {
        [](Random& r, int n) -> Generator {
            // For sums 1 to 3 the short-circuit returns the one-operation generator without
            // drawing from r. After that it is picked one time in three.
            return n < 4 || r.InRange(1, 3) == 1 ? AddSubtract1 : AddSubtract2;
        },
        [](Random& r, int n) -> Generator {
            return n < 4 || r.InRange(1, 3) == 1 ? MultiDivide1 : MultiDivide2;
        },
        [](Random& r, int) -> Generator {
            // The 22 outcomes are weighted 1, 2, 1 and 2 for the four basic generators and 4 for
            // each of the four mixed ones.
            const int k = r.InRange(1, 22);
            if (k == 1) return AddSubtract1;
            if (k <= 3) return AddSubtract2;
            if (k == 4) return MultiDivide1;
            if (k <= 6) return MultiDivide2;
            if (k <= 10) return MiscMultiply;
            if (k <= 14) return MiscDivide;
            if (k <= 18) return MiscBracketAdd;
            return MiscBracketSubt;
        },
    };
    Random::SeedAll(7);
    for (const Choice& choose : types) {
        QSet<QString> seen;
        // The choice of generator draws from its own control source, and each sum is built from a
        // fresh Random.
        Random control;
        for (int n = 1; n <= 200; ++n) {
            int tries = 0;
            QString q;
            do {
                // A sum may be redrawn up to 999 times to avoid a repeat before the test gives up.
                ASSERT_LT(++tries, 1000) << "sum " << n << " keeps repeating";
                Random rng;
                // Unlike the other tests, this one passes the sum number n and a full stop in
                // SumContext.
                q = choose(control, n)(rng, SumContext{n, u'.'}).Q;
            } while (seen.contains(q));
            seen.insert(q);
        }
        EXPECT_EQ(seen.size(), 200);
    }
}
