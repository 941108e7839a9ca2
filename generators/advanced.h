#pragma once
#include "generators/sum.h"

namespace drillwick {

// Sums of signed mixed numbers. A negative operand is written with an en dash
// and stands in brackets after an operator; a negative answer begins with a
// hyphen-minus.

// Two signed mixed numbers, at least one of them negative.
Sum AdvanceAdd(Random& rng, const SumContext& ctx);     // –a + (–b), a + (–b), –a + b
Sum AdvanceSubtr(Random& rng, const SumContext& ctx);   // –a – b, a – (–b), a – b, –a – (–b)
Sum AdvanceMulti(Random& rng, const SumContext& ctx);   // –a x (–b), a x (–b), –a x b
Sum AdvanceDivide(Random& rng, const SumContext& ctx);  // –a ÷ (–b), a ÷ (–b), –a ÷ b

// A signed product or quotient P with a positive third term Z beside it.
Sum AdvMiscMultiAdd(Random& rng, const SumContext& ctx);  // P + Z, Z + P
Sum AdvMiscMultiSub(Random& rng, const SumContext& ctx);  // P – Z, Z – P
Sum AdvMiscDivAdd(Random& rng, const SumContext& ctx);    // P + Z, Z + P
Sum AdvMiscDivSub(Random& rng, const SumContext& ctx);    // P – Z, Z – P

} // namespace drillwick
