#pragma once
// Text-book drawing of slash-form values and sums: a whole part in the main
// size, then the numerator underlined (the underline is the fraction bar)
// above the denominator in a smaller size. The canvases of the main window
// and the printed sheet use the same two steps, each with its own style.

#include <QPoint>
#include <QString>

#include "practice/engine/slash_form.h"

namespace drillwick {

class Surface;

struct SlashStyle {
    const char* mainFont;  // whole part and a closing bracket
    int mainSize;
    bool bold;
    int fractionSize;  // numerator and denominator
    int wholeBase;     // baselines, below the origin (negative above it)
    int numeratorBase;
    int denominatorBase;
    int wholeGap;          // added to the pen after the whole part
    bool normaliseFields;  // draw numerator and denominator as plain integers
    bool closingBracket;   // a ")" ending the denominator is drawn after the fraction
};

struct OperatorStyle {
    const char* font;  // " + ", " – ", " ÷ "
    int size;
    const char* timesFont;  // " x "
    int timesSize;
    int gap;  // added to the pen after each operator
};

// Draws value v from pen x (relative to origin) and returns the pen after it.
int DrawSlashForm(Surface& g, const QString& v, QPoint origin, int x, const SlashStyle& style);

// Draws a sum text of up to three terms from pen 0.
void DrawSumText(Surface& g, const QString& sum, QPoint origin, const SlashStyle& style, const OperatorStyle& ops);

// The styles of the main window's three canvases.
namespace Styles {
inline constexpr SlashStyle Sum{"Times", 18, true, 12, 19, 12, 24, 1, false, true};
inline constexpr OperatorStyle SumOperators{"Times", 18, "Geneva", 15, 1};
inline constexpr SlashStyle CorrectAnswer{"Helvetica", 16, false, 10, 19, 12, 23, 1, false, false};
inline constexpr SlashStyle PupilAnswer{"Helvetica", 16, true, 12, 19, 12, 24, 2, true, false};
} // namespace Styles

} // namespace drillwick
