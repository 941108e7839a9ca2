#pragma once
// A drawing surface: the few operations that the text-book drawing and the
// printed sheet need. One implementation paints with a QPainter (canvases,
// dialogs, printed pages); tests record the calls instead.

#include <QString>

#include "framework/design.h"

class QPainter;
class QPagedPaintDevice;

namespace drillwick {

class Surface {
public:
    virtual ~Surface() = default;

    virtual void SetTextFont(const QString& family) = 0;
    virtual void SetTextSize(int size) = 0;  // points (pixels on screen)
    virtual void SetBold(bool on) = 0;
    virtual void SetItalic(bool on) = 0;
    virtual void SetUnderline(bool on) = 0;
    virtual void SetForeColor(Rgb rgb) = 0;
    // Draws text with its baseline at (x, y). A non-zero wrapWidth breaks a
    // longer text into lines of at most that width, each below the last.
    virtual void DrawString(const QString& text, int x, int y, int wrapWidth = 0) = 0;
    // Width of text in the current font, size and style.
    virtual double StringWidth(const QString& text) = 0;
    // Ends the page and starts a new one (printed surfaces only).
    virtual void NextPage() = 0;
};

// Paints on a QPainter. `pages` is the printer when the painter prints, so
// that NextPage can start a new sheet; without it NextPage does nothing.
class PainterSurface : public Surface {
public:
    explicit PainterSurface(QPainter& painter, QPagedPaintDevice* pages = nullptr);

    void SetTextFont(const QString& family) override;
    void SetTextSize(int size) override;
    void SetBold(bool on) override;
    void SetItalic(bool on) override;
    void SetUnderline(bool on) override;
    void SetForeColor(Rgb rgb) override;
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0) override;
    double StringWidth(const QString& text) override;
    void NextPage() override;

private:
    void applyFont();

    QPainter& painter_;
    QPagedPaintDevice* pages_;
    QString family_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false, italic_ = false, underline_ = false;
};

} // namespace drillwick
