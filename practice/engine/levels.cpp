/*
 * Maps the level popup's rows and the three sum types to names, award steps, on-screen labels and
 * sheet texts, all read from fixed tables indexed by row and by type minus one. ValidType guards
 * each type-indexed read except in InstructionLabel, which folds every type other than 1 or 2 into
 * the third entry.
 */
#include "practice/engine/levels.h"

#include <array>

namespace drillwick {
namespace {

// The order must match LevelRow's values, because LevelName and LevelFromName index by the enum
// value; at() throws for a row outside 0 to 4.
const std::array<const char*, LevelCount> kLevelNames = {"Advanced", "Average", "Easy", "Basic", "Decimals"};

// Award steps by level row, then type 1 to 3.
constexpr int kAwardSteps[LevelCount][3] = {
    {12, 15, 10},  // Advanced
    {12, 15, 10},  // Average
    {12, 15, 10},  // Easy
    {15, 18, 18},  // Basic
    {18, 15, 16},  // Decimals
};

const std::array<const char*, 3> kOrdinaryLabels = {
    "Addition and Subtraction", "Multiplication and Division", "Miscellaneous"};
const std::array<const char*, 3> kBasicLabels = {"Equivalent Fractions", "Improper Fractions", "Mixed Numbers"};
const std::array<const char*, 3> kBasicInstructions = {
    "Reduce to lowest terms", "Express as a mixed number", "Express as an improper fraction"};
const std::array<const char*, 3> kBasicSheetInstructions = {
    "Reduce to lowest terms.", "Convert to mixed numbers.", "Convert to improper fractions."};

bool ValidType(int type)
{
    return type >= 1 && type <= 3;
}

} // namespace

QString LevelName(LevelRow level)
{
    return QString::fromLatin1(kLevelNames.at(static_cast<std::size_t>(level)));
}

std::optional<LevelRow> LevelFromName(const QString& name)
{
    for (int i = 0; i < LevelCount; ++i)
        if (name == QLatin1String(kLevelNames[static_cast<std::size_t>(i)]))
            return static_cast<LevelRow>(i);
    return std::nullopt;
}

std::optional<LevelRow> LevelFromIndex(int index)
{
    if (index < 0 || index >= LevelCount)
        return std::nullopt;
    return static_cast<LevelRow>(index);
}

int AwardStep(LevelRow level, int type)
{
    // Basic type 2 reads row 3, column 1, which gives 18.
    return ValidType(type) ? kAwardSteps[static_cast<int>(level)][type - 1] : 0;
}

QString TypeLabel(LevelRow level, int type)
{
    if (!ValidType(type))
        return {};
    // Every level but Basic shares the ordinary labels, so Decimals type 2 gives "Multiplication
    // and Division".
    const auto& labels = level == LevelRow::Basic ? kBasicLabels : kOrdinaryLabels;
    return QString::fromLatin1(labels[static_cast<std::size_t>(type - 1)]);
}

QString InstructionLabel(LevelRow level, int type)
{
    if (level != LevelRow::Basic)
        return QStringLiteral("Evaluate");
    const int k = (type == 1 || type == 2) ? type : 3;
    return QString::fromLatin1(kBasicInstructions[static_cast<std::size_t>(k - 1)]);
}

QString SheetTypeLabel(LevelRow level, int type)
{
    if (!ValidType(type))
        return {};
    const QString label = TypeLabel(level, type);
    switch (level) {
    case LevelRow::Basic:
        return label;
    case LevelRow::Decimals:
        return QStringLiteral("Decimals (%1)").arg(label);
    default:
        // Advanced, Average and Easy take this branch and name their level in brackets after the
        // label.
        return QStringLiteral("%1 (%2)").arg(label, LevelName(level));
    }
}

QString SheetInstruction(LevelRow level, int type)
{
    // Levels other than Basic, and invalid types at Basic, both fall back to "Evaluate.".
    if (level == LevelRow::Basic && ValidType(type))
        return QString::fromLatin1(kBasicSheetInstructions[static_cast<std::size_t>(type - 1)]);
    return QStringLiteral("Evaluate.");
}

} // namespace drillwick
