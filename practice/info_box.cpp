/*
 * Builds the Info dialog from a window design and a table of controls, handed to the DesignWindow
 * base in BuildDesign, and wires the OK button in ConnectHandlers. Opening the window turns off
 * the main window's Help Me and Info buttons and closing it turns them back on, so Event_Open and
 * Event_Close must stay paired. The OK button and a mouse press anywhere in the window both call
 * close().
 */
#include "practice/info_box.h"

#include <QPushButton>

#include "practice/window1.h"

namespace drillwick {

namespace {
using K = Kind;

// Lines inside these texts are separated by "\r", as in every text of the table below.
constexpr const char* kIntro =
    "This program provides tutorials and exercises on fractions. It is capable of generating a large variety of "
    "sums on fractions and mixed numbers for practice.\r\rTYPE OF SUMS:\rLevel: Advanced (includes negative "
    "fractions) or Average (excludes negative fractions)\r1. Addition and subtraction of fractions and mixed "
    "numbers\r2. Multiplication and division of fractions and mixed numbers\r3. Miscellaneous sums on fractions "
    "and mixed numbers";
constexpr const char* kEasy =
    "Level: Easy\r1. Addition and subtraction of simple fractions\r2. Multiplication and division of simple "
    "fractions\r3. Miscellaneous sums on simple fractions (Order of calculations)";
constexpr const char* kBasic =
    "Level: Basic\r1. Equivalent fractions - reducing fractions to their lowest terms\r2. Expressing improper "
    "fractions as mixed numbers\r3. Expressing mixed numbers as improper fractions";
constexpr const char* kDecimals =
    "Level: Decimals\r1. Addition and subtraction of decimal numbers\r2. Multiplication and division of decimal "
    "numbers\r3. Miscellaneous sums on decimals";
constexpr const char* kScore =
    "SCORE:\rCorrect answer:  10 marks (9 marks if you used Help)\rWrong answer:    0";
constexpr const char* kReport =
    "REPORT:\rAfter practising, click \"Print Report\" to print a copy of the report. (Make sure the printer is on "
    "before doing this.) You can also print from the File Menu.";
constexpr const char* kSaving = "To save a copy, click \"Print Report\", then select \"Print to File (PDF)\".";

// Every body text shares the Helvetica font, size 12 and multiline; only its name, rectangle and
// text differ, and fields not named keep their defaults.
constexpr ControlDesign Text(const char* name, int left, int top, int width, int height, const char* text)
{
    return {.kind = K::StaticText, .name = name, .left = left, .top = top, .width = width, .height = height,
            .text = text, .font = "Helvetica", .size = 12, .multiline = true};
}

// The entries are not in top-to-bottom order: the score text at top 323 follows the report texts
// at 370 and 415. Each entry is placed by its own left and top.
constexpr ControlDesign kControls[] = {
    {.kind = K::StaticText, .name = "StaticText2", .left = 199, .top = 10, .width = 197, .height = 28,
     .text = "Drillwick", .size = 16, .align = AlignCenter, .color = 0x1822CD, .multiline = true},
    {.kind = K::PushButton, .name = "PushButton1", .left = 509, .top = 446, .width = 60, .height = 20, .text = "OK",
     .isDefault = true, .isCancel = true},
    Text("StaticText1", 33, 39, 534, 108, kIntro),
    Text("StaticText6", 33, 370, 530, 44, kReport),
    Text("StaticText7", 33, 415, 530, 27, kSaving),
    Text("StaticText10", 33, 323, 530, 52, kScore),
    Text("StaticText8", 33, 143, 531, 63, kEasy),
    Text("StaticText9", 33, 200, 531, 63, kBasic),
    Text("StaticText4", 33, 257, 531, 63, kDecimals),
};

// Without a close button the window is left only through OK or a click inside it.
constexpr WindowDesign kWindow = {
    .title = "Drillwick - Info", .width = 600, .height = 480, .frame = Frame::Dialog, .closeButton = false,
};

// Help Me and Info are unavailable exactly while this window is open.
void EnableHelpAndInfo(bool on)
{
    // When no main window is open this does nothing.
    if (Window1* main = Implicit<Window1>::IfOpen())
        main->SetHelpAndInfoEnabled(on);
}
} // namespace

// The same table that BuildDesign builds from, so whatever reads the design sees exactly the
// controls built.
std::span<const ControlDesign> InfoBox::Design()
{
    return kControls;
}

void InfoBox::BuildDesign()
{
    Build(kWindow, kControls);
}

void InfoBox::ConnectHandlers()
{
    // The name must match the OK button's entry in kControls.
    on<QPushButton>(QStringLiteral("PushButton1"), &QPushButton::clicked, [this] { PushButton1_Action(); });
}

void InfoBox::Event_Open()
{
    // Undone by Event_Close; the two must stay in step, or the main window's buttons stay off.
    EnableHelpAndInfo(false);
}

void InfoBox::Event_Close()
{
    // Turns Help Me and Info back on, however the window was closed.
    EnableHelpAndInfo(true);
}

void InfoBox::PushButton1_Action()
{
    close();
}

// The press position is ignored: a click anywhere does what OK does.
bool InfoBox::Event_MouseDown(int, int)
{
    close();
    return false;
}

} // namespace drillwick
