#pragma once
#include <QString>

#include <optional>

namespace drillwick {

// The level of difficulty is the selected row of the main window's level popup.
// (Module1.Level is the type of sums, 1 to 3, chosen with the type buttons.)
enum class LevelRow : int { Advanced = 0, Average = 1, Easy = 2, Basic = 3, Decimals = 4 };

inline constexpr int LevelCount = 5;

// "Advanced", "Average", "Easy", "Basic", "Decimals": the popup's rows.
QString LevelName(LevelRow level);
// The row of a level's name (exact text), or none.
std::optional<LevelRow> LevelFromName(const QString& name);
// The row for a popup index 0 to 4, or none for any other index.
std::optional<LevelRow> LevelFromIndex(int index);

// Award step: right (or wrong) answers needed for the next award (or bomb)
// while fewer than two are held. Type 1 to 3; 0 for any other type.
int AwardStep(LevelRow level, int type);

// The label beside type button 1 to 3: "Addition and Subtraction" ..., or under
// "Basic" "Equivalent Fractions" ... Empty for any other type.
QString TypeLabel(LevelRow level, int type);

// The instruction line shown above the sum: "Evaluate", or under "Basic" the
// instruction of the type. With no type chosen (0) "Basic" reads
// "Express as an improper fraction", as the last of its three.
QString InstructionLabel(LevelRow level, int type);

// For the printed sheet: the type of sums ("Addition and Subtraction (Easy)",
// "Equivalent Fractions", "Decimals (Miscellaneous)", ...) and the instruction
// ("Evaluate.", "Reduce to lowest terms.", ...). Type 1 to 3.
QString SheetTypeLabel(LevelRow level, int type);
QString SheetInstruction(LevelRow level, int type);

} // namespace drillwick
