#pragma once
#include "generators/sum.h"

namespace drillwick {

// Sums of decimal numbers with one to three decimal places. Every number and
// answer is written with NumberText in the separator of ctx.DecPt.
Sum DecimalAdd2Nos(Random& rng, const SumContext& ctx);   // a + b
Sum DecimalAdd3Nos(Random& rng, const SumContext& ctx);   // a + b + c
Sum DecimalSubtract(Random& rng, const SumContext& ctx);  // larger – smaller
Sum DecimalMultiply(Random& rng, const SumContext& ctx);  // a x b or b x a
Sum DecimalDivide(Random& rng, const SumContext& ctx);    // (a x b) ÷ b, answer a

} // namespace drillwick
