#include "generators/average.h"

#include "generators/fraction.h"
#include "generators/random.h"

#include <algorithm>

namespace drillwick {
namespace {

// A mixed number W N/D; a numerator of 0 makes it the whole number W ("W//").
struct Mixed {
    int W = 0;
    int N = 0;
    int D = 2;
    int Improper() const { return D * W + N; }
    QString Text() const { return OperandText(W, N, D); }
    void Reduce() { ReduceFraction(N, D, N); }
};

// An improper fraction P/Q.
struct Ratio {
    int P = 0;
    int Q = 1;
};

Ratio Add(const Mixed& a, const Mixed& b)
{
    return {a.Improper() * b.D + b.Improper() * a.D, a.D * b.D};
}

Ratio Subtract(const Mixed& a, const Mixed& b)
{
    return {a.Improper() * b.D - b.Improper() * a.D, a.D * b.D};
}

Ratio Multiply(const Mixed& a, const Mixed& b)
{
    return {a.Improper() * b.Improper(), a.D * b.D};
}

Ratio Divide(const Mixed& a, const Mixed& b)
{
    return {a.Improper() * b.D, a.D * b.Improper()};
}

// Intermediate results are reduced from the smaller of the two terms.
void Reduce(Ratio& r)
{
    ReduceFraction(r.P, r.Q, std::min(r.P, r.Q));
}

// Whole part, denominator, numerator, drawn in that order. A drawn denominator
// of 11 or 12 is kept from pairing with `pairWith` (0 pairs with nothing).
Mixed Draw(Random& rng, int wLo, int wHi, int dLo, int dHi, int pairWith = 0)
{
    Mixed m;
    m.W = rng.InRange(wLo, wHi);
    m.D = ElevenTwelveRule(pairWith, rng.InRange(dLo, dHi));
    m.N = rng.InRange(1, m.D - 1);
    return m;
}

// --- Addition and subtraction -------------------------------------------------

struct Pair {
    Mixed a, b;
    bool minus = false;
};

// The first two operands and the operator between them. In a difference the
// first whole part is lifted above the second, so the difference stays positive.
Pair DrawAddSubtractPair(Random& rng)
{
    Pair p;
    p.a = Draw(rng, 0, 12, 2, 12);
    p.b = Draw(rng, 0, 12, 2, 12, p.a.D);  // against the drawn, unreduced D1
    p.a.Reduce();
    p.b.Reduce();
    p.minus = rng.InRange(0, 1) == 1;
    if (p.minus && p.a.W <= p.b.W)
        p.a.W = p.b.W + rng.InRange(1, 5);
    return p;
}

QString PlusOrMinus(bool minus)
{
    return minus ? SumText::Minus : SumText::Plus;
}

// --- Products and quotients ---------------------------------------------------

// The first factor: its whole part times its denominator stays within 20. For a
// whole part of 11 or 12 the denominator's range is empty and gives 2.
Mixed DrawFirstFactor(Random& rng)
{
    Mixed a;
    a.W = rng.InRange(0, 12);
    a.D = rng.InRange(2, a.W <= 1 ? 12 : 20 / a.W);
    a.N = rng.InRange(1, a.D - 1);
    a.Reduce();
    return a;
}

// The second factor of a product: drawn small, or made as D1 x k over a drawn
// denominator so that the first factor's denominator cancels.
Mixed DrawProductFactor(Random& rng, const Mixed& a)
{
    Mixed b;
    if (rng.InRange(0, 1) == 0) {
        b.D = rng.InRange(2, 20 / a.D);
        b.W = rng.InRange(0, 20 / b.D);
        b.N = rng.InRange(1, b.D - 1);
    } else {
        do {
            const int m = a.D * rng.InRange(2, 8);
            b.D = rng.InRange(2, 12);
            b.W = m / b.D;
            b.N = m % b.D;
        } while (b.N == 0);
    }
    b.Reduce();
    if (b.N == b.D)
        ++b.D;
    return b;
}

// The divisor of a quotient: drawn freely, or with a denominator D1 x k so that
// D1 cancels, its improper numerator moved where it can be onto a multiple of the
// smallest divisor of the dividend's improper numerator, so that this cancels too.
Mixed DrawDivisor(Random& rng, const Mixed& a)
{
    Mixed b;
    if (rng.InRange(0, 1) == 0) {
        b.D = rng.InRange(2, 12);
        b.W = rng.InRange(0, 20 / b.D);
        b.N = rng.InRange(1, b.D - 1);
    } else {
        b.D = a.D * rng.InRange(2, 6);
        b.W = rng.InRange(0, b.D <= 10 ? 8 : 3);
        const int p = LowerDivisor(a.Improper());
        b.N = rng.InRange(1, b.D <= 12 ? b.D - 1 : 12);
        if (p != 0 && b.Improper() % p != 0) {
            const int r = b.Improper() % p;
            if (b.N < b.D - r - 1)
                b.N += p - r;
            else if (r < b.N)
                b.N -= r;
            if (b.D < b.N) {
                b.W += b.N / b.D;
                b.N %= b.D;
            }
        }
    }
    b.Reduce();
    // A move onto exactly D2 reduces to 1/1; show it as a half instead.
    if (b.N == b.D)
        ++b.D;
    return b;
}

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
Mixed ChainThird(Random& rng, bool afterQuotient, bool divide, int P, int Q, int W, int R)
{
    if (!divide) {
        if (R == 0)
            return Draw(rng, 0, W < 20 ? 12 : 5, 2, 12);
        if (!afterQuotient) {
            if (P < 51)
                return Draw(rng, 0, 5, 2, Q < 11 ? 12 : 5);
            return Draw(rng, 0, 3, 2, 3);
        }
        if (P < 21)
            return Draw(rng, 0, 5, 2, Q < 11 ? 12 : Q < 20 ? 5 : 3);
        const int s = UpperDivisor(Q);
        if (s != 0)
            return BuildOn(rng, [&] { return s * rng.InRange(1, s > 50 ? 3 : 5); }, 2, 7);
        return BuildOn(rng, [&] { return rng.InRange(1, P > 50 ? 3 : 6); }, 2, 3);
    }
    if (R == 0 && W < 20)
        return Draw(rng, 0, 10, 2, 10);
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

// C for a product or quotient of reduced value P/Q (whole part W) that C is added
// to or taken from. Below 13, Q is paired with a drawn D3 by the eleven-twelve
// rule; from 13 on, D3 divides Q. The whole part comes from wLo..wHi, or from
// wLo..bigHi when D3 divides Q; a D3 above 12 takes wLo undrawn unless
// drawAlways.
Mixed ThirdTerm(Random& rng, int Q, int wLo, int wHi, int bigHi, bool drawAlways)
{
    if (Q < 13)
        return Draw(rng, wLo, wHi, 2, 12, Q);
    Mixed c;
    c.D = LargestProperDivisor(Q);
    c.N = rng.InRange(1, c.D - 1);
    c.W = c.D <= 12 || drawAlways ? rng.InRange(wLo, bigHi) : wLo;
    return c;
}

// The product or quotient `middle` (reduced value v) with a third term added or
// subtracted. A subtracted C has its whole part wholly above or below v's, so
// the result stays positive; below 1, v is always the one taken away.
Sum WithThirdTerm(Random& rng, const QString& middle, Ratio v, int addPage)
{
    const int Q = v.Q;
    const int W = v.P / v.Q;
    if (rng.InRange(0, 1) == 0) {
        Mixed c = ThirdTerm(rng, Q, 0, 12, 3, false);
        c.Reduce();
        const QString text = rng.InRange(0, 1) == 0 ? middle + SumText::Plus + c.Text()
                                                    : c.Text() + SumText::Plus + middle;
        return {text, MixedAnswer(v.P * c.D + c.Improper() * Q, Q * c.D), addPage};
    }
    if (rng.InRange(0, 1) == 0 || W == 0) {
        Mixed c = ThirdTerm(rng, Q, W + 1, W < 12 ? 12 : W + 5, W + 3, false);
        c.Reduce();
        return {c.Text() + SumText::Minus + middle,
                MixedAnswer(c.Improper() * Q - v.P * c.D, Q * c.D), addPage + 1};
    }
    Mixed c = ThirdTerm(rng, Q, 0, W - 1, W - 1, true);
    c.Reduce();
    return {middle + SumText::Minus + c.Text(), MixedAnswer(v.P * c.D - c.Improper() * Q, Q * c.D),
            addPage + 1};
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
        return Draw(rng, 0, 8, 2, 12);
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
        return {text, MixedAnswer(v.P * c.Improper(), v.Q * c.D), page};
    }
    Mixed c;
    const bool dividend = v.P < limit;
    if (v.P < 12 && v.Q < 10) {
        c = Draw(rng, 0, 8, 2, 12);
    } else {
        const int lower = LowerDivisor(v.P);
        const int upper = UpperDivisor(v.Q);
        const int n = Scaled(rng, lower, dividend ? v.P : 2);
        c = Split(n, Scaled(rng, upper, dividend ? 2 : v.Q));
    }
    c.Reduce();
    if (dividend) {
        return {c.Text() + SumText::DivideOpen + inner + SumText::Close,
                MixedAnswer(v.Q * c.Improper(), v.P * c.D), page};
    }
    return {SumText::Open + inner + SumText::CloseDivide + c.Text(),
            MixedAnswer(v.P * c.D, v.Q * c.Improper()), page};
}

// A and B of a bracketed sum or difference: whole parts to 10, denominators to 10.
Pair DrawBracketPair(Random& rng)
{
    Pair p;
    p.a = Draw(rng, 0, 10, 2, 10);
    p.b = Draw(rng, 0, 10, 2, 10);
    p.a.Reduce();
    p.b.Reduce();
    return p;
}

} // namespace

Sum AddSubtract1(Random& rng, const SumContext&)
{
    const Pair p = DrawAddSubtractPair(rng);
    const Ratio v = p.minus ? Subtract(p.a, p.b) : Add(p.a, p.b);
    return {p.a.Text() + PlusOrMinus(p.minus) + p.b.Text(), MixedAnswer(v.P, v.Q),
            p.minus ? 17 : 16};
}

Sum AddSubtract2(Random& rng, const SumContext&)
{
    const Pair p = DrawAddSubtractPair(rng);
    const Ratio v = p.minus ? Subtract(p.a, p.b) : Add(p.a, p.b);
    const int W = v.P / v.Q;
    int R = v.P - W * v.Q;
    int Q = v.Q;
    ReduceFraction(R, Q, R);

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

    const int left = (Q * W + R) * c.D;
    const int right = c.Improper() * Q;
    const QString text = p.a.Text() + PlusOrMinus(p.minus) + p.b.Text() + PlusOrMinus(minus2)
        + c.Text();
    return {text, MixedAnswer(minus2 ? left - right : left + right, Q * c.D), p.minus ? 19 : 18};
}

Sum MultiDivide1(Random& rng, const SumContext&)
{
    const Mixed a = DrawFirstFactor(rng);
    if (rng.InRange(0, 1) == 0) {
        const Mixed b = DrawProductFactor(rng, a);
        const Ratio v = Multiply(a, b);
        return {a.Text() + SumText::Times + b.Text(), MixedAnswer(v.P, v.Q), 20};
    }
    const Mixed b = DrawDivisor(rng, a);
    const Ratio v = Divide(a, b);
    return {a.Text() + SumText::Divide + b.Text(), MixedAnswer(v.P, v.Q), 21};
}

Sum MultiDivide2(Random& rng, const SumContext&)
{
    const Mixed a = DrawFirstFactor(rng);
    const bool divide1 = rng.InRange(0, 1) == 1;
    const Mixed b = divide1 ? DrawDivisor(rng, a) : DrawProductFactor(rng, a);
    Ratio v = divide1 ? Divide(a, b) : Multiply(a, b);
    Reduce(v);
    const int W = v.P / v.Q;
    const int R = v.P % v.Q;

    const bool divide2 = rng.InRange(0, 1) == 1;
    Mixed c = ChainThird(rng, divide1, divide2, v.P, v.Q, W, R);
    c.Reduce();

    const QString text = a.Text() + (divide1 ? SumText::Divide : SumText::Times) + b.Text()
        + (divide2 ? SumText::Divide : SumText::Times) + c.Text();
    const Ratio result = divide2 ? Ratio{v.P * c.D, v.Q * c.Improper()}
                                 : Ratio{v.P * c.Improper(), v.Q * c.D};
    return {text, MixedAnswer(result.P, result.Q), divide1 ? 23 : 22};
}

Sum MiscMultiply(Random& rng, const SumContext&)
{
    const Mixed a = DrawFirstFactor(rng);
    const Mixed b = DrawProductFactor(rng, a);
    Ratio v = Multiply(a, b);
    Reduce(v);
    return WithThirdTerm(rng, a.Text() + SumText::Times + b.Text(), v, 24);
}

Sum MiscDivide(Random& rng, const SumContext&)
{
    const Mixed a = DrawFirstFactor(rng);
    const Mixed b = DrawDivisor(rng, a);
    Ratio v = Divide(a, b);
    Reduce(v);
    return WithThirdTerm(rng, a.Text() + SumText::Divide + b.Text(), v, 26);
}

Sum MiscBracketAdd(Random& rng, const SumContext&)
{
    const Pair p = DrawBracketPair(rng);
    Ratio v = Add(p.a, p.b);
    Reduce(v);
    const bool divide = rng.InRange(0, 1) == 1;
    return BracketWithThird(rng, p.a.Text() + SumText::Plus + p.b.Text(), v, divide, 50, 28);
}

Sum MiscBracketSubt(Random& rng, const SumContext&)
{
    Pair p = DrawBracketPair(rng);
    if (p.a.W <= p.b.W)
        p.a.W = p.b.W + rng.InRange(1, 5);
    Ratio v = Subtract(p.a, p.b);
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
                MixedAnswer(c.Improper() * v.Q - v.P * c.D, v.Q * c.D), 30};
    }
    return BracketWithThird(rng, inner, v, divide, 40, 29);
}

} // namespace drillwick
