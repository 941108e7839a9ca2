#pragma once
#include "generators/sum.h"

namespace drillwick {

// Sums of proper fractions with answers in lowest terms (never negative).
Sum EzAddSubtract1(Random& rng, const SumContext& ctx);  // A + B, A – B
Sum EzAddSubtract2(Random& rng, const SumContext& ctx);  // A ± B ± C
Sum EzMultiDivide1(Random& rng, const SumContext& ctx);  // A x B, A ÷ B
Sum EzMultiDivide2(Random& rng, const SumContext& ctx);  // A x|÷ B x|÷ C
Sum EzMiscMultiply(Random& rng, const SumContext& ctx);  // A x B ± C, C ± A x B
Sum EzMiscDivide(Random& rng, const SumContext& ctx);    // A ÷ B ± C, C ± A ÷ B

} // namespace drillwick
