#pragma once
#include <QDate>
#include <QLocale>
#include <QString>

namespace drillwick {

// The numbers and texts of the printed result sheet, so that the printing
// code only lays them out. Numbers with a fraction are written with
// NumberText in the system's decimal separator (63.3, 85, 2.5).

struct AverageTime {
    int AveMin = 0;       // whole minutes of the average time per sum
    double AveSec = 0.0;  // the seconds beyond them, to one decimal
};

// The average of totalSec over n sums, rounded to a tenth of a second and
// split into minutes and seconds: 125 s over 2 sums give 1 min. 2.5 s.
// No sums give 0.
AverageTime AverageTimePerSum(double totalSec, int n);
// Sets Module1.AveSec and Module1.AveMin from Module1.TotalSec and Module1.N.
void ComputeAverageTime();

// The total time as "h:m:s. ", plain numbers with no leading zeros:
// 3725 s give "1:2:5. ", 307 s "0:5:7. ".
QString TotalTimeText(double totalSec);

// A floating-point number as the sheet writes it.
QString SheetNumber(double value);

// "Name: " and the name.
QString SheetNameLine(const QString& name);
// "Drillwick   Type: " + Module1.L + "    Date: " + the date, and on the first
// page "   Class: " + the class when one is given.
QString SheetTypeLine(const QString& date, const QString& className, bool firstPage);
// "RESULT: Sums done: 3; Sums correct: 2; Score: 63.3/100 Marks."
QString SheetResultLine();
// "Total time: 0:2:5. Average time per sum: 1 min. 2.5 s." (the minutes only
// when there are any), from Module1.TotalSec, AveMin and AveSec.
QString SheetTimeLine();
// "Your Score: 63.3/100 Marks.": the feedback line after printing.
QString ScoreMessage();

// How a press of Print ended when the print dialog was confirmed.
enum class PrintOutcome {
    Printed,
    FolderMissing,    // the output file's folder does not exist
    FileNotWritable,  // the output file cannot be written
    PrinterError,     // the printer could not start or finish the job
};
// The feedback line when the sheet was not printed (empty for Printed).
QString PrintFailedMessage(PrintOutcome outcome);

// The print job's name, which the print dialog also proposes for "Print to
// File": "Drillwick - Ann - 5B - 17 Dec 2026", the class only when given, the
// date as day, short month name and year in locale. Characters that a file
// name cannot hold (/ \ : * ? " < > | and control characters) become "_";
// dots are dropped, as the dialog takes what follows a dot for an extension
// and cuts it off.
QString PrintDocumentName(const QString& name, const QString& className, const QDate& date,
                          const QLocale& locale);

inline const QString SheetHelpNote =
    QStringLiteral("('H' at the end of a row indicates that Help was used successfully.)");
inline const QString PrintFromMenuMessage = QStringLiteral("Please print from the File Menu.");

} // namespace drillwick
