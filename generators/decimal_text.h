#pragma once
#include <QChar>
#include <QString>

namespace drillwick {

// The one text form of a decimal number, shared by the decimal sums, their
// answers and the check of a typed answer, so that a computed result and the
// same value typed by a pupil always give the same text.
//
// Ten significant digits hide the binary rounding of a floating-point result
// (1.1 + 2.2 gives "3.3"). The digits are always written out in full, never
// with an exponent, since a pupil cannot type one; no group separator, no
// trailing zeros, no trailing separator, and a zero is "0" whatever its sign.
QString NumberText(double value, QChar decPt);

} // namespace drillwick
