#pragma once
#include "generators/sum.h"

// The sum generators of the level "Average": mixed numbers added, subtracted,
// multiplied and divided, two or three at a time, some with brackets. Each keeps
// its numbers small and lets factors cancel, and returns its help-page code
// (16 to 30) with the sum.

namespace drillwick {

// A + B (page 16) or A – B (page 17).
Sum AddSubtract1(Random& rng, const SumContext&);
// A ± B ± C; page 18 after a first +, 19 after a first –.
Sum AddSubtract2(Random& rng, const SumContext&);
// A x B (page 20) or A ÷ B (page 21).
Sum MultiDivide1(Random& rng, const SumContext&);
// (A x B) x/÷ C (page 22) or (A ÷ B) x/÷ C (page 23), worked left to right.
Sum MultiDivide2(Random& rng, const SumContext&);
// A x B + C or C + A x B (page 24); A x B – C or C – A x B (page 25).
Sum MiscMultiply(Random& rng, const SumContext&);
// A ÷ B + C or C + A ÷ B (page 26); A ÷ B – C or C – A ÷ B (page 27).
Sum MiscDivide(Random& rng, const SumContext&);
// (A + B) x C, C x (A + B), C ÷ (A + B), (A + B) ÷ C (page 28).
Sum MiscBracketAdd(Random& rng, const SumContext&);
// (A – B) x C, C x (A – B), C ÷ (A – B), (A – B) ÷ C (page 29); C – (A – B) (page 30).
Sum MiscBracketSubt(Random& rng, const SumContext&);

} // namespace drillwick
