// A whole run of 200 sums through the run control, each answered with its
// correct answer, for every level and type. Aim: well under
// 5 ms a run, the last sums of "Basic" type 3 included.

#include "practice/engine/answer_check.h"
#include "practice/engine/module1.h"
#include "practice/engine/run_control.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace drillwick;

namespace {

void WholeRun(benchmark::State& state, LevelRow level, int type)
{
    for (auto _ : state) {
        ResetModule1ForTest();
        Module1.Level = type;
        Module1.DecPt = QStringLiteral(".");
        while (MakeSum(level))
            CheckAnswer(Module1.An1[Module1.N], level);
        if (Module1.N != MaxSums)
            state.SkipWithError("the run ended early");
        benchmark::DoNotOptimize(Module1.SBoard);
    }
    ResetModule1ForTest();
}

const bool registered = [] {
    for (int row = 0; row < LevelCount; ++row)
        for (int type = 1; type <= 3; ++type) {
            const auto level = static_cast<LevelRow>(row);
            const std::string name = "RunOf200Sums/" + LevelName(level).toStdString() + "/" + std::to_string(type);
            benchmark::RegisterBenchmark(name.c_str(), WholeRun, level, type)->Unit(benchmark::kMillisecond);
        }
    return true;
}();

} // namespace
