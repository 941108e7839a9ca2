#pragma once
// Shared checks for the teaching-page tests: each page test is a table of
// cases, and these functions hold the one checking loop they all use.

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <vector>

#include "framework/design.h"

namespace drillwick::pagetest {

inline constexpr Rgb kBlack = 0x000000, kBlue = 0x1822CD, kBrightBlue = 0x0000FF, kRed = 0xFF0000,
                     kGrey = 0x666666, kNoteBlue = 0x004080;

struct Text {
    const char* name;
    QRect box;
    const char* text;
    int size;
    bool bold;
    bool underline;
    Rgb color = kBlack;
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

// Builds the page and checks its class name, counts, creation order, texts and
// lines against the case; closes the page again.
void CheckPage(const PageCase& c);

// Counts the fractions of a page: every underlined text (but a short
// division's ") ..." dividend) must be followed by its denominator, centred
// under it `drop` pixels lower (any of `drops`), in the same style.
int CheckFractions(int page, std::initializer_list<int> drops = {12, 13});

// The text after a short division's ") ..." dividend lies inside its box, is
// not underlined, and reads `divisor`.
void CheckDivisorOverDivision(int page, const char* divisor);

} // namespace drillwick::pagetest
