#pragma once
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// An evaluator of sum texts for tests, written apart from the generators so that
// it can judge them: it reads a sum text strictly (exact operator spacing, no
// leading zeros, no stray characters), evaluates it with exact 64-bit fractions
// respecting brackets and precedence, and lists the operands as written.

namespace exact {

// A value in lowest terms with den > 0.
struct Value {
    std::int64_t num = 0;
    std::int64_t den = 1;
    friend bool operator==(const Value&, const Value&) = default;
};

// One operand as it stands in the text: sign, whole part, numerator and
// denominator. A whole-number operand ("3//") has wholeNumber set, num 0, den 1.
struct Operand {
    bool negative = false;
    std::int64_t whole = 0;
    std::int64_t num = 0;
    std::int64_t den = 1;
    bool wholeNumber = false;
};

struct Parsed {
    Value value;
    std::vector<Operand> operands;  // in reading order
};

// nullopt when the text is not a well-formed sum text, divides by zero or
// leaves the 64-bit range.
std::optional<Parsed> Evaluate(const QString& sumText);

// The answer text that a value must have: "-" for a negative value, the whole
// number alone when there is no fraction part, else "W/N/D" with an empty W for 0.
QString AnswerText(Value v);

} // namespace exact
