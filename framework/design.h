#pragma once
// Window designs as data: a window is a WindowDesign plus a table of
// ControlDesign rows in creation order. One builder (DesignWindow::Build)
// turns them into a Qt window with absolutely placed controls.

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

namespace drillwick {

enum class Kind : std::uint8_t {
    PushButton,
    StaticText,
    TextField,
    RadioButton,
    PopupMenu,
    Canvas,
    ImageWell,
    Rectangle,
    Line,
    Timer,
    TabPanel,
};

enum Align : std::uint8_t { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

// Index of a control that is not an element of a control array.
inline constexpr int NoIndex = INT_MIN;

// Colours as written in the designs: 0xRRGGBB.
using Rgb = std::uint32_t;

struct ControlDesign {
    Kind kind = Kind::StaticText;
    const char* name = "";
    // Box in pixels of the window's content area. A line gives its end points
    // instead: left = X1, top = Y1, width = X2, height = Y2.
    int left = 0, top = 0, width = 0, height = 0;
    // Caption, text, popup rows or tab names; "\r" separates lines or rows. UTF-8.
    const char* text = "";
    const char* font = "System";
    int size = 12;  // points; one point is one pixel on the designs' screen
    bool bold = false, italic = false, underline = false;
    Align align = AlignLeft;
    Rgb color = 0x000000;  // text colour; line colour; rectangle border colour
    bool multiline = false;
    bool visible = true;
    bool enabled = true;
    bool isDefault = false;  // push button: the window's default button
    bool isCancel = false;   // push button: the window's cancel button
    int index = NoIndex;     // element of a control array
    int limit = 0;           // text field: most characters (0 = no limit)
    int border = 1;          // rectangle border or line width
    Rgb fill = 0xFFFFFF;     // rectangle fill
    int tabPanelIndex = 0;   // page (1..) of the window's tab panel; 0 = none
    const char* picture = "";  // image well picture or canvas backdrop name
    const char* helpTag = "";  // tooltip
    int period = 0;            // timer: milliseconds (repeating)
    int tabIndex = -1;         // keyboard order, -1 = none given
    bool hasOpen = false;      // the window runs an Open handler for this control
    // The frame (a rectangle) the control lies inside: its tabIndex counts
    // within that frame, whose controls take the frame's place in the
    // window's keyboard order.
    const char* inside = "";
    // The static text that stands beside the control as its caption: what a
    // screen reader names the control, kept in step with the text.
    const char* label = "";
};

enum class Frame : std::uint8_t { Document, Dialog, Floating };

struct WindowDesign {
    const char* title = "";
    int width = 0, height = 0;
    Frame frame = Frame::Document;
    bool closeButton = true;
    bool minimizeButton = false, maximizeButton = false;
    bool resizeable = false;
    bool visible = true;
    // What a screen reader calls the window when it opens, where the title
    // alone would not say which window it is ("" = the title).
    const char* accessibleName = "";
};

} // namespace drillwick
