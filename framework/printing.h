#pragma once
// Printing: the page-setup and print dialogs behind one seam (tests put their
// own in place, so no dialog ever opens without a screen), the page setup
// kept as text, and a printer's page metrics in points.

#include <QString>

class QPrinter;

namespace drillwick {

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The page-setup dialog on printer's settings; true when confirmed.
    virtual bool PageSetup(QPrinter& printer) = 0;
    // The print dialog for printer; true when confirmed, printer then holding
    // the pupil's choice (printer, paper, orientation, copies).
    virtual bool Print(QPrinter& printer) = 0;
};

// The dialogs in use: the platform's unless a test has set its own.
PrintDialogs& CurrentPrintDialogs();
// Tests only: nullptr puts the platform's dialogs back.
void SetPrintDialogsForTest(PrintDialogs* dialogs);

// A printer whose drawing units are points (1/72 inch), on default settings.
void PreparePrinter(QPrinter& printer);

// The page setup as text, and back. Applying a text that cannot be read
// leaves the printer as it was and answers false.
QString PageSetupText(const QPrinter& printer);
bool ApplyPageSetupText(QPrinter& printer, const QString& text);

// Where a page can be drawn, in points. Positions on a page count from the
// printable area's top-left corner; the paper's edges lie at or before it.
struct PageMetrics {
    int printWidth = 0;   // printable area
    int printHeight = 0;
    int paperHeight = 0;  // the whole sheet
    int paperLeft = 0;    // paper's left and top edges from the printable area (<= 0)
    int paperTop = 0;
};
PageMetrics MetricsOf(const QPrinter& printer);

// Whether a document printed to file was written whole. The painter's end
// does not report a failed write (a full disk leaves the file empty or cut
// off), so the file is read back: it must end with the PDF end marker.
bool PrintedFileWhole(const QString& file);

} // namespace drillwick
