// sum_sampler LEVEL TYPE RUNS [SEED]
//
// Runs RUNS complete runs of 200 sums of one level and type through the run
// control, headless, answering each sum with its correct answer, and prints
// one tab-separated line per sum:
//   level  type  run  sum number  generator  help page  sum text  answer text
// Decimal numbers are written with ".".

#include "generators/random.h"
#include "practice/engine/answer_check.h"
#include "practice/engine/module1.h"
#include "practice/engine/run_control.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace drillwick;

namespace {

int Usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s LEVEL TYPE RUNS [SEED]\n"
                 "  LEVEL  Advanced, Average, Easy, Basic or Decimals\n"
                 "  TYPE   1, 2 or 3\n"
                 "  RUNS   number of runs of 200 sums\n"
                 "  SEED   seed of the random source (default: a fresh one)\n",
                 program);
    return 2;
}

bool ReadNumber(const char* text, unsigned long long& value)
{
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return *text != '\0' && *text != '-' && end && *end == '\0';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5)
        return Usage(argv[0]);
    const auto level = LevelFromName(QString::fromUtf8(argv[1]));
    unsigned long long type = 0;
    unsigned long long runs = 0;
    unsigned long long seed = 0;
    if (!level || !ReadNumber(argv[2], type) || type < 1 || type > 3 || !ReadNumber(argv[3], runs) ||
        (argc == 5 && !ReadNumber(argv[4], seed)))
        return Usage(argv[0]);
    if (argc == 5)
        Random::SeedAll(seed);

    const std::string levelName = LevelName(*level).toStdString();
    for (unsigned long long run = 1; run <= runs; ++run) {
        ResetModule1ForTest();
        Module1.Level = static_cast<int>(type);
        Module1.DecPt = QStringLiteral(".");
        while (const auto made = MakeSum(*level)) {
            const int n = made->N;
            const QByteArray line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                                        .arg(QString::fromStdString(levelName))
                                        .arg(type)
                                        .arg(run)
                                        .arg(n)
                                        .arg(QString::fromLatin1(made->generator->name))
                                        .arg(Module1.w)
                                        .arg(Module1.Q1[n], Module1.An1[n])
                                        .toUtf8();
            std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
            CheckAnswer(Module1.An1[n], *level);
        }
    }
    return 0;
}
