#pragma once
#include <QDateTime>
#include <QString>

#include <array>
#include <stdexcept>

namespace drillwick {

// A per-sum table: one element per sum number, indexes 0 to 200 (0 unused).
// Access is checked: an index outside the table is a program fault, not a
// silent write past the end.
template <class T>
class SumTable {
public:
    static constexpr int Size = 201;
    T& operator[](int i) { return items_[checked(i)]; }
    const T& operator[](int i) const { return items_[checked(i)]; }

private:
    static std::size_t checked(int i)
    {
        if (i < 0 || i >= Size)
            throw std::out_of_range("sum table index out of range");
        return static_cast<std::size_t>(i);
    }
    std::array<T, Size> items_{};
};

// The state of the one practice run a process holds. The windows, the
// application and the rest of the engine read and write it by name; windows
// keep none of their own. The generators never see it: the run control gives
// them a SumContext (the sum number and the decimal separator).
struct Module1State {
    int Level = 0;
    QDateTime da;
    QString DecPt;
    QString Fon;
    QString Tik;
    QString Cros;
    int N = 0;
    int MaxNo = 0;
    int NQ = 0;
    int Flag = 0;
    int w = 0;
    int s = 0;
    int s1 = 0;
    int m = 0;
    int HelpUse = 0;
    QString Y1;
    QString Y2;
    QString L;
    QString Instruct;
    int Score = 0;
    int Helpmarks = 0;
    int SBoard = 0;
    double score1 = 0.0;
    int Score2 = 0;
    int NQ1 = 0;
    int NAwards = 0;
    int Wrong = 0;
    int NQ2 = 0;
    int NBombs = 0;
    QString RW;
    double TotalSec = 0.0;
    int count = 0;
    double AveSec = 0.0;
    int AveMin = 0;
    int flag2 = 0;
    QString PageSetup;
    int switch_ = 0;  // "switch": quitting is confirmed

    SumTable<QString> An1;
    SumTable<QString> RorW;
    SumTable<int> Qn;
    SumTable<QString> Indicator;
    SumTable<QString> Tick;
    SumTable<QString> YA;
    SumTable<QString> Q1;
    SumTable<QString> Q;
};

extern Module1State Module1;

// Tests only: start again from the state of a new process.
void ResetModule1ForTest();

} // namespace drillwick
