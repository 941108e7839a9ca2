#include "generators/decimals.h"

#include "generators/decimal_text.h"
#include "generators/fraction.h"
#include "generators/random.h"

#include <cmath>

namespace drillwick {
namespace {

bool IsWhole(double x)
{
    return x == std::round(x);
}

// k / 10, k / 100 or k / 1000: a number of lo / 1000 to hi / 10 with at most
// three decimal places. Both draws are made again while a whole number is
// not wanted and one came out.
double RandomDecimal(Random& rng, int lo, int hi, bool wholeAllowed)
{
    double value;
    do {
        const int k = rng.InRange(lo, hi);
        const int p = rng.InRange(1, 3);
        value = k / (p == 1 ? 10.0 : p == 2 ? 100.0 : 1000.0);
    } while (!wholeAllowed && IsWhole(value));
    return value;
}

// 0.1, 0.01 and 1 make a multiplication or division too easy, so a factor or
// divisor of that value is swapped for another.
double AvoidTrivialFactor(double b, double replacesOne)
{
    if (b == 0.1)
        return 0.9;
    if (b == 0.01)
        return 0.02;
    if (b == 1.0)
        return replacesOne;
    return b;
}

// An addition whose first number is below 1 gets no whole second number,
// so that the decimal places always have to be lined up.
double FirstBelowOneNeedsFraction(double a, double b)
{
    return a < 1.0 && IsWhole(b) ? b + 0.25 : b;
}

} // namespace

Sum DecimalAdd2Nos(Random& rng, const SumContext& ctx)
{
    const double a = RandomDecimal(rng, 11, 9999, false);
    const double b = FirstBelowOneNeedsFraction(a, RandomDecimal(rng, 11, 5555, true));
    const QChar pt = ctx.DecPt;
    return {NumberText(a, pt) + SumText::Plus + NumberText(b, pt), NumberText(a + b, pt), 101};
}

Sum DecimalAdd3Nos(Random& rng, const SumContext& ctx)
{
    const double a = RandomDecimal(rng, 11, 9999, false);
    const double b = FirstBelowOneNeedsFraction(a, RandomDecimal(rng, 11, 5555, true));
    const double c = RandomDecimal(rng, 11, 999, false);
    const QChar pt = ctx.DecPt;
    return {NumberText(a, pt) + SumText::Plus + NumberText(b, pt) + SumText::Plus + NumberText(c, pt),
            NumberText((a + b) + c, pt), 102};
}

Sum DecimalSubtract(Random& rng, const SumContext& ctx)
{
    const double a = RandomDecimal(rng, 11, 9999, false);
    double b = RandomDecimal(rng, 11, 5555, true);
    if (b == 1.0)
        b = 1.5;
    const double larger = b < a ? a : b;
    const double smaller = b < a ? b : a;
    const QChar pt = ctx.DecPt;
    return {NumberText(larger, pt) + SumText::Minus + NumberText(smaller, pt),
            NumberText(larger - smaller, pt), 103};
}

Sum DecimalMultiply(Random& rng, const SumContext& ctx)
{
    double a = RandomDecimal(rng, 11, 9999, false);
    if (a == 0.1)
        a = 0.8;
    const double b = AvoidTrivialFactor(RandomDecimal(rng, 2, 99, true), 6.0);
    const int order = rng.InRange(1, 2);
    const QChar pt = ctx.DecPt;
    const QString first = NumberText(order == 1 ? a : b, pt);
    const QString second = NumberText(order == 1 ? b : a, pt);
    return {first + SumText::Times + second, NumberText(a * b, pt), 104};
}

Sum DecimalDivide(Random& rng, const SumContext& ctx)
{
    // Built backwards from the answer a, so the division comes out exactly:
    // a has at most four significant digits and b two, so the dividend's
    // text holds every digit of a x b.
    double a = RandomDecimal(rng, 2, 1456, false);
    if (a == 0.1)
        a = 0.8;
    const double b = AvoidTrivialFactor(RandomDecimal(rng, 2, 25, true), 4.0);
    const QChar pt = ctx.DecPt;
    return {NumberText(a * b, pt) + SumText::Divide + NumberText(b, pt), NumberText(a, pt), 105};
}

} // namespace drillwick
