// The main window's design: 61 controls in creation order (the award row
// first: slots 2 to 6, then slot 1, each frame just before its well).
#include "practice/window1.h"

#include "practice/design_pictures.h"

namespace drillwick {

namespace {
using K = Kind;

// Builds one award slot's frame. Only `left` varies, and each call in kControls passes its well's
// left minus 2: for example, slot 4's Rectangle11 sits at 377, against its well at 208 + 57 × 3 =
// 379.
constexpr ControlDesign Frame_(const char* name, int left)
{
    // The frame is 36 pixels square at top 488, two pixels out from the 32-pixel well at top 490
    // on every side. Its 2-pixel border exactly fills that gap: the frame spans 488 to 524 and the
    // well spans 490 to 522.
    return {.kind = K::Rectangle, .name = name, .left = left, .top = 488, .width = 36, .height = 36, .border = 2};
}
// Each award slot starts with its empty-slot picture.
constexpr const char* kEmptySlot[] = {"", "Incol1", "Incol2", "Incol3", "Incol4", "Incol5", "Incol6"};
// Builds the well for award slot 1 to 6. Every well shares the design name "ImageWell1" and is
// told apart by `index`, which is how BuildDesign fetches slot 1 with require(..., 1). `slot` must
// stay within 1 to 6, because kEmptySlot's entry 0 is never used and it has no entry past 6.
constexpr ControlDesign Well(int slot)
{
    // Slots step 57 pixels, the 32-pixel width plus a 25-pixel gap. Slot 1 sits at 208 and slot 2
    // at 265, and slot 6 sits at 208 + 57 × 5 = 493, ending at 525 inside the 733-wide window.
    return {.kind = K::ImageWell, .name = "ImageWell1", .left = 208 + 57 * (slot - 1), .top = 490, .width = 32,
            .height = 32, .index = slot, .picture = kEmptySlot[slot]};
}

// "Continue" is the default button too: it is shown only once "OK" (and
// "Practise Now") are hidden, so Return goes on to the next sum.
constexpr ControlDesign kControls[] = {
    Frame_("Rectangle9", 263), Well(2),
    Frame_("Rectangle10", 320), Well(3),
    Frame_("Rectangle11", 377), Well(4),
    Frame_("Rectangle12", 434), Well(5),
    Frame_("Rectangle13", 491), Well(6),
    Frame_("Rectangle8", 206), Well(1),
    {.kind = K::Rectangle, .name = "Rectangle7", .left = 273, .top = 376, .width = 250, .height = 32},
    {.kind = K::TextField, .name = "Answer1", .left = 277, .top = 382, .width = 243, .height = 23,
     .font = "Helvetica", .size = 16, .bold = true, .enabled = false, .limit = 20, .tabIndex = 0,
     .inside = "Rectangle7", .label = "StaticText5"},
    {.kind = K::Rectangle, .name = "Rectangle6", .left = 600, .top = 127, .width = 57, .height = 27, .border = 2},
    {.kind = K::Rectangle, .name = "Rectangle5", .left = 588, .top = 322, .width = 75, .height = 27, .border = 2},
    {.kind = K::StaticText, .name = "TimerText", .left = 594, .top = 328, .width = 63, .height = 15,
     .size = 16, .align = AlignCenter, .label = "StaticText8"},
    {.kind = K::Rectangle, .name = "Rectangle4", .left = 20, .top = 132, .width = 190, .height = 94, .fill = 0xE6E6E6},
    {.kind = K::RadioButton, .name = "RadioButton1", .left = 24, .top = 141, .width = 18, .height = 18,
     .font = "Arial", .bold = true, .tabIndex = 0, .inside = "Rectangle4", .label = "StaticText3"},
    {.kind = K::RadioButton, .name = "RadioButton2", .left = 24, .top = 170, .width = 18, .height = 18,
     .font = "Arial", .bold = true, .tabIndex = 1, .inside = "Rectangle4", .label = "StaticText11"},
    {.kind = K::RadioButton, .name = "RadioButton3", .left = 24, .top = 199, .width = 18, .height = 18,
     .font = "Arial", .bold = true, .tabIndex = 2, .inside = "Rectangle4", .label = "StaticText13"},
    {.kind = K::PushButton, .name = "ContinueButton", .left = 589, .top = 379, .width = 76, .height = 20,
     .text = "Continue", .visible = false, .isDefault = true, .tabIndex = 10},
    {.kind = K::PushButton, .name = "InfoButton", .left = 65, .top = 46, .width = 76, .height = 20,
     .text = "Info", .tabIndex = 11},
    {.kind = K::StaticText, .name = "StaticText6", .left = 20, .top = 78, .width = 220, .height = 23,
     .text = "Select Level and Type of Sums:", .bold = true},
    {.kind = K::Rectangle, .name = "Rectangle1", .left = 9, .top = 82, .width = 53, .height = 55,
     .color = 0xF63F1B, .visible = false, .border = 3, .fill = 0xFFFFFF},
    {.kind = K::StaticText, .name = "StaticText1", .left = 8, .top = 87, .width = 54, .height = 48,
     .text = "Click a\rButton\rBelow", .align = AlignCenter, .color = 0xF63F1B, .multiline = true,
     .visible = false},
    {.kind = K::TextField, .name = "NameField", .left = 231, .top = 183, .width = 380, .height = 24,
     .limit = 40, .tabIndex = 15, .label = "StaticText4"},
    {.kind = K::TextField, .name = "ClassField", .left = 445, .top = 225, .width = 120, .height = 22,
     .limit = 12, .tabIndex = 16, .label = "StaticText15"},
    {.kind = K::TextField, .name = "DateField", .left = 271, .top = 225, .width = 86, .height = 22,
     .limit = 11, .tabIndex = 17, .hasOpen = true, .label = "StaticText9"},
    {.kind = K::PushButton, .name = "StartButton", .left = 578, .top = 225, .width = 98, .height = 20,
     .text = "Practise Now", .enabled = false, .isDefault = true, .tabIndex = 18},
    {.kind = K::Canvas, .name = "Canvas3", .left = 281, .top = 378, .width = 243, .height = 28},
    {.kind = K::PushButton, .name = "HelpButton", .left = 589, .top = 494, .width = 76, .height = 20,
     .visible = false, .tabIndex = 20},
    {.kind = K::StaticText, .name = "ScoreText", .left = 599, .top = 129, .width = 51, .height = 21,
     .size = 20, .bold = true, .align = AlignRight, .multiline = true, .label = "StaticText18"},
    {.kind = K::Timer, .name = "Timer1", .period = 1000},
    {.kind = K::PushButton, .name = "PrintButton", .left = 65, .top = 242, .width = 100, .height = 20,
     .text = "Print  Report", .visible = false, .tabIndex = 23},
    {.kind = K::PushButton, .name = "QuitButton", .left = 589, .top = 46, .width = 76, .height = 20,
     .text = "Quit", .visible = false, .tabIndex = 24},
    {.kind = K::StaticText, .name = "RorWStaticText", .left = 51, .top = 422, .width = 631, .height = 23,
     .font = "Helvetica", .size = 14, .bold = true, .align = AlignCenter, .multiline = true},
    {.kind = K::StaticText, .name = "StaticText4", .left = 229, .top = 158, .width = 258, .height = 17,
     .text = "Please type in your name:", .font = "Helvetica", .size = 14, .color = 0x999999},
    {.kind = K::StaticText, .name = "StaticText5", .left = 147, .top = 381, .width = 118, .height = 21,
     .text = "Your answer:", .size = 14, .align = AlignRight, .visible = false},
    {.kind = K::StaticText, .name = "StaticText7", .left = 274, .top = 296, .width = 220, .height = 21,
     .text = "Evaluate", .font = "Helvetica", .size = 14, .visible = false},
    {.kind = K::Rectangle, .name = "Rectangle2", .left = 273, .top = 317, .width = 250, .height = 32},
    {.kind = K::Rectangle, .name = "Rectangle3", .left = 228, .top = 317, .width = 37, .height = 32},
    {.kind = K::StaticText, .name = "EquationNumber", .left = 233, .top = 323, .width = 32, .height = 20,
     .font = "Helvetica", .size = 15, .bold = true, .label = "StaticText10"},
    {.kind = K::Canvas, .name = "Canvas1", .left = 280, .top = 320, .width = 245, .height = 28},
    {.kind = K::StaticText, .name = "StaticText12", .left = 228, .top = 449, .width = 179, .height = 22,
     .text = "The correct answer is", .font = "Helvetica", .size = 14, .align = AlignRight, .visible = false},
    {.kind = K::Canvas, .name = "Canvas2", .left = 412, .top = 445, .width = 183, .height = 28},
    {.kind = K::StaticText, .name = "StaticText8", .left = 581, .top = 303, .width = 88, .height = 16,
     .text = "Timer", .font = "Helvetica", .size = 14, .align = AlignCenter, .color = 0x999999},
    {.kind = K::StaticText, .name = "StaticText9", .left = 203, .top = 226, .width = 62, .height = 20,
     .text = "Date:", .font = "Helvetica", .size = 14, .align = AlignRight, .color = 0x999999},
    {.kind = K::StaticText, .name = "StaticText10", .left = 65, .top = 323, .width = 155, .height = 20,
     .text = "Question Number:", .font = "Helvetica", .size = 14, .align = AlignRight, .color = 0x999999,
     .visible = false},
    {.kind = K::StaticText, .name = "StaticText15", .left = 364, .top = 226, .width = 75, .height = 21,
     .text = "Class:", .font = "Helvetica", .size = 14, .align = AlignRight, .color = 0x999999},
    {.kind = K::StaticText, .name = "StaticText16", .left = 449, .top = 252, .width = 111, .height = 21,
     .text = "(Optional)", .font = "Helvetica", .size = 12, .align = AlignCenter, .color = 0x999999,
     .multiline = true},
    {.kind = K::PushButton, .name = "OKButton", .left = 589, .top = 380, .width = 76, .height = 20,
     .text = "OK", .visible = false, .isDefault = true, .tabIndex = 40},
    {.kind = K::StaticText, .name = "StaticText17", .left = 78, .top = 493, .width = 118, .height = 21,
     .text = "Awards:", .size = 14, .align = AlignRight},
    {.kind = K::StaticText, .name = "StaticText18", .left = 568, .top = 100, .width = 118, .height = 21,
     .text = "Scoreboard", .size = 14, .align = AlignCenter},
    {.kind = K::StaticText, .name = "StaticText3", .left = 45, .top = 141, .width = 176, .height = 20,
     .text = "Addition and Subtraction"},
    {.kind = K::StaticText, .name = "StaticText11", .left = 45, .top = 170, .width = 176, .height = 20,
     .text = "Multiplication and Division"},
    {.kind = K::StaticText, .name = "StaticText13", .left = 45, .top = 199, .width = 176, .height = 20,
     .text = "Miscellaneous"},
    {.kind = K::Line, .name = "Line1", .left = -1, .top = 275, .width = 735, .height = 275, .color = 0x808080,
     .border = 2},
    {.kind = K::StaticText, .name = "StaticText19", .left = 265, .top = 32, .width = 206, .height = 28,
     .text = "Drillwick", .font = "Times", .size = 24, .align = AlignCenter, .color = 0x000080},
    {.kind = K::PopupMenu, .name = "PopupMenu1", .left = 119, .top = 104, .width = 90, .height = 20,
     .text = "Advanced\rAverage\rEasy\rBasic\rDecimals", .tabIndex = 50, .hasOpen = true,
     .label = "StaticText20"},
    {.kind = K::StaticText, .name = "StaticText20", .left = 26, .top = 102, .width = 88, .height = 21,
     .text = "Level: ", .align = AlignRight},
};

// The window's own settings, passed to Build alongside kControls. The control coordinates are laid
// out for this 733 by 550 size, so the award row's frames end at 524, leaving 26 pixels below
// them.
constexpr WindowDesign kWindow = {
    .title = "Drillwick", .width = 733, .height = 550, .frame = Frame::Document, .closeButton = true,
};
} // namespace

// Exposes the control table without building anything. The span views a namespace-scope constant
// array that lives for the whole program, so callers may keep the span.
std::span<const ControlDesign> Window1::Design()
{
    // The array converts to a span covering all of its entries, so adding a control to kControls
    // needs no change here.
    return kControls;
}

// Sets the menu bar, creates the window and its controls from the two tables, then fixes the award
// row's reading order and sets the pictures. Each step after Build looks controls up by design
// name, so it must follow Build.
void Window1::BuildDesign()
{
    // Runs before Build, so the menu bar, if there is one, is in place before any control is
    // created.
    Layout();
    // Creates the controls in kControls order, and that order also sets their stacking. After it,
    // slot 1's frame and well are the last of the award row, above slots 2 to 6.
    Build(kWindow, kControls);
    // Screen readers take a window's controls in their stacking order: slot 1
    // (made last) and its frame go below slot 2, so that the row reads left
    // to right. The slots do not overlap, so nothing drawn changes.
    auto* slot2Frame = require<QWidget>(QStringLiteral("Rectangle9"));
    // The frame goes first: stackUnder puts a widget just below the named sibling, so after this
    // line Rectangle8 sits directly under Rectangle9.
    require<QWidget>(QStringLiteral("Rectangle8"))->stackUnder(slot2Frame);
    // Slot 1's well (index 1) then goes just under Rectangle9 as well, which lands it between
    // Rectangle8 and Rectangle9. The order becomes frame 1, well 1, frame 2, well 2, keeping each
    // frame just before its well as in the rest of the row. Swapping the two calls would put the
    // well below its own frame.
    require<QWidget>(QStringLiteral("ImageWell1"), 1)->stackUnder(slot2Frame);
    // Runs after Build and the restacking, when every control in kControls exists.
    SetDesignPictures(*this);
}

} // namespace drillwick
