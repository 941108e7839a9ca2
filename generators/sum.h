#pragma once
#include <QChar>
#include <QString>

namespace drillwick {

class Random;

// One generated sum: the sum text, its correct answer as a pupil must type it
// (in slash form) and the number of the teaching page that explains it.
struct Sum {
    QString Q;
    QString An1;
    int w = 0;
    friend bool operator==(const Sum&, const Sum&) = default;
};

// What a generator may read of the run besides its draws.
struct SumContext {
    int N = 1;            // number of the sum being made (1..200)
    QChar DecPt = u'.';   // the system's decimal separator
};

// Every sum generator has this shape, so the run control can keep them in tables.
using Generator = Sum (*)(Random& rng, const SumContext& ctx);

} // namespace drillwick
