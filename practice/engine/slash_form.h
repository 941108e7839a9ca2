#pragma once
// Slash-form values ("3/1/3" is 3 1/3, "/3/4" is 3/4, "-/3/4" is -3/4) as the
// main window shows them: the fields as drawn, and the words a screen reader
// reads for what a canvas draws, as a teacher reads the sum aloud.

#include <QString>

namespace drillwick {

// A numerator or denominator as a plain integer text: "03" becomes "3". Works
// on the digits, so a field too long for any integer type is still drawn.
QString NormalisedField(const QString& field);

// A value in words, as a teacher reads it: "3/1/3" is "3 and 1 third",
// "/7/9" is "7 ninths", "/47/72" is "47 over 72" (a denominator from 2 to 10
// by its name, any other with "over"), "–11/1/2" is "negative 11 and 1
// half", "(–6/2/3)" is "open bracket negative 6 and 2 thirds close bracket",
// "9//" (a whole number in slash form) is "9". A value without slashes (a
// whole number or a decimal) is read as written, its sign in words.
// `normaliseFields` reads the fraction's fields as plain integers, as the
// pupil's answer is drawn.
QString SpokenValue(const QString& v, bool normaliseFields = false);

// A sum text of up to three terms: "3/1/3 + 7/5/7" is
// "3 and 1 third plus 7 and 5 sevenths"; "–" is "minus", "x" "times", "÷"
// "divided by".
QString SpokenSum(const QString& sum);

// What the answer field says of the sum it waits for: "Sum 3: 9 and 1 half
// minus 7 and 1 seventh".
QString SpokenNumberedSum(int n, const QString& sum);

} // namespace drillwick
