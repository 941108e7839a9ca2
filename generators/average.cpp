#include "generators/average.h"

#include "generators/fraction.h"
#include "generators/mixed.h"
#include "generators/random.h"

#include <tuple>

namespace drillwick {
namespace {

// --- Addition and subtraction -------------------------------------------------

struct Pair {
    Mixed a, b;
    bool minus = false;
    Ratio Value() const { return AddOrSubtract(a.Value(), b.Value(), minus); }
};

// A whole part W lifted above `other` when it is not already above it, so
// that a difference with `other`'s operand taken away stays positive.
void LiftAbove(Random& rng, int& W, int other)
{
    if (W <= other)
        W = other + rng.InRange(1, 5);
}

// The first two operands and the operator between them. In a difference the
// first whole part is lifted above the second.
Pair DrawAddSubtractPair(Random& rng)
{
    Pair p;
    std::tie(p.a, p.b) = DrawAddends(rng, 12, 12);
    p.minus = rng.InRange(0, 1) == 1;
    if (p.minus)
        LiftAbove(rng, p.a.W, p.b.W);
    return p;
}

QString PlusOrMinus(bool minus)
{
    return minus ? SumText::Minus : SumText::Plus;
}

// --- Products and quotients ---------------------------------------------------

QString TimesOrDivide(bool divide)
{
    return divide ? SumText::Divide : SumText::Times;
}

// A second factor here is only ever raised past a numerator equal to its
// denominator, never exchanged.
constexpr TopHeavy kTopHeavy = TopHeavy::Raise;

// C = n / D3 with n made afresh on each pass; D3 steps past a divisor of n, and
// the passes go on until C has a fraction part.
template <class MakeN>
Mixed BuildOn(Random& rng, MakeN makeN, int dLo, int dHi)
{
    Mixed c;
    do {
        const int n = makeN();
        c.D = rng.InRange(dLo, dHi);
        if (n % c.D == 0)
            ++c.D;
        c.W = n / c.D;
        c.N = n % c.D;
    } while (c.N == 0);
    return c;
}

// The third factor of a chain A op1 B op2 C, chosen by the reduced value P/Q of
// A op1 B (whole part W, remainder R): free for a small whole value, smaller for
// a large one, and otherwise built on a divisor that cancels in the second step.
Mixed ChainThird(Random& rng, bool afterQuotient, bool divide, Ratio v)
{
    const int P = v.P, Q = v.Q;
    const int W = P / Q, R = P % Q;
    if (!divide) {
        if (R == 0)
            return DrawMixed(rng, 0, W < 20 ? 12 : 5, 2, 12);
        if (!afterQuotient) {
            if (P < 51)
                return DrawMixed(rng, 0, 5, 2, Q < 11 ? 12 : 5);
            return DrawMixed(rng, 0, 3, 2, 3);
        }
        if (P < 21)
            return DrawMixed(rng, 0, 5, 2, Q < 11 ? 12 : Q < 20 ? 5 : 3);
        const int s = UpperDivisor(Q);
        if (s != 0)
            return BuildOn(rng, [&] { return s * rng.InRange(1, s > 50 ? 3 : 5); }, 2, 7);
        return BuildOn(rng, [&] { return rng.InRange(1, P > 50 ? 3 : 6); }, 2, 3);
    }
    if (R == 0 && W < 20)
        return DrawMixed(rng, 0, 10, 2, 10);
    if (R == 0) {
        const int s = LowerDivisor(W);
        const int times = afterQuotient ? 5 : 12;
        const int alone = afterQuotient ? 10 : 12;
        return BuildOn(
            rng, [&] { return s != 0 ? s * rng.InRange(2, times) : rng.InRange(1, alone); }, 2,
            10);
    }
    const int s = UpperDivisor(P);
    // Q splits into small, middle and large; the bounds differ after x and ÷.
    const int small = afterQuotient ? 10 : 20;
    const int middle = afterQuotient ? 20 : 30;
    return BuildOn(
        rng,
        [&] {
            if (s != 0) {
                if (Q <= small)
                    return s * rng.InRange(2, 5);
                return Q <= middle ? s * rng.InRange(1, 2) : s;
            }
            if (afterQuotient)
                return Q <= 20 ? rng.InRange(1, 6) : Q <= 30 ? rng.InRange(1, 2) : 1;
            return Q <= 20 ? rng.InRange(1, 10) : Q <= 50 ? rng.InRange(1, 6) : rng.InRange(1, 3);
        },
        2, 9);
}

// The product or quotient `middle` (reduced value v) with a third term added or
// subtracted. A subtracted C has its whole part wholly above or below v's, so
// the result stays positive; below 1, v is always the one taken away.
Sum WithThirdTerm(Random& rng, const QString& middle, Ratio v, int addPage)
{
    const int Q = v.Q;
    const int W = v.P / v.Q;
    if (rng.InRange(0, 1) == 0) {
        const Mixed c = DrawThirdTerm(rng, Q);
        const QString text = rng.InRange(0, 1) == 0 ? middle + SumText::Plus + c.Text()
                                                    : c.Text() + SumText::Plus + middle;
        return {text, MixedAnswer(Add(v, c.Value())), addPage};
    }
    if (rng.InRange(0, 1) == 0 || W == 0) {
        const Mixed c = DrawThirdTerm(rng, Q, W + 1, W < 12 ? 12 : W + 5, W + 3);
        return {c.Text() + SumText::Minus + middle, MixedAnswer(Subtract(c.Value(), v)),
                addPage + 1};
    }
    const Mixed c = DrawThirdTerm(rng, Q, 0, W - 1, W - 1, true);
    return {middle + SumText::Minus + c.Text(), MixedAnswer(Subtract(v, c.Value())), addPage + 1};
}

// A x B or A ÷ B with a third term added or subtracted; the page is addPage
// for an addition and the next one for a subtraction.
Sum ProductOrQuotientWithThird(Random& rng, bool divide, int addPage)
{
    const Mixed a = DrawFirstFactor(rng);
    const Mixed b = DrawSecondOperand(rng, a, divide, kTopHeavy);
    Ratio v = MultiplyOrDivide(a.Value(), b.Value(), divide);
    Reduce(v);
    return WithThirdTerm(rng, a.Text() + TimesOrDivide(divide) + b.Text(), v, addPage);
}

// --- Brackets -----------------------------------------------------------------

// A divisor d scaled for use as a numerator or denominator: the fallback when
// there is none, 2 and 3 times a small draw, larger ones as they are.
int Scaled(Random& rng, int d, int fallback)
{
    if (d == 0)
        return fallback;
    return d <= 3 ? d * rng.InRange(1, 3) : d;
}

// C = n / d as a mixed number, whole when d divides n; a C of exactly 1 is
// replaced by 2.
Mixed Split(int n, int d)
{
    Mixed c;
    c.D = d;
    c.W = n / d;
    c.N = n % d;
    if (c.W == 1 && c.N == 0)
        c.W = 2;
    return c;
}

// C multiplying a bracket of value P/Q: free while the bracket is small, else
// with a denominator or numerator taken from divisors of P and Q.
Mixed BracketFactor(Random& rng, int P, int Q)
{
    if (P < 12 && Q < 10)
        return DrawMixed(rng, 0, 8, 2, 12);
    Mixed c;
    if (Q < 10) {
        const int v = UpperDivisor(P);
        const int t = rng.InRange(1, 3);
        c.D = v != 0 ? v : 2 * t;
        c.N = rng.InRange(1, c.D - 1);
        c.W = rng.InRange(0, 3);
        return c;
    }
    if (P < 12) {
        const int m = UpperDivisor(Q);
        c.W = 0;
        c.N = m;
        c.D = rng.InRange(m + 1, m + 2);
        return c;
    }
    const int d = Scaled(rng, LowerDivisor(P), 2);
    return Split(UpperDivisor(Q), d);
}

// The bracket `inner` (reduced value v) multiplied or divided by a third operand.
// A quotient is C ÷ (bracket) while P is below `limit`, else (bracket) ÷ C.
Sum BracketWithThird(Random& rng, const QString& inner, Ratio v, bool divide, int limit,
                     int page)
{
    if (!divide) {
        Mixed c = BracketFactor(rng, v.P, v.Q);
        c.Reduce();
        const QString text = rng.InRange(0, 1) == 0
            ? SumText::Open + inner + SumText::CloseTimes + c.Text()
            : c.Text() + SumText::TimesOpen + inner + SumText::Close;
        return {text, MixedAnswer(Multiply(v, c.Value())), page};
    }
    Mixed c;
    const bool dividend = v.P < limit;
    if (v.P < 12 && v.Q < 10) {
        c = DrawMixed(rng, 0, 8, 2, 12);
    } else {
        const int lower = LowerDivisor(v.P);
        const int upper = UpperDivisor(v.Q);
        const int n = Scaled(rng, lower, dividend ? v.P : 2);
        c = Split(n, Scaled(rng, upper, dividend ? 2 : v.Q));
    }
    c.Reduce();
    if (dividend) {
        return {c.Text() + SumText::DivideOpen + inner + SumText::Close,
                MixedAnswer(Divide(c.Value(), v)), page};
    }
    return {SumText::Open + inner + SumText::CloseDivide + c.Text(),
            MixedAnswer(Divide(v, c.Value())), page};
}

// A and B of a bracketed sum or difference: whole parts to 10, denominators to 10.
Pair DrawBracketPair(Random& rng)
{
    Pair p;
    std::tie(p.a, p.b) = DrawAddends(rng, 10, 10);
    return p;
}

} // namespace

Sum AddSubtract1(Random& rng, const SumContext&)
{
    const Pair p = DrawAddSubtractPair(rng);
    const Ratio v = p.Value();
    return {p.a.Text() + PlusOrMinus(p.minus) + p.b.Text(), MixedAnswer(v), p.minus ? 17 : 16};
}

Sum AddSubtract2(Random& rng, const SumContext&)
{
    const Pair p = DrawAddSubtractPair(rng);
    const Ratio v = p.Value();
    const Mixed first = ToMixed(v);
    const int W = first.W;
    const int Q = first.D;

    // A third operand is taken away only from a value of 1 or more, and then
    // with a whole part below W, so the answer stays positive.
    const bool minus2 = rng.InRange(0, 1) == 1 && W >= 1;
    Mixed c;
    c.W = rng.InRange(0, minus2 ? W - 1 : 12);
    if (Q < 11) {
        c.D = rng.InRange(2, 12);
    } else {
        // A divisor of a large Q keeps the common denominator small.
        c.D = 3;
        while (Q % c.D != 0)
            ++c.D;
    }
    c.N = rng.InRange(1, c.D - 1);
    c.Reduce();

    const QString text = p.a.Text() + PlusOrMinus(p.minus) + p.b.Text() + PlusOrMinus(minus2)
        + c.Text();
    return {text, MixedAnswer(AddOrSubtract(first.Value(), c.Value(), minus2)), p.minus ? 19 : 18};
}

Sum MultiDivide1(Random& rng, const SumContext&)
{
    const Mixed a = DrawFirstFactor(rng);
    const bool divide = rng.InRange(0, 1) == 1;
    const Mixed b = DrawSecondOperand(rng, a, divide, kTopHeavy);
    const Ratio v = MultiplyOrDivide(a.Value(), b.Value(), divide);
    return {a.Text() + TimesOrDivide(divide) + b.Text(), MixedAnswer(v), divide ? 21 : 20};
}

Sum MultiDivide2(Random& rng, const SumContext&)
{
    const Mixed a = DrawFirstFactor(rng);
    const bool divide1 = rng.InRange(0, 1) == 1;
    const Mixed b = DrawSecondOperand(rng, a, divide1, kTopHeavy);
    Ratio v = MultiplyOrDivide(a.Value(), b.Value(), divide1);
    Reduce(v);

    const bool divide2 = rng.InRange(0, 1) == 1;
    Mixed c = ChainThird(rng, divide1, divide2, v);
    c.Reduce();

    const QString text = a.Text() + TimesOrDivide(divide1) + b.Text() + TimesOrDivide(divide2)
        + c.Text();
    return {text, MixedAnswer(MultiplyOrDivide(v, c.Value(), divide2)), divide1 ? 23 : 22};
}

Sum MiscMultiply(Random& rng, const SumContext&)
{
    return ProductOrQuotientWithThird(rng, false, 24);
}

Sum MiscDivide(Random& rng, const SumContext&)
{
    return ProductOrQuotientWithThird(rng, true, 26);
}

Sum MiscBracketAdd(Random& rng, const SumContext&)
{
    const Pair p = DrawBracketPair(rng);
    Ratio v = Add(p.a.Value(), p.b.Value());
    Reduce(v);
    const bool divide = rng.InRange(0, 1) == 1;
    return BracketWithThird(rng, p.a.Text() + SumText::Plus + p.b.Text(), v, divide, 50, 28);
}

Sum MiscBracketSubt(Random& rng, const SumContext&)
{
    Pair p = DrawBracketPair(rng);
    LiftAbove(rng, p.a.W, p.b.W);
    Ratio v = Subtract(p.a.Value(), p.b.Value());
    Reduce(v);
    const int W = v.P / v.Q;
    const QString inner = p.a.Text() + SumText::Minus + p.b.Text();
    const bool divide = rng.InRange(0, 1) == 1;
    if (divide && W < 8 && v.Q < 8) {
        // C – (A – B), with C's whole part above the bracket's.
        Mixed c;
        c.W = W + rng.InRange(1, 8);
        c.D = v.Q < 7 ? rng.InRange(2, 10) : v.Q * rng.InRange(1, 3);
        c.N = rng.InRange(1, c.D - 1);
        c.Reduce();
        return {c.Text() + SumText::MinusOpen + inner + SumText::Close,
                MixedAnswer(Subtract(c.Value(), v)), 30};
    }
    return BracketWithThird(rng, inner, v, divide, 40, 29);
}

} // namespace drillwick
