/*
 * Draws slash-form values ("whole/num/den") and sums of up to three such terms in text-book form
 * on a Surface. DrawSlashForm splits a value, draws the whole part, then the numerator underlined
 * as the bar with the denominator centred below it, and returns the pen. DrawSumText splits a sum
 * on spaces and alternates operators with DrawSlashForm calls, passing the pen from one to the
 * next. Pens are relative to the origin; each style supplies the fonts, sizes and baselines.
 */
#include "practice/textbook.h"

#include <QStringList>

#include "framework/surface.h"

namespace drillwick {

namespace {
// Adding a floating-point width to the pen drops the fraction.
int Advance(int x, double width, int gap = 0)
{
    // With x 10, width 7.6 and gap 1 the pen becomes 18.
    return static_cast<int>(x + width + gap);
}

QString Field(const QStringList& fields, int i)
{
    // Missing fields come back empty, so "3" gives a whole part "3" with an empty numerator and
    // denominator.
    return i < fields.size() ? fields[i] : QString();
}
} // namespace

int DrawSlashForm(Surface& g, const QString& v, QPoint origin, int x, const SlashStyle& style)
{
    const QStringList fields = v.split(u'/');
    const QString whole = Field(fields, 0);
    QString num = Field(fields, 1);
    QString den = Field(fields, 2);
    if (style.normaliseFields) {
        num = NormalisedField(num);
        den = NormalisedField(den);
    }
    QString closing;
    // A denominator "4)" is drawn as "4", with the ")" placed after the fraction in the main size.
    if (style.closingBracket && den.endsWith(u')')) {
        den.chop(1);
        closing = QStringLiteral(")");
    }

    g.SetTextFont(QString::fromUtf8(style.mainFont));
    g.SetTextSize(style.mainSize);
    g.SetBold(style.bold);
    g.DrawString(whole, origin.x() + x, origin.y() + style.wholeBase);
    x = Advance(x, g.StringWidth(whole), style.wholeGap);

    g.SetTextSize(style.fractionSize);
    int wN = static_cast<int>(g.StringWidth(num));
    const int wD = static_cast<int>(g.StringWidth(den));
    // Padding is tried only when the numerator has fewer characters than the denominator.
    if (num.size() < den.size()) {
        // Widen a narrow numerator until its bar spans the denominator; stop
        // if a space adds nothing, as it would in a font without a space width.
        while (wN < wD) {
            // Each pass adds one space on each side, keeping the numerator centred over its bar.
            const QString wider = u' ' + num + u' ';
            const int w = static_cast<int>(g.StringWidth(wider));
            if (w <= wN)
                break;
            num = wider;
            wN = w;
        }
    }
    // With wN 20 and wD 13 the denominator is indented 3 (3.5 truncated).
    const int offset = wD < wN ? static_cast<int>((wN - wD) / 2.0) : 0;

    g.SetUnderline(true);
    g.DrawString(num, origin.x() + x, origin.y() + style.numeratorBase);
    g.SetUnderline(false);
    g.DrawString(den, origin.x() + x + offset, origin.y() + style.denominatorBase);
    // The pen moves by the numerator's width alone, even when the denominator is wider.
    x += wN;

    if (!closing.isEmpty()) {
        g.SetTextSize(style.mainSize);
        g.DrawString(closing, origin.x() + x, origin.y() + style.wholeBase);
        x = Advance(x, g.StringWidth(closing));
    }
    return x;
}

void DrawSumText(Surface& g, const QString& sum, QPoint origin, const SlashStyle& style, const OperatorStyle& ops)
{
    const QStringList fields = sum.split(u' ');
    // Both arrays are used from index 1; operators[0] stays empty, so the first pass draws no
    // operator but still adds ops.gap.
    QString terms[4], operators[3];
    terms[1] = Field(fields, 0);
    operators[1] = Field(fields, 1);
    terms[2] = Field(fields, 2);
    operators[2] = Field(fields, 3);
    terms[3] = Field(fields, 4);
    for (int i = 1; i <= 2; ++i)
        if (!operators[i].isEmpty())
            operators[i] = u' ' + operators[i] + u' ';
    // "1/2 + 1/3" has two terms and gives 2; a second operator without a first gives 1.
    const int k = !operators[1].isEmpty() && !operators[2].isEmpty() ? 3 : !operators[1].isEmpty() ? 2 : 1;

    int x = 0;
    for (int i = 1; i <= k; ++i) {
        const QString& op = operators[i - 1];
        // Only the multiplication sign " x " takes the times font and size.
        const bool times = op == u" x ";
        g.SetTextFont(QString::fromUtf8(times ? ops.timesFont : ops.font));
        g.SetTextSize(times ? ops.timesSize : ops.size);
        g.SetBold(style.bold);
        g.DrawString(op, origin.x() + x, origin.y() + style.wholeBase);
        x = Advance(x, g.StringWidth(op), ops.gap);
        x = DrawSlashForm(g, terms[i], origin, x, style);
    }
}

} // namespace drillwick
