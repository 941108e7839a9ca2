/*
 * Builds the five-tab program-help window from the constant kControls table. The Practice tab's
 * level popup and three type buttons show a description from kDescriptions. ConnectHandlers runs
 * after the build: it tightens the Helvetica line spacing, looks up the popup, the buttons, their
 * captions and the two notes once, and binds the handlers. When the window's Open event runs, the
 * popup moves to row 1, which relabels the type buttons through the change signal. A type click,
 * or a later level change, then shows the text that Description picks for that level and type.
 */
#include "app/main_help.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "framework/controls.h"
#include "practice/design_pictures.h"
#include "practice/engine/levels.h"
#include "teaching/help_page.h"

namespace drillwick {

namespace {
using K = Kind;
using page::T;

// Used for the two notes and for the small fractions set inside the answers note.
constexpr Rgb NoteBlue = page::NoteBlue;

// Puts a row on page `tab` of the window's tab panel.
constexpr ControlDesign On(int tab, ControlDesign d)
{
    // Tab numbers count from 1 and follow the TabPanel1 text: 1 Practice, 2 Answers, 3 Help, 4
    // Awards, 5 Support.
    d.tabPanelIndex = tab;
    return d;
}
constexpr ControlDesign Hidden(ControlDesign d)
{
    // The control is still built and can be found by name, but it stays unseen until code shows
    // it; StaticText41 is the only row wrapped this way, and PopupMenu1_Change shows it.
    d.visible = false;
    return d;
}
// A numerator or denominator of a small text-book fraction on the Answers tab.
constexpr ControlDesign Small(const char* name, int left, int top, const char* text, bool numerator,
                              Rgb color = page::Black)
{
    // Each digit box is 16 by 16 on the Answers tab. Only the style string differs: "10 U" for a
    // numerator, "10" for a denominator. A pair sits 11 pixels apart, e.g. 4 at top 297 over 6 at
    // top 308.
    return On(2, T(name, left, top, 16, 16, text, numerator ? "10 U" : "10", color));
}
constexpr ControlDesign Radio(const char* name, int top, const char* label)
{
    // Every type button sits at left 55 on the Practice tab, inside Rectangle4, with tops 29 apart
    // (148, 177, 206). Its caption is the separate StaticText named by label, which
    // PopupMenu1_Change rewrites.
    return {.kind = K::RadioButton, .name = name, .left = 55, .top = top, .width = 18, .height = 18,
            .font = "Arial", .bold = true, .tabPanelIndex = 1, .label = label};
}
constexpr ControlDesign Picture(const char* name, int top, const char* picture)
{
    // All four award pictures share left 442 on the Awards tab, to the right of StaticText53,
    // which ends at 421 (75 + 346).
    return {.kind = K::ImageWell, .name = name, .left = 442, .top = top, .width = 32, .height = 32,
            .tabPanelIndex = 4, .picture = picture};
}

// Lines are split by \r. The long run of empty lines after step 1 leaves room for the level popup,
// the grey type box and the description, which lie between tops 91 and 242 on the same tab.
constexpr const char* kInstructions =
    "To begin your practice, do the following:\r\r1.  Click a radio button to select the type of sums you wish "
    "to do. (Click to see details.)\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r2.  Type in your name. (If necessary, enter your "
    "class. If the date shown is wrong, correct it.)\r\r3.  Click 'Practice Now' and follow the instructions on "
    "screen after that.\r\r\r\r\rMaximum number of sums per session: 200\r(New sums will be generated with each "
    "session.)";

// Requirements and removal as they are for this program on Linux; the files
// named after the desktop id and the contact block come from the build's settings.
constexpr const char* kSupport =
    "For more information, click the 'Info' button on the main window or refer to the User's Manual.\r\r"
    "System Requirements:\r\r"
    "A PC with Linux and a graphical desktop\r"
    "Qt 6.4 or later\r\r\r"
    "To uninstall the program:\r\r"
    "Remove the drillwick package with your package manager, or delete the\r"
    "installed files: bin/drillwick, share/drillwick, the drillwick icons,\r"
    DRILLWICK_DESKTOP_ID ".desktop and " DRILLWICK_DESKTOP_ID ".metainfo.xml.\r\r"
    "If you have any other questions, need support, or wish to report a bug, please contact us:\r\r"
    "Email: " DRILLWICK_SUPPORT_EMAIL "\r\r\r\r\r" DRILLWICK_COMPANY "\r" DRILLWICK_COUNTRY ".\r"
    "Web site: " DRILLWICK_HOMEPAGE;

// The runs of spaces after "e.g." and "to" are filled by StaticText14 to StaticText21. They hold 4
// over 6 and 2 over 3 on the first line (left 344 and 462), and 5 over 2 and 1 over 2 on the third
// line (left 385 and 519), all in NoteBlue like the note.
constexpr const char* kAnswersNote =
    "Note:\r1.  Fractions must be reduced to their lowest terms e.g.     must be reduced to     and entered \r"
    "     as 2/3. If 4/6 is entered as the answer, it will be marked as wrong.\r\r2.  Improper fractions must be "
    "converted to mixed numbers e.g     must be converted to 2   \r     and entered as 2/1/2. If 5/2 is entered "
    "as the answer, it will be marked as wrong, except \r     when a question requires the answer to be an "
    "improper fraction.";

// The empty lines after the first paragraph leave room for the illustrative HelpButton, placed at
// top 109 over this text, which starts at top 55.
constexpr const char* kHelpText =
    "The help is available when there is a sum in the main window. If you have done a sum wrongly, you can use "
    "the help to check the method. (No marks will be deducted for this.) To use the help, click the 'Help Me' "
    "button (Ctrl+H).\r\r\r\r\r\rWhen you click on the 'Help Me' button, you will see worked examples similar to "
    "the sum presented by Drillwick. You can follow the steps in the examples to do the sum.\r";

// The empty lines space the paragraphs out along the pictures Image10 to Image40, placed at tops
// 102, 157, 210 and 260.
constexpr const char* kAwardsText =
    "For addition and subtraction, the user is awarded a star for every 10 sums done correctly. The number of "
    "correct sums needed to earn an award varies slightly with the type of sums.\r\r\rAfter getting three stars, "
    "the next award will be a medal.\r\r\r\rAfter two medals, the final award will be a cup.\r\r\r\rIf the user "
    "gets 10 sums wrong, he gets a 'bomb'. If he has already received awards, the 'bomb' will replace his latest "
    "award. He will need to get another award to replace the 'bomb'.";

// In creation order: later rows lie above earlier ones, so every label, box,
// button, picture and small fraction lies above the text it is set on.
constexpr ControlDesign kControls[] = {
    {.kind = K::PushButton, .name = "PushButton1", .left = 487, .top = 397, .width = 69, .height = 20,
     .text = "Close", .isCancel = true},
    {.kind = K::TabPanel, .name = "TabPanel1", .left = 21, .top = 10, .width = 529, .height = 380,
     .text = "Practice\rAnswers\rHelp\rAwards\rSupport"},
    On(1, T("StaticText1", 36, 50, 500, 335, kInstructions, "")),
    {.kind = K::Rectangle, .name = "Rectangle4", .left = 51, .top = 142, .width = 190, .height = 87,
     .color = 0x000000, .border = 1, .fill = 0xE6E6E6, .tabPanelIndex = 1},
    Radio("RadioButton1", 148, "StaticText3"),
    Radio("RadioButton2", 177, "StaticText11"),
    Radio("RadioButton3", 206, "StaticText13"),
    On(1, T("StaticText2", 49, 91, 203, 23, "Select Level and Type of Sums:", "System B S")),
    On(1, T("StaticText3", 76, 147, 176, 20, "Addition and Subtraction", "System S")),
    On(1, T("StaticText11", 76, 176, 176, 20, "Multiplication and Division", "System S")),
    On(1, T("StaticText13", 76, 205, 176, 20, "Miscellaneous", "System S")),
    On(1, T("StaticText4", 264, 142, 243, 100, "", "System", NoteBlue)),
    {.kind = K::PopupMenu, .name = "PopupMenu1", .left = 149, .top = 115, .width = 90, .height = 20,
     .text = "Advanced\rAverage\rEasy\rBasic\rDecimals", .tabPanelIndex = 1, .hasOpen = true},
    On(1, T("StaticText24", 56, 116, 88, 21, "Level: ", "S R")),
    Hidden(On(1, T("StaticText41", 55, 299, 479, 45,
                   "Drillwick displays the decimal separator in the system. To change the decimal separator, "
                   "change it in the system and re-launch Drillwick.",
                   "System", NoteBlue))),
    On(5, T("StaticText12", 36, 50, 500, 330, kSupport, "")),
    On(2, T("StaticText56", 40, 58, 498, 55,
            "Drillwick is designed so that it is easy for you to enter your answers without the need for any "
            "special codes.",
            "")),
    On(2, T("StaticText61", 58, 91, 127, 22, "Answers", "U")),
    On(2, T("StaticText63", 182, 91, 354, 22, "How to Enter the Answers", "U")),
    Small("StaticText6", 65, 125, " 7 ", true),
    On(4, T("StaticText52", 45, 55, 503, 37,
            "In every session awards are given for good performance to encourage users to do more sums and to do "
            "them accurately.  ",
            "")),
    On(4, T("StaticText53", 75, 103, 346, 280, kAwardsText, "")),
    Picture("Image10", 102, "star"),
    Picture("Image20", 157, "Medal"),
    Picture("Image30", 210, "Cup"),
    Picture("Image40", 260, "bomb"),
    Small("StaticText5", 65, 136, "12", false),
    Small("StaticText7", 59, 148, "3", true),
    Small("StaticText8", 59, 159, "4", false),
    On(2, T("StaticText9", 45, 252, 498, 55,
            "Click 'OK' or press the Enter or Return key after entering your answer and Drillwick will convert "
            "and display it in text book style.",
            "")),
    On(2, T("StaticText10", 45, 292, 505, 93, kAnswersNote, "", NoteBlue)),
    Small("StaticText14", 344, 297, "4", true, NoteBlue),
    Small("StaticText15", 344, 308, "6", false, NoteBlue),
    Small("StaticText16", 462, 297, "2", true, NoteBlue),
    Small("StaticText17", 462, 308, "3", false, NoteBlue),
    Small("StaticText18", 385, 333, "5", true, NoteBlue),
    Small("StaticText19", 385, 344, "2", false, NoteBlue),
    Small("StaticText20", 519, 334, "1", true, NoteBlue),
    Small("StaticText21", 519, 345, "2", false, NoteBlue),
    Small("StaticText22", 60, 174, "12", true),
    Small("StaticText23", 63, 185, "5", false),
    On(3, T("StaticText25", 44, 55, 482, 309, kHelpText, "")),
    // For illustration only: it has no handler.
    {.kind = K::PushButton, .name = "HelpButton", .left = 44, .top = 109, .width = 76, .height = 20,
     .text = "Help Me", .tabPanelIndex = 3, .helpTag = "This button is for illustration only."},
    On(2, T("StaticText26", 58, 110, 44, 17, "25", "")),
    On(2, T("StaticText27", 189, 110, 44, 17, "25", "")),
    On(2, T("StaticText28", 48, 129, 16, 16, "3", "R")),
    On(2, T("StaticText29", 189, 130, 44, 17, "3/7/12", "")),
    On(2, T("StaticText30", 189, 151, 44, 17, "3/4", "")),
    On(2, T("StaticText32", 189, 174, 349, 21, "12/5 (Only for answers to: Level: Basic, Improper Fractions)", "")),
    Small("StaticText31", 72, 199, "2", true),
    Small("StaticText33", 72, 210, "5", false),
    On(2, T("StaticText34", 55, 204, 16, 16, "-2", "R")),
    On(2, T("StaticText35", 189, 201, 44, 17, "-2/2/5", "")),
    Small("StaticText36", 67, 223, "3", true),
    Small("StaticText37", 67, 234, "5", false),
    On(2, T("StaticText38", 49, 227, 16, 16, "-", "R")),
    On(2, T("StaticText39", 189, 224, 44, 17, "-3/5", "")),
};
// Pins the row count: adding or removing a row stops the build until this number changes with it.
static_assert(std::size(kControls) == 57);

// Unlike the About box, this window has a floating frame with its own close button, so the title
// bar closes it as well as PushButton1.
constexpr WindowDesign kWindow = {
    .title = "Drillwick Help", .width = 570, .height = 428, .frame = Frame::Floating, .closeButton = true,
};

// By level row (0 "Advanced" to 4 "Decimals") and type button.
constexpr const char* kDescriptions[5][3] = {
    {"Select this option if you wish to practise the addition and subtraction of fractions and mixed numbers. "
     "(Includes negative fractions - requires knowledge of integers)",
     "Select this option if you wish to practise the multiplication and division of fractions and mixed numbers. "
     "(Includes negative fractions - requires knowledge of integers)",
     "Select this option if you have learnt to do sums on addition, subtraction, multiplication and division. "
     "(Includes negative fractions - requires knowledge of integers)"},
    {"Select this option if you wish to practise the addition and subtraction of fractions and mixed numbers. "
     "They include sums on the addition and subtraction of two or three numbers. (Positive fractions only)",
     "Select this option if you wish to practise the multiplication and division of fractions and mixed numbers. "
     "They include sums with two or three numbers. (Positive fractions only)",
     "Select this option if you have learnt to do sums with a combination of addition, subtraction, "
     "multiplication and division. The order of calculations must be observed. (Positive fractions only)"},
    {"Select this option if you wish to practise the addition and subtraction of simple fractions.",
     "Select this option if you wish to practise the multiplication and division of simple fractions. They "
     "include sums with two or three fractions.",
     "Select this option if you have learnt to do sums with a combination of addition, subtraction, "
     "multiplication and division. The order of calculations must be observed."},
    {"Select this option if you wish do sums on equivalent fractions - reducing a fraction to its lowest terms.",
     "Select this option if you wish to practise expressing improper fractions as mixed numbers.",
     "Select this option if you wish to practise expressing mixed numbers as improper fractions."},
    {"Select this option if you wish to practise the addition and subtraction of decimal numbers.",
     "Select this option if you wish to practise the multiplication and division of decimal numbers.",
     "Select this option if you wish to do sums on addition, subtraction, multiplication and division of decimal "
     "numbers."},
};

// Parallel to kLabelNames: entry k of each belongs to type number k + 1, and ConnectHandlers pairs
// them by that index into RadioButtons and TypeLabels.
constexpr const char* kRadioNames[3] = {"RadioButton1", "RadioButton2", "RadioButton3"};
constexpr const char* kLabelNames[3] = {"StaticText3", "StaticText11", "StaticText13"};
} // namespace

// Static, so the table can be read without making a window.
std::span<const ControlDesign> MainHelp::Design()
{
    return kControls;
}

// Makes the window and its controls from kWindow and kControls in table order; the names that
// ConnectHandlers looks up must be in this table.
void MainHelp::BuildDesign()
{
    Build(kWindow, kControls);
}

QString MainHelp::Description(int row, int type)
{
    // A type outside 1 to 3 gives an empty string, before any row is read; shown in StaticText4,
    // that clears it.
    if (type < 1 || type > 3)
        return {};
    // Rows 0 to Basic index the table directly, and every other row falls back to Decimals. Row 3
    // with type 1 gives the equivalent-fractions text. Row -1 (a popup with no selection) or row
    // 9, with type 2, gives the decimal multiplication text.
    const int r = row >= 0 && row <= static_cast<int>(LevelRow::Basic) ? row : static_cast<int>(LevelRow::Decimals);
    // type - 1 turns the 1-based button number into the column.
    return QString::fromUtf8(kDescriptions[r][type - 1]);
}

void MainHelp::ConnectHandlers()
{
    SetDesignPictures(*this);
    // The empty lines and runs of spaces of the Helvetica texts hold the level
    // box, the "Help Me" button, the pictures and the small fractions. They were
    // laid out for Helvetica lines one text size apart; other fonts' own
    // spacing is wider and would push the text out from under them.
    for (QObject* c : controls()) {
        // qobject_cast gives null for the tab panel, buttons, pictures and other non-text
        // controls, so the check skips them.
        auto* t = qobject_cast<StaticText*>(c);
        // A text also needs the multiline flag and the Helvetica font in its design row; its
        // design size becomes the spacing, e.g. 10 for a size-10 text.
        if (t && t->multiline() && designOf(c)->font == std::string_view("Helvetica"))
            t->setLineSpacing(designOf(c)->size);
    }
    // Fetched once, so the handlers need no lookups; they are set before the bindings below, which
    // is the earliest any handler can run.
    PopupMenu1 = require<QComboBox>(QStringLiteral("PopupMenu1"));
    // Index k pairs RadioButton k+1 with its caption, so RadioButtons[k] and TypeLabels[k] stand
    // for the same type number.
    for (std::size_t k = 0; k < 3; ++k) {
        RadioButtons[k] = require<QRadioButton>(QString::fromLatin1(kRadioNames[k]));
        TypeLabels[k] = require<StaticText>(QString::fromLatin1(kLabelNames[k]));
    }
    StaticText4 = require<StaticText>(QStringLiteral("StaticText4"));
    StaticText41 = require<StaticText>(QStringLiteral("StaticText41"));
    on<QPushButton>(QStringLiteral("PushButton1"), &QPushButton::clicked, [this] { PushButton1_Action(); });
    // A click on a type button runs its Action, also when it is selected already.
    on<QRadioButton>(QStringLiteral("RadioButton1"), &QRadioButton::clicked, [this] { RadioButton1_Action(); });
    on<QRadioButton>(QStringLiteral("RadioButton2"), &QRadioButton::clicked, [this] { RadioButton2_Action(); });
    on<QRadioButton>(QStringLiteral("RadioButton3"), &QRadioButton::clicked, [this] { RadioButton3_Action(); });
    // currentIndexChanged also fires when code sets the index, which is how PopupMenu1_Open
    // reaches PopupMenu1_Change; it does not fire when the index stays the same.
    on<QComboBox>(QStringLiteral("PopupMenu1"), &QComboBox::currentIndexChanged, [this] { PopupMenu1_Change(); });
}

void MainHelp::Event_Open()
{
    // The popup's Open event.
    PopupMenu1_Open();
}

void MainHelp::PushButton1_Action()
{
    close();
}

// The level is read from the popup at the time of the call, so a type click shows the text for the
// level chosen now.
void MainHelp::ShowDescription(int type)
{
    StaticText4->setText(Description(PopupMenu1->currentIndex(), type));
}

void MainHelp::RadioButton1_Action()
{
    ShowDescription(1);
}

void MainHelp::RadioButton2_Action()
{
    ShowDescription(2);
}

void MainHelp::RadioButton3_Action()
{
    ShowDescription(3);
}

void MainHelp::PopupMenu1_Open()
{
    // Row 1 is "Average" in the popup's item list. If the popup already shows row 1, no change
    // signal fires and the captions are not rewritten here.
    PopupMenu1->setCurrentIndex(1);
}

void MainHelp::PopupMenu1_Change()
{
    const int row = PopupMenu1->currentIndex();
    // Rows 0, 1, 2 and 4 have the standard labels, any other row those of "Basic".
    const LevelRow level = LevelFromIndex(row).value_or(LevelRow::Basic);
    // TypeLabel takes the 1-based type, so k + 1 runs from 1 to 3 over the three captions.
    for (std::size_t k = 0; k < 3; ++k)
        TypeLabels[k]->setText(TypeLabel(level, static_cast<int>(k) + 1));

    // The chosen type's description for the new level.
    for (std::size_t k = 0; k < 3; ++k) {
        // The first checked button found gives the type. With none checked, StaticText4 keeps
        // whatever text it had.
        if (RadioButtons[k]->isChecked()) {
            ShowDescription(static_cast<int>(k) + 1);
            break;
        }
    }

    // StaticText41 starts hidden by its design row. It shows only while row 4, Decimals, is chosen
    // and hides again on any other row, including -1.
    StaticText41->setVisible(row == static_cast<int>(LevelRow::Decimals));
}

} // namespace drillwick
