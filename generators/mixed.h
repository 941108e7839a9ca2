#pragma once
#include <QString>

#include <utility>

// Mixed numbers and improper fractions as the sum generators draw and combine
// them: the arithmetic of every fraction level, and the draws that the two
// mixed-number levels ("Average" and "Advanced") make alike.

namespace drillwick {

class Random;

// An improper fraction P/Q. Q stays positive; a signed value carries its sign in P.
struct Ratio {
    int P = 0;
    int Q = 1;
};

// A mixed number W N/D given by its size; a numerator of 0 makes it the whole
// number W ("W//").
struct Mixed {
    int W = 0;
    int N = 0;
    int D = 1;
    int Improper() const { return D * W + N; }
    // The value as an improper fraction over D, negated when `negative`.
    Ratio Value(bool negative = false) const;
    // The operand text, with the operand sign in front when `negative`.
    QString Text(bool negative = false) const;
    // Lowest terms for the fraction part, counting down from the numerator.
    void Reduce();
};

// Exact arithmetic over the product of the denominators; nothing is reduced.
Ratio Add(const Ratio& a, const Ratio& b);
Ratio Subtract(const Ratio& a, const Ratio& b);
Ratio Multiply(const Ratio& a, const Ratio& b);
Ratio Divide(const Ratio& a, const Ratio& b);
// a + b, or a – b when `subtract`.
Ratio AddOrSubtract(const Ratio& a, const Ratio& b, bool subtract);
// a x b, or a ÷ b when `divide`.
Ratio MultiplyOrDivide(const Ratio& a, const Ratio& b, bool divide);

// Intermediate results are reduced from the smaller of the two terms (the
// numerator's size, for a signed value).
void Reduce(Ratio& r);

// r (P >= 0) as a mixed number: the whole part, and the remainder over Q
// reduced. With no remainder the denominator stays Q, unreduced.
Mixed ToMixed(const Ratio& r);

// The answer texts of r (see MixedAnswer and SignedMixedAnswer).
QString MixedAnswer(const Ratio& r);
QString SignedMixedAnswer(const Ratio& r);

// Whole part, denominator, numerator, drawn in that order; not reduced. A drawn
// denominator of 11 or 12 is kept from pairing with `pairWith` (0 pairs with
// nothing).
Mixed DrawMixed(Random& rng, int wLo, int wHi, int dLo, int dHi, int pairWith = 0);

// The two operands of a sum or difference, whole parts 0 to wHi and
// denominators 2 to dHi, the second never 11 beside a first 12 or the other way
// round (judged on the denominators as drawn); both then reduced.
std::pair<Mixed, Mixed> DrawAddends(Random& rng, int wHi, int dHi);

// The first factor or dividend: its whole part times its denominator stays
// within 20. For a whole part of 11 or 12 the denominator's range is empty and
// gives 2.
Mixed DrawFirstFactor(Random& rng);

// What follows the reduction of a second factor whose numerator has come to
// equal or pass its denominator: both levels raise an equal denominator by 1;
// one level also exchanges a numerator that is larger. Neither can happen with
// draws inside their ranges.
enum class TopHeavy { Raise, RaiseOrExchange };

// The second factor of a product: drawn small (its denominator times firstDen
// at most 20), or made as firstDen x k over a drawn denominator so that
// firstDen cancels in the product.
Mixed DrawSecondFactor(Random& rng, int firstDen, TopHeavy topHeavy);

// The divisor of a quotient: drawn freely, or with a denominator D1 x k so that
// D1 cancels, its improper numerator moved where it can be onto a multiple of
// the smallest divisor of the dividend's improper numerator, so that this
// cancels too.
Mixed DrawDivisor(Random& rng, const Mixed& dividend);

// B of A x B or A ÷ B.
Mixed DrawSecondOperand(Random& rng, const Mixed& a, bool divide, TopHeavy topHeavy);

// The third term beside a product or quotient of reduced denominator Q, reduced.
// Below 13, Q is paired with a drawn denominator by the eleven-twelve rule; from
// 13 on, the denominator is Q's largest proper divisor (Q itself when prime), so
// that Q is a common denominator. The whole part comes from wLo..wHi, or from
// wLo..bigHi when the denominator divides Q; a denominator above 12 takes wLo
// undrawn unless drawAlways. The defaults give a term that is simply added.
Mixed DrawThirdTerm(Random& rng, int Q, int wLo = 0, int wHi = 12, int bigHi = 3,
                    bool drawAlways = false);

} // namespace drillwick
