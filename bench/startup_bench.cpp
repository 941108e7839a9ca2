// From process start to a shown window: the program against a bare Qt Widgets
// program doing nothing but show one window. Aim: within 1.2 times the bare one.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>

namespace {

void Startup(benchmark::State& state, const char* mode)
{
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe");
    for (auto _ : state) {
        QProcess p;
        p.start(probe, {QString::fromLatin1(mode)});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            state.SkipWithError("startup_probe failed");
            break;
        }
    }
}

BENCHMARK_CAPTURE(Startup, Program, "main")->Name("Startup/Program")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Startup, BareQt, "bare")->Name("Startup/BareQt")->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
