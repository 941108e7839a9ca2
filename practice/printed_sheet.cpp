/*
 * Lays out the result sheet on a Surface and drives that layout on a QPrinter. SheetWriter holds
 * the page metrics, the geometry derived from them and the pupil's fields, and draws in a fixed
 * order: the first header, the rows with page breaks between them, then the summary. Module1.count
 * is the shared cursor of rows, reset by DrawResultSheet and advanced row by row. PrintResultSheet
 * scales the painter from points to the printer's resolution and turns every failure into a
 * PrintOutcome through FailureOf.
 */
#include "practice/printed_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "framework/surface.h"
#include "practice/engine/module1.h"
#include "practice/engine/result_sheet.h"

namespace drillwick {

namespace {
constexpr Rgb Black = 0x000000;
constexpr Rgb MarkRed = 0xDC0000;  // ticks and crosses alike

// Used once per sheet; wrap_ is the width left for header and summary lines: the print width less
// the left column and 20 points.
class SheetWriter {
public:
    SheetWriter(Surface& g, const PageMetrics& page, const SheetFields& fields)
        : g_(g), page_(page), geo_(page), fields_(fields), wrap_(page.printWidth - geo_.sheetLeft - 20)
    {
    }

    void Draw()
    {
        auto& m = Module1;
        FirstHeader();
        rowY_ = geo_.sheetTop + 56;
        // Rows are numbered 1 to last, and Row(k) reads index k of Module1's arrays.
        const int last = m.Qn[m.N];
        bool freshPage = false;
        while (m.count < last) {
            // A page that cannot hold a row under its header still takes one,
            // so the sheet moves on however small the page.
            while (freshPage || page_.printHeight - rowY_ - geo_.bottomReserve >= 20) {
                // With printHeight 760 and no bottom reserve, a row at baseline 745 leaves 15
                // points, under 20, so the next row goes to a new page.
                freshPage = false;
                m.count += 1;
                Row(m.count);
                // Stopping before the advance leaves rowY_ on the last row's baseline, which
                // Summary takes as its base.
                if (m.count == last)
                    break;
                // Rows are 19 points apart; Row itself adds 16 for each answer moved down a line
                // on a narrow page.
                rowY_ += 19;
            }
            if (m.count < last) {
                NewPage();
                // Later pages start 42 below sheetTop rather than 56, having no instruction line
                // at +40.
                rowY_ = geo_.sheetTop + 42;
                freshPage = true;
            }
        }
        Summary();
    }

private:
    void Font(const char* family, int size, bool bold = false, bool italic = false)
    {
        g_.SetTextFont(QString::fromUtf8(family));
        g_.SetTextSize(size);
        g_.SetBold(bold);
        g_.SetItalic(italic);
    }

    void HeaderLines(bool firstPage)
    {
        Font("Times", 12, true);
        const int left = geo_.sheetLeft, top = geo_.sheetTop;
        g_.DrawString(SheetNameLine(fields_.name), left, top, wrap_);
        g_.DrawString(SheetTypeLine(fields_.date, fields_.className, firstPage), left, top + 16, wrap_);
        g_.SetBold(false);
    }

    void FirstHeader()
    {
        HeaderLines(true);
        // The instruction is drawn in italic Times 12 with no wrap width.
        g_.SetItalic(true);
        g_.DrawString(Module1.Instruct, geo_.sheetLeft, geo_.sheetTop + 40);
        g_.SetItalic(false);
    }

    void NewPage()
    {
        g_.NextPage();
        HeaderLines(false);
    }

    // A value with a fraction in text-book form; a whole or decimal number as
    // one text. Returns the pen after it.
    int Value(const QString& v, int x, const SlashStyle& style)
    {
        if (v.contains(u'/'))
            return DrawSlashForm(g_, v, QPoint(0, rowY_), x, style);
        Font("Times", 10);
        g_.DrawString(v, x, rowY_);
        // The width is truncated, as Advance does in DrawSlashForm.
        return static_cast<int>(x + g_.StringWidth(v));
    }

    void Row(int k)
    {
        auto& m = Module1;
        const int left = geo_.sheetLeft;
        Font("Times", 10);
        g_.SetForeColor(Black);
        g_.DrawString(QString::number(m.Qn[k]) + u'.', left, rowY_);
        DrawSumText(g_, m.Q1[k], QPoint(left + 28, rowY_), Styles::SheetSum, Styles::SheetOperators);

        // On a narrow page the answers move down a line each.
        const int answerX = left + 144;
        const int yoursX = answerX + 95;
        int labelX = answerX;
        // With left 60 this holds when printWidth is under 302; the label then moves 16 down and
        // to 38 points left of the numbers column.
        if (page_.printWidth - left - 38 < answerX) {
            rowY_ += 16;
            labelX = left - 38;
        }
        Font("Times", 10);
        g_.DrawString(QStringLiteral("Answer: "), labelX, rowY_);
        Value(m.An1[k], labelX + 37, Styles::SheetCorrectAnswer);

        Font("Times", 10);
        const QString yours = QStringLiteral("Your answer: ");
        labelX = yoursX;
        // With left 60 and a label 60 points wide, this holds when printWidth is under 509.
        if (page_.printWidth - left < g_.StringWidth(yours) + 40 + yoursX + 50) {
            rowY_ += 16;
            labelX = left + 8;
        }
        g_.DrawString(yours, labelX, rowY_);
        const int end = Value(m.YA[k], labelX + 56, Styles::SheetPupilAnswer);

        // Module1.Fon is the font chosen at start-up together with the tick and cross characters.
        Font(m.Fon.toUtf8().constData(), 12);
        g_.SetForeColor(MarkRed);
        g_.DrawString(m.Tick[k], end + 8, rowY_);
        Font("Times", 10);
        g_.SetForeColor(Black);
        g_.DrawString(m.Indicator[k], page_.printWidth - 30, rowY_);
    }

    void Summary()
    {
        auto& m = Module1;
        // Key, result, time and help lines, from the last row or on a page of their own.
        int base = rowY_, key = 18, result = 32, time = 56, help = 80;
        // The summary needs 80 points under the last row; with a row at 700 and printHeight 760
        // (no reserve), 760 < 780 sends it to a page of its own.
        if (page_.printHeight - geo_.bottomReserve < rowY_ + 80) {
            NewPage();
            base = geo_.sheetTop;
            key = 44;
            result = 58;
            time = 84;
            help = 110;
        }
        key += base;
        result += base;
        time += base;
        help += base;
        const int x = geo_.sheetLeft;
        Font("Times", 12, true);
        g_.DrawString(SheetResultLine(), x, result, wrap_);
        g_.DrawString(SheetTimeLine(), x, time, wrap_);

        g_.SetBold(false);
        g_.DrawString(QStringLiteral("Note: "), x, key);
        Font(m.Fon.toUtf8().constData(), 12);
        g_.SetForeColor(MarkRed);
        g_.DrawString(m.Tik, x + 30, key);
        g_.DrawString(m.Cros, x + 102, key);
        Font("Times", 12);
        g_.SetForeColor(Black);
        // These texts sit between the marks: tick at +30, "= correct; " at +45, cross at +102, "=
        // wrong." at +116.
        g_.DrawString(QStringLiteral("= correct; "), x + 45, key);
        g_.DrawString(QStringLiteral("= wrong."), x + 116, key);

        // The help note is printed only when help marks were counted.
        if (m.Helpmarks > 0) {
            Font("Times", 10, false, true);
            g_.DrawString(SheetHelpNote, x, help, wrap_);
            g_.SetItalic(false);
            g_.SetTextSize(12);
        }
    }

    Surface& g_;
    // The metrics are held by value but the fields only by reference, so the fields must outlive
    // Draw.
    const PageMetrics page_;
    const SheetGeometry geo_;
    const SheetFields& fields_;
    const int wrap_;
    int rowY_ = 0;
};
} // namespace

SheetGeometry::SheetGeometry(const PageMetrics& m)
{
    // A paperLeft of -72 gives -12, clamped to 0; a paperLeft of -18 gives 42.
    sheetLeft = m.paperLeft + 60 < 0 ? 0 : m.paperLeft + 60;
    // The test adds 48 but the result adds 60: a paperTop of -50 gives 12, one of -40 gives 20.
    sheetTop = m.paperTop + 48 <= 0 ? 12 : m.paperTop + 60;
    const int below = m.paperHeight - m.printHeight + m.paperTop;  // unprintable margin under the area
    // With paperHeight 792, printHeight 720 and paperTop -36 the margin is 36, so 4 more points
    // are kept free, making 40 in all.
    bottomReserve = below < 40 ? 40 - below : 0;
}

void DrawResultSheet(Surface& g, const PageMetrics& page, const SheetFields& fields)
{
    // Starting from 0 makes the first row drawn row 1; Draw leaves count at the last row.
    Module1.count = 0;
    SheetWriter(g, page, fields).Draw();
}

namespace {
// Why printer could not print: its output file when it has one, else the printer.
PrintOutcome FailureOf(const QPrinter& printer)
{
    const QString file = printer.outputFileName();
    // No output file means a physical printer.
    if (file.isEmpty())
        return PrintOutcome::PrinterError;
    return QFileInfo(file).absoluteDir().exists() ? PrintOutcome::FileNotWritable : PrintOutcome::FolderMissing;
}
} // namespace

PrintOutcome PrintResultSheet(QPrinter& printer, const SheetFields& fields)
{
    QPainter painter;
    // Either a painter that will not start or a printer in its error state counts as a failure
    // before anything is drawn.
    if (!painter.begin(&printer) || printer.printerState() == QPrinter::Error)
        return FailureOf(printer);
    // Layout is in points: at 600 dpi one point is 8.33 device pixels.
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    PainterSurface g(painter, &printer);
    DrawResultSheet(g, MetricsOf(printer), fields);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return FailureOf(printer);
    // When printing to a file, the file is checked as written whole as well.
    if (!printer.outputFileName().isEmpty() && !PrintedFileWhole(printer.outputFileName()))
        return FailureOf(printer);
    return PrintOutcome::Printed;
}

} // namespace drillwick
