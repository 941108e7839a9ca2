#include "generators/easy.h"

#include "generators/fraction.h"
#include "generators/mixed.h"
#include "generators/random.h"

namespace drillwick {
namespace {

// A proper fraction P/Q, the operand of this level.
using Frac = Ratio;

QString Text(Frac f)
{
    return OperandText(0, f.P, f.Q);
}

// f in lowest terms (counting down from the numerator meets every common
// factor, so this serves improper intermediate results too).
Frac Reduced(Frac f)
{
    ReduceFraction(f.P, f.Q, f.P);
    return f;
}

// A numerator drawn under a known denominator.
Frac Over(Random& rng, int den)
{
    return {rng.InRange(1, den - 1), den};
}

// A proper fraction drawn denominator first, then reduced.
Frac DrawProper(Random& rng, int loDen, int hiDen)
{
    const int den = rng.InRange(loDen, hiDen);
    return Reduced(Over(rng, den));
}

// A first fraction whose common factors raise its denominator rather than
// cancel, so it seldom shows a smaller denominator than the one drawn.
Frac DrawBumped(Random& rng, int hiDen)
{
    const int den = rng.InRange(2, hiDen);
    const int num = rng.InRange(1, den - 1);
    return Reduced({num, DenominatorBump(num, den)});
}

// The second factor of a product: either one small enough that the product's
// denominator is at most `limit`, or one whose numerator is a multiple of the
// first denominator taken modulo its own, which often cancels with it.
Frac DrawSecondFactor(Random& rng, int firstDen, int limit)
{
    Frac f{};
    if (rng.InRange(0, 1) == 0) {
        f = Over(rng, rng.InRange(2, limit / firstDen));
    } else {
        do {
            const int m = rng.InRange(2, 8);
            f.Q = rng.InRange(2, 12);
            f.P = firstDen * m % f.Q;
        } while (f.P == 0);
    }
    return Reduced(f);
}

// The divisor of a quotient: either drawn freely with a denominator up to
// `freeDen`, or over 2 to `maxMultiple` times the first denominator, so that
// it cancels; over a multiple above 12 the numerator is kept to `largeNum`.
Frac DrawDivisor(Random& rng, int firstDen, int freeDen, int maxMultiple, int largeNum)
{
    if (rng.InRange(0, 1) == 0)
        return Reduced(Over(rng, rng.InRange(2, freeDen)));
    const int den = firstDen * rng.InRange(2, maxMultiple);
    return Reduced({rng.InRange(1, den <= 12 ? den - 1 : largeNum), den});
}

bool Less(Frac a, Frac b)
{
    return a.P * b.Q < b.P * a.Q;
}

// A difference of two fractions with the larger first, so the pupil never
// meets a negative result. Equal fractions would give 0: the second one's
// denominator is raised by one to part them.
struct Difference {
    QString text;
    Ratio value;
};

Difference LargerFirst(Frac a, Frac& b)
{
    if (a.P == b.P && a.Q == b.Q)
        b = Reduced({b.P, b.Q + 1});
    if (!Less(a, b))
        return {Text(a) + SumText::Minus + Text(b), Subtract(a, b)};
    return {Text(b) + SumText::Minus + Text(a), Subtract(b, a)};
}

// `product` (a product or quotient of two operands with value p) plus or
// minus the third operand c: an addition puts c after or before it at random,
// a subtraction takes the smaller from the larger.
Sum WithThirdTerm(Random& rng, const QString& product, Frac p, Frac c, bool add, int page)
{
    if (add) {
        const QString text = rng.InRange(0, 1) == 0 ? product + SumText::Plus + Text(c)
                                                    : Text(c) + SumText::Plus + product;
        return {text, MixedAnswer(Add(p, c)), page};
    }
    if (!Less(p, c))
        return {product + SumText::Minus + Text(c), MixedAnswer(Subtract(p, c)), page};
    return {Text(c) + SumText::Minus + product, MixedAnswer(Subtract(c, p)), page};
}

} // namespace

Sum EzAddSubtract1(Random& rng, const SumContext&)
{
    const Frac a = DrawProper(rng, 2, 10);
    Frac b = DrawProper(rng, 2, 10);
    if (rng.InRange(0, 1) == 0)
        return {Text(a) + SumText::Plus + Text(b), MixedAnswer(Add(a, b)), 4};
    const Difference diff = LargerFirst(a, b);
    return {diff.text, MixedAnswer(diff.value), 5};
}

Sum EzAddSubtract2(Random& rng, const SumContext&)
{
    const Frac a = DrawProper(rng, 2, 10);
    Frac b = DrawProper(rng, 2, 10);
    const bool firstAdd = rng.InRange(0, 1) == 0;
    QString text;
    Ratio v;
    if (firstAdd) {
        text = Text(a) + SumText::Plus + Text(b);
        v = Add(a, b);
    } else {
        const Difference diff = LargerFirst(a, b);
        text = diff.text;
        v = diff.value;
    }

    // The first result W R/D. Its denominator is not reduced when R is 0: a
    // first result of exactly 1 keeps D = b x e, and the third fraction's
    // denominator follows that D.
    const Mixed first = ToMixed(v);
    const int W = first.W;
    const int R = first.N;
    const int D = first.D;

    // A small first result below 1 with a large denominator leaves few
    // fractions to take away, so the third one is then always added.
    const bool thirdAdded = rng.InRange(0, 1) == 0 || (W == 0 && D > 8);
    Frac c{};
    if (thirdAdded) {
        const int threshold = firstAdd ? 11 : 10;
        c = D < threshold ? Over(rng, rng.InRange(2, 10)) : Over(rng, LargestProperDivisor(D));
    } else if (W == 0 && D < 10) {
        // Taken from a first result below 1: drawn again until smaller.
        do
            c = Over(rng, rng.InRange(2, 10));
        while (!Less(c, {R, D}));
    } else {
        c = D < 10 ? Over(rng, rng.InRange(2, 10)) : Over(rng, LargestProperDivisor(D));
    }
    c = Reduced(c);

    text += (thirdAdded ? SumText::Plus : SumText::Minus) + Text(c);
    return {text, MixedAnswer(AddOrSubtract(first.Value(), c, !thirdAdded)), firstAdd ? 6 : 7};
}

Sum EzMultiDivide1(Random& rng, const SumContext&)
{
    const Frac a = DrawBumped(rng, 15);
    if (rng.InRange(0, 1) == 0) {
        const Frac b = DrawSecondFactor(rng, a.Q, 60);
        return {Text(a) + SumText::Times + Text(b), MixedAnswer(Multiply(a, b)), 8};
    }
    const Frac b = DrawDivisor(rng, a.Q, 12, 6, 12);
    return {Text(a) + SumText::Divide + Text(b), MixedAnswer(Divide(a, b)), 9};
}

namespace {

// For x >= 2: its smallest divisor above 1 and below x, or x itself when prime.
int SmallestDivisorOrSelf(int x)
{
    const int k = LowerDivisor(x);
    return k == 0 ? x : k;
}

bool HasDivisor(int x)
{
    return LowerDivisor(x) != 0;
}

// A numerator that shares the factor `h` with the intermediate result, and a
// denominator a little above it.
Frac NearAbove(Random& rng, int h, int spread)
{
    return {h, rng.InRange(h + 1, h + spread)};
}

// The third fraction of A x B x C or A x B ÷ C, chosen from the product
// p = A x B so that factors cancel where p's terms are large.
Frac ThirdAfterProduct(Random& rng, Frac p, bool times)
{
    if (times) {
        if (p.Q <= 10)
            return Over(rng, rng.InRange(2, 12));
        return NearAbove(rng, SmallestDivisorOrSelf(p.Q), 3);
    }
    if (HasDivisor(p.P)) {
        const int big = LargestProperDivisor(p.P);
        if (p.Q <= 20)
            return NearAbove(rng, big * rng.InRange(2, 5), 3);
        if (p.Q <= 30)
            return NearAbove(rng, big * rng.InRange(1, 2), 3);
        return NearAbove(rng, big, 3);
    }
    if (HasDivisor(p.Q)) {
        const int k = LowerDivisor(p.Q) * rng.InRange(1, 3);
        return Over(rng, k);
    }
    const int h = p.Q <= 15 ? rng.InRange(1, 10) : rng.InRange(1, 6);
    return {h, rng.InRange(h + 1, h + (p.Q <= 15 ? 6 : 4))};
}

// The third fraction of A ÷ B x C or A ÷ B ÷ C, chosen from the quotient
// q = A ÷ B (in lowest terms).
Frac ThirdAfterQuotient(Random& rng, Frac q, bool times)
{
    const int whole = q.P / q.Q;
    const int rem = q.P % q.Q;
    if (times) {
        if (rem == 0 || (q.P <= 20 && q.Q <= 10))
            return Over(rng, rng.InRange(2, 12));
        if (q.P <= 20)
            return Over(rng, rng.InRange(2, q.Q <= 19 ? 5 : 3));
        return NearAbove(rng, LargestProperDivisor(q.Q), 3);
    }
    if (rem == 0) {
        if (whole <= 19)
            return Over(rng, rng.InRange(2, 10));
        return NearAbove(rng, SmallestDivisorOrSelf(whole), 3);
    }
    if (HasDivisor(q.P)) {
        const int big = LargestProperDivisor(q.P);
        if (q.Q <= 5)
            return NearAbove(rng, big * rng.InRange(2, 3), 3);
        if (q.Q <= 10)
            return NearAbove(rng, big * rng.InRange(1, 2), 3);
        if (q.Q <= 20)
            return NearAbove(rng, big, 2);
        return {big, big + 1};
    }
    if (q.Q <= 20) {
        const int h = rng.InRange(1, 4);
        return {h, rng.InRange(h + 1, h + 6)};
    }
    if (q.Q <= 30) {
        const int h = rng.InRange(1, 2);
        return {h, rng.InRange(h + 1, h + 4)};
    }
    return {1, rng.InRange(2, 3)};
}

} // namespace

Sum EzMultiDivide2(Random& rng, const SumContext&)
{
    const Frac a = DrawBumped(rng, 11);
    const bool firstTimes = rng.InRange(0, 1) == 0;
    const Frac b = firstTimes ? DrawSecondFactor(rng, a.Q, 40) : DrawDivisor(rng, a.Q, 10, 4, 10);
    const Frac p = Reduced(MultiplyOrDivide(a, b, !firstTimes));
    const bool secondTimes = rng.InRange(0, 1) == 0;
    const Frac c = Reduced(firstTimes ? ThirdAfterProduct(rng, p, secondTimes)
                                      : ThirdAfterQuotient(rng, p, secondTimes));

    const QString text = Text(a) + (firstTimes ? SumText::Times : SumText::Divide) + Text(b)
        + (secondTimes ? SumText::Times : SumText::Divide) + Text(c);
    return {text, MixedAnswer(MultiplyOrDivide(p, c, !secondTimes)), firstTimes ? 10 : 11};
}

Sum EzMiscMultiply(Random& rng, const SumContext&)
{
    const Frac a = DrawBumped(rng, 11);
    const Frac b = DrawSecondFactor(rng, a.Q, 40);
    const Frac p = Reduced(Multiply(a, b));
    const bool add = rng.InRange(0, 1) == 0;
    // A large product denominator gets a third denominator that divides it,
    // so the common denominator stays small; the bound differs by operator.
    const int threshold = add ? 11 : 13;
    const Frac c = Reduced(p.Q < threshold ? Over(rng, rng.InRange(2, 10))
                                           : Over(rng, LargestProperDivisor(p.Q)));
    return WithThirdTerm(rng, Text(a) + SumText::Times + Text(b), p, c, add, add ? 12 : 13);
}

Sum EzMiscDivide(Random& rng, const SumContext&)
{
    const Frac a = DrawBumped(rng, 10);
    const int divisorDen = rng.InRange(0, 1) == 0 ? rng.InRange(2, 10) : a.Q * rng.InRange(2, 4);
    const Frac b = Reduced(Over(rng, divisorDen));
    const Frac q = Reduced(Divide(a, b));
    const int whole = q.P / q.Q;
    const bool add = rng.InRange(0, 1) == 0;
    // A large quotient gets a small third denominator; a quotient with a large
    // denominator gets one that divides it.
    int thirdDen;
    if (q.Q < 10)
        thirdDen = whole >= 3 ? rng.InRange(2, 4) : rng.InRange(2, 8);
    else
        thirdDen = LargestProperDivisor(q.Q);
    const Frac c = Reduced(Over(rng, thirdDen));
    return WithThirdTerm(rng, Text(a) + SumText::Divide + Text(b), q, c, add, add ? 14 : 15);
}

} // namespace drillwick
