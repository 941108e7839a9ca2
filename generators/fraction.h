#pragma once
#include <QString>

// Fraction arithmetic and the slash form shared by every sum generator.
//
// A mixed number W N/D is written "W/N/D": whole part, numerator, denominator
// joined by "/", the whole part left empty when it is 0 ("/3/4", "2/1/2").
// Sum texts are operand texts joined by the operator texts below, which carry
// their own spaces and brackets; nothing else goes into a sum text.
// All arithmetic is on signed 32-bit ints; whole parts truncate toward zero.

namespace drillwick {

// The literal texts that generators put into sums and answers.
namespace SumText {
inline const QString Slash = QStringLiteral("/");
inline const QString Plus = QStringLiteral(" + ");
inline const QString Minus = QStringLiteral(" \u2013 ");   // en dash
inline const QString Times = QStringLiteral(" x ");        // the letter x
inline const QString Divide = QStringLiteral(" \u00F7 ");
inline const QString Open = QStringLiteral("(");
inline const QString Close = QStringLiteral(")");
inline const QString CloseTimes = QStringLiteral(") x ");
inline const QString CloseDivide = QStringLiteral(") \u00F7 ");
inline const QString TimesOpen = QStringLiteral(" x (");
inline const QString DivideOpen = QStringLiteral(" \u00F7 (");
inline const QString MinusOpen = QStringLiteral(" \u2013 (");
inline const QString PlusOpen = QStringLiteral(" + (");
inline const QString CloseTimesOpen = QStringLiteral(") x (");
inline const QString CloseDivideOpen = QStringLiteral(") \u00F7 (");
inline const QString OperandSign = QStringLiteral("\u2013");  // before a negative operand
inline const QString AnswerSign = QStringLiteral("-");        // before a negative answer
} // namespace SumText

// Lowest terms by trial division: k runs from `start` (fixed once) down to 2 and
// divides x and y whenever it divides both. The result is in lowest terms when
// start >= gcd(|x|, |y|), e.g. start = |x| or the smaller of |x| and |y|; a start
// below 2 leaves both unchanged. Works for a negative x.
void ReduceFraction(int& x, int& y, int start);

// The whole-part text: empty for 0, else the decimal digits.
QString WholePartText(int whole);

// The operand text of a non-negative mixed number: "W/N/D" ("/N/D" when W = 0).
// A numerator of 0 gives the whole-number operand of the bracketed sums, the whole
// part and two slashes ("3//"); the denominator is then not written.
QString OperandText(int whole, int num, int den);

// The operand text of the negative mixed number -(W N/D), given by its magnitude:
// an en dash before the operand text ("–3/1/4", "–/1/2", "–3//"). Brackets are
// part of the operator texts and are not added here.
QString NegativeOperandText(int whole, int num, int den);

// The answer text of num/den, num >= 0, den >= 1: the whole number alone when the
// fraction part is 0 ("3", "0"), else "W/R/D" with R/D reduced from start R and
// the whole part empty when it is 0 ("/3/4", "2/1/2").
QString MixedAnswer(int num, int den);

// The answer text of a signed num/den (den >= 1, num > INT_MIN): as MixedAnswer,
// with a hyphen-minus in front when num < 0 ("-3/1/4", "-/1/2", "-3").
QString SignedMixedAnswer(int num, int den);

// Denominators 11 and 12 are never paired: a second 12 against a first 11 becomes
// 11, a second 11 against a first 12 becomes 12; anything else is returned as is.
int ElevenTwelveRule(int first, int second);

// The denominator of a drawn proper fraction num/den raised past its common
// factors instead of cancelling them: k runs from num down to 2, and each k that
// divides num and the current denominator raises it by 1 (6/9 gives 11: 10 at
// k = 3, then 11 at k = 2). The result is not always in lowest terms (6/8 gives
// 9), so ReduceFraction follows.
int DenominatorBump(int num, int den);

// For x >= 2: the largest divisor of x below x, or x itself when x is prime.
int LargestProperDivisor(int x);

// The smallest divisor of x from 2 to x - 1, or 0 when there is none (x < 4 or prime).
int LowerDivisor(int x);

// The largest divisor of x from x - 1 down to 2, or 0 when there is none (x < 4 or prime).
int UpperDivisor(int x);

} // namespace drillwick
