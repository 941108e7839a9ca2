/*
 * Turns the run held in Module1 into the printed sheet's lines and messages: times are averaged
 * and split, numbers are written with the run's decimal separator, and print outcomes and document
 * names become text. ComputeAverageTime must run before SheetTimeLine, which reads AveMin and
 * AveSec rather than computing them.
 */
#include "practice/engine/result_sheet.h"

#include "generators/decimal_text.h"
#include "practice/engine/module1.h"
#include "practice/engine/run_control.h"

#include <cmath>

namespace drillwick {

AverageTime AverageTimePerSum(double totalSec, int n)
{
    AverageTime t;
    if (n <= 0)
        return t;
    const double a = totalSec / n;
    // Rounding before the split keeps the parts consistent: 119.96 s rounds to 120.0, giving 2
    // min. 0.0 s rather than 1 min. 60.0 s.
    t.AveSec = std::round(a * 10.0) / 10.0;
    t.AveMin = static_cast<int>(t.AveSec / 60.0);
    t.AveSec -= 60.0 * t.AveMin;
    return t;
}

void ComputeAverageTime()
{
    const AverageTime t = AverageTimePerSum(Module1.TotalSec, Module1.N);
    Module1.AveSec = t.AveSec;
    Module1.AveMin = t.AveMin;
}

QString TotalTimeText(double totalSec)
{
    // The casts truncate, dropping fractions: 3725.9 s gives h 1, r 125, m 2 and s 5.
    const long long h = static_cast<long long>(totalSec / 60.0 / 60.0);
    const long long r = static_cast<long long>(totalSec - 3600.0 * static_cast<double>(h));
    const long long m = r / 60;
    const long long s = r - 60 * m;
    return QStringLiteral("%1:%2:%3. ").arg(h).arg(m).arg(s);
}

QString SheetNumber(double value)
{
    return NumberText(value, DecPtChar());
}

QString SheetNameLine(const QString& name)
{
    return QStringLiteral("Name: ") + name;
}

QString SheetTypeLine(const QString& date, const QString& className, bool firstPage)
{
    QString line = QStringLiteral("Drillwick   Type: ") + Module1.L + QStringLiteral("    Date: ") + date;
    if (firstPage && !className.isEmpty())
        line += QStringLiteral("   Class: ") + className;
    return line;
}

QString SheetResultLine()
{
    return QStringLiteral("RESULT: Sums done: %1; Sums correct: %2; Score: %3/100 Marks.")
        .arg(Module1.N)
        .arg(Module1.Score)
        .arg(SheetNumber(Module1.score1));
}

QString SheetTimeLine()
{
    QString line = QStringLiteral("Total time: ") + TotalTimeText(Module1.TotalSec) +
                   QStringLiteral("Average time per sum: ");
    // With zero minutes the minutes part is left out, giving "Average time per sum: 2.5 s.".
    if (Module1.AveMin != 0)
        line += QString::number(Module1.AveMin) + QStringLiteral(" min. ");
    return line + SheetNumber(Module1.AveSec) + QStringLiteral(" s.");
}

QString PrintFailedMessage(PrintOutcome outcome)
{
    switch (outcome) {
    // Printed breaks out to the empty return below, as does any value outside the enumerators.
    case PrintOutcome::Printed: break;
    case PrintOutcome::FolderMissing:
        return QStringLiteral("Report not printed - the folder for the file does not exist. Please try again.");
    case PrintOutcome::FileNotWritable:
        return QStringLiteral("Report not printed - the file cannot be written. Please try again.");
    case PrintOutcome::PrinterError:
        return QStringLiteral("Report not printed - the printer reported an error. Please try again.");
    }
    return QString();
}

namespace {
// One part of a document name, safe in a file name.
QString FileNamePart(const QString& text)
{
    QString part;
    for (const QChar c : text.trimmed()) {
        // Dots are skipped outright rather than replaced, so "5.B" becomes "5B".
        if (c == u'.')
            continue;
        const bool unsafe = c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
        part += unsafe ? QChar(u'_') : c;
    }
    return part;
}
} // namespace

QString PrintDocumentName(const QString& name, const QString& className, const QDate& date, const QLocale& locale)
{
    QStringList parts{QStringLiteral("Drillwick")};
    // A part that is empty after trimming and filtering is left out together with its separator,
    // so with no class the result is Drillwick, the name and the date joined by " - ".
    for (const QString& given : {name, className, locale.toString(date, QStringLiteral("d MMM yyyy"))})
        if (const QString part = FileNamePart(given); !part.isEmpty())
            parts += part;
    return parts.join(QStringLiteral(" - "));
}

QString ScoreMessage()
{
    return QStringLiteral("Your Score: ") + SheetNumber(Module1.score1) + QStringLiteral("/100 Marks.");
}

} // namespace drillwick
