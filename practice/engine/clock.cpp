/*
 * Times the sum on screen: a lazily started elapsed timer gives whole seconds, and the tick
 * subtracts the start Module1.s that MakeSum stored, writing seconds and minutes back into
 * Module1.
 */
#include "practice/engine/clock.h"

#include "practice/engine/module1.h"

#include <QElapsedTimer>

namespace drillwick {

int TickSeconds()
{
    // A function-local static is initialised once, so the count runs from the first call, not from
    // process start.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // The offset of one keeps the first second of the process from reading 0.
    return 1 + static_cast<int>(started.elapsed() / 1000);
}

QString ClockText(int seconds)
{
    const int minutes = seconds / 60;
    // The remainder is padded to two digits with '0': 65 gives "1:05".
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds - 60 * minutes, 2, 10, QChar(u'0'));
}

std::optional<QString> ClockTick(bool sumOpen)
{
    return ClockTick(sumOpen, TickSeconds());
}

std::optional<QString> ClockTick(bool sumOpen, int nowSeconds)
{
    if (Module1.s == 0 || !sumOpen)
        return std::nullopt;
    Module1.s1 = nowSeconds - Module1.s;
    Module1.m = Module1.s1 / 60;
    return ClockText(Module1.s1);
}

} // namespace drillwick
