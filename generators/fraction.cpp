/*
 * Integer helpers for slash-form fractions: lowest terms by trial division, operand and answer
 * texts built from SumText pieces, and divisor searches the generators use to make factors cancel.
 * MixedAnswer splits off the whole part before reducing, and SignedMixedAnswer reuses it on the
 * magnitude.
 */
#include "generators/fraction.h"

namespace drillwick {

void ReduceFraction(int& x, int& y, int start)
{
    // Each common k is divided out once, and a large composite takes its prime parts with it:
    // 12/18 from start 12 reaches 2/3 at k = 6.
    for (int k = start; k >= 2; --k) {
        if (x % k == 0 && y % k == 0) {
            x /= k;
            y /= k;
        }
    }
}

QString WholePartText(int whole)
{
    return whole == 0 ? QString() : QString::number(whole);
}

QString OperandText(int whole, int num, int den)
{
    if (num == 0)
        return QString::number(whole) + SumText::Slash + SumText::Slash;
    return WholePartText(whole) + SumText::Slash + QString::number(num) + SumText::Slash
        + QString::number(den);
}

QString NegativeOperandText(int whole, int num, int den)
{
    return SumText::OperandSign + OperandText(whole, num, den);
}

QString MixedAnswer(int num, int den)
{
    const int whole = num / den;
    // 7/4 gives whole 1 and rem 3, so "1/3/4".
    int rem = num - whole * den;
    ReduceFraction(rem, den, rem);
    if (rem == 0)
        return QString::number(whole);
    return WholePartText(whole) + SumText::Slash + QString::number(rem) + SumText::Slash
        + QString::number(den);
}

QString SignedMixedAnswer(int num, int den)
{
    if (num < 0)
        return SumText::AnswerSign + MixedAnswer(-num, den);
    return MixedAnswer(num, den);
}

int ElevenTwelveRule(int first, int second)
{
    if (first == 11 && second == 12)
        return 11;
    if (first == 12 && second == 11)
        return 12;
    return second;
}

int LowerDivisor(int x)
{
    for (int k = 2; k < x; ++k) {
        if (x % k == 0)
            return k;
    }
    return 0;
}

int UpperDivisor(int x)
{
    for (int k = x - 1; k >= 2; --k) {
        if (x % k == 0)
            return k;
    }
    return 0;
}

int DenominatorBump(int num, int den)
{
    for (int k = num; k >= 2; --k) {
        if (num % k == 0 && den % k == 0)
            ++den;
    }
    return den;
}

int LargestProperDivisor(int x)
{
    // A prime has no divisor below itself, so UpperDivisor's 0 becomes x.
    const int d = UpperDivisor(x);
    return d == 0 ? x : d;
}

} // namespace drillwick
