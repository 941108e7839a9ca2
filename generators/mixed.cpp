/*
 * Mixed-number operands are drawn here with Random::InRange, and they are combined as Ratio values
 * using exact integer arithmetic. A generator draws its operands, makes each an improper fraction
 * with Value, and combines them with the arithmetic functions. It then reduces the result and
 * writes it out through ToMixed or the answer-text functions. The factor and divisor draws choose
 * denominators and numerators so that terms cancel in the product or quotient.
 */
#include "generators/mixed.h"

#include "generators/fraction.h"
#include "generators/random.h"

#include <algorithm>
#include <cstdlib>

namespace drillwick {

// Example: 2 1/3 gives 7/3, or -7/3 when negative, over D as it stands.
Ratio Mixed::Value(bool negative) const
{
    return {negative ? -Improper() : Improper(), D};
}

QString Mixed::Text(bool negative) const
{
    return negative ? NegativeOperandText(W, N, D) : OperandText(W, N, D);
}

void Mixed::Reduce()
{
    ReduceFraction(N, D, N);
}

// Cross-multiplication: 1/2 + 1/3 gives (1x3 + 1x2)/(2x3) = 5/6.
Ratio Add(const Ratio& a, const Ratio& b)
{
    return {a.P * b.Q + b.P * a.Q, a.Q * b.Q};
}

Ratio Subtract(const Ratio& a, const Ratio& b)
{
    return {a.P * b.Q - b.P * a.Q, a.Q * b.Q};
}

Ratio Multiply(const Ratio& a, const Ratio& b)
{
    return {a.P * b.P, a.Q * b.Q};
}

Ratio Divide(const Ratio& a, const Ratio& b)
{
    // Dividing multiplies by b turned over: 1/2 ÷ 3/4 gives 4/6.
    return {a.P * b.Q, a.Q * b.P};
}

Ratio AddOrSubtract(const Ratio& a, const Ratio& b, bool subtract)
{
    return subtract ? Subtract(a, b) : Add(a, b);
}

Ratio MultiplyOrDivide(const Ratio& a, const Ratio& b, bool divide)
{
    return divide ? Divide(a, b) : Multiply(a, b);
}

void Reduce(Ratio& r)
{
    ReduceFraction(r.P, r.Q, std::min(std::abs(r.P), r.Q));
}

Mixed ToMixed(const Ratio& r)
{
    // Integer division splits off the whole part: 10/4 gives 2 2/4, which Reduce makes 2 1/2.
    Mixed m{r.P / r.Q, r.P % r.Q, r.Q};
    m.Reduce();
    return m;
}

QString MixedAnswer(const Ratio& r)
{
    return MixedAnswer(r.P, r.Q);
}

QString SignedMixedAnswer(const Ratio& r)
{
    return SignedMixedAnswer(r.P, r.Q);
}

Mixed DrawMixed(Random& rng, int wLo, int wHi, int dLo, int dHi, int pairWith)
{
    Mixed m;
    m.W = rng.InRange(wLo, wHi);
    m.D = ElevenTwelveRule(pairWith, rng.InRange(dLo, dHi));
    // The numerator runs 1 to D-1, so the fraction part is proper and never zero.
    m.N = rng.InRange(1, m.D - 1);
    return m;
}

std::pair<Mixed, Mixed> DrawAddends(Random& rng, int wHi, int dHi)
{
    Mixed a = DrawMixed(rng, 0, wHi, 2, dHi);
    Mixed b = DrawMixed(rng, 0, wHi, 2, dHi, a.D);  // against the drawn, unreduced D1
    a.Reduce();
    b.Reduce();
    return {a, b};
}

Mixed DrawFirstFactor(Random& rng)
{
    Mixed a;
    a.W = rng.InRange(0, 12);
    // Example: W = 4 allows D from 2 to 5, so W x D is at most 20; W = 0 or 1 allows up to 12.
    a.D = rng.InRange(2, a.W <= 1 ? 12 : 20 / a.W);
    a.N = rng.InRange(1, a.D - 1);
    a.Reduce();
    return a;
}

Mixed DrawSecondFactor(Random& rng, int firstDen, TopHeavy topHeavy)
{
    Mixed b;
    if (rng.InRange(0, 1) == 0) {
        b.D = rng.InRange(2, 20 / firstDen);
        b.W = rng.InRange(0, 20 / b.D);
        b.N = rng.InRange(1, b.D - 1);
    } else {
        do {
            // m becomes B's improper numerator, a multiple of firstDen: firstDen 3, k 5 and D 4
            // give m 15, so B = 3 3/4. The loop redraws while D divides m, which would leave no
            // fraction part.
            const int m = firstDen * rng.InRange(2, 8);
            b.D = rng.InRange(2, 12);
            b.W = m / b.D;
            b.N = m % b.D;
        } while (b.N == 0);
    }
    b.Reduce();
    if (b.N == b.D)
        ++b.D;
    else if (topHeavy == TopHeavy::RaiseOrExchange && b.D < b.N)
        std::swap(b.N, b.D);
    return b;
}

Mixed DrawDivisor(Random& rng, const Mixed& dividend)
{
    Mixed b;
    if (rng.InRange(0, 1) == 0) {
        b.D = rng.InRange(2, 12);
        b.W = rng.InRange(0, 20 / b.D);
        b.N = rng.InRange(1, b.D - 1);
    } else {
        b.D = dividend.D * rng.InRange(2, 6);
        b.W = rng.InRange(0, b.D <= 10 ? 8 : 3);
        const int p = LowerDivisor(dividend.Improper());
        b.N = rng.InRange(1, b.D <= 12 ? b.D - 1 : 12);
        if (p != 0 && b.Improper() % p != 0) {
            const int r = b.Improper() % p;
            // Moving up by p - r or down by r makes D x W + N a multiple of p: with p 5, D 4, W 1
            // and N 2 (improper 6), r is 1 and N drops to 1, giving 5.
            if (b.N < b.D - r - 1)
                b.N += p - r;
            else if (r < b.N)
                b.N -= r;
            // Only a dividend of 12 1/2 (from the empty draw) can push the
            // numerator past the denominator; carry it into the whole part.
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

Mixed DrawSecondOperand(Random& rng, const Mixed& a, bool divide, TopHeavy topHeavy)
{
    return divide ? DrawDivisor(rng, a) : DrawSecondFactor(rng, a.D, topHeavy);
}

Mixed DrawThirdTerm(Random& rng, int Q, int wLo, int wHi, int bigHi, bool drawAlways)
{
    Mixed c;
    if (Q < 13) {
        c = DrawMixed(rng, wLo, wHi, 2, 12, Q);
    } else {
        c.D = LargestProperDivisor(Q);
        c.N = rng.InRange(1, c.D - 1);
        c.W = c.D <= 12 || drawAlways ? rng.InRange(wLo, bigHi) : wLo;
    }
    c.Reduce();
    return c;
}

} // namespace drillwick
