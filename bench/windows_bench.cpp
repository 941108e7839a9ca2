// Building and showing windows offscreen: the main window, the program-help
// window (57 controls on five tab pages), and a bare window for comparison.
// Aim: a window a user opens is built and shown in well under 100 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "app/main_help.h"
#include "app/menu.h"
#include "practice/pictures.h"
#include "practice/window1.h"

using namespace drillwick;

namespace {

// Shows the implicit instance of W, then deletes it so that the next iteration
// builds a fresh one. Deleting forgets the instance as closing does, without
// the close request, which for the main window asks the pupil first.
template <class W>
void BuildAndShow(benchmark::State& state)
{
    for (auto _ : state) {
        W& w = Implicit<W>::Get();
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&w);
        state.PauseTiming();
        delete &w;
        state.ResumeTiming();
    }
    Pictures::Release();
}

// The main window as the program makes it: with the menu bar.
void MainWindow(benchmark::State& state)
{
    Window1::SetMenuBarSource(&MainMenuBar);
    BuildAndShow<Window1>(state);
}

void BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto* w = new QWidget;
        w->resize(733, 550);
        w->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}

BENCHMARK(MainWindow)->Name("Window/Main")->Unit(benchmark::kMillisecond);
BENCHMARK(BuildAndShow<MainHelp>)->Name("Window/ProgramHelp")->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->Name("Window/Bare")->Unit(benchmark::kMillisecond);

} // namespace
