#pragma once
#include <QChar>
#include <QString>

#include <optional>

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

// A decimal number as a pupil types it (an optional "-", then digits with at
// most one decPt, at least one digit) in the form NumberText writes: no
// leading zeros before the units ("0" before a leading separator), no
// trailing zeros after the separator, no trailing separator, "0" for any
// zero. Nothing is rounded, so two texts stand for the same number exactly
// when their forms are equal. None for a text that is no such number.
std::optional<QString> DecimalNormalForm(const QString& text, QChar decPt);

} // namespace drillwick
