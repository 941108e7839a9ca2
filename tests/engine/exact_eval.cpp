/*
 * Reads a sum text by recursive descent and evaluates it with exact 64-bit fractions. Parser::Expr
 * handles + and the en dash, Term handles x and ÷, and Factor reads either a bracketed Expr or one
 * operand, so x and ÷ bind tighter and each level folds left to right. Each operand read is
 * appended to operands_ in reading order. Every arithmetic step goes through Combine and Make,
 * which return nullopt on a zero denominator or on 64-bit overflow, and any nullopt ends the
 * parse. AnswerText writes a Value back in the slash form.
 */
#include "exact_eval.h"

#include <numeric>

namespace exact {
namespace {

constexpr char16_t kEnDash = u'\u2013';
constexpr char16_t kDivide = u'\u00F7';

std::optional<Value> Make(std::int64_t num, std::int64_t den)
{
    // A zero denominator reaches here only from ÷ by a zero value, since Number refuses a written
    // 0.
    if (den == 0)
        return std::nullopt;
    if (den < 0) {
        // Negating INT64_MIN would overflow, so such a pair is refused rather than normalised.
        if (num == INT64_MIN || den == INT64_MIN)
            return std::nullopt;
        num = -num;
        den = -den;
    }
    // den is positive here, so g is at least 1; e.g. Make(6, -4) becomes -6/4, and g = 2 gives
    // -3/2. A zero numerator reduces to 0/1.
    const std::int64_t g = std::gcd(num, den);
    return Value{num / g, den / g};
}

std::optional<Value> Combine(Value a, Value b, char16_t op)
{
    std::int64_t x = 0, y = 0, n = 0, d = 0;
    switch (op) {
    case u'+':
    case kEnDash:
        // Cross-multiplication: 1/2 + 1/3 gives x = 3, y = 2, d = 6 and n = 5, then 5/6.
        if (__builtin_mul_overflow(a.num, b.den, &x) || __builtin_mul_overflow(b.num, a.den, &y)
            || __builtin_mul_overflow(a.den, b.den, &d))
            return std::nullopt;
        if (op == u'+' ? __builtin_add_overflow(x, y, &n) : __builtin_sub_overflow(x, y, &n))
            return std::nullopt;
        return Make(n, d);
    case u'x':
        if (__builtin_mul_overflow(a.num, b.num, &n) || __builtin_mul_overflow(a.den, b.den, &d))
            return std::nullopt;
        return Make(n, d);
    case kDivide:
        // Dividing multiplies by the reciprocal, so a zero divisor makes d zero and Make refuses
        // it.
        if (__builtin_mul_overflow(a.num, b.den, &n) || __builtin_mul_overflow(a.den, b.num, &d))
            return std::nullopt;
        return Make(n, d);
    }
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    std::optional<Parsed> Run()
    {
        auto v = Expr();
        // The whole text must be consumed, so a trailing space or a stray ')' fails.
        if (!v || pos_ != s_.size())
            return std::nullopt;
        return Parsed{*v, operands_};
    }

private:
    // A binary operator: exactly one space, the sign, one space.
    bool TakeOperator(char16_t sign)
    {
        if (pos_ + 3 <= s_.size() && s_[pos_] == u' ' && s_[pos_ + 1] == sign
            && s_[pos_ + 2] == u' ') {
            pos_ += 3;
            return true;
        }
        return false;
    }

    std::optional<Value> Expr()
    {
        auto v = Term();
        while (v) {
            char16_t op = 0;
            if (TakeOperator(u'+'))
                op = u'+';
            else if (TakeOperator(kEnDash))
                op = kEnDash;
            else
                break;
            auto rhs = Term();
            if (!rhs)
                return std::nullopt;
            // A failed Combine makes v nullopt, which ends the loop and the parse.
            v = Combine(*v, *rhs, op);
        }
        return v;
    }

    std::optional<Value> Term()
    {
        auto v = Factor();
        while (v) {
            char16_t op = 0;
            if (TakeOperator(u'x'))
                op = u'x';
            else if (TakeOperator(kDivide))
                op = kDivide;
            else
                break;
            auto rhs = Factor();
            if (!rhs)
                return std::nullopt;
            v = Combine(*v, *rhs, op);
        }
        return v;
    }

    std::optional<Value> Factor()
    {
        if (pos_ < s_.size() && s_[pos_] == u'(') {
            ++pos_;
            auto v = Expr();
            if (!v || pos_ >= s_.size() || s_[pos_] != u')')
                return std::nullopt;
            ++pos_;
            return v;
        }
        return OperandValue();
    }

    // Digits with no leading zero; nullopt when there are none.
    std::optional<std::int64_t> Number()
    {
        const qsizetype start = pos_;
        std::int64_t v = 0;
        while (pos_ < s_.size() && s_[pos_] >= u'0' && s_[pos_] <= u'9') {
            // At most 18 digits are read, so v stays below 10^18 and cannot overflow.
            if (pos_ - start >= 18)
                return std::nullopt;
            v = v * 10 + (s_[pos_].unicode() - u'0');
            ++pos_;
        }
        // Checking the first digit also refuses a lone 0, so no written whole part, numerator or
        // denominator is ever zero.
        if (pos_ == start || s_[start] == u'0')
            return std::nullopt;
        return v;
    }

    bool TakeSlash()
    {
        if (pos_ < s_.size() && s_[pos_] == u'/') {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<Value> OperandValue()
    {
        Operand op;
        // A sign stands unbracketed only at the very start of the text.
        if (pos_ < s_.size() && s_[pos_] == kEnDash) {
            // After an operator a sign must sit inside brackets, as in "(–3/1/4)".
            if (pos_ != 0 && s_[pos_ - 1] != u'(')
                return std::nullopt;
            op.negative = true;
            ++pos_;
        }
        // A '/' right away means an empty whole part, left as 0. At the end of the text nothing is
        // read here, and the slash test below fails.
        if (pos_ < s_.size() && s_[pos_] != u'/') {
            auto w = Number();
            if (!w)
                return std::nullopt;
            op.whole = *w;
        }
        if (!TakeSlash())
            return std::nullopt;
        if (TakeSlash()) {
            // "//" with no whole part is refused, so a whole-number operand is never zero.
            if (op.whole == 0)
                return std::nullopt;
            op.wholeNumber = true;
        } else {
            auto n = Number();
            if (!n || !TakeSlash())
                return std::nullopt;
            auto d = Number();
            if (!d)
                return std::nullopt;
            op.num = *n;
            op.den = *d;
        }
        // The operand is listed as written, before any reduction.
        operands_.push_back(op);
        std::int64_t improper = 0;
        // The improper numerator is whole·den + num: 3/1/4 gives 13/4, and "3//" gives 3/1.
        if (__builtin_mul_overflow(op.whole, op.den, &improper)
            || __builtin_add_overflow(improper, op.num, &improper))
            return std::nullopt;
        return Make(op.negative ? -improper : improper, op.den);
    }

    // This is a reference, so the text must outlive the parser; Evaluate keeps both within one
    // expression.
    const QString& s_;
    qsizetype pos_ = 0;
    std::vector<Operand> operands_;
};

} // namespace

std::optional<Parsed> Evaluate(const QString& sumText)
{
    return Parser(sumText).Run();
}

QString AnswerText(Value v)
{
    const bool negative = v.num < 0;
    // v.den is positive, so whole and rest are the mixed parts of the magnitude. For -11/4, mag is
    // 11, whole 2 and rest 3, giving "-2/3/4"; -1/2 gives "-/1/2".
    const std::int64_t mag = negative ? -v.num : v.num;
    const std::int64_t whole = mag / v.den;
    const std::int64_t rest = mag % v.den;
    QString text = negative ? QStringLiteral("-") : QString();
    if (rest == 0)
        return text + QString::number(whole);
    if (whole != 0)
        text += QString::number(whole);
    return text + u'/' + QString::number(rest) + u'/' + QString::number(v.den);
}

} // namespace exact
