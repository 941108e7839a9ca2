#pragma once
#include "practice/engine/levels.h"

#include <QChar>
#include <QString>

namespace drillwick {

class Random;

// Checking a typed answer, recording the result of the sum and keeping the
// marks, score, awards and bombs. All state is Module1's.

// Colours as &hRRGGBB.
namespace AnswerColour {
inline constexpr unsigned Error = 0xFF0000;      // a broken form rule
inline constexpr unsigned Right = 0x1400C8;      // the message after a right answer
inline constexpr unsigned Wrong = 0xC80019;      // the message after a wrong answer
inline constexpr unsigned ScoreGood = 0x0000FF;  // the marks at 50 percent or more
inline constexpr unsigned ScoreLow = 0xFF0000;   // below 50 percent
} // namespace AnswerColour

// A typed answer in the form it is compared in.
struct TypedAnswer {
    QString Y1;          // as typed; under "Decimals" a number's leading separator gets a "0" before it
    QString Y2;          // slash form; under "Decimals" the number's DecimalNormalForm
    int S = 0;           // "/" characters (counted outside "Decimals" only)
    int M = 0;           // "-" characters (counted outside "Decimals" only)
    bool number = true;  // under "Decimals": the text is a number; one that is not
                         // (a lone "-" or separator, "5-3") keeps Y2 = Y1 and breaks rule 9
};

// Exactly one "/" gets a "/" in front, behind a leading "-" (3/4 to /3/4,
// -3/4 to -/3/4); no "/" or two or more leave the text as it is. Under
// "Decimals" the text is written in DecimalNormalForm, digit for digit
// (.5, 0.5 and 0.50 all give 0.5; 381.59999999 stays as it is).
TypedAnswer AnswerToSlashForm(const QString& typed, bool decimals, QChar decPt);

// The first of the form rules the answer breaks, or 0: rules 1 to 8 on the
// text and its signs, then rule 9, a "Decimals" answer that is no number.
int BrokenAnswerRule(const TypedAnswer& answer);
// The message of rule 1 to 9; rule 9's example number is written with decPt.
QString AnswerRuleMessage(int rule, QChar decPt);

// The picture of award-row slot 1 to 6 for the awards and bombs held: the
// awards first ("star", "star", "Medal", "Medal", "Medal", "Cup"), then the
// bombs ("bomb"), then the empty slots ("Incol4" ...).
QString AwardSlotPicture(int slot);
// An award-row picture in words, as screen readers say it: "star", "medal",
// "cup", "bomb", and "empty" for a slot's own picture; none for any other.
QString AwardPictureWords(const QString& picture);

enum class AnswerVerdict {
    NoSumOpen,  // no sum waits for an answer: nothing was read or changed
    Refused,    // the text breaks a form rule; the sum stays open
    Right,
    Wrong,
};

// What the window shows after "OK".
struct AnswerOutcome {
    AnswerVerdict verdict = AnswerVerdict::NoSumOpen;
    int rule = 0;               // Refused: the rule broken, 1 to 9
    QString message;            // the feedback line: the rule's message, or Module1.RW
    unsigned messageColour = 0;
    bool caretToEnd = false;    // Refused: put the caret at the end (rules 2 to 9)

    // Right or Wrong: the sum is closed ("OK" hidden, the field disabled and
    // hidden, "Print  Report" and "Quit" shown).
    bool showContinue = false;  // "Continue" is shown (no report printed yet)
    QString scoreText;          // the scoreboard: the marks, Module1.SBoard
    unsigned scoreColour = 0;
    int changedSlot = 0;        // the award-row slot (1 to 6) whose picture changed, or 0
    QString slotPicture;        // and its new picture's name, as AwardSlotPicture gives
    QString slotPictureBefore;  // and the picture it held before
    // The answers drawn after the check (the pupil's where the field was, and
    // for a wrong one the correct answer) are the run state's: Y1 or Y2, and An1(N).
};

// "OK" for the sum on screen (Module1.N): reads the typed text, sets Y1 and
// Y2, tests the form rules and, for a well-formed answer, records the result
// (YA, RorW, Tick, Indicator at N) once, updates Score, Helpmarks, SBoard,
// score1, the award and bomb counters, L, Instruct, RW and TotalSec. The
// message is chosen with messageRng.Number() (a new Random when not given).
AnswerOutcome CheckAnswer(const QString& typed, LevelRow level);
AnswerOutcome CheckAnswer(const QString& typed, LevelRow level, Random& messageRng);

// The verdict as a screen reader speaks it with the focus on the next button:
// the feedback line, after a wrong answer the correct one (An1(N)), the marks
// and what this answer did to the award row: "Oops! The answer is wrong. The
// correct answer is 2 and 5 over 14. Score: 60. A bomb, and one star lost."
// Empty unless the outcome is Right or Wrong.
QString SpokenVerdict(const AnswerOutcome& out);

} // namespace drillwick
