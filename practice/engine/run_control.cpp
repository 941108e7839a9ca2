/*
 * Makes each new sum of a run: the level and Module1.Level select a table of draw bands, a draw
 * picks the generator, and the generator is called again until its text differs from every earlier
 * sum, with the results going into Module1's per-sum tables. The guards SumOpen, CanMakeSum and
 * CanPrint read the same state, so the window asks them before calling MakeSum or printing.
 */
#include "practice/engine/run_control.h"

#include "generators/random.h"
#include "practice/engine/clock.h"
#include "practice/engine/module1.h"

#include "generators/advanced.h"
#include "generators/average.h"
#include "generators/basic.h"
#include "generators/decimals.h"
#include "generators/easy.h"

namespace drillwick {
namespace {

// Names each generator by its own name, so a reader searching for one finds it here.
#define GEN(f) GeneratorRef{#f, &f}

constexpr DispatchBand kAdvanced1[] = {{1, GEN(AdvanceAdd)}, {2, GEN(AdvanceSubtr)}};
constexpr DispatchBand kAdvanced2[] = {{1, GEN(AdvanceMulti)}, {2, GEN(AdvanceDivide)}};
// The bands are cumulative and uneven: in a draw from 1 to 25 each plain operation gets one value
// and each mixed kind five or six, so mixed sums come up most.
constexpr DispatchBand kAdvanced3[] = {
    {1, GEN(AdvanceAdd)},       {2, GEN(AdvanceSubtr)},     {3, GEN(AdvanceMulti)},
    {4, GEN(AdvanceDivide)},    {9, GEN(AdvMiscMultiAdd)},  {14, GEN(AdvMiscMultiSub)},
    {19, GEN(AdvMiscDivAdd)},   {25, GEN(AdvMiscDivSub)},
};

constexpr DispatchBand kAverage1[] = {{1, GEN(AddSubtract1)}, {3, GEN(AddSubtract2)}};
constexpr DispatchBand kAverage2[] = {{1, GEN(MultiDivide1)}, {3, GEN(MultiDivide2)}};
constexpr DispatchBand kAverage3[] = {
    {1, GEN(AddSubtract1)}, {3, GEN(AddSubtract2)},   {4, GEN(MultiDivide1)},   {6, GEN(MultiDivide2)},
    {10, GEN(MiscMultiply)}, {14, GEN(MiscDivide)}, {18, GEN(MiscBracketAdd)}, {22, GEN(MiscBracketSubt)},
};

constexpr DispatchBand kEasy1[] = {{1, GEN(EzAddSubtract1)}, {3, GEN(EzAddSubtract2)}};
constexpr DispatchBand kEasy2[] = {{1, GEN(EzMultiDivide1)}, {3, GEN(EzMultiDivide2)}};
constexpr DispatchBand kEasy3[] = {
    {1, GEN(EzAddSubtract1)}, {3, GEN(EzAddSubtract2)}, {4, GEN(EzMultiDivide1)},
    {6, GEN(EzMultiDivide2)}, {10, GEN(EzMiscMultiply)}, {15, GEN(EzMiscDivide)},
};

constexpr DispatchBand kBasic1[] = {{1, GEN(EquivalentFractions)}};
constexpr DispatchBand kBasic2[] = {{1, GEN(ToMixedNos)}};
constexpr DispatchBand kBasic3[] = {{1, GEN(ImpropFractions)}};

constexpr DispatchBand kDecimals1[] = {{1, GEN(DecimalAdd2Nos)}, {2, GEN(DecimalAdd3Nos)}, {3, GEN(DecimalSubtract)}};
constexpr DispatchBand kDecimals2[] = {{1, GEN(DecimalMultiply)}, {2, GEN(DecimalDivide)}};
constexpr DispatchBand kDecimals3[] = {
    {1, GEN(DecimalAdd2Nos)}, {2, GEN(DecimalAdd3Nos)}, {3, GEN(DecimalSubtract)},
    {4, GEN(DecimalMultiply)}, {5, GEN(DecimalDivide)},
};

#undef GEN

// By level row, then type 1 to 3.
const DispatchRule kRules[LevelCount][3] = {
    {{false, kAdvanced1}, {false, kAdvanced2}, {false, kAdvanced3}},
    {{true, kAverage1}, {true, kAverage2}, {false, kAverage3}},
    {{true, kEasy1}, {true, kEasy2}, {false, kEasy3}},
    {{false, kBasic1}, {false, kBasic2}, {false, kBasic3}},
    {{false, kDecimals1}, {false, kDecimals2}, {false, kDecimals3}},
};

// Compares sum n's text with sums 1 to n-1 only; slot 0 is unused.
bool RepeatsEarlierSum(int n)
{
    for (int i = 1; i < n; ++i)
        if (Module1.Q[i] == Module1.Q[n])
            return true;
    return false;
}

} // namespace

const DispatchRule* FindDispatch(LevelRow level, int type)
{
    const int row = static_cast<int>(level);
    if (row < 0 || row >= LevelCount || type < 1 || type > 3)
        return nullptr;
    return &kRules[row][type - 1];
}

const GeneratorRef& ChooseGenerator(const DispatchRule& rule, int N, Random& press)
{
    // A one-band rule, or an early sum of an Average or Easy type 1 or 2, returns the first band
    // without taking a draw from press.
    if (rule.bands.size() == 1 || (rule.simpleFirstSums && N < 4))
        return rule.bands.front().generator;
    // For kAverage3 the draw is from 1 to 22; a draw of 5 passes the bands up to 1, 3 and 4 and
    // stops at the band up to 6, which is MultiDivide2.
    const int d = press.InRange(1, rule.bands.back().upTo);
    for (const DispatchBand& band : rule.bands)
        if (d <= band.upTo)
            return band.generator;
    return rule.bands.back().generator;
}

bool SumOpen()
{
    // An empty RorW entry for the newest sum means it has not been judged yet.
    return Module1.N > 0 && Module1.RorW[Module1.N].isEmpty();
}

bool SumLimitReached()
{
    return Module1.N >= MaxSums;
}

bool CanMakeSum()
{
    return Module1.flag2 == 0 && !SumLimitReached() && !SumOpen();
}

bool CanPrint()
{
    return Module1.N > 0 && !SumOpen();
}

bool ContinueTooSoon(std::optional<qint64> msSinceVerdict, int doubleClickIntervalMs)
{
    // An empty optional never blocks, and a gap of exactly the interval is not too soon.
    return msSinceVerdict && *msSinceVerdict < doubleClickIntervalMs;
}

QChar DecPtChar()
{
    // Only the first character of DecPt is used.
    return Module1.DecPt.isEmpty() ? QChar(u'.') : Module1.DecPt.front();
}

std::optional<MadeSum> MakeSum(LevelRow level)
{
    Random press;
    return MakeSum(level, press);
}

std::optional<MadeSum> MakeSum(LevelRow level, Random& press)
{
    const DispatchRule* rule = FindDispatch(level, Module1.Level);
    // Both checks come before any write, so a refusal leaves Module1 untouched.
    if (!rule || !CanMakeSum())
        return std::nullopt;

    auto& m = Module1;
    m.MaxNo = MaxSums;
    m.N += 1;
    m.Qn[m.N] = m.N;

    // Every level and type can make far more than 200 different texts, so a
    // new one always exists and the tries end.
    MadeSum made{m.N, nullptr, 0};
    // The context is fixed before the loop because N does not change across tries.
    const SumContext ctx{m.N, DecPtChar()};
    do {
        m.NQ = AwardStep(level, m.Level);
        made.generator = &ChooseGenerator(*rule, m.N, press);
        // The generator draws from its own Random rather than from press, which only supplies the
        // choice of generator.
        Random own;
        const Sum sum = made.generator->make(own, ctx);
        m.Q[m.N] = sum.Q;
        m.An1[m.N] = sum.An1;
        m.w = sum.w;
        ++made.tries;
        // Flag stays 1 while the new text repeats an earlier one; Q[N], An1[N] and w are
        // overwritten on each try.
        m.Flag = RepeatsEarlierSum(m.N) ? 1 : 0;
    } while (m.Flag == 1);

    m.Q1[m.N] = m.Q[m.N];
    // The clock's start is taken after all tries, so time spent generating is not counted.
    m.s = TickSeconds();
    return made;
}

} // namespace drillwick
