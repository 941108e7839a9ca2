#pragma once
#include "generators/sum.h"
#include "practice/engine/levels.h"

#include <QString>

#include <optional>
#include <span>

namespace drillwick {

// Running a practice: which generator makes each sum, numbering the sums,
// keeping every text of a run different, and the limits of a run. All state
// is Module1's; the window only reads its controls, calls these and shows
// what Module1 then holds.

// Most sums in one run (Module1.MaxNo once practice has started).
inline constexpr int MaxSums = 200;

// A sum generator together with its name, so that tools and tests can say
// which one made a sum.
struct GeneratorRef {
    const char* name = nullptr;  // "AddSubtract1", ...
    Generator make = nullptr;
};

// One band of a level's draw: draw values up to and including upTo (and above
// the previous band's) call this generator.
struct DispatchBand {
    int upTo = 1;
    GeneratorRef generator;
};

// How a level and type choose the generator for one try.
struct DispatchRule {
    // While N < 4 the first band's generator is called without a draw, so the
    // first three sums of a run are of the simpler kind.
    bool simpleFirstSums = false;
    // draw(1, last upTo) picks the band; a rule of one band makes no draw.
    std::span<const DispatchBand> bands;
};

// The rule of a level and type 1 to 3; none for any other type.
const DispatchRule* FindDispatch(LevelRow level, int type);

// One try's choice of generator for sum number N, drawing from the press's
// random source where the rule says so.
const GeneratorRef& ChooseGenerator(const DispatchRule& rule, int N, Random& press);

// --- Guards the window asks before acting -------------------------------

// A sum is on screen waiting for its answer ("OK" is the way on).
bool SumOpen();
// The 200th sum has been made; "Continue" beeps and shows MaxSumsMessage.
bool SumLimitReached();
// A new sum may be made: the run is not over (no report printed), the limit
// is not reached and the sum on screen, if any, has been answered.
bool CanMakeSum();
// A result sheet can be printed: at least one sum, and none waiting for its
// answer.
bool CanPrint();
// OK and Continue stand on almost the same spot, so the second half of a
// double-click on OK (or a second quick Return) would move on before the
// verdict is seen: a press of Continue that comes sooner than the platform's
// double-click interval after the answer was judged is ignored. None: no
// answer judged yet (or not timed), nothing to ignore.
bool ContinueTooSoon(std::optional<qint64> msSinceVerdict, int doubleClickIntervalMs);

inline const QString MaxSumsMessage = QStringLiteral("Maximum number of sums reached. Please print report.");
// Shown in the feedback line, colour &h00199B, with every new sum.
inline const QString TypeAnswerMessage = QStringLiteral("Type in your answer.");
inline constexpr unsigned TypeAnswerColour = 0x00199B;

// --- Making a sum ---------------------------------------------------------

struct MadeSum {
    int N = 0;                                // the new sum's number
    const GeneratorRef* generator = nullptr;  // the generator of the accepted try
    int tries = 0;                            // 1 + the tries thrown away as repeats
};

// The sum-making steps of "Practise Now" (and so of "Continue"): refuses
// (returns none, changing nothing) unless CanMakeSum() and the level and type
// (Module1.Level) have a dispatch rule. Otherwise MaxNo = 200, N + 1,
// Qn(N) = N; then tries until the text differs from every earlier sum: NQ,
// the choice of generator (made afresh each try) and its call, which writes
// Q(N), An1(N) and w, then Flag. Then Q1(N) = Q(N) and the clock's start s.
// Each generator call gets a new Random and the context {N, DecPt}.
// HelpUse is not touched: "Continue" clears it after the sum is made.
std::optional<MadeSum> MakeSum(LevelRow level);
// As above, with the press's own draws (the choice of generator) from press.
std::optional<MadeSum> MakeSum(LevelRow level, Random& press);

// Module1.DecPt as one character; "." while it has not been set.
QChar DecPtChar();

} // namespace drillwick
