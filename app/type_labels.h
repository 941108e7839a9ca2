#pragma once
// The labels of the three type buttons, by level (the row of a level popup:
// "Advanced", "Average", "Easy", "Basic", "Decimals"). "Basic" has kinds of
// sums of its own; every other level has the same three.

#include <array>

namespace drillwick {

inline constexpr int BasicLevelRow = 3;
inline constexpr int DecimalsLevelRow = 4;

using TypeLabelSet = std::array<const char*, 3>;

inline constexpr TypeLabelSet StandardTypeLabels = {"Addition and Subtraction", "Multiplication and Division",
                                                    "Miscellaneous"};
inline constexpr TypeLabelSet BasicTypeLabels = {"Equivalent Fractions", "Improper Fractions", "Mixed Numbers"};

constexpr const TypeLabelSet& TypeLabels(int levelRow)
{
    return levelRow == BasicLevelRow ? BasicTypeLabels : StandardTypeLabels;
}

} // namespace drillwick
