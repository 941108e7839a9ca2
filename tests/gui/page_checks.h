#pragma once
// Shared checks for the teaching-page tests: each page test is a table of
// cases, and these functions hold the checking loops they all use. Those that
// are given a page number build the page and close it again; the queries
// that take a page work on one the caller holds open.

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <initializer_list>
#include <vector>

#include "teaching/help_page.h"

namespace drillwick {
class StaticText;
} // namespace drillwick

namespace drillwick::pagetest {

// The page tables' own colours, under the names the page tests use.
inline constexpr Rgb kBlack = page::Black, kBlue = page::Blue, kBrightBlue = page::BrightBlue, kRed = page::Red,
                     kGrey = page::Grey, kNoteBlue = page::NoteBlue;

struct Text {
    const char* name;
    QRect box;
    const char* text;
    int size;
    bool bold;
    bool underline;
    Rgb color = kBlack;
    bool oneLine = false;  // when set, the text must stay on one line (otherwise not checked)
};

struct Line {
    const char* name;
    QPoint from, to;
    Rgb color = kBlack;
    int width = 1;
};

struct PageCase {
    int number;
    const char* className;
    int texts;  // static texts the page creates
    int lines;
    QStringList first;  // the start of its creation order
    std::vector<Text> shown;
    std::vector<Line> drawn;
};

// The usual start of a page's creation order: the Close button, then the first
// example's heading and what follows it.
inline const QStringList kCloseButtonFirst = {"CButton", "StaticText1", "StaticText2", "StaticText3"};
// The first example's heading, the same on nearly every page.
inline const Text kExampleHeading = {"StaticText1", {21, 6, 100, 20}, "Example 1", 12, true, false, kBlack, true};

// Builds the page and checks its class name, counts, creation order, texts and
// lines against the case; closes the page again.
void CheckPage(const PageCase& c);
// CheckPage for every case, with `alsoShown` added to each case's texts.
void CheckPages(const std::vector<PageCase>& cases, const std::vector<Text>& alsoShown = {});

// The place of the control `name` in the page's creation order, from 0; -1
// when the page has no such control.
qsizetype IndexOf(const HelpPage* page, const char* name);
// The names of the page's static texts that stay on one line, in creation order.
QStringList SingleLineTexts(const HelpPage* page);

// Whether `bottom` is the denominator of the numerator `top`: not underlined,
// `drops` pixels lower (any of them), centred under it within `halfPixels`
// half pixels, in the same size, weight, colour and alignment.
bool IsDenominatorOf(const StaticText* bottom, const StaticText* top, std::initializer_list<int> drops,
                     int halfPixels = 2);

// Counts the fractions of a page: every underlined text (but a short
// division's ") ..." dividend) must be followed by its denominator, centred
// under it `drop` pixels lower (any of `drops`), in the same style.
int CheckFractions(int page, std::initializer_list<int> drops = {12, 13});
// The same for a page whose fractions are not created numerator first: each
// numerator must find exactly one denominator by its place alone, centred
// under it within `halfPixels` half pixels.
int CheckFractionsByPlace(int page, std::initializer_list<int> drops, int halfPixels = 2);

// The text after a short division's ") ..." dividend lies inside its box, is
// not underlined, and reads `divisor`.
void CheckDivisorOverDivision(int page, const char* divisor);

// The text `inner` lies wholly inside the box of `outer` and is created after
// it, so that it is drawn over it. Where `text` is given (a divisor in its
// division, a denominator in a hint's gap), `inner` also reads that and is not
// underlined.
void CheckEnclosed(int page, const char* outer, const char* inner, const char* text = nullptr);

// The line `line` crosses the box of every text in `texts` and is created
// after all of them, so that it is drawn over them.
void CheckStrokeOver(int page, const char* line, const std::vector<const char*>& texts);
// A cancel stroke crosses the middle of the number it strikes and is created
// after it.
void CheckStrike(int page, const char* line, const char* number);

// Whether the page's Close button is its default button, so that Return
// closes the page, when it is opened once a sum has been given; the page is
// shown first.
bool CloseIsDefault(int page);

} // namespace drillwick::pagetest
