#include "practice/engine/slash_form.h"

#include <QStringList>

#include <algorithm>

namespace drillwick {

namespace {
// Minus as the sums write it (an en dash) or as the pupil types it.
bool IsMinus(QChar c)
{
    return c == u'-' || c == u'\u2013';
}

// A term of a sum: its opening brackets, a sign, the number itself and its
// closing brackets.
struct Term {
    qsizetype open = 0;
    bool negative = false;
    QString number;
    qsizetype close = 0;
};

Term SplitTerm(const QString& text)
{
    Term t;
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u'(')
        ++from;
    t.open = from;
    if (from < to && IsMinus(text[from])) {
        t.negative = true;
        ++from;
    }
    while (to > from && text[to - 1] == u')')
        --to;
    t.close = text.size() - to;
    t.number = text.mid(from, to - from);
    return t;
}

bool PlainInteger(const QString& field)
{
    return !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A fraction as a teacher reads it: a denominator from 2 to 10 by its name
// ("1 half", "7 ninths"), any other with "over" ("47 over 72"). The name is
// said only of fields written as plain numbers ("02" is read as written).
QString SpokenFraction(const QString& num, const QString& den)
{
    static constexpr const char* kNames[][2] = {
        {"half", "halves"},     {"third", "thirds"}, {"quarter", "quarters"},
        {"fifth", "fifths"},    {"sixth", "sixths"}, {"seventh", "sevenths"},
        {"eighth", "eighths"},  {"ninth", "ninths"}, {"tenth", "tenths"},
    };
    const bool named = PlainInteger(num) && PlainInteger(den) && den.front() != u'0' && den.size() <= 2;
    const int d = named ? den.toInt() : 0;
    if (d >= 2 && d <= 10)
        return num + u' ' + QLatin1String(kNames[d - 2][num == u"1" ? 0 : 1]);
    return num + QStringLiteral(" over ") + den;
}
} // namespace

QString NormalisedField(const QString& field)
{
    qsizetype start = field.startsWith(u'-') ? 1 : 0;
    for (qsizetype i = start; i < field.size(); ++i)
        if (!field[i].isDigit())
            return field;  // not a number: drawn as it stands
    QString digits = field.mid(start);
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    if (digits.isEmpty() || digits == u"0")
        return QStringLiteral("0");
    return start ? u'-' + digits : digits;
}

QString SpokenValue(const QString& v, bool normaliseFields)
{
    const Term term = SplitTerm(v);
    QStringList words;
    for (qsizetype i = 0; i < term.open; ++i)
        words << QStringLiteral("open bracket");
    if (term.negative)
        words << QStringLiteral("negative");
    const QStringList fields = term.number.split(u'/');
    if (fields.size() != 3) {
        words << term.number;
    } else {
        QString num = fields[1];
        QString den = fields[2];
        if (normaliseFields) {
            num = NormalisedField(num);
            den = NormalisedField(den);
        }
        const bool fraction = !fields[1].isEmpty() || !fields[2].isEmpty();
        words << fields[0];
        if (!fields[0].isEmpty() && fraction)
            words << QStringLiteral("and");
        if (fraction)
            words << SpokenFraction(num, den);
    }
    for (qsizetype i = 0; i < term.close; ++i)
        words << QStringLiteral("close bracket");
    words.removeAll(QString());
    return words.join(u' ');
}

QString SpokenSum(const QString& sum)
{
    QStringList out;
    const QStringList fields = sum.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i % 2 == 0) {
            out << SpokenValue(fields[i]);
            continue;
        }
        const QString& op = fields[i];
        if (op == u"+")
            out << QStringLiteral("plus");
        else if (op.size() == 1 && IsMinus(op.front()))
            out << QStringLiteral("minus");
        else if (op == u"x")
            out << QStringLiteral("times");
        else if (op == u"\u00F7")
            out << QStringLiteral("divided by");
        else
            out << op;
    }
    return out.join(u' ');
}

QString SpokenNumberedSum(int n, const QString& sum)
{
    return QStringLiteral("Sum %1: %2").arg(QString::number(n), SpokenSum(sum));
}

} // namespace drillwick
