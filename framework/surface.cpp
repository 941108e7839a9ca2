/*
 * Paints text on a QPainter. The painter's font is rebuilt from the stored family, size, bold and
 * italic on every setter, so the setters can be called in any order. Underline is not part of the
 * font: DrawString draws it. The colour goes straight to the pen, and NextPage acts only when a
 * paged device was given.
 */
#include "framework/surface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

#include "framework/controls.h"

namespace drillwick {

PainterSurface::PainterSurface(QPainter& painter, QPagedPaintDevice* pages) : painter_(painter), pages_(pages)
{
    // Text is black until SetForeColor, and the font is set before any drawing so that StringWidth
    // matches what is drawn.
    painter_.setPen(Qt::black);
    applyFont();
}

void PainterSurface::applyFont()
{
    // DesignFont takes a C string; the UTF-8 bytes last until the end of this statement.
    painter_.setFont(DesignFont(family_.toUtf8().constData(), size_, bold_, italic_));
}

void PainterSurface::SetTextFont(const QString& family)
{
    family_ = family;
    applyFont();
}

void PainterSurface::SetTextSize(int size)
{
    size_ = size;
    applyFont();
}

void PainterSurface::SetBold(bool on)
{
    bold_ = on;
    applyFont();
}

void PainterSurface::SetItalic(bool on)
{
    italic_ = on;
    applyFont();
}

void PainterSurface::SetUnderline(bool on)
{
    underline_ = on;
}

void PainterSurface::SetForeColor(Rgb rgb)
{
    painter_.setPen(ToColor(rgb));
}

void PainterSurface::DrawString(const QString& text, int x, int y, int wrapWidth)
{
    const QFont font = painter_.font();
    const QFontMetricsF fm(font, painter_.device());
    auto drawLine = [&](const QString& line, qreal baseline) {
        painter_.drawText(QPointF(x, baseline), line);
        if (underline_ && !line.isEmpty()) {
            // Drawn by hand so that leading and trailing spaces are underlined
            // too: the underline of a widened numerator is the fraction bar.
            const qreal thickness = std::max<qreal>(1.0, fm.lineWidth());
            // The underline sits at least one unit below the baseline and is at least one unit
            // thick.
            painter_.fillRect(QRectF(x, baseline + std::max<qreal>(1.0, fm.underlinePos()),
                                     fm.horizontalAdvance(line), thickness),
                              painter_.pen().color());
        }
    };
    // Drawing is unwrapped when wrapWidth is zero or negative, or when the text already fits.
    if (wrapWidth <= 0 || fm.horizontalAdvance(text) <= wrapWidth) {
        drawLine(text, y);
        return;
    }
    QTextLayout layout(text, font, painter_.device());
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    qreal baseline = y;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        QString part = text.mid(line.textStart(), line.textLength());
        // Spaces left at a line break are dropped, so the underline stops at the last word.
        while (part.endsWith(u' '))
            part.chop(1);
        drawLine(part, baseline);
        // Each line moves down by the font's line spacing from the y given.
        baseline += fm.lineSpacing();
    }
    layout.endLayout();
}

double PainterSurface::StringWidth(const QString& text)
{
    return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(text);
}

void PainterSurface::NextPage()
{
    if (pages_)
        pages_->newPage();
}

} // namespace drillwick
