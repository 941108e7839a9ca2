#pragma once
#include <QString>

#include <optional>

namespace drillwick {

// The per-sum clock. Module1.s is the start of the sum on screen and
// Module1.s1 the whole seconds spent on it, both from TickSeconds().

// Whole seconds of a monotonic counter of the process, never 0: Module1.s = 0
// means "no sum made yet", so a sum started in the program's first second
// must still be timed.
int TickSeconds();

// Minutes and seconds, "m:ss": 0 gives "0:00", 59 "0:59", 605 "10:05".
QString ClockText(int seconds);

// The clock's one-second tick. Unless no sum has been made (s = 0) or none
// is open (sumOpen false: "OK" is hidden), sets s1 = now - s and m = s1 / 60
// and returns the clock's text; otherwise changes nothing and returns none.
std::optional<QString> ClockTick(bool sumOpen);
// As above with the counter's value given (for tests).
std::optional<QString> ClockTick(bool sumOpen, int nowSeconds);

} // namespace drillwick
