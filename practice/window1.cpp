#include "practice/window1.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <optional>

#include "app/design_pictures.h"
#include "app/info_box.h"
#include "app/menu.h"
#include "app/module1.h"
#include "app/pictures.h"
#include "app/quit_dialogs.h"
#include "framework/controls.h"
#include "framework/printing.h"
#include "framework/surface.h"
#include "practice/engine/answer_check.h"
#include "practice/engine/answer_entry.h"
#include "practice/engine/clock.h"
#include "practice/engine/levels.h"
#include "practice/engine/result_sheet.h"
#include "practice/engine/run_control.h"
#include "practice/engine/slash_form.h"
#include "practice/printed_sheet.h"
#include "practice/textbook.h"
#include "teaching/help_page.h"

namespace drillwick {

namespace {
const QString kWelcome = QStringLiteral("To begin, enter your name or click a button for more info.");
constexpr Rgb kWelcomeColour = 0x0000FF;
constexpr Rgb kBlack = 0x000000;

// Which type button is selected: 1 to 3, or 0.
int SelectedType(const DesignWindow& w)
{
    for (int k = 1; k <= 3; ++k)
        if (w.control<QRadioButton>(QStringLiteral("RadioButton%1").arg(k))->isChecked())
            return k;
    return 0;
}

// The character a key stands for, as the answer filter judges it; none for a
// key that types nothing and edits nothing (a modifier held down).
std::optional<QChar> KeyCharacter(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Backspace: return AnswerKey::Backspace;
    case Qt::Key_Return: return AnswerKey::Return;
    case Qt::Key_Left: return AnswerKey::Left;
    case Qt::Key_Right: return AnswerKey::Right;
    case Qt::Key_Delete: return AnswerKey::Delete;
    case Qt::Key_Enter: return QChar(3);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QChar(9);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Up: return QChar(30);
    case Qt::Key_Down: return QChar(31);
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock: return std::nullopt;
    default: break;
    }
    // Any other key without a character (Home, End, function keys) is no answer key.
    return e.text().isEmpty() ? QChar(0) : e.text().front();
}
} // namespace

// ------------------------------------------------------------------ creation

void Window1::Layout()
{
    setMenuBar(&MenuInstance());
}

void Window1::ConnectHandlers()
{
    auto* answer = control<QLineEdit>(QStringLiteral("Answer1"));
    on<QLineEdit>(QStringLiteral("Answer1"), &QLineEdit::textChanged, [this] { Answer1_TextChange(); });
    answer->installEventFilter(this);
    on<QRadioButton>(QStringLiteral("RadioButton1"), &QRadioButton::clicked, [this] { RadioButton1_Action(); });
    on<QRadioButton>(QStringLiteral("RadioButton2"), &QRadioButton::clicked, [this] { RadioButton2_Action(); });
    on<QRadioButton>(QStringLiteral("RadioButton3"), &QRadioButton::clicked, [this] { RadioButton3_Action(); });
    on<QPushButton>(QStringLiteral("ContinueButton"), &QPushButton::clicked, [this] { ContinueButton_Action(); });
    on<QPushButton>(QStringLiteral("InfoButton"), &QPushButton::clicked, [this] { InfoButton_Action(); });
    on<QLineEdit>(QStringLiteral("NameField"), &QLineEdit::textChanged, [this] { NameField_TextChange(); });
    control<QPushButton>(QStringLiteral("StartButton"))->installEventFilter(this);
    on<QPushButton>(QStringLiteral("StartButton"), &QPushButton::clicked, [this] { StartButton_Action(); });
    on<QPushButton>(QStringLiteral("HelpButton"), &QPushButton::clicked, [this] { HelpButton_Action(); });
    on<QTimer>(QStringLiteral("Timer1"), &QTimer::timeout, [this] { Timer1_Action(); });
    control<QPushButton>(QStringLiteral("PrintButton"))->installEventFilter(this);
    on<QPushButton>(QStringLiteral("PrintButton"), &QPushButton::clicked, [this] { PrintButton_Action(); });
    on<QPushButton>(QStringLiteral("QuitButton"), &QPushButton::clicked, [this] { QuitButton_Action(); });
    on<QPushButton>(QStringLiteral("OKButton"), &QPushButton::clicked, [this] { OKButton_Action(); });
    on<QComboBox>(QStringLiteral("PopupMenu1"), &QComboBox::currentIndexChanged, [this] { PopupMenu1_Change(); });

    const std::pair<const char*, void (Window1::*)(Surface&)> canvases[] = {
        {"Canvas1", &Window1::Canvas1_Paint},
        {"Canvas2", &Window1::Canvas2_Paint},
        {"Canvas3", &Window1::Canvas3_Paint},
    };
    for (const auto& [name, paint] : canvases) {
        control<Canvas>(QString::fromLatin1(name))->onPaint = [this, paint](QPainter& p) {
            Guard([&] {
                PainterSurface g(p);
                (this->*paint)(g);
            });
        };
    }
    DescribeCanvases();
}

bool Window1::eventFilter(QObject* watched, QEvent* e)
{
    auto* answer = control<QLineEdit>(QStringLiteral("Answer1"));
    if (watched == answer && e->type() == QEvent::KeyPress) {
        const std::optional<QChar> key = KeyCharacter(*static_cast<QKeyEvent*>(e));
        bool refused = false;
        if (key)
            Guard([&] { refused = Answer1_KeyDown(*key); });
        if (refused)
            return true;
    }
    // Hovering reaches these buttons also while they are disabled.
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        const bool enter = e->type() == QEvent::Enter;
        if (watched == control(QStringLiteral("StartButton")))
            Guard([&] { enter ? StartButton_MouseEnter() : StartButton_MouseExit(); });
        else if (watched == control(QStringLiteral("PrintButton")))
            Guard([&] { enter ? PrintButton_MouseEnter() : PrintButton_MouseExit(); });
    }
    return DesignWindow::eventFilter(watched, e);
}

// ------------------------------------------------------------------ opening and choice

void Window1::Event_Open()
{
    // The controls' own Open events first.
    DateField_Open();
    PopupMenu1_Open();

    auto& m = Module1;
    const QString separator = QLocale().decimalPoint();
    m.DecPt = separator.isEmpty() ? QStringLiteral(".") : separator.left(1);

    const QStringList fonts = QFontDatabase::families();
    for (qsizetype i = fonts.size() - 1; i >= 0; --i) {
        if (fonts[i] == u"Zapf Dingbats" || fonts[i] == u"Monotype Sorts") {
            m.Fon = fonts[i];
            m.Tik = QStringLiteral("\u2713");
            m.Cros = QStringLiteral("\u2717");
            break;
        }
    }
    if (m.Tik.isEmpty()) {
        m.Fon = QStringLiteral("Geneva");
        m.Tik = QStringLiteral("\u221A");
        m.Cros = QStringLiteral("X");
    }

    auto* feedback = control<StaticText>(QStringLiteral("RorWStaticText"));
    feedback->setTextColor(ToColor(kWelcomeColour));
    feedback->setText(kWelcome);
}

void Window1::DateField_Open()
{
    Module1.da = QDateTime::currentDateTime();
    control<QLineEdit>(QStringLiteral("DateField"))->setText(QLocale().toString(Module1.da.date(), QLocale::ShortFormat));
}

void Window1::PopupMenu1_Open()
{
    control<QComboBox>(QStringLiteral("PopupMenu1"))->setCurrentIndex(static_cast<int>(LevelRow::Average));
}

namespace {
// The level of difficulty: the popup's selected row.
LevelRow Level(const DesignWindow& w)
{
    return LevelFromIndex(w.control<QComboBox>(QStringLiteral("PopupMenu1"))->currentIndex())
        .value_or(LevelRow::Average);
}

void SetLabel(const DesignWindow& w, const char* name, const QString& text)
{
    w.control<StaticText>(QString::fromLatin1(name))->setText(text);
}

void SetFeedback(const DesignWindow& w, const QString& text, std::optional<Rgb> colour = std::nullopt)
{
    auto* feedback = w.control<StaticText>(QStringLiteral("RorWStaticText"));
    if (colour)
        feedback->setTextColor(ToColor(*colour));
    feedback->setText(text);
}
} // namespace

void Window1::PopupMenu1_Change()
{
    const LevelRow level = Level(*this);
    SetLabel(*this, "StaticText7", InstructionLabel(level, SelectedType(*this)));
    SetLabel(*this, "StaticText3", TypeLabel(level, 1));
    SetLabel(*this, "StaticText11", TypeLabel(level, 2));
    SetLabel(*this, "StaticText13", TypeLabel(level, 3));
}

void Window1::RadioButton1_Action() { RadioButton_Action(1); }
void Window1::RadioButton2_Action() { RadioButton_Action(2); }
void Window1::RadioButton3_Action() { RadioButton_Action(3); }

void Window1::RadioButton_Action(int type)
{
    if (control<QRadioButton>(QStringLiteral("RadioButton%1").arg(type))->isChecked()) {
        Module1.Level = type;
        auto* name = control<QLineEdit>(QStringLiteral("NameField"));
        name->setEnabled(true);
        name->setFocus();
        if (!name->text().isEmpty())
            control<QPushButton>(QStringLiteral("StartButton"))->setEnabled(true);
    }
    SetLabel(*this, "StaticText7", InstructionLabel(Level(*this), type));
}

void Window1::NameField_TextChange()
{
    auto* start = control<QPushButton>(QStringLiteral("StartButton"));
    auto* name = control<QLineEdit>(QStringLiteral("NameField"));
    start->setEnabled(false);
    const QString text = name->text();
    if (!text.isEmpty()) {
        const char16_t c = text.front().unicode();
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            start->setEnabled(true);
        else
            name->setText(QString());  // raises this handler again, which finds the field empty
    }
    if (Module1.Level == 0)
        start->setEnabled(false);
}

void Window1::StartButton_MouseEnter()
{
    if (!control<QPushButton>(QStringLiteral("StartButton"))->isEnabled() &&
        !control<QLineEdit>(QStringLiteral("NameField"))->text().isEmpty()) {
        control<QWidget>(QStringLiteral("Rectangle1"))->show();
        control<QWidget>(QStringLiteral("StaticText1"))->show();
    }
}

void Window1::StartButton_MouseExit()
{
    control<QWidget>(QStringLiteral("Rectangle1"))->hide();
    control<QWidget>(QStringLiteral("StaticText1"))->hide();
}

// ------------------------------------------------------------------ run control

void Window1::StartButton_Action()
{
    // Runs only for a press that can make a sum: the button enabled (it stays
    // hidden but enabled for "Continue" to press), a type chosen, the run not
    // over, and no sum waiting for its answer.
    const LevelRow level = Level(*this);
    if (!control<QPushButton>(QStringLiteral("StartButton"))->isEnabled() || !CanMakeSum() ||
        !FindDispatch(level, Module1.Level))
        return;

    // Lock the choice for the rest of the run.
    auto* help = control<QPushButton>(QStringLiteral("HelpButton"));
    help->setText(QStringLiteral("Help Me"));
    help->show();
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "DateField"})
        control<QWidget>(QString::fromLatin1(name))->setEnabled(false);
    control<QWidget>(QStringLiteral("StartButton"))->hide();
    control<QWidget>(QStringLiteral("NameField"))->setEnabled(false);
    control<QWidget>(QStringLiteral("ClassField"))->setEnabled(false);
    control<QWidget>(QStringLiteral("StaticText16"))->hide();
    SetLabel(*this, "StaticText4", QStringLiteral("Name:"));
    SetLabel(*this, "StaticText6", QStringLiteral("LEVEL AND TYPE OF SUMS"));
    control<QWidget>(QStringLiteral("PopupMenu1"))->setEnabled(false);

    // Clear what the previous sum left.
    control<QWidget>(QStringLiteral("Canvas1"))->update();
    control<QWidget>(QStringLiteral("StaticText12"))->hide();
    control<QWidget>(QStringLiteral("Canvas2"))->update();

    if (!MakeSum(level))
        return;

    SetLabel(*this, "EquationNumber", QString::number(Module1.N));
    control<QWidget>(QStringLiteral("Canvas1"))->update();
    auto* answer = control<QLineEdit>(QStringLiteral("Answer1"));
    answer->show();
    answer->setEnabled(true);
    control<QWidget>(QStringLiteral("OKButton"))->show();
    SetFeedback(*this, TypeAnswerMessage, TypeAnswerColour);
    for (const char* name : {"StaticText5", "StaticText7", "StaticText10"})
        control<QWidget>(QString::fromLatin1(name))->show();
    control<QWidget>(QStringLiteral("Canvas3"))->hide();
    answer->setFocus();
    SetLabel(*this, "TimerText", ClockText(0));
}

void Window1::ContinueButton_Action()
{
    auto* cont = control<QPushButton>(QStringLiteral("ContinueButton"));
    if (!Shown(cont) || !cont->isEnabled())
        return;
    if (SumLimitReached()) {
        QApplication::beep();
        SetFeedback(*this, MaxSumsMessage);
        cont->hide();
        return;
    }
    control<QWidget>(QStringLiteral("PrintButton"))->hide();
    cont->hide();
    control<QWidget>(QStringLiteral("QuitButton"))->hide();
    auto* start = control<QPushButton>(QStringLiteral("StartButton"));
    start->setEnabled(true);
    auto* answer = control<QLineEdit>(QStringLiteral("Answer1"));
    answer->setReadOnly(false);
    answer->clear();
    SetFeedback(*this, QString());
    start->click();
    control<QWidget>(QStringLiteral("OKButton"))->show();
    Module1.HelpUse = 0;
}

// ------------------------------------------------------------------ Help Me and the clock

void Window1::HelpButton_Action()
{
    if (HelpPage* page = HelpWindow(Module1.w))
        page->Show();
    Module1.HelpUse = 1;
}

void Window1::Timer1_Action()
{
    if (const auto text = ClockTick(Shown(control<QWidget>(QStringLiteral("OKButton")))))
        SetLabel(*this, "TimerText", *text);
}

// ------------------------------------------------------------------ the answer field

bool Window1::Answer1_KeyDown(QChar key)
{
    const auto* answer = control<QLineEdit>(QStringLiteral("Answer1"));
    const int caret = answer->hasSelectedText() ? answer->selectionStart() : answer->cursorPosition();
    return AnswerKeyRefused(answer->text(), caret, key, Level(*this) == LevelRow::Decimals, DecPtChar());
}

void Window1::Answer1_TextChange()
{
    auto* answer = control<QLineEdit>(QStringLiteral("Answer1"));
    if (const auto text = AnswerLeadingZero(answer->text(), Level(*this) == LevelRow::Decimals)) {
        answer->setText(*text);
        answer->setCursorPosition(static_cast<int>(answer->text().size()));
    }
}

// ------------------------------------------------------------------ answer check

void Window1::OKButton_Action()
{
    auto* ok = control<QPushButton>(QStringLiteral("OKButton"));
    if (!Shown(ok) || !ok->isEnabled())
        return;
    auto* answer = control<QLineEdit>(QStringLiteral("Answer1"));
    const AnswerOutcome out = CheckAnswer(answer->text(), Level(*this));
    switch (out.verdict) {
    case AnswerVerdict::NoSumOpen:
        return;
    case AnswerVerdict::Refused:
        SetFeedback(*this, out.message, out.messageColour);
        answer->setFocus();
        if (out.caretToEnd) {
            answer->deselect();
            answer->setCursorPosition(static_cast<int>(answer->text().size()));
        }
        return;
    case AnswerVerdict::Right:
    case AnswerVerdict::Wrong:
        break;
    }

    ok->hide();
    answer->setEnabled(false);
    control<QWidget>(QStringLiteral("PrintButton"))->show();
    control<QWidget>(QStringLiteral("ContinueButton"))->setVisible(out.showContinue);
    control<QWidget>(QStringLiteral("QuitButton"))->show();

    if (out.changedSlot != 0)
        SetWellPicture(*control<ImageWell>(QStringLiteral("ImageWell1"), out.changedSlot), out.slotPicture);

    auto* score = control<StaticText>(QStringLiteral("ScoreText"));
    score->setTextColor(ToColor(out.scoreColour));
    score->setText(out.scoreText);

    if (out.verdict == AnswerVerdict::Wrong) {
        control<QWidget>(QStringLiteral("StaticText12"))->show();
        control<QWidget>(QStringLiteral("Canvas2"))->update();
    }
    SetFeedback(*this, out.message, out.messageColour);
    answer->hide();
    auto* pupil = control<QWidget>(QStringLiteral("Canvas3"));
    pupil->show();
    pupil->update();
    // The keyboard goes on from the next step: Space presses the button
    // with the focus, Return the default one ("Continue" while it shows).
    for (const char* name : {"ContinueButton", "PrintButton", "QuitButton"}) {
        auto* next = control<QWidget>(QString::fromLatin1(name));
        if (Shown(next) && next->isEnabled()) {
            next->setFocus();
            break;
        }
    }
}

// ------------------------------------------------------------------ text-book drawing

void Window1::Canvas1_Paint(Surface& g)
{
    if (Module1.N == 0)
        return;
    DrawSumText(g, Module1.Q1[Module1.N], QPoint(0, 0), Styles::Sum, Styles::SumOperators);
}

void Window1::Canvas2_Paint(Surface& g)
{
    if (!Shown(control<QWidget>(QStringLiteral("StaticText12"))))
        return;
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetTextSize(16);
    g.SetForeColor(kBlack);
    const QString v = Module1.An1[Module1.N];
    if (!v.contains(u'/')) {
        g.DrawString(v + u'.', 0, 19);
        return;
    }
    const int x = DrawSlashForm(g, v, QPoint(0, 0), 0, Styles::CorrectAnswer);
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetTextSize(16);
    g.DrawString(QStringLiteral("."), x + 2, 19);
}

void Window1::Canvas3_Paint(Surface& g)
{
    g.SetBold(true);
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetTextSize(16);
    g.SetForeColor(kBlack);
    if (Level(*this) == LevelRow::Decimals) {
        g.DrawString(Module1.Y1, 0, 19);
    } else if (!Module1.Y2.contains(u'/')) {
        g.DrawString(Module1.Y2, 0, 19);
    } else {
        DrawSlashForm(g, Module1.Y2, QPoint(0, 0), 0, Styles::PupilAnswer);
    }
}

void Window1::DescribeCanvases()
{
    // What the three canvases draw, in words, for screen readers.
    control<Canvas>(QStringLiteral("Canvas1"))->describe = [] {
        return Module1.N == 0 ? QString() : SpokenSum(Module1.Q1[Module1.N]);
    };
    control<Canvas>(QStringLiteral("Canvas2"))->describe = [this] {
        return Shown(control<QWidget>(QStringLiteral("StaticText12"))) ? SpokenValue(Module1.An1[Module1.N]) : QString();
    };
    control<Canvas>(QStringLiteral("Canvas3"))->describe = [this] {
        return Level(*this) == LevelRow::Decimals ? SpokenValue(Module1.Y1) : SpokenValue(Module1.Y2, true);
    };
}

// ------------------------------------------------------------------ the printed sheet

void Window1::PrintButton_Action()
{
    // Pressed by the pupil, or by "Print..." which enables the button for the
    // press; either way only with a sheet to print.
    auto* print = control<QPushButton>(QStringLiteral("PrintButton"));
    if (!print->isEnabled() || !CanPrint())
        return;
    auto* cont = control<QWidget>(QStringLiteral("ContinueButton"));
    auto* quit = control<QWidget>(QStringLiteral("QuitButton"));
    auto& m = Module1;
    m.count = 0;
    cont->hide();
    quit->hide();
    print->setEnabled(false);
    control<QWidget>(QStringLiteral("StaticText12"))->hide();
    control<QWidget>(QStringLiteral("Canvas2"))->update();
    update();

    QPrinter printer;
    PreparePrinter(printer);
    if (!m.PageSetup.isEmpty())
        ApplyPageSetupText(printer, m.PageSetup);
    const bool confirmed = CurrentPrintDialogs().Print(printer);
    ComputeAverageTime();

    // Laid out for the paper and orientation chosen in the dialog.
    if (confirmed && PrintResultSheet(printer, {control<QLineEdit>(QStringLiteral("NameField"))->text(),
                                                control<QLineEdit>(QStringLiteral("DateField"))->text(),
                                                control<QLineEdit>(QStringLiteral("ClassField"))->text()})) {
        m.flag2 = 1;
    } else {
        print->setEnabled(true);
        cont->setVisible(CanMakeSum());
    }
    quit->show();
    SetFeedback(*this, ScoreMessage());
}

void Window1::PrintButton_MouseEnter()
{
    if (!control<QPushButton>(QStringLiteral("PrintButton"))->isEnabled())
        SetFeedback(*this, PrintFromMenuMessage);
}

void Window1::PrintButton_MouseExit()
{
    if (!control<QPushButton>(QStringLiteral("PrintButton"))->isEnabled())
        SetFeedback(*this, ScoreMessage());
}

// ------------------------------------------------------------------ Info, Quit and closing

void Window1::InfoButton_Action()
{
    Implicit<InfoBox>::Get().Show();
}

void Window1::QuitButton_Action()
{
    for (const char* name : {"PrintButton", "ContinueButton", "QuitButton"})
        control<QWidget>(QString::fromLatin1(name))->hide();
    QApplication::beep();
    if (Module1.flag2 == 1)
        Implicit<QuitDialogBox2>::Get().Show();
    else
        Implicit<QuitDialogBox>::Get().Show();
}

bool Window1::Event_CancelClose(bool)
{
    if (Module1.switch_ == 1)
        return false;
    QApplication::beep();
    Implicit<QuitDialogBox2>::Get().Show();
    return true;
}

} // namespace drillwick
