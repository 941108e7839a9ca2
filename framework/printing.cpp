/*
 * Puts Qt's page-setup and print dialogs behind PrintDialogs, and also handles a printer's page
 * setup and page metrics in points. CurrentPrintDialogs hands out a test's override when one is
 * set, else a single platform instance. PageSetupText writes the layout as semicolon-separated
 * key=value pairs, and ApplyPageSetupText reads that form back. MetricsOf rounds the layout's
 * rectangles to whole points. PrintedFileWhole checks a printed file's tail for the PDF end
 * marker.
 */
#include "framework/printing.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace drillwick {

namespace {
// Qt's offscreen and minimal platforms have no screen for a modal dialog.
bool Headless()
{
    return QGuiApplication::platformName() == u"offscreen" || QGuiApplication::platformName() == u"minimal";
}

class PlatformDialogs : public PrintDialogs {
public:
    bool PageSetup(QPrinter& printer) override
    {
        // Without a screen the caller gets false, the same answer as a declined dialog.
        if (Headless()) {
            qWarning("Drillwick: no page-setup dialog without a screen");
            return false;
        }
        QPageSetupDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    }
    bool Print(QPrinter& printer) override
    {
        if (Headless()) {
            qWarning("Drillwick: no print dialog without a screen");
            return false;
        }
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(QStringLiteral("Print"));
        return dialog.exec() == QDialog::Accepted;
    }
};

// A function-local static holds the override, and returning a reference lets
// SetPrintDialogsForTest write through it. The pointer is not owned.
PrintDialogs*& Override()
{
    static PrintDialogs* dialogs = nullptr;
    return dialogs;
}

// Rounds to the nearest point, halves away from zero: 595.5 gives 596.
int Whole(double points)
{
    return static_cast<int>(std::lround(points));
}
} // namespace

PrintDialogs& CurrentPrintDialogs()
{
    static PlatformDialogs platform;
    return Override() ? *Override() : platform;
}

void SetPrintDialogsForTest(PrintDialogs* dialogs)
{
    Override() = dialogs;
}

void PreparePrinter(QPrinter& printer)
{
    // At 72 dots per inch, one device unit is one point.
    printer.setResolution(72);
}

QString PageSetupText(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize();
    const QSizeF points = size.size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    // Margins go in the order left, top, right, bottom, all in points, matching what
    // ApplyPageSetupText reads.
    return QStringLiteral("paper=%1;width=%2;height=%3;orientation=%4;margins=%5,%6,%7,%8")
        .arg(size.key())
        .arg(points.width())
        .arg(points.height())
        .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                            : QStringLiteral("portrait"))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

bool ApplyPageSetupText(QPrinter& printer, const QString& text)
{
    QHash<QString, QString> values;
    // Pairs with no '=', or with '=' first, are skipped; a repeated key keeps its last value.
    for (const QString& pair : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            values.insert(pair.left(eq), pair.mid(eq + 1));
    }
    bool okW = false, okH = false;
    const double w = values.value(QStringLiteral("width")).toDouble(&okW);
    const double h = values.value(QStringLiteral("height")).toDouble(&okH);
    const QStringList margins = values.value(QStringLiteral("margins")).split(u',');
    if (!okW || !okH || w <= 0 || h <= 0 || margins.size() != 4)
        return false;
    QMarginsF m;
    bool ok[4] = {};
    m.setLeft(margins[0].toDouble(&ok[0]));
    m.setTop(margins[1].toDouble(&ok[1]));
    m.setRight(margins[2].toDouble(&ok[2]));
    m.setBottom(margins[3].toDouble(&ok[3]));
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return false;
    // A standard paper by its size (which finds its name again), else custom.
    const QPageSize size(QSizeF(w, h), QPageSize::Point, values.value(QStringLiteral("paper")),
                         QPageSize::FuzzyMatch);
    // Any orientation value other than "landscape", including none, gives portrait.
    const auto orientation =
        values.value(QStringLiteral("orientation")) == u"landscape" ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QPageLayout layout(size, orientation, m, QPageLayout::Point);
    // Returning here, before setPageLayout, leaves the printer as it was.
    if (!layout.isValid())
        return false;
    return printer.setPageLayout(layout);
}

PageMetrics MetricsOf(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    const QRectF full = layout.fullRect(QPageLayout::Point);
    PageMetrics m;
    m.printWidth = Whole(paint.width());
    m.printHeight = Whole(paint.height());
    m.paperHeight = Whole(full.height());
    // Both rectangles are in points, so the negated offset is the margin. For example, a 36-point
    // left margin gives paperLeft -36.
    m.paperLeft = -Whole(paint.left() - full.left());
    m.paperTop = -Whole(paint.top() - full.top());
    return m;
}

bool PrintedFileWhole(const QString& fileName)
{
    // Only the tail is read: a device such as /dev/full would read forever.
    constexpr qint64 tail = 32;
    QFile file(fileName);
    const qint64 size = file.size();
    // A file that is missing or empty has a size of 0 or less and counts as not whole.
    if (size <= 0 || !file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, size - tail)))
        return false;
    // Trimming drops trailing white space, so a file ending in "%%EOF" and a newline still counts.
    return file.read(tail).trimmed().endsWith("%%EOF");
}

} // namespace drillwick
