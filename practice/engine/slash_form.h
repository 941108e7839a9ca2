#pragma once
// Slash-form values ("3/1/3" is 3 1/3, "/3/4" is 3/4, "-/3/4" is -3/4) as the
// main window shows them: the fields as drawn, and the words a screen reader
// reads for what a canvas draws.

#include <QString>

namespace drillwick {

// A numerator or denominator as a plain integer text: "03" becomes "3". Works
// on the digits, so a field too long for any integer type is still drawn.
QString NormalisedField(const QString& field);

// A value in words and digits: "3/1/3" is "3 and 1/3", "/3/4" is "3/4",
// "–11/1/2" is "minus 11 and 1/2", "(–6/2/3)" is "(minus 6 and 2/3)"; a value
// without slashes (a whole number or a decimal) is read as it stands, its
// sign in words. `normaliseFields` reads the fraction's fields as plain
// integers, as the pupil's answer is drawn.
QString SpokenValue(const QString& v, bool normaliseFields = false);

// A sum text of up to three terms: "3/1/3 + 7/5/7" is
// "3 and 1/3 plus 7 and 5/7"; "x" is "times", "÷" "divided by".
QString SpokenSum(const QString& sum);

// What the answer field says of the sum it waits for: "Sum 3: 9 and 1/2
// minus 7 and 1/7".
QString SpokenNumberedSum(int n, const QString& sum);

} // namespace drillwick
