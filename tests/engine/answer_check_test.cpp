/*
 * Checks how typed answers are read, validated, judged and scored, and what the award row does
 * over long runs of answers. The AnswerForm tests call AnswerToSlashForm, BrokenAnswerRule and
 * AnswerRuleMessage directly. The Scoring fixture fills the shared Module1 state for one sum at a
 * time and then calls CheckAnswer with a fixed random draw. Every scoring check depends on the
 * calls coming in order: Open readies sum N+1, and Answer then scores that sum. Counters such as
 * SBoard, Score2, NAwards and NBombs carry over from sum to sum until SetUp is called again.
 */
#include "generators/random.h"
#include "practice/engine/answer_check.h"
#include "practice/engine/module1.h"
#include "practice/engine/run_control.h"

#include "run_state.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <vector>

using namespace drillwick;

namespace {

// A message draw fixed in advance.
class FixedNumber : public Random {
public:
    // Number() gives back the same value on every call, so a test can choose which praise or
    // reproach message is drawn by where r falls in [0, 1).
    explicit FixedNumber(double r) : r_(r) {}
    double Number() override { return r_; }

private:
    double r_;
};

// A run state with sums set up by hand, answered one by one.
class Scoring : public drillwick::test::FreshRun {
protected:
    // Tests call this again partway through to begin a new run; the bomb and award checks rely on
    // counters starting afresh after that call.
    void SetUp() override
    {
        FreshRun::SetUp();
        Module1.Level = 1;
    }

    // Opens the next sum with the given correct answer and award step.
    void Open(const QString& an1 = QStringLiteral("/1/2"), int nq = 12)
    {
        // Opens the next sum in the shared arrays: N grows by one and indexes Qn and An1. HelpUse
        // goes back to 0, so help only counts when a test sets it after Open. The default "/1/2"
        // is the slash form of a typed "1/2", so Play's 'R' answer is right and its 'W' answer
        // "1/3" is wrong.
        Module1.MaxNo = MaxSums;
        Module1.N += 1;
        Module1.Qn[Module1.N] = Module1.N;
        Module1.An1[Module1.N] = an1;
        Module1.NQ = nq;
        Module1.HelpUse = 0;
    }

    // A fresh FixedNumber is built for each call, so every answer draws exactly r and no draw
    // depends on an earlier answer.
    AnswerOutcome Answer(const QString& typed, LevelRow level = LevelRow::Average, double r = 0.0)
    {
        FixedNumber rng(r);
        return CheckAnswer(typed, level, rng);
    }

    // Answers one new sum right ('R') or wrong ('W') for each letter.
    std::vector<AnswerOutcome> Play(const std::string& marks, int nq)
    {
        // One outcome per letter, in order, so out.back() is the answer that ends the run and
        // indexes match answer counts minus one.
        std::vector<AnswerOutcome> out;
        for (char c : marks) {
            Open(QStringLiteral("/1/2"), nq);
            out.push_back(Answer(c == 'R' ? QStringLiteral("1/2") : QStringLiteral("1/3")));
        }
        return out;
    }

    // Reads the award row's six slot pictures, slot 1 first.
    static QStringList Row()
    {
        QStringList row;
        for (int slot = 1; slot <= 6; ++slot)
            row << AwardSlotPicture(slot);
        return row;
    }
};

// Builds the expected row from plain names, for comparison with Row().
QStringList Pics(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

TEST(AnswerForm, ToSlashForm)
{
    struct Case {
        const char* typed;
        const char* y2;
        int s;
        int m;
    };
    // Columns are typed text, slash form Y2, slash count S and minus count M. A single slash gets
    // one more '/' put in front of the numerator (after any minus), as with "3/4" giving "/3/4"
    // and "/4" giving "//4". Text with two or three slashes is left as typed.
    const Case cases[] = {
        {"3/4", "/3/4", 1, 0},     {"-3/4", "-/3/4", 1, 1}, {"5", "5", 0, 0},         {"-5", "-5", 0, 1},
        {"2/1/2", "2/1/2", 2, 0},  {"-2/1/2", "-2/1/2", 2, 1}, {"/3/4", "/3/4", 2, 0}, {"1/2/3/4", "1/2/3/4", 3, 0},
        {"/4", "//4", 1, 0},       {"-", "-", 0, 1},          {"", "", 0, 0},          {"3-", "3-", 0, 1},
    };
    for (const Case& c : cases) {
        const TypedAnswer a = AnswerToSlashForm(QString::fromLatin1(c.typed), false, u'.');
        EXPECT_EQ(a.Y1, QString::fromLatin1(c.typed));
        EXPECT_EQ(a.Y2, QString::fromLatin1(c.y2)) << c.typed;
        EXPECT_EQ(a.S, c.s) << c.typed;
        EXPECT_EQ(a.M, c.m) << c.typed;
    }
}

TEST(AnswerForm, DecimalsAreReadAsNumbers)
{
    struct Case {
        const char* typed;
        QChar decPt;
        const char* y1;
        const char* y2;
        bool number;
    };
    // In decimal mode Y1 gains a leading 0 only when the text starts with the separator (".5"
    // becomes "0.5", but "-.5" stays). Y2 drops leading zeros, trailing zeros and a trailing
    // separator, for example "0.50" becomes "0.5" and "007" becomes "7". A separator other than
    // DecPt makes the text no number.
    const Case cases[] = {
        {".5", u'.', "0.5", "0.5", true},    {"0.50", u'.', "0.50", "0.5", true}, {"0.5", u'.', "0.5", "0.5", true},
        {"12", u'.', "12", "12", true},      {"5.", u'.', "5.", "5", true},       {"0.", u'.', "0.", "0", true},
        {"-.5", u'.', "-.5", "-0.5", true},  {"007", u'.', "007", "7", true},     {",25", u',', "0,25", "0,25", true},
        {"1,5", u',', "1,5", "1,5", true},   {"-", u'.', "-", "-", false},        {"5-3", u'.', "5-3", "5-3", false},
        {"1.5", u',', "1.5", "1.5", false},  {"3/4", u'.', "3/4", "3/4", false},  {"--2", u'.', "--2", "--2", false},
        // A lone separator is no number, though shown it would read "0.".
        {".", u'.', ".", ".", false},        {",", u',', ",", ",", false},        {"-,", u',', "-,", "-,", false},
        {"0,", u',', "0,", "0", true},
    };
    for (const Case& c : cases) {
        const TypedAnswer a = AnswerToSlashForm(QString::fromLatin1(c.typed), true, c.decPt);
        EXPECT_EQ(a.Y1, QString::fromLatin1(c.y1)) << c.typed;
        EXPECT_EQ(a.Y2, QString::fromLatin1(c.y2)) << c.typed;
        EXPECT_EQ(a.number, c.number) << c.typed;
        EXPECT_EQ(a.S, 0);
        EXPECT_EQ(a.M, 0);
    }
}

TEST(AnswerForm, EightRulesInOrder)
{
    // The rules are tried in order and the first that fails is returned, so "-//" gives 5 rather
    // than 4. A 0 means the answer passes. A lone "-" passes here but is then compared like any
    // other answer.
    const std::pair<const char*, int> cases[] = {
        {"", 1},       {"1/2/3/4", 2}, {"/4", 3},  {"/", 3},     {"-/4", 4},  {"-/", 4},   {"3//4", 5},
        {"-//", 5},    {"3/4/", 6},    {"3/", 6},  {"--3", 7},   {"3-", 8},   {"2/-1/2", 8}, {"-", 0},
        {"3/4", 0},    {"-3/4", 0},    {"/3/4", 0}, {"2/1/2", 0}, {"-2/1/2", 0}, {"0", 0},
    };
    for (const auto& [typed, rule] : cases)
        EXPECT_EQ(BrokenAnswerRule(AnswerToSlashForm(QString::fromLatin1(typed), false, u'.')), rule) << typed;
    // Under "Decimals" no sign is counted: an empty answer, or one that is no
    // number, are the rules the field's keys can reach.
    const std::pair<const char*, int> decimals[] = {
        {"", 1}, {"-", 9}, {"5-3", 9}, {"--", 9}, {"1-", 9}, {"-.", 9}, {"-.5", 0}, {".", 9}, {"0.", 0}, {"2.50", 0},
    };
    // Rule 9 is only reached in decimal mode; ".", "-." and "--" all fail as numbers there, while
    // "0." and "-.5" pass.
    for (const auto& [typed, rule] : decimals)
        EXPECT_EQ(BrokenAnswerRule(AnswerToSlashForm(QString::fromLatin1(typed), true, u'.')), rule) << typed;

    // Rule k's message is messages[k - 1], so this array must stay in rule order.
    const char* messages[] = {
        "No answer? Please key in your answer.",
        "Error in answer - Too many '/' signs.",
        "Error in answer - There must be a number before the '/' sign.",
        "Error in answer - There must be a number in the numerator.",
        "Error in answer - There must be a number between the '/' signs.",
        "Error in answer - There must be a number after the '/' sign.",
        "Error in answer - Too many negative signs.",
        "Error in answer - The negative sign is at the wrong place.",
    };
    for (int rule = 1; rule <= 8; ++rule)
        EXPECT_EQ(AnswerRuleMessage(rule, u'.'), QString::fromLatin1(messages[rule - 1]));
    // The example number is written with the system's separator.
    EXPECT_EQ(AnswerRuleMessage(9, u'.'), QStringLiteral("Error in answer - Please key in a number, such as 2.5."));
    EXPECT_EQ(AnswerRuleMessage(9, u','), QStringLiteral("Error in answer - Please key in a number, such as 2,5."));
}

TEST_F(Scoring, RefusedAnswerChangesOnlyTheTypedTexts)
{
    // A refused answer leaves the sum open, as the later right "1/2" shows. Only rule 1 leaves the
    // caret where it is; the other rules move it to the end.
    Open();
    const AnswerOutcome empty = Answer(QString());
    EXPECT_EQ(empty.verdict, AnswerVerdict::Refused);
    EXPECT_EQ(empty.rule, 1);
    EXPECT_FALSE(empty.caretToEnd);
    EXPECT_EQ(empty.messageColour, 0xFF0000u);

    const AnswerOutcome slashes = Answer(QStringLiteral("3//4"));
    EXPECT_EQ(slashes.rule, 5);
    EXPECT_TRUE(slashes.caretToEnd);
    EXPECT_EQ(slashes.message, QStringLiteral("Error in answer - There must be a number between the '/' signs."));
    // Y1 keeps the refused text for the field, but nothing is scored and the sheet label L stays
    // empty.
    EXPECT_EQ(Module1.Y1, QStringLiteral("3//4"));
    EXPECT_TRUE(SumOpen());
    EXPECT_TRUE(Module1.RorW[1].isEmpty());
    EXPECT_TRUE(Module1.L.isEmpty());
    EXPECT_EQ(Module1.SBoard, 0);

    EXPECT_EQ(Answer(QStringLiteral("1/2")).verdict, AnswerVerdict::Right);
}

TEST_F(Scoring, ComparisonIsExactText)
{
    // Columns are An1, typed text, expected verdict and YA. The typed text is turned into slash
    // form and compared as text, so "6/8" is wrong against "/3/4", and a mixed "2/1/2" is wrong
    // against "/5/2".
    const std::tuple<const char*, const char*, bool, const char*> cases[] = {
        {"/3/4", "3/4", true, "/3/4"},     {"-/3/4", "-3/4", true, "-/3/4"}, {"2/1/2", "2/1/2", true, "2/1/2"},
        {"/3/4", "6/8", false, "/6/8"},    {"/3/4", "/3/4", true, "/3/4"},   {"/5/2", "2/1/2", false, "2/1/2"},
        {"-3", "-3", true, "-3"},          {"0", "-", false, "-"},
    };
    for (const auto& [an1, typed, right, ya] : cases) {
        Open(QString::fromLatin1(an1));
        const AnswerOutcome out = Answer(QString::fromLatin1(typed));
        EXPECT_EQ(out.verdict, right ? AnswerVerdict::Right : AnswerVerdict::Wrong) << typed << " against " << an1;
        EXPECT_EQ(Module1.YA[Module1.N], QString::fromLatin1(ya));
        EXPECT_EQ(Module1.RorW[Module1.N], right ? QStringLiteral("correct.") : QStringLiteral("wrong."));
        EXPECT_EQ(Module1.Tick[Module1.N], right ? QStringLiteral("√") : QStringLiteral("X"));
        // What the window then draws: the pupil's answer in the form it was
        // compared in, and the correct answer An1(N) unchanged.
        EXPECT_EQ(Module1.Y2, QString::fromLatin1(ya));
        EXPECT_EQ(Module1.An1[Module1.N], QString::fromLatin1(an1));
    }
}

TEST_F(Scoring, DecimalAnswers)
{
    Module1.Level = 3;
    // With Level 3 the Decimals label reads "Decimals (Miscellaneous)". YA and Y1 keep the pupil's
    // own text ("0.50", "07"), unlike the slash-form YA in the fraction tests. "-0" counts as
    // right against "0".
    const std::tuple<const char*, const char*, bool, const char*> cases[] = {
        {"0.5", ".5", true, "0.5"},  {"0.5", "0.50", true, "0.50"}, {"3", "3.0", true, "3.0"},
        {"2", "2.1", false, "2.1"},  {"0", "-0", true, "-0"},       {"7", "07", true, "07"},
    };
    for (const auto& [an1, typed, right, ya] : cases) {
        Open(QString::fromLatin1(an1));
        const AnswerOutcome out = Answer(QString::fromLatin1(typed), LevelRow::Decimals);
        EXPECT_EQ(out.verdict, right ? AnswerVerdict::Right : AnswerVerdict::Wrong) << typed << " against " << an1;
        EXPECT_EQ(Module1.YA[Module1.N], QString::fromLatin1(ya)) << typed;
        EXPECT_EQ(Module1.Y1, QString::fromLatin1(ya)) << "drawn where the field was";
    }
    EXPECT_EQ(Module1.L, QStringLiteral("Decimals (Miscellaneous)"));
    EXPECT_EQ(Module1.Instruct, QStringLiteral("Evaluate."));
}

TEST_F(Scoring, DecimalsJudgedDigitForDigit)
{
    // The typed number is compared as typed, only its leading and trailing
    // zeros set aside: a near miss that rounds to the answer is wrong.
    struct Case {
        const char* an1;
        const char* typed;
        const char* decPt;
        bool right;
    };
    // Columns are An1, typed text, separator and verdict. Both sides are brought to one normal
    // form before an exact text comparison, so "381.59999999" is wrong against "381.6". With ','
    // as separator, ",5" is right against "0,5" but wrong against "2,5".
    const Case cases[] = {
        {"381.6", "381.59999999", ".", false}, {"37.622", "37.622000001", ".", false},
        {"381.6", "381.6", ".", true},         {"37.622", "37.6220", ".", true},
        {"0.5", ".5", ".", true},              {"0.5", "0.50", ".", true},          {"0.5", "00.5", ".", true},
        {"-0.5", "-.5", ".", true},            {"-0.5", "-0.50", ".", true},        {"-0.5", "0.5", ".", false},
        {"5", "5.0", ".", true},               {"5", "5.", ".", true},              {"5", "05", ".", true},
        {"0", "0.", ".", true},                {"0", "0,", ",", true},
        {"0", "-0", ".", true},                {"0", "0.000", ".", true},
        {"0.3333333333", "0.33333333333", ".", false},  // the answer's own text is what is right
        {"2,5", "2,50", ",", true},            {"2,5", ",5", ",", false},           {"0,5", ",5", ",", true},
        {"0.50", "0.5", ".", true},            // both sides in the one normal form
    };
    for (const Case& c : cases) {
        // DecPt is set before Open, so the whole sum is judged with this separator.
        Module1.DecPt = QString::fromLatin1(c.decPt);
        Open(QString::fromLatin1(c.an1));
        const AnswerOutcome out = Answer(QString::fromLatin1(c.typed), LevelRow::Decimals);
        EXPECT_EQ(out.verdict, c.right ? AnswerVerdict::Right : AnswerVerdict::Wrong) << c.typed << " against " << c.an1;
    }
}

TEST_F(Scoring, DecimalThatIsNoNumberIsRefused)
{
    // Each separator is tried with its own rule 9 message, which ends "such as 2" plus the
    // separator plus "5.".
    for (const char* decPt : {".", ","}) {
        Module1.DecPt = QString::fromLatin1(decPt);
        const QString message = QStringLiteral("Error in answer - Please key in a number, such as 2") + Module1.DecPt +
                                QStringLiteral("5.");
        const QString notNumbers[] = {QStringLiteral("-"), QStringLiteral("5-3"), QStringLiteral("--1"),
                                      QStringLiteral("1-"), QStringLiteral("-") + Module1.DecPt, Module1.DecPt};
        for (const QString& typed : notNumbers) {
            // SetUp restarts the run for every text, which resets DecPt; that is why DecPt is set
            // again on the next line.
            SetUp();
            Module1.DecPt = QString::fromLatin1(decPt);
            Open(QStringLiteral("2"), 1);  // a bomb at the first wrong answer
            const AnswerOutcome out = Answer(typed, LevelRow::Decimals);
            EXPECT_EQ(out.verdict, AnswerVerdict::Refused) << typed.toStdString();
            EXPECT_EQ(out.rule, 9);
            EXPECT_EQ(out.message, message);
            EXPECT_EQ(out.messageColour, 0xFF0000u);
            EXPECT_TRUE(out.caretToEnd);
            // Not scored: the sum stays open and nothing counts towards a bomb.
            EXPECT_TRUE(SumOpen());
            EXPECT_EQ(Module1.Y1, typed);
            EXPECT_TRUE(Module1.RorW[1].isEmpty());
            EXPECT_TRUE(Module1.YA[1].isEmpty());
            // With NQ 1 a single scored wrong answer would already bring a bomb, so NBombs staying
            // 0 shows the refused text was never scored.
            EXPECT_EQ(Module1.Wrong, 0);
            EXPECT_EQ(Module1.NBombs, 0);
            EXPECT_TRUE(Module1.L.isEmpty());
            // Corrected, the same sum is answered.
            EXPECT_EQ(Answer(QStringLiteral("2"), LevelRow::Decimals).verdict, AnswerVerdict::Right);
        }
    }
}

TEST_F(Scoring, HelpCostsOneMarkAndLeavesAnH)
{
    // A right answer after help earns 9 marks instead of 10, raises Helpmarks and marks the sum "
    // H". A wrong answer after help changes neither; the third, right sum without help brings
    // SBoard to 9 + 10 = 19 and Score to 2.
    Open();
    Module1.HelpUse = 1;
    Answer(QStringLiteral("1/2"));
    EXPECT_EQ(Module1.Indicator[1], QStringLiteral(" H"));
    EXPECT_EQ(Module1.Helpmarks, 1);
    EXPECT_EQ(Module1.SBoard, 9);

    Open();
    Module1.HelpUse = 1;
    Answer(QStringLiteral("5"));  // wrong after help: no H, no help mark
    EXPECT_TRUE(Module1.Indicator[2].isEmpty());
    EXPECT_EQ(Module1.Helpmarks, 1);

    Open();
    Answer(QStringLiteral("1/2"));
    EXPECT_TRUE(Module1.Indicator[3].isEmpty());
    EXPECT_EQ(Module1.SBoard, 19);
    EXPECT_EQ(Module1.Score, 2);
}

TEST_F(Scoring, ScoreAndItsColour)
{
    // Marks after 3 sums: 29 (one right after help) is 96.7 in blue, 10 is 33.3 in red.
    Module1.HelpUse = 0;
    // HelpUse is set after the first Open only, since each Open clears it again. Marks are 9 + 10
    // + 10 = 29 out of 30, which gives 96.7.
    Open();
    Module1.HelpUse = 1;
    Answer(QStringLiteral("1/2"));
    Open();
    Answer(QStringLiteral("1/2"));
    Open();
    AnswerOutcome out = Answer(QStringLiteral("1/2"));
    EXPECT_EQ(out.scoreText, QStringLiteral("29"));
    EXPECT_DOUBLE_EQ(Module1.score1, 96.7);
    EXPECT_EQ(out.scoreColour, 0x0000FFu);

    // "RWW" gives 10 of 30 marks, or 33.3; one more wrong makes it 10 of 40, 25.0, shown in red.
    SetUp();
    Play("RWW", 12);
    EXPECT_DOUBLE_EQ(Module1.score1, 33.3);
    Open();
    out = Answer(QStringLiteral("1/3"));
    EXPECT_DOUBLE_EQ(Module1.score1, 25.0);
    EXPECT_EQ(out.scoreColour, 0xFF0000u);

    SetUp();
    // 10 of 20 is exactly 50.0, which is still shown in blue; the boundary belongs to blue.
    const auto half = Play("RW", 12);
    EXPECT_DOUBLE_EQ(Module1.score1, 50.0);
    EXPECT_EQ(half.back().scoreColour, 0x0000FFu) << "exactly 50 percent is blue";
    EXPECT_EQ(half.back().scoreText, QStringLiteral("10"));
}

TEST_F(Scoring, MessagesColoursAndTime)
{
    const char* right[] = {"Congratulations! That's it!", "Good! You've got it right!",
                           "Yes! That's the correct answer.", "You're right!", "You're absolutely right!",
                           "Your answer is correct!"};
    const char* wrong[] = {"Uh-oh. That's the wrong answer.", "Oops! The answer is wrong.",
                           "No, that's not the correct answer.", "Oh no! You've got it wrong.",
                           "Sorry, but your answer is wrong.", "Check carefully! You didn't get it right."};
    for (int k = 1; k <= 6; ++k) {
        // k runs 1 to 6 and r = (k - 1) / 6 + 0.01 lies just inside the k-th sixth of [0, 1). For
        // example k = 3 gives r = 0.3433, which selects the third message of each list. s1 is set
        // to k as well, and that feeds the time total checked below.
        const double r = (k - 1) / 6.0 + 0.01;
        Open();
        Module1.s1 = k;
        AnswerOutcome out = Answer(QStringLiteral("1/2"), LevelRow::Average, r);
        EXPECT_EQ(out.message, QString::fromUtf8(right[k - 1]));
        EXPECT_EQ(Module1.RW, out.message);
        EXPECT_EQ(out.messageColour, 0x1400C8u);
        Open();
        out = Answer(QStringLiteral("1/3"), LevelRow::Average, r);
        EXPECT_EQ(out.message, QString::fromUtf8(wrong[k - 1]));
        EXPECT_EQ(out.messageColour, 0xC80019u);
    }
    Open();
    // A draw just below 1 still picks the sixth message and never runs past the list.
    EXPECT_EQ(Answer(QStringLiteral("1/2"), LevelRow::Average, 0.9999999).message, QString::fromUtf8(right[5]));
    // TotalSec is the sum of s1 over the thirteen answers: twelve answers with s1 from 1 to 6, two
    // for each k, plus a last one with s1 still 6, which gives 2 * 21 + 6 = 48.
    EXPECT_DOUBLE_EQ(Module1.TotalSec, 2 * (1 + 2 + 3 + 4 + 5 + 6) + 6);
}

TEST_F(Scoring, ContinueOfferedUntilAReportIsPrinted)
{
    Open();
    // flag2 = 1 stands for a printed report; once it is set, the Continue button is no longer
    // offered.
    EXPECT_TRUE(Answer(QStringLiteral("1/2")).showContinue);
    Module1.flag2 = 1;
    Open();
    EXPECT_FALSE(Answer(QStringLiteral("1/2")).showContinue);
}

TEST_F(Scoring, SheetLabelsOfEveryLevel)
{
    // Columns are level row, Level type, sheet label and instruction. For the Basic row, the Level
    // type chooses both the label and the instruction.
    const std::tuple<LevelRow, int, const char*, const char*> cases[] = {
        {LevelRow::Advanced, 1, "Addition and Subtraction (Advanced)", "Evaluate."},
        {LevelRow::Average, 2, "Multiplication and Division (Average)", "Evaluate."},
        {LevelRow::Easy, 3, "Miscellaneous (Easy)", "Evaluate."},
        {LevelRow::Basic, 1, "Equivalent Fractions", "Reduce to lowest terms."},
        {LevelRow::Basic, 2, "Improper Fractions", "Convert to mixed numbers."},
        {LevelRow::Basic, 3, "Mixed Numbers", "Convert to improper fractions."},
        {LevelRow::Decimals, 1, "Decimals (Addition and Subtraction)", "Evaluate."},
    };
    for (const auto& [level, type, label, instruct] : cases) {
        Module1.Level = type;
        Open(QStringLiteral("1"));
        Answer(QStringLiteral("1"), level);
        EXPECT_EQ(Module1.L, QString::fromLatin1(label));
        EXPECT_EQ(Module1.Instruct, QString::fromLatin1(instruct));
    }
}

TEST_F(Scoring, AwardsForRightAnswersOnly)
{
    // The answers after which an award comes, for award steps 12 and 10.
    const std::pair<int, std::vector<int>> schedules[] = {
        {12, {12, 24, 44, 64, 84, 111, 138, 165, 192}},
        {10, {10, 20, 38, 56, 74, 99, 124, 149, 174, 199}},
    };
    // The award step grows as awards come: for step 12 the gaps are 12, 12, then 20 (12 + 8) three
    // times, then 27 (12 + 15). After six awards the slots stay full and later awards land in slot
    // 6.
    for (const auto& [nq, awardsAt] : schedules) {
        SetUp();
        std::vector<int> seen;
        for (int n = 1; n <= MaxSums; ++n) {
            Open(QStringLiteral("/1/2"), nq);
            const AnswerOutcome out = Answer(QStringLiteral("1/2"));
            if (out.changedSlot != 0) {
                seen.push_back(n);
                // The changed slot follows the number of awards so far, capped at the sixth slot.
                const int expectedSlot = std::min(static_cast<int>(seen.size()), 6);
                EXPECT_EQ(out.changedSlot, expectedSlot);
                EXPECT_EQ(out.slotPicture, AwardSlotPicture(expectedSlot));
            }
        }
        EXPECT_EQ(seen, awardsAt) << "award step " << nq;
        EXPECT_EQ(Row(), Pics({"star", "star", "Medal", "Medal", "Medal", "Cup"}));
        EXPECT_EQ(Module1.NAwards, 6);
    }
}

TEST_F(Scoring, AwardAndBombRowsStepTen)
{
    // Twenty right answers at step 10 give awards at 10 and 20. Slots 3 to 6 still show their
    // Incol pictures.
    Play(std::string(20, 'R'), 10);  // two awards
    EXPECT_EQ(Row(), Pics({"star", "star", "Incol3", "Incol4", "Incol5", "Incol6"}));

    // A bomb takes the place of the latest award.
    auto out = Play(std::string(10, 'W'), 10);
    EXPECT_EQ(out.back().changedSlot, 2);
    EXPECT_EQ(out.back().slotPicture, QStringLiteral("bomb"));
    EXPECT_EQ(Row(), Pics({"star", "bomb", "Incol3", "Incol4", "Incol5", "Incol6"}));
    EXPECT_EQ(Module1.NAwards, 1);
    EXPECT_EQ(Module1.NBombs, 1);

    // The next award puts the star back and takes the bomb away.
    out = Play(std::string(10, 'R'), 10);
    EXPECT_EQ(out.back().changedSlot, 2);
    EXPECT_EQ(Row(), Pics({"star", "star", "Incol3", "Incol4", "Incol5", "Incol6"}));
    EXPECT_EQ(Module1.NBombs, 0);
}

TEST_F(Scoring, StepShrinksWhenABombTakesAnAward)
{
    // After two awards the step is 10 + 8 = 18, so fifteen more right answers leave Score2 at 15
    // with no award.
    Play(std::string(20, 'R'), 10);  // two awards: the step is now 18
    Play(std::string(15, 'R'), 10);  // Score2 15 of 18
    EXPECT_EQ(Module1.Score2, 15);
    // Losing an award to the bomb brings the step back to 10, and Score2 keeps its 15.
    Play(std::string(10, 'W'), 10);  // a bomb: one award left, the step back to 10
    EXPECT_EQ(Module1.NAwards, 1);
    // Score2 is now 16, which is no multiple of 10, so no award comes. Four more answers make 20,
    // which brings the award in slot 2 and resets Score2 to 0.
    auto out = Play("R", 10);        // 16 is no multiple of 10
    EXPECT_EQ(out.back().changedSlot, 0);
    out = Play("RRRR", 10);          // 20 is
    EXPECT_EQ(out.back().changedSlot, 2);
    EXPECT_EQ(Module1.Score2, 0);
}

TEST_F(Scoring, BombRowsStepEighteen)
{
    // Bombs after 18, 36, then every 26 wrong answers.
    std::vector<int> bombsAt;
    // Bombs follow the same widening schedule as awards: 18, 18, then 18 + 8 = 26 wrong answers.
    const auto first = Play(std::string(36, 'W'), 18);
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i].changedSlot)
            bombsAt.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(bombsAt, (std::vector<int>{18, 36}));
    EXPECT_EQ(Row(), Pics({"bomb", "bomb", "Incol3", "Incol4", "Incol5", "Incol6"}));

    Play(std::string(26, 'W'), 18);
    EXPECT_EQ(Row(), Pics({"bomb", "bomb", "bomb", "Incol4", "Incol5", "Incol6"}));

    // An award over three bombs: a star in slot 1, two bombs after it.
    const auto award = Play(std::string(18, 'R'), 18);
    EXPECT_EQ(award.back().changedSlot, 1);
    EXPECT_EQ(award.back().slotPicture, QStringLiteral("star"));
    EXPECT_EQ(Row(), Pics({"star", "bomb", "bomb", "Incol4", "Incol5", "Incol6"}));
    EXPECT_EQ(Module1.NBombs, 2);
}

TEST_F(Scoring, SixBombsStaySix)
{
    // Small steps so that six bombs fit in one run: 1, 1, 9, 9, 9, 16.
    Play(std::string(1 + 1 + 9 + 9 + 9 + 16, 'W'), 1);
    // With step 1 the gaps are 1, 1, 9, 9, 9 and 16, so forty-five wrong answers fill all six
    // slots.
    EXPECT_EQ(Module1.NBombs, 6);
    EXPECT_EQ(Row(), Pics({"bomb", "bomb", "bomb", "bomb", "bomb", "bomb"}));
    const auto more = Play(std::string(16, 'W'), 1);
    // A seventh bomb still reports slot 6, but the counter does not go past six.
    EXPECT_EQ(more.back().changedSlot, 6);
    EXPECT_EQ(more.back().slotPicture, QStringLiteral("bomb"));
    EXPECT_EQ(Module1.NBombs, 6);
}

TEST_F(Scoring, VerdictSpokenWithTheCorrectAnswerTheMarksAndTheAwardRow)
{
    // The spoken verdict reads "2/5/14" as "2 and 5 over 14". Wrong answers add no marks, so the
    // score stays at 10. A draw of 0.99 picks the sixth reproach message, and "-3.25" is read with
    // the word "negative".
    Open(QStringLiteral("2/5/14"));
    EXPECT_EQ(SpokenVerdict(Answer(QStringLiteral("2/5/14"))), "Congratulations! That's it! Score: 10.");
    Open(QStringLiteral("2/5/14"));
    EXPECT_EQ(SpokenVerdict(Answer(QStringLiteral("2/5/15"), LevelRow::Average, 0.99)),
              "Check carefully! You didn't get it right. The correct answer is 2 and 5 over 14. Score: 10.");
    Open(QStringLiteral("-3.25"));
    EXPECT_EQ(SpokenVerdict(Answer(QStringLiteral("3.25"), LevelRow::Decimals)),
              "Uh-oh. That's the wrong answer. The correct answer is negative 3.25. Score: 10.");
    // Refused: nothing was judged.
    Open();
    EXPECT_EQ(SpokenVerdict(Answer(QString())), "");

    // What each answer did to the award row, told as the answer that did it.
    SetUp();
    // Keeps only the text from "Score: " onwards: the marks and what happened to the award row.
    const auto rowSaid = [](const AnswerOutcome& out) {
        const QString said = SpokenVerdict(out);
        return said.mid(said.indexOf(QStringLiteral("Score: ")));
    };
    // Running totals at 10 marks per right answer: 100, 200, then 380 after eighteen more at step
    // 18. The bomb leaves the marks at 380 and takes away a medal; the next medal brings them to
    // 560 and takes the bomb away.
    EXPECT_EQ(rowSaid(Play(std::string(10, 'R'), 10).back()), "Score: 100. A star.");
    EXPECT_EQ(rowSaid(Play(std::string(10, 'R'), 10).back()), "Score: 200. A star.");
    EXPECT_EQ(rowSaid(Play(std::string(18, 'R'), 10).back()), "Score: 380. A medal.");
    EXPECT_EQ(rowSaid(Play(std::string(10, 'W'), 10).back()), "Score: 380. A bomb, and one medal lost.");
    EXPECT_EQ(rowSaid(Play(std::string(18, 'R'), 10).back()), "Score: 560. A medal, and one bomb taken away.");

    // Six bombs held: a seventh changes nothing on the row.
    SetUp();
    Play(std::string(1 + 1 + 9 + 9 + 9 + 16, 'W'), 1);
    const AnswerOutcome seventh = Play(std::string(16, 'W'), 1).back();
    EXPECT_EQ(seventh.changedSlot, 6);
    // A bomb that changes no picture adds nothing after the marks; with no right answers the marks
    // are 0.
    EXPECT_EQ(rowSaid(seventh), "Score: 0.");
}
