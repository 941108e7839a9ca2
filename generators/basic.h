#pragma once
#include "generators/sum.h"

namespace drillwick {

// Sums of the first steps with fractions: one fraction to be rewritten.
Sum EquivalentFractions(Random& rng, const SumContext& ctx);  // /6/26 to /3/13
Sum ToMixedNos(Random& rng, const SumContext& ctx);           // /5/2 to 2/1/2
Sum ImpropFractions(Random& rng, const SumContext& ctx);      // 3/1/2 to /7/2

} // namespace drillwick
