#include "practice/engine/slash_form.h"

#include <QStringList>

namespace drillwick {

namespace {
// Minus as the sums write it (an en dash) or as the pupil types it.
bool IsMinus(QChar c)
{
    return c == u'-' || c == u'\u2013';
}

// The front of a term: opening brackets, a sign, then the number itself.
struct Front {
    QString brackets;
    bool minus = false;
    QString rest;
};

Front SplitFront(const QString& text)
{
    Front f;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'(')
        ++i;
    f.brackets = text.left(i);
    if (i < text.size() && IsMinus(text[i])) {
        f.minus = true;
        ++i;
    }
    f.rest = text.mid(i);
    return f;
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
    const QStringList fields = v.split(u'/');
    const bool slashForm = fields.size() == 3;
    const Front front = SplitFront(slashForm ? fields[0] : v);
    QStringList words;
    if (front.minus)
        words << QStringLiteral("minus");
    if (!slashForm) {
        words << front.rest;
    } else {
        QString num = fields[1];
        QString den = fields[2];
        if (normaliseFields) {
            num = NormalisedField(num);
            den = NormalisedField(den);
        }
        if (!front.rest.isEmpty())
            words << front.rest << QStringLiteral("and");
        words << num + u'/' + den;
    }
    words.removeAll(QString());
    return front.brackets + words.join(u' ');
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
