/*
 * Turns doubles into the decimal text pupils see, and brings typed text to that same form so the
 * two compare as plain strings. NumberText rounds through a locale-free scientific conversion and
 * places the separator itself, while DecimalNormalForm only trims zeros. Callers must pass the
 * same decPt to both.
 */
#include "generators/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace drillwick {

QString NumberText(double value, QChar decPt)
{
    if (!std::isfinite(value))
        return QString::number(value);

    // Scientific notation with ten significant digits does the rounding;
    // to_chars ignores the locale, so the separator is only ever decPt.
    char buf[40];
    // Precision 9 after the point gives ten significant digits, so 3.3 comes out as
    // "3.300000000e+00", far inside the buffer.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 9);
    const std::string sci(buf, res.ptr);

    const auto ePos = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (sci[i] != '.')
            digits += sci[i];
    const int exponent = std::atoi(sci.c_str() + ePos + 1);

    // Zeros are trimmed before the zero test, so a zero of either sign ("-0.000000000e+00")
    // returns "0" before any minus is written.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return QStringLiteral("0");

    // digits holds d1 d2 d3 ... with the value d1.d2d3... x 10^exponent.
    QString text;
    if (negative)
        text += u'-';
    // The separator goes after exponent + 1 digits: 3.3 gives "33" and "3", separator, "3"; 0.05
    // gives "5" and intDigits -1, so "0", separator, one padding zero, "5"; 1200 gives "12" padded
    // with two zeros.
    const int intDigits = exponent + 1;
    if (intDigits <= 0) {
        text += u'0';
        text += decPt;
        text += QString(-intDigits, u'0');
        text += QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    } else if (intDigits >= int(digits.size())) {
        text += QString::fromLatin1(digits.data(), qsizetype(digits.size()));
        text += QString(intDigits - int(digits.size()), u'0');
    } else {
        text += QString::fromLatin1(digits.data(), intDigits);
        text += decPt;
        text += QString::fromLatin1(digits.data() + intDigits, qsizetype(digits.size()) - intDigits);
    }
    return text;
}

std::optional<QString> DecimalNormalForm(const QString& text, QChar decPt)
{
    const bool negative = text.startsWith(u'-');
    // "-007.50" splits into a sign, whole "007" and fraction "50", then trims to "-7.5".
    const QStringView number = QStringView(text).mid(negative ? 1 : 0);
    const qsizetype point = number.indexOf(decPt);
    QStringView whole = point < 0 ? number : number.left(point);
    QStringView fraction = point < 0 ? QStringView() : number.mid(point + 1);
    const auto digitsOnly = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Rejects text with no digits at all ("" or a lone separator) and any other character,
    // including a second separator, which ends up in the fraction.
    if (whole.size() + fraction.size() == 0 || !digitsOnly(whole) || !digitsOnly(fraction))
        return std::nullopt;

    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.mid(1);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    if (whole.isEmpty() && fraction.isEmpty())
        return QStringLiteral("0");
    QString normal = negative ? QStringLiteral("-") : QString();
    // ".5" gets its units zero back as "0.5".
    normal += whole.isEmpty() ? QStringLiteral("0") : whole.toString();
    if (!fraction.isEmpty())
        normal += decPt + fraction.toString();
    return normal;
}

} // namespace drillwick
