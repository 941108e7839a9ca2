#include "generators/advanced.h"

#include "generators/fraction.h"
#include "generators/random.h"

#include <algorithm>
#include <utility>

namespace drillwick {
namespace {

// The size of an operand; its sign lives only in the sum's form.
struct Mixed {
    int whole = 0;
    int num = 0;
    int den = 1;
    int Improper() const { return whole * den + num; }
};

QString Text(const Mixed& m, bool negative)
{
    return negative ? NegativeOperandText(m.whole, m.num, m.den) : OperandText(m.whole, m.num, m.den);
}

int SignedImproper(const Mixed& m, bool negative)
{
    return negative ? -m.Improper() : m.Improper();
}

// One operator's texts: plain, opening a bracket after it, and closing a
// bracket before it (alone or followed by an opening one).
struct Join {
    QString plain, open, close, closeOpen;
};

const Join& PlusJoin()
{
    static const Join j{SumText::Plus, SumText::PlusOpen, {}, {}};
    return j;
}
const Join& MinusJoin()
{
    static const Join j{SumText::Minus, SumText::MinusOpen, {}, {}};
    return j;
}
const Join& TimesJoin()
{
    static const Join j{SumText::Times, SumText::TimesOpen, SumText::CloseTimes, SumText::CloseTimesOpen};
    return j;
}
const Join& DivideJoin()
{
    static const Join j{SumText::Divide, SumText::DivideOpen, SumText::CloseDivide, SumText::CloseDivideOpen};
    return j;
}

// Two signed operands joined by one operator. A negative second operand always
// stands in brackets; a negative first one only when a third term stands beside
// the pair (bracketFirst), so that its sign cannot be read as the third term's.
QString PairText(const Mixed& x, bool negX, const Join& join, const Mixed& y, bool negY, bool bracketFirst)
{
    const bool openFirst = negX && bracketFirst;
    QString text = (openFirst ? SumText::Open : QString()) + Text(x, negX);
    if (negY)
        text += (openFirst ? join.closeOpen : join.open) + Text(y, true) + SumText::Close;
    else
        text += (openFirst ? join.close : join.plain) + Text(y, false);
    return text;
}

// The two operands of an addition or subtraction: whole parts 0 to 12 and
// denominators 2 to 12, never 11 beside 12 (judged on the denominators as drawn).
std::pair<Mixed, Mixed> DrawTerms(Random& rng)
{
    Mixed x, y;
    x.whole = rng.InRange(0, 12);
    x.den = rng.InRange(2, 12);
    x.num = rng.InRange(1, x.den - 1);
    y.whole = rng.InRange(0, 12);
    y.den = ElevenTwelveRule(x.den, rng.InRange(2, 12));
    y.num = rng.InRange(1, y.den - 1);
    ReduceFraction(x.num, x.den, x.num);
    ReduceFraction(y.num, y.den, y.num);
    return {x, y};
}

// Equal whole parts would hide which operand is larger; the moving one is
// raised by 1 to 5 above the other.
void SeparateWholeParts(Random& rng, int& moving, int other)
{
    if (moving == other)
        moving = other + rng.InRange(1, 5);
}

// The first factor or dividend: its whole part times its denominator is kept
// to 20 at most. For whole parts 11 and 12 the denominator's range is empty
// and the draw gives its lower bound, 2.
Mixed DrawFirstFactor(Random& rng)
{
    Mixed x;
    x.whole = rng.InRange(0, 12);
    x.den = x.whole <= 1 ? rng.InRange(2, 12) : rng.InRange(2, 20 / x.whole);
    x.num = rng.InRange(1, x.den - 1);
    ReduceFraction(x.num, x.den, x.num);
    return x;
}

// The second factor: either small on its own (denominator times that of the
// first factor at most 20), or a multiple of the first factor's denominator
// over 2 to 12, so that denominator cancels in the product.
Mixed DrawSecondFactor(Random& rng, int firstDen)
{
    Mixed y;
    if (rng.InRange(0, 1) == 0) {
        y.den = rng.InRange(2, 20 / firstDen);
        y.whole = rng.InRange(0, 20 / y.den);
        y.num = rng.InRange(1, y.den - 1);
    } else {
        do {
            const int improper = firstDen * rng.InRange(2, 8);
            y.den = rng.InRange(2, 12);
            y.whole = improper / y.den;
            y.num = improper - y.whole * y.den;
        } while (y.num == 0);
    }
    ReduceFraction(y.num, y.den, y.num);
    if (y.num == y.den)
        ++y.den;
    else if (y.den < y.num)
        std::swap(y.num, y.den);
    return y;
}

// The divisor: either drawn freely, or made to cancel: its denominator a
// multiple of the dividend's, and its numerator moved to a multiple of the
// smallest divisor of the dividend's improper numerator where the drawn
// numerator leaves room.
Mixed DrawDivisor(Random& rng, const Mixed& dividend)
{
    Mixed y;
    if (rng.InRange(0, 1) == 0) {
        y.den = rng.InRange(2, 12);
        y.whole = rng.InRange(0, 20 / y.den);
        y.num = rng.InRange(1, y.den - 1);
    } else {
        y.den = dividend.den * rng.InRange(2, 6);
        y.whole = y.den <= 10 ? rng.InRange(0, 8) : rng.InRange(0, 3);
        const int p = LowerDivisor(dividend.Improper());
        y.num = y.den <= 12 ? rng.InRange(1, y.den - 1) : rng.InRange(1, 12);
        const int s = p == 0 ? 0 : y.Improper() % p;
        if (s != 0) {
            if (y.num < y.den - s - 1)
                y.num += p - s;
            else if (s < y.num)
                y.num -= s;
            // Only a dividend of 12 1/2 (from the empty draw) can push the
            // numerator past the denominator; carry it into the whole part.
            if (y.num > y.den) {
                y.whole += y.num / y.den;
                y.num %= y.den;
            }
        }
    }
    ReduceFraction(y.num, y.den, y.num);
    if (y.num == y.den)
        ++y.den;
    return y;
}

// A non-negative num/den.
struct Ratio {
    int num = 0;
    int den = 1;
};

Ratio SizeOf(const Mixed& x, const Mixed& y, bool divide)
{
    if (divide)
        return {x.Improper() * y.den, x.den * y.Improper()};
    return {x.Improper() * y.Improper(), x.den * y.den};
}

// The third term beside a product or quotient whose reduced denominator is
// pd: a free mixed number when pd is below 13 (never 11 beside 12), otherwise
// one over pd's largest proper divisor (pd itself when prime), so that pd is a
// common denominator; a whole part only when that denominator is 12 or less.
Mixed DrawThirdTerm(Random& rng, int pd)
{
    Mixed z;
    if (pd < 13) {
        z.whole = rng.InRange(0, 12);
        z.den = ElevenTwelveRule(pd, rng.InRange(2, 12));
        z.num = rng.InRange(1, z.den - 1);
    } else {
        z.den = LargestProperDivisor(pd);
        z.num = rng.InRange(1, z.den - 1);
        z.whole = z.den <= 12 ? rng.InRange(0, 3) : 0;
    }
    ReduceFraction(z.num, z.den, z.num);
    return z;
}

// Forms 0, 1 and 2 of the two-operand sums and of the products and quotients:
// both operands negative, the second only, the first only.
bool FirstNegative(int form)
{
    return form != 1;
}
bool SecondNegative(int form)
{
    return form != 2;
}

Sum SignedProductOrQuotient(Random& rng, bool divide, int pageOneNegative)
{
    const Mixed x = DrawFirstFactor(rng);
    const Mixed y = divide ? DrawDivisor(rng, x) : DrawSecondFactor(rng, x.den);
    const int form = rng.InRange(0, 2);
    const bool negX = FirstNegative(form), negY = SecondNegative(form);
    const Ratio size = SizeOf(x, y, divide);
    return {PairText(x, negX, divide ? DivideJoin() : TimesJoin(), y, negY, false),
            SignedMixedAnswer(negX == negY ? size.num : -size.num, size.den),
            form == 0 ? 36 : pageOneNegative};
}

// A signed product or quotient with a third term, after it (order 0) or before
// it (order 1). Page 43 is the number minus a product or quotient whose second
// operand alone is negative.
struct MiscKind {
    bool divide;
    bool subtract;
    int pageBothNegative;
    int pageOneNegative;
};

Sum SignedMiscSum(Random& rng, const MiscKind& kind)
{
    const Mixed x = DrawFirstFactor(rng);
    const Mixed y = kind.divide ? DrawDivisor(rng, x) : DrawSecondFactor(rng, x.den);
    const int form = rng.InRange(0, 2);
    const bool negX = FirstNegative(form), negY = SecondNegative(form);
    Ratio p = SizeOf(x, y, kind.divide);
    ReduceFraction(p.num, p.den, std::min(p.num, p.den));
    if (negX != negY)
        p.num = -p.num;
    const Mixed z = DrawThirdTerm(rng, p.den);
    const int order = rng.InRange(0, 1);

    const QString pText = PairText(x, negX, kind.divide ? DivideJoin() : TimesJoin(), y, negY, true);
    const QString zText = Text(z, false);
    const QString& op = kind.subtract ? SumText::Minus : SumText::Plus;
    const int pTimesK = p.num * z.den;
    const int zTimesPd = z.Improper() * p.den;
    const int total = !kind.subtract ? pTimesK + zTimesPd : order == 0 ? pTimesK - zTimesPd : zTimesPd - pTimesK;

    int page = form == 0 ? kind.pageBothNegative : kind.pageOneNegative;
    if (kind.subtract && form == 1 && order == 1)
        page = 43;
    return {order == 0 ? pText + op + zText : zText + op + pText, SignedMixedAnswer(total, p.den * z.den),
            page};
}

} // namespace

Sum AdvanceAdd(Random& rng, const SumContext&)
{
    auto [x, y] = DrawTerms(rng);
    const int form = rng.InRange(0, 2);
    if (form != 0)
        SeparateWholeParts(rng, x.whole, y.whole);
    const bool negX = FirstNegative(form), negY = SecondNegative(form);
    const int num = SignedImproper(x, negX) * y.den + SignedImproper(y, negY) * x.den;
    return {PairText(x, negX, PlusJoin(), y, negY, false), SignedMixedAnswer(num, x.den * y.den),
            form == 0 ? 31 : 32};
}

Sum AdvanceSubtr(Random& rng, const SumContext&)
{
    auto [x, y] = DrawTerms(rng);
    const int form = rng.InRange(0, 3);
    if (form == 2)
        SeparateWholeParts(rng, y.whole, x.whole);
    else if (form == 3)
        SeparateWholeParts(rng, x.whole, y.whole);
    // –a – b, a – (–b), a – b, –a – (–b)
    const bool negX = form == 0 || form == 3, negY = form == 1 || form == 3;
    const int num = SignedImproper(x, negX) * y.den - SignedImproper(y, negY) * x.den;
    static constexpr int kPages[] = {35, 35, 33, 34};
    return {PairText(x, negX, MinusJoin(), y, negY, false), SignedMixedAnswer(num, x.den * y.den),
            kPages[form]};
}

Sum AdvanceMulti(Random& rng, const SumContext&)
{
    return SignedProductOrQuotient(rng, false, 37);
}

Sum AdvanceDivide(Random& rng, const SumContext&)
{
    return SignedProductOrQuotient(rng, true, 38);
}

Sum AdvMiscMultiAdd(Random& rng, const SumContext&)
{
    return SignedMiscSum(rng, {false, false, 39, 40});
}

Sum AdvMiscMultiSub(Random& rng, const SumContext&)
{
    return SignedMiscSum(rng, {false, true, 41, 42});
}

Sum AdvMiscDivAdd(Random& rng, const SumContext&)
{
    return SignedMiscSum(rng, {true, false, 44, 45});
}

Sum AdvMiscDivSub(Random& rng, const SumContext&)
{
    return SignedMiscSum(rng, {true, true, 46, 47});
}

} // namespace drillwick
