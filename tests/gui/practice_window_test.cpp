// The main window as a pupil uses it: opening, choosing, a run of sums with
// answers, Help Me, the 200-sum limit, the menus in each state and the ways
// out of the program.
#include <QClipboard>
#include <QDate>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMimeData>

#include <memory>

#include "app/about_box.h"
#include "app/main_help.h"
#include "practice/engine/clock.h"
#include "practice/engine/run_control.h"
#include "practice/info_box.h"
#include "practice/quit_dialogs.h"
#include "practice_fixture.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::testing;

namespace {

// The fixture's SetUp opens a fresh main window after resetting module state, so these checks see
// the untouched first state: Average chosen, Start disabled, no type radio button checked and
// Module1.Level at 0. The date is compared with today's date in the locale's short format, not
// fixed text, so the test holds under any locale.
TEST_F(PracticeRun, OpensOnAverageWithTheWelcomeInBlueAndTodaysDate)
{
    EXPECT_EQ(c<QComboBox>("PopupMenu1")->currentText(), "Average");
    EXPECT_EQ(text("RorWStaticText"), "To begin, enter your name or click a button for more info.");
    EXPECT_EQ(c<StaticText>("RorWStaticText")->textColor(), QColor(0, 0, 255));
    EXPECT_EQ(field("DateField")->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_FALSE(button("StartButton")->isEnabled());
    EXPECT_EQ(Module1.Level, 0);
    // The decimal separator is taken from the locale as a one-character string, which is why the
    // decimals tests below build their input from Module1.DecPt rather than a literal ".".
    EXPECT_EQ(Module1.DecPt, QString(QLocale().decimalPoint()));
    EXPECT_FALSE(Module1.Tik.isEmpty());
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(c<QRadioButton>(QStringLiteral("RadioButton%1").arg(k).toLatin1().constData())->isChecked());
    EXPECT_EQ(text("StaticText3"), "Addition and Subtraction");
}

// Type 2 is chosen at Average first, so switching to Basic has to rewrite labels that already show
// the Average wording. The switch to Decimals then shows that the labels go back and that
// Module1.Level ends at 2.
TEST_F(PracticeRun, BasicLevelRelabelsTheTypesAndTheInstruction)
{
    choose(LevelRow::Average, 2);
    // Setting the index directly, with no mouse event, is enough: the relabelling follows the
    // combo box's index change.
    c<QComboBox>("PopupMenu1")->setCurrentIndex(static_cast<int>(LevelRow::Basic));
    EXPECT_EQ(text("StaticText3"), "Equivalent Fractions");
    EXPECT_EQ(text("StaticText11"), "Improper Fractions");
    EXPECT_EQ(text("StaticText13"), "Mixed Numbers");
    EXPECT_EQ(text("StaticText7"), "Express as a mixed number");
    c<QComboBox>("PopupMenu1")->setCurrentIndex(static_cast<int>(LevelRow::Decimals));
    EXPECT_EQ(text("StaticText3"), "Addition and Subtraction");
    EXPECT_EQ(text("StaticText7"), "Evaluate");
    EXPECT_EQ(Module1.Level, 2);
}

// Each case empties the field, then enters the text key by key through QTest or all at once with
// setText. Both routes are filtered, so a leading digit, a leading space and a first character
// outside ASCII all leave the field empty. Later spaces and digits survive, and a lowercase first
// letter is kept.
TEST_F(PracticeRun, NameMustBeginWithAnAsciiLetter)
{
    const struct {
        const char* typed;  // UTF-8
        bool viaKeys;
        const char* left;
    } cases[] = {
        {"7", true, ""},   {"Ann", true, "Ann"},  {" Ann", false, ""},
        {"\xC3\x89va", false, ""}, {"A 1", true, "A 1"}, {"zed", false, "zed"},
    };
    auto* name = field("NameField");
    for (const auto& k : cases) {
        name->clear();
        if (k.viaKeys)
            QTest::keyClicks(name, QString::fromUtf8(k.typed));
        else
            name->setText(QString::fromUtf8(k.typed));
        // The typed text is streamed after the expectation so that a failure names the case that
        // broke.
        EXPECT_EQ(name->text(), QString::fromUtf8(k.left)) << k.typed;
    }
}

// A name alone leaves the button disabled until a level and type are chosen. Clearing the name
// disables it again, and a single letter enables it once more.
TEST_F(PracticeRun, PractiseNowNeedsANameAndAType)
{
    auto* start = button("StartButton");
    QTest::keyClicks(field("NameField"), QStringLiteral("Ann"));
    EXPECT_FALSE(start->isEnabled());
    // Pointing at the disabled button explains what is missing; leaving hides it.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // Enter and Leave are sent straight to the button instead of moving a pointer, so the check
    // does not depend on where the mouse is. The hint, StaticText1 with Rectangle1, appears on
    // Enter and goes on Leave.
    QApplication::sendEvent(start, &enter);
    EXPECT_TRUE(shown("StaticText1"));
    EXPECT_TRUE(shown("Rectangle1"));
    QApplication::sendEvent(start, &leave);
    EXPECT_FALSE(shown("StaticText1"));

    // choose() clicks RadioButton3 with the mouse. Focus ending on the name field shows that the
    // click hands focus back for typing.
    choose(LevelRow::Basic, 3);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(Module1.Level, 3);
    EXPECT_EQ(QApplication::focusWidget(), field("NameField"));
    field("NameField")->clear();
    EXPECT_FALSE(start->isEnabled());
    QTest::keyClicks(field("NameField"), QStringLiteral("B"));
    EXPECT_TRUE(start->isEnabled());
    // A press that finds the button disabled does nothing (a key held down).
    start->setEnabled(false);
    w->StartButton_Action();
    EXPECT_EQ(Module1.N, 0);
}

// Walks one short run with the score at each step: 10 after a right sum 1, still 10 after a wrong
// sum 2, and 19 after sum 3, because Help Me takes one mark off that sum's 10.
TEST_F(PracticeRun, ShortRunAnswersContinuesAndHelpCostsAMark)
{
    start(LevelRow::Basic, 1);
    // The choice is locked and the sum is on screen.
    EXPECT_FALSE(c("PopupMenu1")->isEnabled());
    EXPECT_FALSE(field("NameField")->isEnabled());
    EXPECT_FALSE(shown("StartButton"));
    EXPECT_EQ(text("StaticText4"), "Name:");
    EXPECT_EQ(text("EquationNumber"), "1");
    EXPECT_EQ(text("TimerText"), "0:00");
    EXPECT_EQ(text("RorWStaticText"), "Type in your answer.");
    EXPECT_EQ(button("HelpButton")->text(), "Help Me");
    EXPECT_TRUE(shown("OKButton"));

    // A form error keeps the sum open; the key filter refuses a leading "/".
    answer(QStringLiteral("/"));
    EXPECT_EQ(field("Answer1")->text(), "");
    EXPECT_EQ(text("RorWStaticText"), "No answer? Please key in your answer.");
    EXPECT_EQ(c<StaticText>("RorWStaticText")->textColor(), QColor(255, 0, 0));
    answer(QStringLiteral("3/"));
    EXPECT_EQ(text("RorWStaticText"), "Error in answer - There must be a number after the '/' sign.");
    EXPECT_EQ(field("Answer1")->cursorPosition(), 2);
    // answer() appends keys to whatever the field holds, so the field is cleared before the right
    // answer goes in.
    field("Answer1")->clear();

    // Sum 1 right.
    answer(rightAnswer());
    // An accepted answer hides the entry controls and shows Canvas3, Continue, Print and Quit.
    // Continue has to undo this for the next sum, as the checks after the click show.
    EXPECT_EQ(Module1.RorW[1], "correct.");
    EXPECT_EQ(text("ScoreText"), "10");
    EXPECT_FALSE(shown("OKButton"));
    EXPECT_FALSE(shown("Answer1"));
    EXPECT_TRUE(shown("Canvas3"));
    EXPECT_TRUE(shown("ContinueButton"));
    EXPECT_TRUE(shown("PrintButton"));
    EXPECT_TRUE(shown("QuitButton"));

    // Sum 2 wrong: the correct answer is announced.
    QTest::mouseClick(button("ContinueButton"), Qt::LeftButton);
    ASSERT_EQ(Module1.N, 2);
    EXPECT_TRUE(shown("Answer1"));
    EXPECT_FALSE(shown("Canvas3"));
    answer(QStringLiteral("99/100"));
    // StaticText12 shows only after the wrong answer and is checked hidden again once Continue
    // moves to sum 3.
    EXPECT_EQ(Module1.RorW[2], "wrong.");
    EXPECT_TRUE(shown("StaticText12"));
    EXPECT_EQ(c<StaticText>("ScoreText")->textColor(), QColor(0, 0, 255));  // 10 of 20: 50 percent

    // Sum 3 right after Help Me: 9 marks and the help mark.
    QTest::mouseClick(button("ContinueButton"), Qt::LeftButton);
    ASSERT_EQ(Module1.N, 3);
    EXPECT_FALSE(shown("StaticText12"));
    // Help Me counts one use and opens the help window. The right answer then records " H" for sum
    // 3 and 9 marks, so the board total goes from 10 to 19.
    QTest::mouseClick(button("HelpButton"), Qt::LeftButton);
    EXPECT_EQ(Module1.HelpUse, 1);
    EXPECT_TRUE(OpenHelpWindow(Module1.w));
    answer(rightAnswer());
    EXPECT_EQ(Module1.Indicator[3], " H");
    EXPECT_EQ(Module1.SBoard, 19);
    EXPECT_EQ(text("ScoreText"), "19");

    QTest::mouseClick(button("ContinueButton"), Qt::LeftButton);
    // Continue resets the help count to 0, so the next sum earns full marks unless help is asked
    // for again.
    EXPECT_EQ(Module1.HelpUse, 0);
    EXPECT_EQ(Module1.N, 4);
    // "OK" pressed again for an answered sum, or while hidden, changes nothing.
    answer(rightAnswer());
    // The marks are read once sum 4 is answered, and OKButton_Action is then called directly while
    // OK is hidden. An unchanged total shows that a second OK neither re-marks the sum nor adds to
    // the total.
    const int marks = Module1.SBoard;
    w->OKButton_Action();
    EXPECT_EQ(Module1.SBoard, marks);
}

TEST_F(PracticeRun, AwardsAndBombsAppearInTheirSlots)
{
    start(LevelRow::Basic, 1);
    // Slots are compared by QPixmap cacheKey, which is equal only for copies of one loaded pixmap.
    // The test therefore relies on Pictures keeping each picture once it has been read.
    auto slot = [&](int k) { return c<ImageWell>("ImageWell1", k)->picture().cacheKey(); };
    const qint64 empty = slot(1);
    ASSERT_EQ(empty, Pictures::Incol(1).cacheKey());
    // The slot is checked empty before each of the step right answers, so the star must not appear
    // early. With a step of 5, the slot is expected empty before answers 1 to 5 and shows the star
    // after the fifth. The same number of wrong answers then replaces the star with the bomb,
    // while slot 2 keeps its Incol picture.
    const int step = AwardStep(LevelRow::Basic, 1);
    for (int n = 1; n <= step; ++n) {
        EXPECT_EQ(slot(1), empty) << n;
        answerAndContinue(rightAnswer());
    }
    EXPECT_EQ(slot(1), Pictures::star().cacheKey());
    // As many wrong answers: the bomb takes the award's place.
    for (int n = 1; n <= step; ++n)
        answerAndContinue(QStringLiteral("99/100"));
    EXPECT_EQ(slot(1), Pictures::bomb().cacheKey());
    EXPECT_EQ(slot(2), Pictures::Incol(2).cacheKey());
}

TEST_F(PracticeRun, AnswerFieldTakesOnlyAnswerKeys)
{
    start(LevelRow::Basic, 2);
    auto* a = field("Answer1");
    // Each string is typed key by key into an emptied field. A "/" is refused as the first
    // character, and a digit typed after a lone leading zero drops the zero: "05" leaves "5" and
    // "-05" leaves "-5". A "/" typed after a zero also drops it, so "0/" leaves "/" even though a
    // first "/" is otherwise refused.
    const struct {
        const char* keys;
        const char* left;
    } typed[] = {
        {"/3/4", "3/4"},   // "/" refused as the first character
        {"2/1/2", "2/1/2"}, {"05", "5"}, {"-05", "-5"}, {"0/", "/"},
        {"a.b 7,+", "7"},  // letters, full stops, spaces, commas and plus signs refused
    };
    for (const auto& t : typed) {
        a->clear();
        QTest::keyClicks(a, QString::fromLatin1(t.keys));
        EXPECT_EQ(a->text(), QString::fromLatin1(t.left)) << t.keys;
    }
    // A zero removed in front moves the caret to the end.
    a->setText(QStringLiteral("7"));
    // The caret is put at 0, so the refused zero would have gone in front of the digit. The caret
    // is then expected at 1, past the "7".
    a->setCursorPosition(0);
    QTest::keyClick(a, Qt::Key_0);
    EXPECT_EQ(a->text(), "7");
    EXPECT_EQ(a->cursorPosition(), 1);
    // Editing keys pass; the up and down arrows do not; Tab leaves the field
    // as it finds it.
    a->setText(QStringLiteral("34"));
    QTest::keyClick(a, Qt::Key_Left);
    EXPECT_EQ(a->cursorPosition(), 1);
    QTest::keyClick(a, Qt::Key_Up);
    EXPECT_EQ(a->cursorPosition(), 1);
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), "4");
    QTest::keyClick(a, Qt::Key_Tab);
    // Tab moves the focus away without changing the text, so leaving the field neither submits nor
    // clears it.
    EXPECT_NE(QApplication::focusWidget(), a);
    EXPECT_EQ(a->text(), "4");
}

TEST_F(PracticeRun, DecimalsAnswerTakesOneSeparatorAndNoSlash)
{
    start(LevelRow::Decimals, 1);
    auto* a = field("Answer1");
    // All cases are built from the locale separator. A second separator is dropped, so with "."
    // the keys "1.2.3" leave "1.23". A "/" is refused, so "3/4" leaves "34", and after a leading 0
    // only the separator is taken.
    const QString sep = Module1.DecPt;
    const struct {
        QString keys;
        QString left;
    } typed[] = {
        {sep + u'5', sep + u'5'},
        {u'0' + sep + u'5', u'0' + sep + u'5'},
        {QStringLiteral("05"), QStringLiteral("0")},  // after a leading 0 only the separator
        {u'1' + sep + u'2' + sep + u'3', u'1' + sep + QStringLiteral("23")},
        {QStringLiteral("3/4"), QStringLiteral("34")},
        {QStringLiteral("-2"), QStringLiteral("-2")},
    };
    for (const auto& t : typed) {
        a->clear();
        QTest::keyClicks(a, t.keys);
        EXPECT_EQ(a->text(), t.left) << t.keys.toStdString();
    }
    a->clear();
    // The answer is typed exactly as stored in An1, without the rewriting rightAnswer() does, and
    // it must be marked correct.
    answer(Module1.An1[Module1.N]);
    EXPECT_EQ(Module1.RorW[1], "correct.");
    EXPECT_EQ(Module1.YA[1], Module1.Y1);
}

// The ways text reaches the answer field in one piece rather than key by key.
struct WayIn {
    // Used to label failure messages with the way in that broke.
    const char* name;
    // Delivers the whole text to the field in one step.
    void (*put)(QLineEdit* field, const QString& text);
};

// Paste is found by its translated "&Paste" label rather than its place in the menu, and every
// action whose text starts with that label is triggered. The unique_ptr deletes the menu on
// return.
void PasteFromTheContextMenu(QLineEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            action->trigger();
}

// The seven ways in are the two paste shortcuts, the context menu, insert(), a drag and drop, an
// input method commit and a key press carrying several characters. The three paste ways set the
// clipboard first.
const WayIn kWaysIn[] = {
    {"Ctrl+V",
     [](QLineEdit* field, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](QLineEdit* field, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"context menu Paste", PasteFromTheContextMenu},
    // A middle-click paste inserts the selection's text this way.
    {"insert", [](QLineEdit* field, const QString& text) { field->insert(text); }},
    {"drop",
     [](QLineEdit* field, const QString& text) {
         QMimeData data;
         data.setText(text);
         // The drop point lies 2 pixels inside the right edge at half the height. The drag enter
         // is sent before the drop, in the order a real drag delivers them.
         const QPoint end(field->width() - 2, field->height() / 2);
         QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(field, &enter);
         QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(field, &drop);
     }},
    {"input method",
     [](QLineEdit* field, const QString& text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(field, &commit);
     }},
    {"key with several characters",
     [](QLineEdit* field, const QString& text) {
         // Key_unknown with a text string makes a single key press whose text holds every
         // character at once.
         QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
         QApplication::sendEvent(field, &press);
     }},
};

struct EntryCase {
    QString put;
    // Computed by hand from the key filter's rules, so each case states what the filter would
    // leave.
    QString left;  // what typing the characters one by one leaves in an empty field
};

// Every way in leaves what typing would, with the caret after it, and
// refuses text that typing could not enter into a field holding `held`.
void ExpectEveryWayInTypes(QLineEdit* field, const QString& held, std::initializer_list<EntryCase> cases)
{
    for (const WayIn& way : kWaysIn) {
        for (const EntryCase& c : cases) {
            field->clear();
            way.put(field, c.put);
            // The way's name and the input are both streamed, so a failure shows which route and
            // which case broke.
            EXPECT_EQ(field->text(), c.left) << way.name << ": " << c.put.toStdString();
            EXPECT_EQ(field->cursorPosition(), c.left.size()) << way.name << ": " << c.put.toStdString();
        }
        field->setText(held);
        field->selectAll();
        way.put(field, QStringLiteral("a b"));
        EXPECT_EQ(field->text(), held) << way.name;
    }
}

// Text arriving whole is filtered as if typed. White space and newlines vanish, letters are
// dropped, full-width digits leave nothing, "1 2/3" joins into "12/3" and "00/3" loses both zeros.
// The 20-character limit counts only what is kept: 25 spaces and "3/4" keep "3/4", while 25 sevens
// keep 20.
TEST_F(PracticeRun, AnswerFieldTakesTextInOnePieceAsTypedKeyByKey)
{
    start(LevelRow::Basic, 2);
    auto* a = field("Answer1");
    ExpectEveryWayInTypes(a, QStringLiteral("7/8"), {
                                 {QStringLiteral("3/4"), QStringLiteral("3/4")},
                                 {QStringLiteral(" 3/4\n"), QStringLiteral("3/4")},
                                 {QStringLiteral("\uFF13/\uFF14"), QString()},  // full-width digits
                                 {QStringLiteral("3/4\nabc"), QStringLiteral("3/4")},
                                 {QStringLiteral("abc"), QString()},
                                 {QStringLiteral("1 2/3"), QStringLiteral("12/3")},
                                 {QStringLiteral("00/3"), QStringLiteral("/3")},
                                 // The limit of 20 counts what the field takes, not the white space.
                                 {QString(25, u' ') + QStringLiteral("3/4"), QStringLiteral("3/4")},
                                 {QString(25, u'7'), QString(20, u'7')},
                                 {QStringLiteral("12345 67890 12345 67890 12345"), QStringLiteral("12345678901234567890")},
                             });
    // Keys stop going in at the limit too.
    a->clear();
    // Twenty-five sevens typed key by key also stop at 20, so typing and pasting share one limit.
    QTest::keyClicks(a, QString(25, u'7'));
    EXPECT_EQ(a->text(), QString(20, u'7'));

    // A refused paste leaves the selection as it was.
    a->setText(QStringLiteral("7/8"));
    // After the refused Ctrl+V, the selection still covering "7/8" shows that the paste neither
    // cleared nor moved it.
    a->selectAll();
    kWaysIn[0].put(a, QStringLiteral("abc"));
    EXPECT_EQ(a->selectedText(), QStringLiteral("7/8"));

    // The right answer pasted with white space around it is right.
    a->clear();
    // kWaysIn[0] is the Ctrl+V way. The right answer pasted with two spaces before it and a
    // newline after is marked correct after Return, because the white space never reaches the
    // field.
    kWaysIn[0].put(a, QStringLiteral("  ") + rightAnswer() + QStringLiteral("\n"));
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(Module1.RorW[1], "correct.");
}

TEST_F(PracticeRun, DecimalsAnswerTakesTextInOnePieceAsTypedKeyByKey)
{
    start(LevelRow::Decimals, 1);
    const QString sep = Module1.DecPt;
    // other is the separator the locale does not use: "," when DecPt is "." and "." otherwise.
    // Pasting "2", other, "5" leaves "25", as typing would. The held value, "2", the separator and
    // "5", is what the refusal check must leave untouched.
    const QString other = sep == QStringLiteral(".") ? QStringLiteral(",") : QStringLiteral(".");
    ExpectEveryWayInTypes(field("Answer1"), u'2' + sep + u'5', {
                                                {u'0' + sep + u'5', u'0' + sep + u'5'},
                                                {QStringLiteral(" -2") + sep + QStringLiteral("5\n"), QStringLiteral("-2") + sep + u'5'},
                                                {QStringLiteral("05"), QStringLiteral("0")},
                                                {u'1' + sep + u'2' + sep + u'3', u'1' + sep + QStringLiteral("23")},
                                                {u'2' + other + u'5', QStringLiteral("25")},
                                                {QStringLiteral("3/4"), QStringLiteral("34")},
                                                {QString(25, u' ') + u'2' + sep + u'5', u'2' + sep + u'5'},
                                            });
}

// Each input passes the key filter yet is no number: a lone minus, a minus inside or at the end,
// two minuses, or a separator with no digit. Each must keep its text with the caret at the end,
// keep the focus, show the message in red and put it into the accessible description. None may be
// counted: RorW[1] stays empty and Wrong and Score stay 0.
TEST_F(PracticeRun, DecimalAnswerThatIsNoNumberStaysWithAMessage)
{
    start(LevelRow::Decimals, 1);
    auto* a = field("Answer1");
    // The message's example uses the locale separator, so with a comma it reads "such as 2,5.".
    const QString message = QStringLiteral("Error in answer - Please key in a number, such as 2") + Module1.DecPt +
                            QStringLiteral("5.");
    const QString sep = Module1.DecPt;
    for (const QString& typed : {QStringLiteral("-"), QStringLiteral("5-3"), QStringLiteral("--1"), QStringLiteral("1-"),
                                 u'-' + sep, sep}) {
        a->clear();
        answer(typed);
        EXPECT_EQ(text("RorWStaticText"), message) << typed.toStdString();
        EXPECT_EQ(c<StaticText>("RorWStaticText")->textColor(), QColor(255, 0, 0));
        EXPECT_EQ(a->text(), typed);
        EXPECT_EQ(a->cursorPosition(), a->text().size());
        // The field keeps the focus and tells a screen reader why.
        EXPECT_EQ(w->focusWidget(), a);
        EXPECT_EQ(a->accessibleDescription(), message);
        EXPECT_TRUE(shown("OKButton"));
        EXPECT_TRUE(Module1.RorW[1].isEmpty());
        EXPECT_EQ(Module1.Wrong, 0);
        EXPECT_EQ(Module1.Score, 0);
    }

    // Full-width digits are refused, so their paste leaves a lone separator.
    a->clear();
    // The filter drops both full-width digits and lets the separator in, which ASSERT_EQ confirms
    // before Return. The lone separator then meets the same number check as typed text.
    QGuiApplication::clipboard()->setText(QStringLiteral("\uFF13") + sep + QStringLiteral("\uFF15"));
    QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(a->text(), sep);
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(text("RorWStaticText"), message);
    EXPECT_EQ(a->text(), sep);
    EXPECT_TRUE(Module1.RorW[1].isEmpty());
    EXPECT_EQ(Module1.Wrong, 0);
    EXPECT_EQ(Module1.Score, 0);
}

// Timer1_Action is fired directly, so no real second has to pass. The clock shows minutes and then
// two-digit seconds: 65 seconds display as 1:05 with Module1.m at 1.
TEST_F(PracticeRun, ClockCountsWholeSecondsWhileTheSumIsOpen)
{
    start();
    EXPECT_EQ(text("TimerText"), "0:00");
    Module1.s = TickSeconds() - 65;  // as if the sum had been made 65 seconds ago
    w->Timer1_Action();
    EXPECT_EQ(text("TimerText"), "1:05");
    EXPECT_EQ(Module1.m, 1);
    answer(rightAnswer());
    EXPECT_EQ(Module1.TotalSec, Module1.s1);
    // The shown time is kept so the next tick can be checked against it once the sum is answered.
    const QString stopped = text("TimerText");
    Module1.s -= 100;
    w->Timer1_Action();  // answered: the clock keeps its last value
    EXPECT_EQ(text("TimerText"), stopped);
}

// Starting from sum 1, 199 rounds of answerAndContinue bring the run to sum 200. That sum is
// answered with OK only, and Score reaches 200 for 200 right answers.
TEST_F(PracticeRun, TwoHundredSumsThenTheLimit)
{
    start(LevelRow::Basic, 3);
    for (int n = 1; n < 200; ++n)
        answerAndContinue(rightAnswer());
    ASSERT_EQ(Module1.N, 200);
    field("Answer1")->setText(rightAnswer());
    button("OKButton")->click();
    EXPECT_EQ(Module1.Score, 200);
    // The button is still offered; choosing it refuses with the message.
    EXPECT_TRUE(shown("ContinueButton"));
    // Cont is still enabled at sum 200, so the limit is applied only when the item is chosen.
    // Choosing it shows the message, hides Continue, disables the item and leaves the count at
    // 200.
    EXPECT_TRUE(menuEnabled("Cont"));
    menuChoose("Cont");
    EXPECT_EQ(text("RorWStaticText"), "Maximum number of sums reached. Please print report.");
    EXPECT_FALSE(shown("ContinueButton"));
    EXPECT_FALSE(menuEnabled("Cont"));
    EXPECT_EQ(Module1.N, 200);
    // Entry 200 is compared with entries 1 to 199, and every one must differ.
    for (int i = 1; i < 200; ++i)
        EXPECT_NE(Module1.Q1[i], Module1.Q1[200]);
}

TEST_F(PracticeRun, MenuItemsFollowTheStateOfTheRun)
{
    struct Expected {
        bool print, help, cont;
    };
    // menuEnabled calls EnableMenuItems before each read, so each expectation reflects the state
    // at that moment. Five items stay enabled in every state. Print, Help and Continue are all off
    // before the first sum, only Help is on while a sum waits, all are on after an answer, Help is
    // off while the information window is open, and Continue is off once the sheet is printed.
    auto check = [&](const char* when, Expected e) {
        // SCOPED_TRACE adds the state's name to any failure in the checks below.
        SCOPED_TRACE(when);
        for (const char* always : {"FilePageSetup", "FileQuit", "Info", "ProgHelp", "AboutDrillwick"})
            EXPECT_TRUE(menuEnabled(always)) << always;
        EXPECT_EQ(menuEnabled("FilePrint"), e.print);
        EXPECT_EQ(menuEnabled("Help"), e.help);
        EXPECT_EQ(menuEnabled("Cont"), e.cont);
    };
    check("before the first sum", {false, false, false});
    start(LevelRow::Basic, 2);
    check("while a sum waits for its answer", {false, true, false});
    answer(rightAnswer());
    check("after an accepted answer", {true, true, true});
    QTest::mouseClick(button("InfoButton"), Qt::LeftButton);
    ASSERT_TRUE(Implicit<InfoBox>::IfOpen());
    check("while the information window is open", {true, false, true});
    Implicit<InfoBox>::IfOpen()->close();
    check("after the information window", {true, true, true});

    // A menu item chosen after its command has stopped making sense does nothing.
    MenuInstance().item("Cont")->setEnabled(true);
    button("ContinueButton")->hide();
    MenuInstance().item("Cont")->trigger();
    EXPECT_EQ(Module1.N, 1);
    button("ContinueButton")->show();

    // A shortcut is judged on the state at the key, without any menu opened.
    MenuInstance().item("Cont")->setEnabled(false);
    // Cont was disabled by hand, yet Ctrl+N still moves to sum 2, because no menu opened to update
    // it and the key is judged on the window's state. The second press comes while sum 2 waits and
    // is refused.
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Module1.N, 2);
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);  // the sum is open: refused
    EXPECT_EQ(Module1.N, 2);
    answer(rightAnswer());

    // After the print, flag2 is 1, the Print button is disabled and Continue leaves the menu.
    // Print chosen from the menu still opens a second dialog, counted by ScriptedDialogs, and does
    // not enable the button again.
    dialogs.confirmPrint = true;
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    ASSERT_EQ(Module1.flag2, 1);
    check("after a printed sheet", {true, true, false});
    EXPECT_FALSE(button("PrintButton")->isEnabled());
    menuChoose("FilePrint");
    EXPECT_EQ(dialogs.printDialogs, 2);
    EXPECT_FALSE(button("PrintButton")->isEnabled());
}

TEST_F(PracticeRun, HelpMenuOpensTheProgramHelpAndAboutWindows)
{
    // menuChoose emits aboutToShow on the item's menu before triggering it, so the enabling a real
    // opening does runs first. Each window is then found open and visible through Implicit.
    menuChoose("ProgHelp");
    ASSERT_TRUE(Implicit<MainHelp>::IfOpen());
    EXPECT_TRUE(Implicit<MainHelp>::IfOpen()->isVisible());
    menuChoose("AboutDrillwick");
    ASSERT_TRUE(Implicit<AboutBox>::IfOpen());
    EXPECT_TRUE(Implicit<AboutBox>::IfOpen()->isVisible());
}

// Three ways of closing are tried: a click in the content, Return and Escape. For the two keys the
// window is reopened with the Info button, and after each close it must be gone with the buttons
// enabled again.
TEST_F(PracticeRun, InformationWindowDisablesHelpAndInfoWhileOpen)
{
    start();
    menuChoose("Info");
    InfoBox* info = Implicit<InfoBox>::IfOpen();
    ASSERT_TRUE(info);
    EXPECT_FALSE(button("HelpButton")->isEnabled());
    EXPECT_FALSE(button("InfoButton")->isEnabled());
    // Each way of closing gives both buttons back.
    QTest::mouseClick(info->content(), Qt::LeftButton, {}, QPoint(300, 460));
    EXPECT_FALSE(Implicit<InfoBox>::IfOpen());
    EXPECT_TRUE(button("HelpButton")->isEnabled());
    EXPECT_TRUE(button("InfoButton")->isEnabled());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::mouseClick(button("InfoButton"), Qt::LeftButton);
        ASSERT_TRUE(Implicit<InfoBox>::IfOpen());
        QTest::keyClick(Implicit<InfoBox>::IfOpen(), key);
        EXPECT_FALSE(Implicit<InfoBox>::IfOpen());
        EXPECT_TRUE(button("InfoButton")->isEnabled());
    }
}

// Quit hides Print, Continue and Quit while the application-modal dialog is up, with focus on
// Don't Quit and StaticText1 shown. Escape acts as Don't Quit and brings the three buttons back.
// Closing the dialog any other way does the same and leaves switch_ at 0.
TEST_F(PracticeRun, QuitButtonAsksAndDontQuitGivesTheButtonsBack)
{
    start();
    answer(rightAnswer());
    QTest::mouseClick(button("QuitButton"), Qt::LeftButton);
    for (const char* hidden : {"PrintButton", "ContinueButton", "QuitButton"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    QuitDialogBox* dialog = Implicit<QuitDialogBox>::IfOpen();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->focusWidget(), dialog->require<QWidget>(QStringLiteral("DonQuitButton")));
    EXPECT_FALSE(dialog->require<QWidget>(QStringLiteral("StaticText1"))->isHidden());
    QTest::keyClick(dialog, Qt::Key_Escape);  // the cancel key is "Don't Quit"
    EXPECT_FALSE(Implicit<QuitDialogBox>::IfOpen());
    for (const char* back : {"PrintButton", "ContinueButton", "QuitButton"})
        EXPECT_TRUE(shown(back)) << back;

    // Closed some other way (the window manager): the same as "Don't Quit".
    QTest::mouseClick(button("QuitButton"), Qt::LeftButton);
    ASSERT_TRUE(Implicit<QuitDialogBox>::IfOpen());
    Implicit<QuitDialogBox>::IfOpen()->close();
    EXPECT_TRUE(shown("ContinueButton"));
    EXPECT_EQ(Module1.switch_, 0);
}

TEST_F(PracticeRun, AfterTheLastSumDontQuitLeavesContinueHidden)
{
    start();
    answer(rightAnswer());
    Module1.N = Module1.MaxNo;  // as after the 200th sum
    QTest::mouseClick(button("QuitButton"), Qt::LeftButton);
    // Don't Quit brings Print back but keeps Continue hidden once the run is at MaxNo.
    Implicit<QuitDialogBox>::IfOpen()->require<QPushButton>(QStringLiteral("DonQuitButton"))->click();
    EXPECT_TRUE(shown("PrintButton"));
    EXPECT_FALSE(shown("ContinueButton"));
}

// close() returns false, so the main window refuses to close and opens QuitDialogBox2, with
// StaticText1 hidden before the first sum; Don't Quit keeps the window. During a run the same
// dialog shows StaticText1, and its Quit1 button sets switch_ to 1 and closes the main window
// without asking again.
TEST_F(PracticeRun, ClosingTheMainWindowAsksUntilQuittingIsConfirmed)
{
    // Before the first sum: the short dialog, and the window stays.
    EXPECT_FALSE(w->close());
    QuitDialogBox2* dialog = Implicit<QuitDialogBox2>::IfOpen();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->require<QWidget>(QStringLiteral("StaticText1"))->isHidden());
    EXPECT_EQ(dialog->focusWidget(), dialog->require<QWidget>(QStringLiteral("DonQuitButton")));
    dialog->require<QPushButton>(QStringLiteral("DonQuitButton"))->click();
    EXPECT_FALSE(Implicit<QuitDialogBox2>::IfOpen());
    EXPECT_TRUE(w->isVisible());

    // "Quit" from the menu during a run: the advice to print shows.
    start();
    menuChoose("FileQuit");
    dialog = Implicit<QuitDialogBox2>::IfOpen();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->require<QWidget>(QStringLiteral("StaticText1"))->isHidden());
    // The main window is still open while the dialog waits, so the question itself must not close
    // anything.
    EXPECT_TRUE(Implicit<Window1>::IfOpen());

    // Its "Quit" confirms: the main window closes without a further question.
    dialog->require<QPushButton>(QStringLiteral("Quit1"))->click();
    EXPECT_EQ(Module1.switch_, 1);
    EXPECT_FALSE(Implicit<Window1>::IfOpen());
    EXPECT_FALSE(Implicit<QuitDialogBox2>::IfOpen());
}

// Once a sheet is printed and flag2 is 1, Quit opens QuitDialogBox2 instead of QuitDialogBox, with
// StaticText1 hidden. Don't Quit on this path leaves Print, Continue and Quit hidden, unlike the
// path before printing.
TEST_F(PracticeRun, QuitAfterPrintingAsksWithoutTheAdviceAndHidesTheButtons)
{
    start();
    answer(rightAnswer());
    QTest::mouseClick(button("PrintButton"), Qt::LeftButton);
    ASSERT_EQ(Module1.flag2, 1);
    QTest::mouseClick(button("QuitButton"), Qt::LeftButton);
    EXPECT_FALSE(Implicit<QuitDialogBox>::IfOpen());
    QuitDialogBox2* dialog = Implicit<QuitDialogBox2>::IfOpen();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->require<QWidget>(QStringLiteral("StaticText1"))->isHidden());
    dialog->require<QPushButton>(QStringLiteral("DonQuitButton"))->click();
    for (const char* hidden : {"PrintButton", "ContinueButton", "QuitButton"})
        EXPECT_FALSE(shown(hidden)) << hidden;
}

} // namespace
