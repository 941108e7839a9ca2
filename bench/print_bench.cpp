// Printing the result sheet of a full run of 200 sums to a PDF file, from
// the layout to the closed file. Aim: under 300 ms.

#include "framework/printing.h"
#include "practice/engine/answer_check.h"
#include "practice/engine/module1.h"
#include "practice/engine/run_control.h"
#include "practice/printed_sheet.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPrinter>

using namespace drillwick;

namespace {

void PrintTwoHundredRows(benchmark::State& state)
{
    // The shared practice state is reset before the run and again at the end, so this benchmark
    // and the ones after it start from the same state.
    ResetModule1ForTest();
    auto& m = Module1;
    m.Level = 3;
    m.DecPt = QStringLiteral(".");
    m.Fon = QStringLiteral("Geneva");
    m.Tik = QStringLiteral("\u221A");
    m.Cros = QStringLiteral("X");
    // MakeSum returns false once the run ends. Each sum is answered with An1[N], except when N is
    // a multiple of 4 (N = 4, 8, ...), which gets "99/100" instead.
    while (MakeSum(LevelRow::Basic))
        CheckAnswer(m.N % 4 ? m.An1[m.N] : QStringLiteral("99/100"), LevelRow::Basic);
    const QString file = QDir::temp().filePath(QStringLiteral("drillwick-bench.pdf"));
    const SheetFields fields{QStringLiteral("Ann Example"), QStringLiteral("16/12/26"), QStringLiteral("5B")};
    // Only the timed loop builds a printer and prints. The sums are made once, before it.
    for (auto _ : state) {
        QPrinter printer;
        PreparePrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (PrintResultSheet(printer, fields) != PrintOutcome::Printed) {
            state.SkipWithError("the printer cannot be painted on");
            break;
        }
    }
    // This is checked after the timed loop, so it costs nothing per iteration.
    if (m.count != MaxSums)
        state.SkipWithError("not every row was printed");
    QFile::remove(file);
    ResetModule1ForTest();
}
BENCHMARK(PrintTwoHundredRows)->Unit(benchmark::kMillisecond);

} // namespace
