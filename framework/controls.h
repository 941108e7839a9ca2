#pragma once
// The few controls Qt has no exact match for: a static text that draws from
// the top of its box and underlines its spaces, line and rectangle shapes, a
// canvas with a paint callback, an image well, a tab panel that keeps its
// pages' controls in window coordinates, and a popup menu that a screen
// reader names by its caption.

#include <QColor>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

#include <functional>
#include <vector>

#include "framework/design.h"

namespace drillwick {

class StaticText : public QWidget {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent);

    // Box as designed; the widget may grow beyond it so that no text is clipped.
    void setBox(const QRect& box);
    QRect box() const { return box_; }

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor textColor() const { return color_; }
    void setTextColor(const QColor& c);
    void setTextFont(const QFont& f);
    QFont textFont() const { return font_; }
    void setUnderline(bool on);
    bool underline() const { return underline_; }
    void setAlignment(Align a);
    Align alignment() const { return align_; }
    void setMultiline(bool on);
    bool multiline() const { return multiline_; }
    // Distance in pixels from one line's baseline to the next; 0 (the default)
    // uses the font's own. For texts whose empty lines must match the gaps a
    // design leaves for the controls set on them.
    void setLineSpacing(qreal px);
    qreal lineSpacing() const;
    // Distance from the top of the box to the first baseline.
    qreal ascent() const;

signals:
    void textChanged(const QString& text);
    void mouseEntered();
    void mouseExited();
    void mousePressed(int x, int y);
    void mouseReleased(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    struct Laid {
        QString text;
        qreal x;      // offset from the box's left edge
        qreal width;  // advance including leading and trailing spaces
    };
    std::vector<Laid> layoutLines() const;
    void relayout();

    QRect box_;
    QString text_;
    QColor color_ = Qt::black;
    QFont font_;
    bool underline_ = false;
    Align align_ = AlignLeft;
    bool multiline_ = false;
    qreal lineSpacing_ = 0;
    int shift_ = 0;  // how far the widget starts left of the box
    bool placed_ = false;
    std::vector<Laid> lines_;
};

class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QWidget* parent, QPoint from, QPoint to, int width, QColor color);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    QColor color() const { return color_; }
    int lineWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
    int width_;
    QColor color_;
};

class RectShape : public QWidget {
    Q_OBJECT
public:
    RectShape(QWidget* parent, int border, QColor borderColor, QColor fill);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int border_;
    QColor borderColor_, fill_;
};

// A drawing area whose content comes from its Paint handler.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    std::function<void(QPainter&)> onPaint;
    // What the canvas draws, in words: what a screen reader reads for it.
    std::function<QString()> describe;
    void setBackdrop(const QPixmap& p);
    QPixmap backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap backdrop_;
    QString described_;  // as last drawn
};

class ImageWell : public QWidget {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent);
    // The picture, and what it shows in words ("star", "empty").
    void setPicture(const QPixmap& p, const QString& description = QString());
    QPixmap picture() const { return picture_; }
    QString description() const { return description_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
    QString description_;
};

// A tab bar with a frame below it. Controls on tab k live on page layer k,
// which covers the panel's frame; only the selected tab's layer shows.
class TabPanel : public QWidget {
    Q_OBJECT
public:
    TabPanel(QWidget* parent, const QStringList& tabs);
    QTabBar* bar() const { return bar_; }
    // The layer holding the controls of tab `page` (counted from 1).
    QWidget* layer(int page) const;
    int value() const { return bar_->currentIndex(); }
    void setValue(int tab) { bar_->setCurrentIndex(tab); }
    // Places the layers; called once the panel has its geometry.
    void placeLayers();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTabBar* bar_;
    std::vector<QPointer<QWidget>> layers_;
};

// A popup menu: a combo box that a screen reader names by its caption, when
// its design gives one, and whose choice it hears as it changes, as the
// description (framework/accessibility.cpp tells why).
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent);
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The first letters typed so far, and when the last one was.
    QString typed_;
    QElapsedTimer typedAt_;
    // The opened list has just closed: the menu takes the focus back, and a
    // screen reader hears the choice with it.
    bool listClosing_ = false;
};

QColor ToColor(Rgb rgb);
// A control is shown when its own visible flag is set (whether or not its
// window is on screen); a missing control is not shown.
inline bool Shown(const QWidget* w)
{
    return w && !w->isHidden();
}
// A design font: the size is given in pixels so that texts fit the designs'
// pixel boxes; "System" is the platform's own interface font.
QFont DesignFont(const char* family, int size, bool bold, bool italic = false);

} // namespace drillwick
