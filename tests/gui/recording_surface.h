#pragma once
// A drawing surface that records what is drawn, with simple fixed metrics:
// every character is half the text size wide (a space a quarter), so that
// positions can be worked out by hand.

#include <QString>

#include <vector>

#include "framework/surface.h"

namespace drillwick::testing {

struct Drawn {
    QString text;
    int x, y;
    QString font;
    int size;
    bool bold, italic, underline;
    Rgb colour;
    int wrap;
    int page;
};

class RecordingSurface : public Surface {
public:
    // Width of one character per point of size; a space's width per point.
    double charWidth = 0.5;
    double spaceWidth = 0.25;

    void SetTextFont(const QString& family) override { font_ = family; }
    void SetTextSize(int size) override { size_ = size; }
    void SetBold(bool on) override { bold_ = on; }
    void SetItalic(bool on) override { italic_ = on; }
    void SetUnderline(bool on) override { underline_ = on; }
    void SetForeColor(Rgb rgb) override { colour_ = rgb; }
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0) override
    {
        drawn.push_back({text, x, y, font_, size_, bold_, italic_, underline_, colour_, wrapWidth, page});
    }
    double StringWidth(const QString& text) override
    {
        double w = 0;
        for (QChar c : text)
            w += (c == u' ' ? spaceWidth : charWidth) * size_;
        return w;
    }
    void NextPage() override { ++page; }

    // The texts drawn that are not empty, in order.
    std::vector<Drawn> texts() const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn)
            if (!d.text.isEmpty())
                out.push_back(d);
        return out;
    }
    // The first drawing of exactly this text, or nullptr.
    const Drawn* find(const QString& text) const
    {
        for (const Drawn& d : drawn)
            if (d.text == text)
                return &d;
        return nullptr;
    }

    std::vector<Drawn> drawn;
    int page = 1;

private:
    QString font_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false, italic_ = false, underline_ = false;
    Rgb colour_ = 0;
};

} // namespace drillwick::testing
