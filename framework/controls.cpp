#include "framework/controls.h"

#include "framework/accessibility.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace drillwick {

QColor ToColor(Rgb rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QFont DesignFont(const char* family, int size, bool bold, bool italic)
{
    QFont f = std::string_view(family) == "System" ? QApplication::font() : QFont(QString::fromUtf8(family));
    f.setPixelSize(std::max(1, size));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    // By a key or by the program, a screen reader hears the new choice (it
    // does so only while the menu has the focus). A choice made in the opened
    // list is heard as the menu takes the focus back, and not again.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!listClosing_)
            AnnounceShownChange(this);
    });
}

void PopupMenu::hidePopup()
{
    // The list closes first, then the menu takes the choice, in this same event.
    listClosing_ = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { listClosing_ = false; });
}

void PopupMenu::keyPressEvent(QKeyEvent* e)
{
    // Qt finds the item that a typed letter begins through the list's view,
    // which tells a screen reader that the closed list has the focus; the
    // reader then follows the hidden list and hears no further change of the
    // menu. The same search is made here on the items: letters typed in quick
    // succession spell the start of an item, the same letter again goes on to
    // the next item that it begins.
    const QString text = e->text();
    const bool letter = !text.isEmpty() && text.front().isPrint() && !text.front().isSpace() &&
                        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!letter || isEditable()) {
        QComboBox::keyPressEvent(e);
        return;
    }
    const bool fresh = !typedAt_.isValid() || typedAt_.elapsed() > QApplication::keyboardInputInterval();
    typedAt_.start();
    typed_ = fresh ? text : typed_ + text;
    const bool sameLetter = typed_.count(typed_.front()) == typed_.size();
    const QString wanted = sameLetter ? typed_.left(1) : typed_;
    const int from = currentIndex() + (sameLetter ? 1 : 0);
    for (int i = 0; i < count(); ++i) {
        const int row = (from + i) % count();
        if (itemText(row).startsWith(wanted, Qt::CaseInsensitive)) {
            if (row != currentIndex()) {
                setCurrentIndex(row);
                emit activated(row);
                emit textActivated(itemText(row));
            }
            return;
        }
    }
}

// ---------------------------------------------------------------- StaticText

StaticText::StaticText(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void StaticText::setBox(const QRect& box)
{
    box_ = box;
    placed_ = true;
    relayout();
}

void StaticText::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    relayout();
    // The feedback line, the marks, the clock and the sum number change
    // while the pupil works: a screen reader says the new text.
    AnnounceShownChange(this);
    emit textChanged(text_);
}

void StaticText::setTextColor(const QColor& c)
{
    color_ = c;
    update();
}

void StaticText::setTextFont(const QFont& f)
{
    font_ = f;
    relayout();
}

void StaticText::setUnderline(bool on)
{
    underline_ = on;
    update();
}

void StaticText::setAlignment(Align a)
{
    align_ = a;
    relayout();
}

void StaticText::setMultiline(bool on)
{
    multiline_ = on;
    relayout();
}

void StaticText::setLineSpacing(qreal px)
{
    lineSpacing_ = px;
    relayout();
}

// The designs were laid out with the metrics of a 72-dpi screen, where a text
// of size s stands about 0.77 s above its baseline and lines are about 1.1 s
// apart. The metric-compatible fonts here have the same widths but report a
// taller ascent and line spacing; using the designs' own vertical metrics keeps
// texts level with the lines and strokes drawn next to them, and wrapped texts
// inside their boxes.
qreal StaticText::lineSpacing() const
{
    return lineSpacing_ > 0 ? lineSpacing_ : std::round(font_.pixelSize() * 1.1);
}

qreal StaticText::ascent() const
{
    return std::round(font_.pixelSize() * 0.77);
}

std::vector<StaticText::Laid> StaticText::layoutLines() const
{
    std::vector<Laid> out;
    const QFontMetricsF fm(font_);
    const qreal boxWidth = box_.width();
    QString all = text_;
    all.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const QStringList paragraphs = all.split(u'\n');
    for (const QString& para : paragraphs) {
        if (!multiline_ || para.isEmpty()) {
            out.push_back({para, 0, fm.horizontalAdvance(para)});
            continue;
        }
        QTextLayout layout(para, font_);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WordWrap);
        opt.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(boxWidth);
            out.push_back({para.mid(line.textStart(), line.textLength()), 0, line.naturalTextWidth()});
        }
        layout.endLayout();
    }
    for (Laid& l : out) {
        if (align_ == AlignCenter)
            l.x = (boxWidth - l.width) / 2;
        else if (align_ == AlignRight)
            l.x = boxWidth - l.width;
    }
    return out;
}

void StaticText::relayout()
{
    // The box is where the design puts the text; a text that runs wider or
    // taller than its box grows the widget (keeping the box's alignment edge
    // or centre) rather than being clipped. Nothing is laid out before the
    // text has its box, so building a text costs one layout.
    if (!placed_)
        return;
    lines_ = layoutLines();
    const QFontMetricsF fm(font_);
    qreal lo = 0, hi = box_.width();
    for (const Laid& l : lines_) {
        lo = std::min(lo, l.x);
        hi = std::max(hi, l.x + l.width);
    }
    shift_ = static_cast<int>(std::ceil(-lo));
    const int w = static_cast<int>(std::ceil(hi)) + shift_ + 1;
    const qreal step = lineSpacing();
    const qreal textHeight = (static_cast<qreal>(lines_.size()) - 1) * step + ascent() + fm.descent();
    const int h = std::max(box_.height(), static_cast<int>(std::ceil(textHeight)) + 1);
    setGeometry(box_.left() - shift_, box_.top(), w, h);
    update();
}

void StaticText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font_);
    p.setPen(color_);
    const QFontMetricsF fm(font_);
    const qreal step = lineSpacing();
    qreal baseline = ascent();
    for (const Laid& l : lines_) {
        const qreal x = l.x + shift_;
        p.drawText(QPointF(x, baseline), l.text);
        if (underline_ && l.width > 0) {
            // Drawn by hand so that leading and trailing spaces are underlined:
            // " 7 " makes the fraction bar as wide as the "12" below it.
            const qreal y = baseline + std::max<qreal>(1.0, fm.underlinePos());
            p.fillRect(QRectF(x, y, l.width, std::max<qreal>(1.0, fm.lineWidth())), color_);
        }
        baseline += step;
    }
}

void StaticText::enterEvent(QEnterEvent*) { emit mouseEntered(); }
void StaticText::leaveEvent(QEvent*) { emit mouseExited(); }
void StaticText::mousePressEvent(QMouseEvent* e)
{
    emit mousePressed(e->position().toPoint().x(), e->position().toPoint().y());
}
void StaticText::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseReleased(e->position().toPoint().x(), e->position().toPoint().y());
}

// ---------------------------------------------------------------- shapes

LineShape::LineShape(QWidget* parent, QPoint from, QPoint to, int width, QColor color)
    : QWidget(parent), from_(from), to_(to), width_(std::max(1, width)), color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int pad = width_;
    setGeometry(QRect(from_, to_).normalized().adjusted(-pad, -pad, pad, pad));
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    const QPoint o = pos();
    const QPointF off(width_ % 2 ? 0.5 : 0.0, width_ % 2 ? 0.5 : 0.0);
    p.drawLine(QPointF(from_ - o) + off, QPointF(to_ - o) + off);
}

RectShape::RectShape(QWidget* parent, int border, QColor borderColor, QColor fill)
    : QWidget(parent), border_(border), borderColor_(borderColor), fill_(fill)
{
}

void RectShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), borderColor_);
    p.fillRect(rect().adjusted(border_, border_, -border_, -border_), fill_);
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Canvas::setBackdrop(const QPixmap& p)
{
    backdrop_ = p;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backdrop_.isNull())
        p.drawPixmap(0, 0, backdrop_);
    if (onPaint)
        onPaint(p);
    if (describe) {
        // A canvas knows it shows something new only when it draws it.
        QString now = describe();
        if (now != described_) {
            described_ = std::move(now);
            AnnounceShownChange(this);
        }
    }
}

ImageWell::ImageWell(QWidget* parent) : QWidget(parent) {}

void ImageWell::setPicture(const QPixmap& p, const QString& description)
{
    picture_ = p;
    update();
    if (description != description_) {
        description_ = description;
        AnnounceShownChange(this);
    }
}

void ImageWell::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    const QSize s = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), picture_);
}

// ---------------------------------------------------------------- TabPanel

TabPanel::TabPanel(QWidget* parent, const QStringList& tabs) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    for (const QString& t : tabs) {
        bar_->addTab(t);
        layers_.emplace_back(new QWidget(this));
    }
    connect(bar_, &QTabBar::currentChanged, this, [this](int current) {
        for (std::size_t i = 0; i < layers_.size(); ++i)
            if (layers_[i])
                layers_[i]->setVisible(static_cast<int>(i) == current);
    });
    for (std::size_t i = 0; i < layers_.size(); ++i)
        layers_[i]->setVisible(i == 0);
}

QWidget* TabPanel::layer(int page) const
{
    if (page < 1 || page > static_cast<int>(layers_.size()))
        return nullptr;
    return layers_[static_cast<std::size_t>(page - 1)];
}

void TabPanel::placeLayers()
{
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(8, 0, width() - 16, barHeight);
    for (auto& l : layers_)
        l->setGeometry(0, barHeight, width(), height() - barHeight);
}

void TabPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    opt.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

} // namespace drillwick
