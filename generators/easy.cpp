#include "generators/easy.h"

#include "generators/fraction.h"
#include "generators/random.h"

#include <algorithm>

namespace drillwick {
namespace {

struct Frac {
    int n;
    int d;
};

QString Text(Frac f)
{
    return OperandText(0, f.n, f.d);
}

Frac Reduced(Frac f)
{
    ReduceFraction(f.n, f.d, f.n);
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
            f.d = rng.InRange(2, 12);
            f.n = firstDen * m % f.d;
        } while (f.n == 0);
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

// A fraction in lowest terms with its numerator and denominator kept apart,
// for the intermediate results that steer the choice of a third operand.
Frac LowestTerms(int num, int den)
{
    ReduceFraction(num, den, std::min(num, den));
    return {num, den};
}

bool Less(Frac a, Frac b)
{
    return a.n * b.d < b.n * a.d;
}

// A difference of two fractions with the larger first, so the pupil never
// meets a negative result. Equal fractions would give 0: the second one's
// denominator is raised by one to part them.
struct Difference {
    QString text;
    int num;
    int den;
};

Difference LargerFirst(Frac a, Frac& b)
{
    if (a.n == b.n && a.d == b.d)
        b = Reduced({b.n, b.d + 1});
    const int den = a.d * b.d;
    if (!Less(a, b))
        return {Text(a) + SumText::Minus + Text(b), a.n * b.d - b.n * a.d, den};
    return {Text(b) + SumText::Minus + Text(a), b.n * a.d - a.n * b.d, den};
}

// `product` (a product or quotient of two operands with value p) plus or
// minus the third operand c: an addition puts c after or before it at random,
// a subtraction takes the smaller from the larger.
Sum WithThirdTerm(Random& rng, const QString& product, Frac p, Frac c, bool add, int page)
{
    const int den = p.d * c.d;
    if (add) {
        const QString text = rng.InRange(0, 1) == 0 ? product + SumText::Plus + Text(c)
                                                    : Text(c) + SumText::Plus + product;
        return {text, MixedAnswer(p.n * c.d + c.n * p.d, den), page};
    }
    if (!Less(p, c))
        return {product + SumText::Minus + Text(c), MixedAnswer(p.n * c.d - c.n * p.d, den), page};
    return {Text(c) + SumText::Minus + product, MixedAnswer(c.n * p.d - p.n * c.d, den), page};
}

} // namespace

Sum EzAddSubtract1(Random& rng, const SumContext&)
{
    const Frac a = DrawProper(rng, 2, 10);
    Frac b = DrawProper(rng, 2, 10);
    if (rng.InRange(0, 1) == 0)
        return {Text(a) + SumText::Plus + Text(b), MixedAnswer(a.n * b.d + b.n * a.d, a.d * b.d), 4};
    const Difference diff = LargerFirst(a, b);
    return {diff.text, MixedAnswer(diff.num, diff.den), 5};
}

Sum EzAddSubtract2(Random& rng, const SumContext&)
{
    const Frac a = DrawProper(rng, 2, 10);
    Frac b = DrawProper(rng, 2, 10);
    const bool firstAdd = rng.InRange(0, 1) == 0;
    QString text;
    int x;
    if (firstAdd) {
        text = Text(a) + SumText::Plus + Text(b);
        x = a.n * b.d + b.n * a.d;
    } else {
        const Difference diff = LargerFirst(a, b);
        text = diff.text;
        x = diff.num;
    }

    // The first result W R/D. Its denominator is not reduced when R is 0: a
    // first result of exactly 1 keeps D = b x e, and the third fraction's
    // denominator follows that D.
    int D = a.d * b.d;
    const int W = x / D;
    int R = x - W * D;
    ReduceFraction(R, D, R);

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

    const int first = (D * W + R) * c.d;
    const int third = c.n * D;
    text += (thirdAdded ? SumText::Plus : SumText::Minus) + Text(c);
    return {text, MixedAnswer(thirdAdded ? first + third : first - third, D * c.d), firstAdd ? 6 : 7};
}

Sum EzMultiDivide1(Random& rng, const SumContext&)
{
    const Frac a = DrawBumped(rng, 15);
    if (rng.InRange(0, 1) == 0) {
        const Frac b = DrawSecondFactor(rng, a.d, 60);
        return {Text(a) + SumText::Times + Text(b), MixedAnswer(a.n * b.n, a.d * b.d), 8};
    }
    const Frac b = DrawDivisor(rng, a.d, 12, 6, 12);
    return {Text(a) + SumText::Divide + Text(b), MixedAnswer(a.n * b.d, a.d * b.n), 9};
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
        if (p.d <= 10)
            return Over(rng, rng.InRange(2, 12));
        return NearAbove(rng, SmallestDivisorOrSelf(p.d), 3);
    }
    if (HasDivisor(p.n)) {
        const int big = LargestProperDivisor(p.n);
        if (p.d <= 20)
            return NearAbove(rng, big * rng.InRange(2, 5), 3);
        if (p.d <= 30)
            return NearAbove(rng, big * rng.InRange(1, 2), 3);
        return NearAbove(rng, big, 3);
    }
    if (HasDivisor(p.d)) {
        const int k = LowerDivisor(p.d) * rng.InRange(1, 3);
        return Over(rng, k);
    }
    const int h = p.d <= 15 ? rng.InRange(1, 10) : rng.InRange(1, 6);
    return {h, rng.InRange(h + 1, h + (p.d <= 15 ? 6 : 4))};
}

// The third fraction of A ÷ B x C or A ÷ B ÷ C, chosen from the quotient
// q = A ÷ B (whole part `whole`, remainder `rem`).
Frac ThirdAfterQuotient(Random& rng, Frac q, int whole, int rem, bool times)
{
    if (times) {
        if (rem == 0 || (q.n <= 20 && q.d <= 10))
            return Over(rng, rng.InRange(2, 12));
        if (q.n <= 20)
            return Over(rng, rng.InRange(2, q.d <= 19 ? 5 : 3));
        return NearAbove(rng, LargestProperDivisor(q.d), 3);
    }
    if (rem == 0) {
        if (whole <= 19)
            return Over(rng, rng.InRange(2, 10));
        return NearAbove(rng, SmallestDivisorOrSelf(whole), 3);
    }
    if (HasDivisor(q.n)) {
        const int big = LargestProperDivisor(q.n);
        if (q.d <= 5)
            return NearAbove(rng, big * rng.InRange(2, 3), 3);
        if (q.d <= 10)
            return NearAbove(rng, big * rng.InRange(1, 2), 3);
        if (q.d <= 20)
            return NearAbove(rng, big, 2);
        return {big, big + 1};
    }
    if (q.d <= 20) {
        const int h = rng.InRange(1, 4);
        return {h, rng.InRange(h + 1, h + 6)};
    }
    if (q.d <= 30) {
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
    Frac b{};
    Frac p{};
    int whole = 0;
    int rem = 0;
    if (firstTimes) {
        b = DrawSecondFactor(rng, a.d, 40);
        p = LowestTerms(a.n * b.n, a.d * b.d);
    } else {
        b = DrawDivisor(rng, a.d, 10, 4, 10);
        p = LowestTerms(a.n * b.d, a.d * b.n);
        whole = p.n / p.d;
        rem = p.n - whole * p.d;
    }
    const bool secondTimes = rng.InRange(0, 1) == 0;
    const Frac c = Reduced(firstTimes ? ThirdAfterProduct(rng, p, secondTimes)
                                      : ThirdAfterQuotient(rng, p, whole, rem, secondTimes));

    const QString text = Text(a) + (firstTimes ? SumText::Times : SumText::Divide) + Text(b)
        + (secondTimes ? SumText::Times : SumText::Divide) + Text(c);
    const QString answer = secondTimes ? MixedAnswer(p.n * c.n, p.d * c.d) : MixedAnswer(p.n * c.d, p.d * c.n);
    return {text, answer, firstTimes ? 10 : 11};
}

Sum EzMiscMultiply(Random& rng, const SumContext&)
{
    const Frac a = DrawBumped(rng, 11);
    const Frac b = DrawSecondFactor(rng, a.d, 40);
    const Frac p = LowestTerms(a.n * b.n, a.d * b.d);
    const bool add = rng.InRange(0, 1) == 0;
    // A large product denominator gets a third denominator that divides it,
    // so the common denominator stays small; the bound differs by operator.
    const int threshold = add ? 11 : 13;
    const Frac c = Reduced(p.d < threshold ? Over(rng, rng.InRange(2, 10))
                                           : Over(rng, LargestProperDivisor(p.d)));
    return WithThirdTerm(rng, Text(a) + SumText::Times + Text(b), p, c, add, add ? 12 : 13);
}

Sum EzMiscDivide(Random& rng, const SumContext&)
{
    const Frac a = DrawBumped(rng, 10);
    const int divisorDen = rng.InRange(0, 1) == 0 ? rng.InRange(2, 10) : a.d * rng.InRange(2, 4);
    const Frac b = Reduced(Over(rng, divisorDen));
    const Frac q = LowestTerms(a.n * b.d, a.d * b.n);
    const int whole = q.n / q.d;
    const bool add = rng.InRange(0, 1) == 0;
    // A large quotient gets a small third denominator; a quotient with a large
    // denominator gets one that divides it.
    int thirdDen;
    if (q.d < 10)
        thirdDen = whole >= 3 ? rng.InRange(2, 4) : rng.InRange(2, 8);
    else
        thirdDen = LargestProperDivisor(q.d);
    const Frac c = Reduced(Over(rng, thirdDen));
    return WithThirdTerm(rng, Text(a) + SumText::Divide + Text(b), q, c, add, add ? 14 : 15);
}

} // namespace drillwick
