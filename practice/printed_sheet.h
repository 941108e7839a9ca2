#pragma once
// The printed result sheet: a header, one row per sum of the run in
// text-book form with the pupil's answer and a tick or cross, and the
// result and time lines. Laid out on any surface from Module1 and the page's
// metrics, in points.

#include <QString>

#include "framework/printing.h"
#include "practice/engine/result_sheet.h"
#include "practice/textbook.h"

class QPrinter;

namespace drillwick {

class Surface;

// What the sheet reads from the main window's fields.
struct SheetFields {
    QString name;
    QString date;
    QString className;
};

// Where the sheet's columns and first lines stand on a page.
struct SheetGeometry {
    int sheetLeft = 0;      // row numbers, header and summary lines
    int sheetTop = 0;       // baseline of the first header line
    int bottomReserve = 0;  // kept free above the paper's lower edge
    explicit SheetGeometry(const PageMetrics& m);
};

// Draws the whole sheet, starting new pages as it needs them. Sets
// Module1.count to the rows drawn. Every page gets at least one row, so the
// sheet always ends, however small the page.
void DrawResultSheet(Surface& g, const PageMetrics& page, const SheetFields& fields);

// Prints the whole sheet on printer, laid out in points for the paper and
// orientation it holds, whatever its resolution. Anything but Printed when
// the printer cannot be painted on or reports an error, or the file printed
// to was not written whole, with the reason.
PrintOutcome PrintResultSheet(QPrinter& printer, const SheetFields& fields);

namespace Styles {
inline constexpr SlashStyle SheetSum{"Times", 10, false, 8, 0, -5, 3, 0, false, true};
inline constexpr OperatorStyle SheetOperators{"Times", 10, "Helvetica", 8, 0};
inline constexpr SlashStyle SheetCorrectAnswer{"Times", 10, false, 8, 0, -5, 3, 0, false, false};
inline constexpr SlashStyle SheetPupilAnswer{"Times", 10, false, 8, 0, -5, 3, 0, true, false};
} // namespace Styles

} // namespace drillwick
