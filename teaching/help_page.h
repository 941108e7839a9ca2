#pragma once
// The common form of every teaching page: a fixed 450 x 428 window titled
// "Drillwick" with worked examples drawn by static texts and lines, and one
// "Close" button. A page is nothing but its table of controls; each page file
// holds that table and registers it under its page number.

#include <QString>

#include <span>
#include <string_view>

#include "framework/design.h"
#include "framework/design_window.h"

class QPushButton;

namespace drillwick {

struct PageDef {
    int number;             // the help-page code of the sums it explains
    const char* className;  // "HelpWindow24"; page 18 is "helpWindow18"
    // What a screen reader calls the page: the kind of sum it explains
    // ("Help: adding two mixed numbers"); every page's title is "Drillwick".
    const char* accessibleName;
    std::span<const ControlDesign> rows;  // creation order, CButton included
};

// Adds a page to the registry; used once per page file (see DRILLWICK_PAGE).
bool RegisterPage(const PageDef& page);
// The page with this number, or nullptr when none is built for it.
const PageDef* FindPage(int number);
// Every registered page, by number.
std::span<const PageDef> Pages();

// What a page needs to know of the run when it opens: the caller gives it.
struct PageContext {
    bool sumGiven = false;  // a sum has been given: Return closes the page as well as Escape
    QString decPt;          // the system decimal separator for number labels ("." when empty)
};

class HelpPage : public DesignWindow {
    Q_OBJECT
public:
    HelpPage(const PageDef& def, PageContext context);
    const PageDef& def() const { return def_; }
    void BuildDesign() override;
    void CButton_Action();

protected:
    void ConnectHandlers() override;
    void Event_Open() override;

private:
    const PageDef& def_;
    const PageContext context_;
    QPushButton* CButton = nullptr;
};

// The implicit instance of page `number`: the open page, or a newly built one
// (not yet shown), opened in `context`. nullptr when no page has that number.
HelpPage* HelpWindow(int number, const PageContext& context = {});
// The open page with this number, or nullptr; never builds one.
HelpPage* OpenHelpWindow(int number);

// Writes a number label's text with the system decimal separator: every "."
// that has a digit on both sides becomes `decPt`.
QString WithDecimalSeparator(const QString& text, const QString& decPt);

// ---- Row helpers for page tables: one readable row per control ----
namespace page {

inline constexpr Rgb Black = 0x000000;
inline constexpr Rgb Blue = 0x1822CD;        // task lines, given sums, hints
inline constexpr Rgb BrightBlue = 0x0000FF;  // strokes, pointers
inline constexpr Rgb Red = 0xFF0000;
inline constexpr Rgb Grey = 0x666666;
inline constexpr Rgb NoteBlue = 0x004080;

// A static text. `style` is a list of words separated by spaces:
//   a number   text size in points (12 when none is given)
//   B U        bold, underlined (a numerator: its underline is the fraction bar)
//   C R        centred, right-aligned (left when neither is given)
//   S          single-line (texts wrap at their box width otherwise)
//   Courier System Times   the font (Helvetica when none is given)
//   Dec        a number label: shown with the system decimal separator
constexpr ControlDesign T(const char* name, int left, int top, int width, int height, const char* text,
                          std::string_view style, Rgb color = Black)
{
    ControlDesign d;
    d.kind = Kind::StaticText;
    d.name = name;
    d.left = left;
    d.top = top;
    d.width = width;
    d.height = height;
    d.text = text;
    d.font = "Helvetica";
    d.size = 12;
    d.color = color;
    d.multiline = true;
    while (!style.empty()) {
        const auto sp = style.find(' ');
        const std::string_view w = style.substr(0, sp);
        style = sp == std::string_view::npos ? std::string_view{} : style.substr(sp + 1);
        if (w.empty())
            continue;
        if (w[0] >= '0' && w[0] <= '9') {
            int n = 0;
            for (char c : w)
                n = n * 10 + (c - '0');
            d.size = n;
        } else if (w == "B") {
            d.bold = true;
        } else if (w == "U") {
            d.underline = true;
        } else if (w == "C") {
            d.align = AlignCenter;
        } else if (w == "R") {
            d.align = AlignRight;
        } else if (w == "S") {
            d.multiline = false;
        } else if (w == "Courier") {
            d.font = "Courier";
        } else if (w == "System") {
            d.font = "System";
        } else if (w == "Times") {
            d.font = "Times";
        } else if (w == "Dec") {
            d.hasOpen = true;
        } else {
            throw "unknown style word in a page row";  // a compile error in a constant table
        }
    }
    return d;
}

// A line from (x1, y1) to (x2, y2).
constexpr ControlDesign L(const char* name, int x1, int y1, int x2, int y2, Rgb color = Black, int width = 1)
{
    ControlDesign d;
    d.kind = Kind::Line;
    d.name = name;
    d.left = x1;
    d.top = y1;
    d.width = x2;
    d.height = y2;
    d.color = color;
    d.border = width;
    return d;
}

// The "Close" button, the same on every page; its place in a table is its
// place in the page's creation order.
constexpr ControlDesign Close()
{
    ControlDesign d;
    d.kind = Kind::PushButton;
    d.name = "CButton";
    d.left = 332;
    d.top = 404;
    d.width = 52;
    d.height = 18;
    d.text = "Close";
    d.font = "System";
    d.size = 12;
    d.isCancel = true;
    return d;
}

} // namespace page
} // namespace drillwick

// Registers a page table at start-up:
// DRILLWICK_PAGE(16, "HelpWindow16", "Help: adding two mixed numbers", rows)
#define DRILLWICK_PAGE(number, className, accessibleName, rows)                                   \
    namespace {                                                                                   \
    [[maybe_unused]] const bool registeredPage##number = ::drillwick::RegisterPage(              \
        {number, className, accessibleName, std::span<const ::drillwick::ControlDesign>(rows)});  \
    }
