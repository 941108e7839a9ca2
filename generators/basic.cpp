#include "generators/basic.h"

#include "generators/fraction.h"
#include "generators/random.h"

namespace drillwick {

Sum EquivalentFractions(Random& rng, const SumContext& ctx)
{
    int den = rng.InRange(2, 12);
    int num = rng.InRange(1, den - 1);
    // Once only: a numerator that divides its denominator moves the
    // denominator up by one, so no answer is ever a half.
    if (den % num == 0)
        ++den;
    ReduceFraction(num, den, num);
    // Small factors for the first sums of a run, to ease the pupil in.
    const int factor = ctx.N < 4 ? rng.InRange(2, 6) : rng.InRange(2, 12);
    // The fraction to be reduced is shown as it is, not in lowest terms.
    return {OperandText(0, num * factor, den * factor), OperandText(0, num, den), 1};
}

Sum ToMixedNos(Random& rng, const SumContext&)
{
    int den = rng.InRange(2, 12);
    int num = rng.InRange(den + 1, 200);
    // A multiple would give a whole number; the sum wants a mixed one.
    if (num % den == 0)
        ++num;
    ReduceFraction(num, den, den);
    return {OperandText(0, num, den), MixedAnswer(num, den), 2};
}

Sum ImpropFractions(Random& rng, const SumContext&)
{
    const int whole = rng.InRange(1, 10);
    int den = rng.InRange(2, 10);
    int num = rng.InRange(1, den - 1);
    ReduceFraction(num, den, num);
    // The answer stays an improper fraction: that is what the pupil writes.
    return {OperandText(whole, num, den), OperandText(0, den * whole + num, den), 3};
}

} // namespace drillwick
