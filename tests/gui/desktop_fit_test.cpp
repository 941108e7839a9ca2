// How the windows meet the desktop: readable under a dark theme, a keyboard
// flow that follows the designs and never stalls, and what a screen reader
// is told about each control.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QMenuBar>
#include <QTabBar>

#include <cmath>
#include <functional>
#include <utility>
#include <variant>

#include "practice/info_box.h"
#include "practice/quit_dialogs.h"
#include "framework/accessibility.h"
#include "practice/engine/run_control.h"
#include "practice/engine/slash_form.h"
#include "practice_fixture.h"
#include "teaching/help_page.h"

namespace drillwick::testing {
namespace {

// ---------------------------------------------------------------- contrast

double Luminance(const QColor& c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of two colours as the web content guidelines define it.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette()
{
    QPalette dark(QColor(49, 54, 59));  // light texts on dark fields
    dark.setColor(QPalette::Window, QColor(35, 38, 41));
    return dark;
}

// Windows built after a dark theme has set the application's palette.
class DarkTheme : public PracticeRun {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        PracticeRun::SetUp();
    }
    void TearDown() override
    {
        PracticeRun::TearDown();
        QApplication::setPalette(saved_);
    }

    // A static text's colour against the background its window paints
    // beside it (a corner of the content, where no control lies).
    static double TextContrast(DesignWindow& window, const char* text)
    {
        auto* t = window.require<StaticText>(QString::fromLatin1(text));
        window.show();
        const QImage shot = window.grab().toImage();
        const QColor background = shot.pixelColor(window.content()->mapTo(&window, QPoint(1, 1)));
        return Contrast(t->textColor(), background);
    }

private:
    QPalette saved_;
};

TEST_F(DarkTheme, StaticTextsStandOutFromTheirWindows)
{
    EXPECT_GE(TextContrast(*w, "StaticText6"), 4.5) << "main window";
    QTest::mouseClick(button("InfoButton"), Qt::LeftButton);
    InfoBox* info = Implicit<InfoBox>::IfOpen();
    ASSERT_TRUE(info);
    EXPECT_GE(TextContrast(*info, "StaticText1"), 4.5) << "Info window";
    HelpPage* page = HelpWindow(29);
    ASSERT_TRUE(page);
    EXPECT_GE(TextContrast(*page, "StaticText9"), 4.5) << "teaching page 29";
}

TEST_F(DarkTheme, StandardControlsAreReadableAndStandardDialogsKeepTheTheme)
{
    struct Case {
        const char* control;
        QPalette::ColorRole text, background;
    } cases[] = {
        {"NameField", QPalette::Text, QPalette::Base},
        {"InfoButton", QPalette::ButtonText, QPalette::Button},
        {"RadioButton1", QPalette::WindowText, QPalette::Window},
        {"PopupMenu1", QPalette::ButtonText, QPalette::Button},
    };
    for (const Case& k : cases) {
        const QPalette p = c(k.control)->palette();
        EXPECT_GE(Contrast(p.color(QPalette::Active, k.text), p.color(QPalette::Active, k.background)), 4.5)
            << k.control;
        // A disabled field still shows the pupil's name.
        EXPECT_GE(Contrast(p.color(QPalette::Disabled, k.text), p.color(QPalette::Disabled, k.background)), 3.0)
            << k.control;
    }
    // A dialog that is not a design (as the print dialogs) follows the desktop.
    QDialog standard(w);
    EXPECT_EQ(standard.palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
}

// ---------------------------------------------------------------- keyboard

// The design controls that take the focus, in the order of the focus chain,
// from `first` round to it again. (Tab enters a group of radio buttons once,
// at its first or checked button; arrows move within it.)
QStringList TabChain(const DesignWindow& w, QWidget* first)
{
    QStringList names;
    QWidget* x = first;
    do {
        if (x->focusPolicy() != Qt::NoFocus && w.designOf(x))
            names << x->objectName();
        x = x->nextInFocusChain();
    } while (x && x != first);
    return names;
}

class Keyboard : public PracticeRun {
protected:
    // Answers the sum on screen and presses "Quit": the quit dialog, or null.
    QuitDialogBox* askToQuit() const
    {
        answer(rightAnswer());
        QTest::mouseClick(button("QuitButton"), Qt::LeftButton);
        return Implicit<QuitDialogBox>::IfOpen();
    }
};

TEST_F(Keyboard, TabFollowsTheMainWindowsTabIndexWithTheFramesInTheirPlaces)
{
    // Answer1 (in its frame) and the type buttons (in theirs) number from 0
    // inside their frames; each frame comes before "Continue", the first
    // numbered control created after it.
    EXPECT_EQ(TabChain(*w, field("Answer1")),
              QStringList({"Answer1", "RadioButton1", "RadioButton2", "RadioButton3", "ContinueButton",
                           "InfoButton", "NameField", "ClassField", "DateField", "StartButton", "HelpButton",
                           "PrintButton", "QuitButton", "OKButton", "PopupMenu1"}));
    // Real presses skip what is hidden or disabled.
    button("InfoButton")->setFocus();
    QStringList visited;
    for (int k = 0; k < 5; ++k) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        visited << w->focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({"NameField", "ClassField", "DateField", "PopupMenu1", "RadioButton1"}));
}

TEST_F(Keyboard, QuitDialogStartsOnDontQuitAndTabsInItsOrder)
{
    start();
    QuitDialogBox* quit = askToQuit();
    ASSERT_TRUE(quit);
    auto* dontQuit = quit->require<QPushButton>(QStringLiteral("DonQuitButton"));
    EXPECT_EQ(quit->focusWidget(), dontQuit);
    EXPECT_EQ(TabChain(*quit, dontQuit), QStringList({"DonQuitButton", "Quit1"}));
    QTest::keyClick(dontQuit, Qt::Key_Tab);
    EXPECT_EQ(quit->focusWidget()->objectName(), "Quit1");
}

// Creation order and keyboard order differ; a frame and a tab panel number
// their own controls from 0.
class OrderedWindow : public DesignWindow {
public:
    void BuildDesign() override
    {
        using K = Kind;
        static constexpr ControlDesign rows[] = {
            {.kind = K::PushButton, .name = "B", .left = 10, .top = 10, .width = 40, .height = 20, .tabIndex = 2},
            {.kind = K::TextField, .name = "F", .left = 60, .top = 10, .width = 40, .height = 20, .tabIndex = 0},
            {.kind = K::StaticText, .name = "Caption", .left = 10, .top = 40, .width = 60, .height = 20,
             .text = "Choose:"},
            {.kind = K::Rectangle, .name = "Frame", .left = 10, .top = 60, .width = 100, .height = 50},
            {.kind = K::RadioButton, .name = "Second", .left = 15, .top = 85, .width = 18, .height = 18,
             .tabIndex = 1, .inside = "Frame"},
            {.kind = K::RadioButton, .name = "First", .left = 15, .top = 65, .width = 18, .height = 18,
             .tabIndex = 0, .inside = "Frame", .label = "Caption"},
            {.kind = K::PushButton, .name = "C", .left = 120, .top = 10, .width = 40, .height = 20, .tabIndex = 1},
            {.kind = K::TabPanel, .name = "Tabs", .left = 10, .top = 120, .width = 200, .height = 100,
             .text = "One\rTwo", .tabIndex = 3},
            {.kind = K::TextField, .name = "OneB", .left = 20, .top = 170, .width = 40, .height = 20,
             .tabPanelIndex = 1, .tabIndex = 1},
            {.kind = K::TextField, .name = "OneA", .left = 80, .top = 170, .width = 40, .height = 20,
             .tabPanelIndex = 1, .tabIndex = 0},
            {.kind = K::TextField, .name = "TwoA", .left = 20, .top = 170, .width = 40, .height = 20,
             .tabPanelIndex = 2, .tabIndex = 0},
        };
        Build({.title = "Order", .width = 220, .height = 230, .frame = Frame::Dialog, .visible = false}, rows);
    }
};

TEST(DesignKeyboard, GroupsTakeTheirContainersPlaceAndKeepTheirOwnOrder)
{
    OrderedWindow w;
    w.BuildDesign();
    auto* f = w.require<QWidget>(QStringLiteral("F"));
    QStringList chain;
    for (QWidget* x = f; chain.size() < 20; x = x->nextInFocusChain()) {
        if (x == w.require<TabPanel>(QStringLiteral("Tabs"))->bar())
            chain << QStringLiteral("tab bar");
        else if (x->focusPolicy() != Qt::NoFocus && w.designOf(x))
            chain << x->objectName();
        if (x->nextInFocusChain() == f)
            break;
    }
    EXPECT_EQ(chain, QStringList({"F", "First", "Second", "C", "B", "tab bar", "OneA", "OneB", "TwoA"}));
    // The label row names its control for screen readers, and follows its text.
    auto* first = w.require<QWidget>(QStringLiteral("First"));
    EXPECT_EQ(first->accessibleName(), "Choose:");
    w.require<StaticText>(QStringLiteral("Caption"))->setText(QStringLiteral("Pick\rone"));
    EXPECT_EQ(first->accessibleName(), "Pick one");
}

TEST_F(Keyboard, AfterAnAnswerReturnOrSpaceContinuesAndTheAnswerFieldHasTheFocusAgain)
{
    start();
    answer(rightAnswer());
    EXPECT_EQ(w->focusWidget(), button("ContinueButton"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Module1.N, 2);
    EXPECT_EQ(w->focusWidget(), field("Answer1"));

    answer(QStringLiteral("99/100"));  // wrong: "Continue" all the same
    EXPECT_EQ(w->focusWidget(), button("ContinueButton"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Module1.N, 3);
    EXPECT_EQ(w->focusWidget(), field("Answer1"));
    // Return in the answer field still presses "OK", not "Continue".
    answer(rightAnswer());
    EXPECT_EQ(Module1.RorW[3], "correct.");
    EXPECT_EQ(Module1.N, 3);
}

// What a screen reader is told of a control.
QString Said(QObject* o, QAccessible::Text what)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(what) : QStringLiteral("<no interface>");
}

QString Name(QObject* o)
{
    return Said(o, QAccessible::Name);
}

QString Description(QObject* o)
{
    return Said(o, QAccessible::Description);
}

// Every control that takes the keyboard focus, in turn, and what its
// accessible description says as the focus lands: what a screen reader
// speaks with it.
class FocusPath : public QObject {
public:
    FocusPath()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!now)
                return;
            names << now->objectName();
            said << QAccessible::queryAccessibleInterface(now)->text(QAccessible::Description);
        });
    }
    QStringList names, said;
};

TEST_F(Keyboard, TheFocusGoesStraightBetweenTheAnswerFieldAndContinue)
{
    FocusPath path;
    start();
    answer(rightAnswer());
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    answer(QStringLiteral("99/100"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    // No stop on the controls after those that go (Info, Help Me) on the way.
    const qsizetype first = path.names.indexOf(QStringLiteral("Answer1"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(path.names.mid(first).join(u' ').toStdString(),
              "Answer1 ContinueButton Answer1 ContinueButton Answer1");
    for (const char* never : {"InfoButton", "HelpButton"})
        EXPECT_FALSE(path.names.contains(QString::fromLatin1(never))) << never;
}

TEST_F(Keyboard, TabAndShiftTabLeaveTheAnswerFieldWhileTheSumWaits)
{
    start();
    QTest::keyClicks(field("Answer1"), QStringLiteral("3"));
    QTest::keyClick(field("Answer1"), Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), button("InfoButton"));  // the next control that can take it
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), field("Answer1"));
    QTest::keyClick(field("Answer1"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), button("OKButton"));
    EXPECT_EQ(field("Answer1")->text(), "3");
    EXPECT_TRUE(shown("OKButton"));
}

TEST_F(Keyboard, ReturnPressesTheFocusedButtonOrElseTheDefaultOne)
{
    // The main window: Return on "Info", not on "Continue", the default.
    start();
    answer(rightAnswer());
    button("InfoButton")->setFocus();
    QTest::keyClick(button("InfoButton"), Qt::Key_Return);
    ASSERT_TRUE(Implicit<InfoBox>::IfOpen());
    EXPECT_EQ(Module1.N, 1);
    Implicit<InfoBox>::IfOpen()->close();
    QApplication::setActiveWindow(w);
    button("ContinueButton")->setFocus();
    QTest::keyClick(button("ContinueButton"), Qt::Key_Return);
    EXPECT_EQ(Module1.N, 2);

    // A dialog: Return on "Don't Quit", which is no default button.
    QuitDialogBox* quit = askToQuit();
    ASSERT_TRUE(quit);
    auto* dontQuit = quit->require<QPushButton>(QStringLiteral("DonQuitButton"));
    ASSERT_EQ(quit->focusWidget(), dontQuit);
    QTest::keyClick(dontQuit, Qt::Key_Return);
    EXPECT_FALSE(Implicit<QuitDialogBox>::IfOpen());
    EXPECT_TRUE(shown("ContinueButton"));
}

TEST_F(Keyboard, ACancelledQuitGivesTheKeyboardBackToTheNextStep)
{
    // However "Don't Quit" is given, the focus goes back to the next step with
    // the words said there, with no stop on Info on the way, and Return goes
    // on to the next sum.
    const std::pair<const char*, std::function<void(QuitDialogBox&)>> ways[] = {
        {"Return", [](QuitDialogBox& q) { QTest::keyClick(q.focusWidget(), Qt::Key_Return); }},
        {"Space", [](QuitDialogBox& q) { QTest::keyClick(q.focusWidget(), Qt::Key_Space); }},
        {"Escape", [](QuitDialogBox& q) { QTest::keyClick(q.focusWidget(), Qt::Key_Escape); }},
        {"closing", [](QuitDialogBox& q) { q.close(); }},
    };
    start();
    for (const auto& [way, dontQuit] : ways) {
        answer(QStringLiteral("99/100"));
        const QString verdict = Description(button("ContinueButton"));
        ASSERT_FALSE(verdict.isEmpty()) << way;
        FocusPath path;
        QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(w->focusWidget(), button("QuitButton")) << way;
        QTest::keyClick(button("QuitButton"), Qt::Key_Space);
        QuitDialogBox* quit = Implicit<QuitDialogBox>::IfOpen();
        ASSERT_TRUE(quit) << way;
        dontQuit(*quit);
        QApplication::setActiveWindow(w);  // as the desktop gives the keyboard back
        ASSERT_FALSE(Implicit<QuitDialogBox>::IfOpen()) << way;
        EXPECT_FALSE(path.names.contains(QStringLiteral("InfoButton"))) << way << ": " << path.names.join(u' ').toStdString();
        EXPECT_EQ(w->focusWidget(), button("ContinueButton")) << way;
        EXPECT_EQ(Description(button("ContinueButton")), verdict) << way;
        const int n = Module1.N;
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Module1.N, n + 1) << way;
        EXPECT_FALSE(Implicit<InfoBox>::IfOpen()) << way;
    }

    // After the last sum the next step is "Print  Report", with its words.
    answer(rightAnswer());
    Module1.N = Module1.MaxNo;
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(w->focusWidget(), button("PrintButton"));
    QTest::mouseClick(button("QuitButton"), Qt::LeftButton);
    ASSERT_TRUE(Implicit<QuitDialogBox>::IfOpen());
    Implicit<QuitDialogBox>::IfOpen()->close();
    QApplication::setActiveWindow(w);
    EXPECT_FALSE(shown("ContinueButton"));
    EXPECT_EQ(w->focusWidget(), button("PrintButton"));
    EXPECT_EQ(Description(button("PrintButton")), MaxSumsMessage);
}

TEST_F(Keyboard, MenuTitlesCarryMnemonicsAndAltOpensThem)
{
    QStringList titles;
    for (QAction* a : MenuInstance().actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Activity", "&Help"}));
    w->show();
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
    auto* file = MenuInstance().findChild<QMenu*>(QStringLiteral("UntitledMenu1"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->isVisible());
    file->hide();
}

// ---------------------------------------------------------------- screen readers

class ScreenReader : public PracticeRun {
protected:
    void SetUp() override
    {
        PracticeRun::SetUp();
        SetAnnouncementHookForTest([this](QAccessibleEvent& e) {
            if (e.type() == QAccessible::NameChanged || e.type() == QAccessible::DescriptionChanged)
                announced << e.object()->objectName();
        });
    }
    void TearDown() override
    {
        SetAnnouncementHookForTest(nullptr);
        PracticeRun::TearDown();
    }
    QStringList announced;
};

TEST_F(ScreenReader, StaticTextsAreReadAndTheirChangesAnnounced)
{
    QAccessibleInterface* feedback = QAccessible::queryAccessibleInterface(c("RorWStaticText"));
    ASSERT_TRUE(feedback);
    EXPECT_EQ(feedback->role(), QAccessible::StaticText);
    EXPECT_EQ(feedback->text(QAccessible::Name), "To begin, enter your name or click a button for more info.");
    EXPECT_EQ(Name(c("StaticText1")), "Click a\nButton\nBelow");

    start();
    answer(rightAnswer());
    for (const char* changed : {"EquationNumber", "TimerText", "RorWStaticText", "ScoreText"})
        EXPECT_TRUE(announced.contains(QString::fromLatin1(changed))) << changed;
    EXPECT_EQ(Description(c("ScoreText")), "10");
    EXPECT_EQ(Description(c("EquationNumber")), "1");
}

TEST_F(ScreenReader, ScoreClockAndSumNumberAreNamedByTheirCaptions)
{
    start();
    answer(rightAnswer());
    const struct {
        const char* control;
        const char* name;
        const char* description;
    } cases[] = {
        {"ScoreText", "Scoreboard", "10"},
        {"TimerText", "Timer", nullptr},  // the clock runs on
        {"EquationNumber", "Question Number:", "1"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(Name(c(k.control)), QString::fromUtf8(k.name)) << k.control;
        EXPECT_EQ(Description(c(k.control)), text(k.control)) << k.control;
        EXPECT_FALSE(text(k.control).isEmpty()) << k.control;
        if (k.description) {
            EXPECT_EQ(text(k.control), QString::fromUtf8(k.description)) << k.control;
        }
    }
    // A text without a caption is still named by what it shows.
    EXPECT_EQ(Name(c("RorWStaticText")), text("RorWStaticText"));
    EXPECT_EQ(Description(c("RorWStaticText")), "");
}

TEST_F(ScreenReader, FieldsAndTypeButtonsAreNamedByTheirCaptions)
{
    struct Case {
        const char* control;
        const char* name;
    } cases[] = {
        {"NameField", "Please type in your name:"}, {"ClassField", "Class:"},
        {"DateField", "Date:"},                     {"Answer1", "Your answer:"},
        {"RadioButton1", "Addition and Subtraction"},
        {"RadioButton2", "Multiplication and Division"}, {"RadioButton3", "Miscellaneous"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Name(c(k.control)), QString::fromUtf8(k.name)) << k.control;
    // The captions change with the level and the run; the names follow.
    start(LevelRow::Basic, 1);
    EXPECT_EQ(Name(c("RadioButton1")), text("StaticText3").simplified());
    EXPECT_NE(Name(c("RadioButton1")), "Addition and Subtraction");
    EXPECT_EQ(Name(c("NameField")), "Name:");
}

TEST_F(ScreenReader, CanvasesReadWhatTheyDraw)
{
    start(LevelRow::Average, 1);
    Module1.Q1[Module1.N] = QStringLiteral("3/1/3 + 7/5/7");
    w->grab();  // a canvas tells of a change when it draws it
    EXPECT_EQ(Name(c("Canvas1")), "3 and 1 third plus 7 and 5 sevenths");
    EXPECT_TRUE(announced.contains(QStringLiteral("Canvas1")));
    EXPECT_EQ(Name(c("Canvas2")), "");  // nothing drawn before a wrong answer

    answer(QStringLiteral("2/01/02"));
    EXPECT_EQ(Name(c("Canvas3")), "2 and 1 half");
    EXPECT_EQ(Name(c("Canvas2")), SpokenValue(Module1.An1[Module1.N]));
    EXPECT_FALSE(Name(c("Canvas2")).isEmpty());
}

TEST_F(ScreenReader, DecimalCanvasesReadTheDecimalText)
{
    start(LevelRow::Decimals, 1);
    EXPECT_EQ(Name(c("Canvas1")), SpokenSum(Module1.Q1[Module1.N]));
    EXPECT_TRUE(Name(c("Canvas1")).contains(u'.') || Name(c("Canvas1")).contains(Module1.DecPt));
    answer(QStringLiteral("-0.5"));
    EXPECT_EQ(Name(c("Canvas3")), "negative 0.5");
}

TEST_F(ScreenReader, TheAnswerFieldSaysItsSumAndContinueTheVerdictAsTheyTakeTheFocus)
{
    FocusPath path;
    start(LevelRow::Average, 1);
    ASSERT_EQ(path.names.last(), "Answer1");
    EXPECT_EQ(path.said.last(), "Sum 1: " + SpokenSum(Module1.Q1[1]));

    Module1.An1[1] = QStringLiteral("2/5/14");
    answer(QStringLiteral("1/2"));
    ASSERT_EQ(path.names.last(), "ContinueButton");
    EXPECT_EQ(path.said.last(), text("RorWStaticText") + " The correct answer is 2 and 5 over 14. Score: 0.");

    // The field was emptied at the verdict: emptied as it takes the focus
    // again, Orca takes the emptying for the focus and says nothing.
    QObject scope;
    int edits = 0;
    QObject::connect(field("Answer1"), &QLineEdit::textChanged, &scope, [&] { ++edits; });
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(field("Answer1")->text(), "");
    ASSERT_EQ(path.names.last(), "Answer1");
    EXPECT_EQ(path.said.last(), "Sum 2: " + SpokenSum(Module1.Q1[2]));
    answer(rightAnswer());
    EXPECT_EQ(path.said.last(), text("RorWStaticText") + " Score: 10.");
    EXPECT_EQ(Description(button("ContinueButton")), path.said.last());

    // The answer that brings an award says so.
    while (Module1.NAwards == 0) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        answer(rightAnswer());
    }
    EXPECT_TRUE(path.said.last().endsWith(QStringLiteral(" A star."))) << path.said.last().toStdString();
}

TEST_F(ScreenReader, AtTheLastSumPrintReportTakesTheFocusAndSaysTheFeedback)
{
    start();
    answer(rightAnswer());
    Module1.N = Module1.MaxNo;  // as after the 200th sum
    FocusPath path;
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(shown("ContinueButton"));
    EXPECT_EQ(path.names, QStringList({"PrintButton"}));
    EXPECT_EQ(path.said, QStringList({MaxSumsMessage}));
    EXPECT_EQ(text("RorWStaticText"), MaxSumsMessage);
}

TEST_F(ScreenReader, AfterPrintingTheButtonThatTakesTheFocusSaysTheFeedback)
{
    start();
    answer(rightAnswer());
    FocusPath path;
    // Cancelled, the run goes on from "Continue"; printed, it is over: "Quit".
    const struct {
        bool confirm;
        const char* focused;
    } presses[] = {{false, "ContinueButton"}, {true, "QuitButton"}};
    for (const auto& p : presses) {
        dialogs.confirmPrint = p.confirm;
        button("PrintButton")->setFocus();
        QTest::keyClick(button("PrintButton"), Qt::Key_Return);
        EXPECT_EQ(path.names.last(), p.focused);
        EXPECT_EQ(path.said.last(), text("RorWStaticText"));
        EXPECT_FALSE(text("RorWStaticText").isEmpty());
    }
    EXPECT_EQ(dialogs.printDialogs, 2);
    EXPECT_EQ(Module1.flag2, 1);
    EXPECT_EQ(Description(button("ContinueButton")), "");
    // While the print dialog opened, the focus stopped nowhere in the main window.
    EXPECT_EQ(path.names, QStringList({"PrintButton", "ContinueButton", "PrintButton", "QuitButton"}));
}

TEST_F(ScreenReader, TheLevelListIsNamedByItsCaptionAndSaysEachNewLevelOnce)
{
    auto* level = c<QComboBox>("PopupMenu1");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(level);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::ComboBox);
    EXPECT_EQ(Name(level), "Level:");
    // What it chooses comes with the focus, as its description.
    EXPECT_EQ(Description(level), "Average");
    EXPECT_EQ(a->text(QAccessible::Value), "Average");
    ASSERT_EQ(a->childCount(), 1);  // the opened list
    EXPECT_EQ(a->child(0)->object(), level->view());

    // Every change by keys is announced once, with the new level. Each
    // letter starts a search of its own here (a millisecond apart, past the
    // typing interval); the same letter again goes on.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0);
    level->setFocus();
    const struct {
        std::variant<Qt::Key, const char*> press;
        const char* level;
    } presses[] = {
        {Qt::Key_Down, "Easy"}, {Qt::Key_Down, "Basic"},    {Qt::Key_Up, "Easy"}, {Qt::Key_End, "Decimals"},
        {Qt::Key_Home, "Advanced"}, {"b", "Basic"},         {"a", "Advanced"},    {"a", "Average"},
        {"E", "Easy"},
    };
    for (const auto& p : presses) {
        announced.clear();
        // The hidden list is left alone: moved, it tells a screen reader that
        // it has the focus, and the reader hears the menu no more.
        const QModelIndex listAt = level->view()->currentIndex();
        if (const auto* key = std::get_if<Qt::Key>(&p.press))
            QTest::keyClick(level, *key);
        else
            QTest::keyClicks(level, QString::fromLatin1(std::get<const char*>(p.press)), Qt::NoModifier, 2);
        EXPECT_EQ(level->currentText(), p.level);
        EXPECT_EQ(Description(level), p.level);
        EXPECT_EQ(announced.count(QStringLiteral("PopupMenu1")), 1) << p.level;
        EXPECT_EQ(level->view()->currentIndex(), listAt) << p.level;
    }
    // Typed in quick succession, letters spell the start of a level.
    QTest::keyClicks(level, QStringLiteral("a"), Qt::NoModifier, 2);
    EXPECT_EQ(level->currentText(), "Advanced");
    QApplication::setKeyboardInputInterval(60'000);
    QTest::keyClicks(level, QStringLiteral("v"));
    EXPECT_EQ(level->currentText(), "Average");
    QTest::keyClicks(level, QStringLiteral("x"));  // "avx" begins none: no change
    EXPECT_EQ(level->currentText(), "Average");
    QApplication::setKeyboardInputInterval(interval);

    // Chosen in the opened list, the level is heard as the menu takes the
    // focus back, and not announced once more.
    announced.clear();
    level->showPopup();
    level->view()->setCurrentIndex(level->model()->index(static_cast<int>(LevelRow::Decimals), 0));
    QTest::keyClick(level->view(), Qt::Key_Return);
    EXPECT_FALSE(level->view()->isVisible());
    EXPECT_EQ(level->currentText(), "Decimals");
    EXPECT_EQ(Description(level), "Decimals");
    EXPECT_FALSE(announced.contains(QStringLiteral("PopupMenu1")));
    // The level still sets the type labels and the instruction.
    EXPECT_EQ(text("StaticText3"), TypeLabel(LevelRow::Decimals, 1));
}

TEST_F(ScreenReader, ARefusedAnswerIsSaidByTheFieldThatKeepsTheFocus)
{
    QStringList said;  // the answer field's descriptions as they were announced
    SetAnnouncementHookForTest([&](QAccessibleEvent& e) {
        if (e.type() == QAccessible::DescriptionChanged && e.object() == field("Answer1"))
            said << Description(field("Answer1"));
    });
    start();
    const QString sum = "Sum 1: " + SpokenSum(Module1.Q1[1]);
    ASSERT_EQ(Description(field("Answer1")), sum);
    // Each refusal is said, also the same one twice in a row: the description
    // is emptied first, so that it changes each time.
    QStringList expected;
    for (const char* typed : {"", "", "1/", ""}) {
        answer(QString::fromLatin1(typed));
        const QString message = text("RorWStaticText");
        ASSERT_FALSE(message.isEmpty());
        EXPECT_EQ(w->focusWidget(), field("Answer1")) << message.toStdString();
        EXPECT_EQ(Description(field("Answer1")), message);
        expected << QString() << message;
    }
    EXPECT_EQ(said, expected);
    EXPECT_EQ(expected[1], "No answer? Please key in your answer.");
    EXPECT_EQ(expected[7], "Error in answer - There must be a number after the '/' sign.");

    // Pressed with the pointer, "OK" takes the focus; the field takes it
    // back and says why.
    QTest::mouseClick(button("OKButton"), Qt::LeftButton);
    EXPECT_EQ(w->focusWidget(), field("Answer1"));
    EXPECT_EQ(Description(field("Answer1")), expected[7]);

    // Brought back to the field, the pupil hears the sum again.
    QTest::keyClick(field("Answer1"), Qt::Key_Tab);
    ASSERT_EQ(w->focusWidget(), button("InfoButton"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(w->focusWidget(), field("Answer1"));
    EXPECT_EQ(Description(field("Answer1")), sum);
    EXPECT_EQ(field("Answer1")->text(), "1/");
}

TEST_F(ScreenReader, AwardSlotsSayWhatTheyHold)
{
    start(LevelRow::Basic, 1);
    auto slot = [&](int k) { return Name(c<ImageWell>("ImageWell1", k)); };
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(slot(k), "empty") << k;
    // A screen reader meets them left to right.
    QAccessibleInterface* content = QAccessible::queryAccessibleInterface(w->content());
    ASSERT_TRUE(content);
    QList<int> met;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* well = qobject_cast<ImageWell*>(content->child(i)->object()))
            met << well->property("Index").toInt();
    EXPECT_EQ(met, QList<int>({1, 2, 3, 4, 5, 6}));
    for (int n = 1; n <= AwardStep(LevelRow::Basic, 1); ++n)
        answerAndContinue(rightAnswer());
    EXPECT_EQ(slot(1), "star");
    EXPECT_TRUE(announced.contains(QStringLiteral("ImageWell1")));
    for (int n = 1; n <= AwardStep(LevelRow::Basic, 1); ++n)
        answerAndContinue(QStringLiteral("99/100"));
    EXPECT_EQ(slot(1), "bomb");
    EXPECT_EQ(slot(2), "empty");
}

} // namespace
} // namespace drillwick::testing
