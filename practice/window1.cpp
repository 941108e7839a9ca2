#include "practice/window1.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/accessibility.h"
#include "framework/controls.h"
#include "framework/key_by_key_validator.h"
#include "framework/printing.h"
#include "framework/surface.h"
#include "practice/engine/answer_check.h"
#include "practice/engine/answer_entry.h"
#include "practice/engine/clock.h"
#include "practice/engine/date_field.h"
#include "practice/engine/levels.h"
#include "practice/engine/module1.h"
#include "practice/engine/result_sheet.h"
#include "practice/engine/run_control.h"
#include "practice/design_pictures.h"
#include "practice/engine/slash_form.h"
#include "practice/info_box.h"
#include "practice/pictures.h"
#include "practice/printed_sheet.h"
#include "practice/quit_dialogs.h"
#include "practice/textbook.h"
#include "teaching/help_page.h"

namespace drillwick {

namespace {
const QString kWelcome = QStringLiteral("To begin, enter your name or click a button for more info.");
constexpr Rgb kWelcomeColour = 0x0000FF;
constexpr Rgb kBlack = 0x000000;

// The character a key stands for, as the answer filter judges it; none for a
// key that types nothing and edits nothing (a modifier held down), for Tab and
// Shift+Tab, which move the focus on as in every other control, and for a
// paste or a key carrying several characters, which the field's validator
// lets in as typed one by one.
std::optional<QChar> KeyCharacter(const QKeyEvent& e)
{
    if (e.matches(QKeySequence::Paste) || e.text().size() > 1)
        return std::nullopt;
    switch (e.key()) {
    case Qt::Key_Backspace: return AnswerKey::Backspace;
    case Qt::Key_Return: return AnswerKey::Return;
    case Qt::Key_Left: return AnswerKey::Left;
    case Qt::Key_Right: return AnswerKey::Right;
    case Qt::Key_Delete: return AnswerKey::Delete;
    case Qt::Key_Enter: return QChar(3);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Up: return QChar(30);
    case Qt::Key_Down: return QChar(31);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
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

void Window1::SetMenuBarSource(MenuBarSource source)
{
    menuBarSource_ = source;
}

void Window1::Layout()
{
    if (menuBarSource_)
        setMenuBar(menuBarSource_());
}

void Window1::FindControls()
{
    Answer1 = require<QLineEdit>(QStringLiteral("Answer1"));
    NameField = require<QLineEdit>(QStringLiteral("NameField"));
    ClassField = require<QLineEdit>(QStringLiteral("ClassField"));
    DateField = require<QLineEdit>(QStringLiteral("DateField"));
    RadioButton1 = require<QRadioButton>(QStringLiteral("RadioButton1"));
    RadioButton2 = require<QRadioButton>(QStringLiteral("RadioButton2"));
    RadioButton3 = require<QRadioButton>(QStringLiteral("RadioButton3"));
    PopupMenu1 = require<QComboBox>(QStringLiteral("PopupMenu1"));
    StartButton = require<QPushButton>(QStringLiteral("StartButton"));
    OKButton = require<QPushButton>(QStringLiteral("OKButton"));
    ContinueButton = require<QPushButton>(QStringLiteral("ContinueButton"));
    HelpButton = require<QPushButton>(QStringLiteral("HelpButton"));
    InfoButton = require<QPushButton>(QStringLiteral("InfoButton"));
    PrintButton = require<QPushButton>(QStringLiteral("PrintButton"));
    QuitButton = require<QPushButton>(QStringLiteral("QuitButton"));
    Canvas1 = require<Canvas>(QStringLiteral("Canvas1"));
    Canvas2 = require<Canvas>(QStringLiteral("Canvas2"));
    Canvas3 = require<Canvas>(QStringLiteral("Canvas3"));
    for (int slot = 1; slot <= 6; ++slot)
        ImageWell1[static_cast<std::size_t>(slot)] = require<ImageWell>(QStringLiteral("ImageWell1"), slot);
    Rectangle1 = require<RectShape>(QStringLiteral("Rectangle1"));
    StaticText1 = require<StaticText>(QStringLiteral("StaticText1"));
    StaticText3 = require<StaticText>(QStringLiteral("StaticText3"));
    StaticText11 = require<StaticText>(QStringLiteral("StaticText11"));
    StaticText13 = require<StaticText>(QStringLiteral("StaticText13"));
    StaticText4 = require<StaticText>(QStringLiteral("StaticText4"));
    StaticText5 = require<StaticText>(QStringLiteral("StaticText5"));
    StaticText6 = require<StaticText>(QStringLiteral("StaticText6"));
    StaticText7 = require<StaticText>(QStringLiteral("StaticText7"));
    StaticText10 = require<StaticText>(QStringLiteral("StaticText10"));
    StaticText12 = require<StaticText>(QStringLiteral("StaticText12"));
    StaticText16 = require<StaticText>(QStringLiteral("StaticText16"));
    EquationNumber = require<StaticText>(QStringLiteral("EquationNumber"));
    RorWStaticText = require<StaticText>(QStringLiteral("RorWStaticText"));
    ScoreText = require<StaticText>(QStringLiteral("ScoreText"));
    TimerText = require<StaticText>(QStringLiteral("TimerText"));
}

void Window1::ConnectHandlers()
{
    FindControls();
    on<QLineEdit>(QStringLiteral("Answer1"), &QLineEdit::textChanged, [this] { Answer1_TextChange(); });
    Answer1->installEventFilter(this);
    new KeyByKeyValidator(Answer1, [this](const QString& text, int from, int to, const QString& inserted) {
        const auto typed = AnswerTyped(text, from, to, inserted, Level() == LevelRow::Decimals, DecPtChar());
        return typed ? std::optional(KeyByKeyValidator::Typed{typed->text, typed->caret}) : std::nullopt;
    });
    on<QRadioButton>(QStringLiteral("RadioButton1"), &QRadioButton::clicked, [this] { RadioButton1_Action(); });
    on<QRadioButton>(QStringLiteral("RadioButton2"), &QRadioButton::clicked, [this] { RadioButton2_Action(); });
    on<QRadioButton>(QStringLiteral("RadioButton3"), &QRadioButton::clicked, [this] { RadioButton3_Action(); });
    on<QPushButton>(QStringLiteral("ContinueButton"), &QPushButton::clicked, [this] { ContinueButton_Action(); });
    on<QPushButton>(QStringLiteral("InfoButton"), &QPushButton::clicked, [this] { InfoButton_Action(); });
    on<QLineEdit>(QStringLiteral("NameField"), &QLineEdit::textChanged, [this] { NameField_TextChange(); });
    StartButton->installEventFilter(this);
    on<QPushButton>(QStringLiteral("StartButton"), &QPushButton::clicked, [this] { StartButton_Action(); });
    on<QPushButton>(QStringLiteral("HelpButton"), &QPushButton::clicked, [this] { HelpButton_Action(); });
    on<QTimer>(QStringLiteral("Timer1"), &QTimer::timeout, [this] { Timer1_Action(); });
    PrintButton->installEventFilter(this);
    on<QPushButton>(QStringLiteral("PrintButton"), &QPushButton::clicked, [this] { PrintButton_Action(); });
    on<QPushButton>(QStringLiteral("QuitButton"), &QPushButton::clicked, [this] { QuitButton_Action(); });
    on<QPushButton>(QStringLiteral("OKButton"), &QPushButton::clicked, [this] { OKButton_Action(); });
    on<QComboBox>(QStringLiteral("PopupMenu1"), &QComboBox::currentIndexChanged, [this] { PopupMenu1_Change(); });

    const std::pair<Canvas*, void (Window1::*)(Surface&)> canvases[] = {
        {Canvas1, &Window1::Canvas1_Paint},
        {Canvas2, &Window1::Canvas2_Paint},
        {Canvas3, &Window1::Canvas3_Paint},
    };
    for (const auto& canvas : canvases) {
        canvas.first->onPaint = [this, paint = canvas.second](QPainter& p) {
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
    if (watched == Answer1 && e->type() == QEvent::KeyPress) {
        const std::optional<QChar> key = KeyCharacter(*static_cast<QKeyEvent*>(e));
        bool refused = false;
        if (key)
            Guard([&] { refused = Answer1_KeyDown(*key); });
        if (refused)
            return true;
    }
    // Brought back to the field (by Tab, by the pointer, by returning to
    // the window), the pupil hears the sum again, not a refusal heard
    // before. The program's own moves of the focus say their own words.
    if (watched == Answer1 && e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::OtherFocusReason && Module1.N != 0)
        AnswerFieldSaysTheSum();
    // Hovering reaches these buttons also while they are disabled.
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        const bool enter = e->type() == QEvent::Enter;
        if (watched == StartButton)
            Guard([&] { enter ? StartButton_MouseEnter() : StartButton_MouseExit(); });
        else if (watched == PrintButton)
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

    SetFeedback(kWelcome, kWelcomeColour);
}

void Window1::DateField_Open()
{
    Module1.da = QDateTime::currentDateTime();
    DateField->setText(DateFieldText(Module1.da.date(), QLocale(), DateField->maxLength()));
}

void Window1::PopupMenu1_Open()
{
    PopupMenu1->setCurrentIndex(static_cast<int>(LevelRow::Average));
}

QRadioButton* Window1::TypeButton(int type) const
{
    return type == 1 ? RadioButton1 : type == 2 ? RadioButton2 : RadioButton3;
}

int Window1::SelectedType() const
{
    for (int k = 1; k <= 3; ++k)
        if (TypeButton(k)->isChecked())
            return k;
    return 0;
}

LevelRow Window1::Level() const
{
    return LevelFromIndex(PopupMenu1->currentIndex()).value_or(LevelRow::Average);
}

void Window1::SetFeedback(const QString& text, std::optional<Rgb> colour)
{
    if (colour)
        RorWStaticText->setTextColor(ToColor(*colour));
    RorWStaticText->setText(text);
}

void Window1::PopupMenu1_Change()
{
    const LevelRow level = Level();
    StaticText7->setText(InstructionLabel(level, SelectedType()));
    StaticText3->setText(TypeLabel(level, 1));
    StaticText11->setText(TypeLabel(level, 2));
    StaticText13->setText(TypeLabel(level, 3));
}

void Window1::RadioButton1_Action() { RadioButton_Action(1); }
void Window1::RadioButton2_Action() { RadioButton_Action(2); }
void Window1::RadioButton3_Action() { RadioButton_Action(3); }

void Window1::RadioButton_Action(int type)
{
    if (TypeButton(type)->isChecked()) {
        Module1.Level = type;
        NameField->setEnabled(true);
        NameField->setFocus();
        if (!NameField->text().isEmpty())
            StartButton->setEnabled(true);
    }
    StaticText7->setText(InstructionLabel(Level(), type));
}

void Window1::NameField_TextChange()
{
    StartButton->setEnabled(false);
    const QString text = NameField->text();
    if (!text.isEmpty()) {
        const char16_t c = text.front().unicode();
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            StartButton->setEnabled(true);
        else
            NameField->setText(QString());  // raises this handler again, which finds the field empty
    }
    if (Module1.Level == 0)
        StartButton->setEnabled(false);
}

void Window1::StartButton_MouseEnter()
{
    if (!StartButton->isEnabled() && !NameField->text().isEmpty()) {
        Rectangle1->show();
        StaticText1->show();
    }
}

void Window1::StartButton_MouseExit()
{
    Rectangle1->hide();
    StaticText1->hide();
}

// ------------------------------------------------------------------ run control

void Window1::StartButton_Action()
{
    // Runs only for a press that can make a sum: the button enabled (it stays
    // hidden but enabled for "Continue" to press), a type chosen, the run not
    // over, and no sum waiting for its answer.
    const LevelRow level = Level();
    if (!StartButton->isEnabled() || !CanMakeSum() || !FindDispatch(level, Module1.Level))
        return;
    if (!MakeSum(level))
        return;

    // The answer field takes the focus first, saying which sum waits: were
    // the control with the focus hidden or disabled first, the focus would
    // stop on the next one in the chain on its way.
    AnswerFieldSaysTheSum();
    Answer1->show();
    Answer1->setEnabled(true);
    Answer1->setFocus();

    // Lock the choice for the rest of the run.
    HelpButton->setText(QStringLiteral("Help Me"));
    HelpButton->show();
    for (QWidget* c : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3, DateField})
        c->setEnabled(false);
    StartButton->hide();
    NameField->setEnabled(false);
    ClassField->setEnabled(false);
    StaticText16->hide();
    StaticText4->setText(QStringLiteral("Name:"));
    StaticText6->setText(QStringLiteral("LEVEL AND TYPE OF SUMS"));
    PopupMenu1->setEnabled(false);

    // Clear what the previous sum left.
    Canvas1->update();
    StaticText12->hide();
    Canvas2->update();

    EquationNumber->setText(QString::number(Module1.N));
    Canvas1->update();
    OKButton->show();
    SetFeedback(TypeAnswerMessage, TypeAnswerColour);
    for (StaticText* c : {StaticText5, StaticText7, StaticText10})
        c->show();
    Canvas3->hide();
    TimerText->setText(ClockText(0));
}

void Window1::ContinueButton_Action()
{
    if (!Shown(ContinueButton) || !ContinueButton->isEnabled())
        return;
    const auto sinceVerdict = verdictShown_.isValid() ? std::optional(verdictShown_.elapsed()) : std::nullopt;
    if (ContinueTooSoon(sinceVerdict, QGuiApplication::styleHints()->mouseDoubleClickInterval()))
        return;
    if (SumLimitReached()) {
        QApplication::beep();
        SetFeedback(MaxSumsMessage);
        FocusNextStep(MaxSumsMessage, ContinueButton);
        ContinueButton->hide();
        return;
    }
    StartButton->setEnabled(true);
    Answer1->setReadOnly(false);
    SetFeedback(QString());
    StartButton->click();  // the answer field takes the focus before these go
    PrintButton->hide();
    ContinueButton->hide();
    QuitButton->hide();
    OKButton->show();
    Module1.HelpUse = 0;
}

// ------------------------------------------------------------------ Help Me and the clock

void Window1::HelpButton_Action()
{
    if (HelpPage* page = HelpWindow(Module1.w, {.sumGiven = Module1.N != 0, .decPt = Module1.DecPt}))
        page->Show();
    Module1.HelpUse = 1;
}

void Window1::Timer1_Action()
{
    if (const auto text = ClockTick(Shown(OKButton)))
        TimerText->setText(*text);
}

// ------------------------------------------------------------------ the answer field

bool Window1::Answer1_KeyDown(QChar key)
{
    const int caret = Answer1->hasSelectedText() ? Answer1->selectionStart() : Answer1->cursorPosition();
    return AnswerKeyRefused(Answer1->text(), caret, key, Level() == LevelRow::Decimals, DecPtChar());
}

void Window1::Answer1_TextChange()
{
    if (const auto text = AnswerLeadingZero(Answer1->text(), Level() == LevelRow::Decimals)) {
        Answer1->setText(*text);
        Answer1->setCursorPosition(static_cast<int>(Answer1->text().size()));
    }
}

// ------------------------------------------------------------------ answer check

void Window1::OKButton_Action()
{
    if (!Shown(OKButton) || !OKButton->isEnabled())
        return;
    const AnswerOutcome out = CheckAnswer(Answer1->text(), Level());
    switch (out.verdict) {
    case AnswerVerdict::NoSumOpen:
        return;
    case AnswerVerdict::Refused:
        SetFeedback(out.message, out.messageColour);
        // The field keeps the focus and says why, each time.
        SayThroughDescription(Answer1, out.message);
        Answer1->setFocus();
        if (out.caretToEnd) {
            Answer1->deselect();
            Answer1->setCursorPosition(static_cast<int>(Answer1->text().size()));
        }
        return;
    case AnswerVerdict::Right:
    case AnswerVerdict::Wrong:
        break;
    }

    verdictShown_.start();
    PrintButton->show();
    ContinueButton->setVisible(out.showContinue);
    QuitButton->show();

    if (out.changedSlot != 0)
        SetWellPicture(*ImageWell1[static_cast<std::size_t>(out.changedSlot)], out.slotPicture);

    ScoreText->setTextColor(ToColor(out.scoreColour));
    ScoreText->setText(out.scoreText);

    if (out.verdict == AnswerVerdict::Wrong) {
        StaticText12->show();
        Canvas2->update();
    }
    SetFeedback(out.message, out.messageColour);
    // The keyboard goes on from the next button ("Continue" while it shows),
    // which takes the focus before the answer field goes.
    FocusNextStep(SpokenVerdict(out));
    OKButton->hide();
    Answer1->setEnabled(false);
    Answer1->hide();
    // Emptied for the next sum now, while it has no focus: emptied as it
    // takes the focus again, Orca takes the emptying for the focus and then
    // says nothing of the new sum.
    Answer1->clear();
    Canvas3->show();
    Canvas3->update();
}

void Window1::FocusNextStep(const QString& words, const QWidget* leaving)
{
    QPushButton* next = nullptr;
    for (QPushButton* b : {ContinueButton, PrintButton, QuitButton}) {
        const bool takes = !next && b != leaving && Shown(b) && b->isEnabled();
        if (takes)
            next = b;
        b->setAccessibleDescription(takes ? words : QString());
    }
    if (next)
        next->setFocus();
}

void Window1::AnswerFieldSaysTheSum()
{
    const QString sum = SpokenNumberedSum(Module1.N, Module1.Q1[Module1.N]);
    if (Answer1->accessibleDescription() != sum)
        Answer1->setAccessibleDescription(sum);
}

void Window1::DropFocus(std::initializer_list<QWidget*> going)
{
    QWidget* f = focusWidget();
    if (f && std::find(going.begin(), going.end(), f) != going.end())
        f->clearFocus();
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
    if (!Shown(StaticText12))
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
    if (Level() == LevelRow::Decimals) {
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
    Canvas1->describe = [] {
        return Module1.N == 0 ? QString() : SpokenSum(Module1.Q1[Module1.N]);
    };
    Canvas2->describe = [this] {
        return Shown(StaticText12) ? SpokenValue(Module1.An1[Module1.N]) : QString();
    };
    Canvas3->describe = [this] {
        return Level() == LevelRow::Decimals ? SpokenValue(Module1.Y1) : SpokenValue(Module1.Y2, true);
    };
}

// ------------------------------------------------------------------ the printed sheet

void Window1::PrintButton_Action()
{
    // Pressed by the pupil, or by "Print..." which enables the button for the
    // press; either way only with a sheet to print.
    if (!PrintButton->isEnabled() || !CanPrint())
        return;
    const bool continueShown = Shown(ContinueButton), correctShown = Shown(StaticText12);
    auto& m = Module1;
    m.count = 0;
    DropFocus({PrintButton, ContinueButton, QuitButton});
    ContinueButton->hide();
    QuitButton->hide();
    PrintButton->setEnabled(false);
    StaticText12->hide();
    Canvas2->update();
    update();

    const SheetFields fields{NameField->text(), DateField->text(), ClassField->text()};
    QPrinter printer;
    PreparePrinter(printer);
    if (!m.PageSetup.isEmpty())
        ApplyPageSetupText(printer, m.PageSetup);
    printer.setDocName(PrintDocumentName(fields.name, fields.className, m.da.date(), QLocale()));
    const bool confirmed = CurrentPrintDialogs().Print(printer);
    ComputeAverageTime();

    // A confirmed dialog prints, laid out for the paper and orientation chosen in it.
    if (!confirmed) {
        PrintButton->setEnabled(true);
        ContinueButton->setVisible(CanMakeSum());
    } else if (const PrintOutcome outcome = PrintResultSheet(printer, fields); outcome != PrintOutcome::Printed) {
        // Nothing was printed: the run stays as it was before the press, so
        // that the teacher can put things right and try again.
        PrintButton->setEnabled(true);
        ContinueButton->setVisible(continueShown);
        QuitButton->show();
        StaticText12->setVisible(correctShown);
        Canvas2->update();
        if (!colourBeforePrintFailure_)
            colourBeforePrintFailure_ = RorWStaticText->textColor();
        const QString why = PrintFailedMessage(outcome);
        SetFeedback(why, AnswerColour::Error);
        FocusNextStep(why);
        return;
    } else {
        m.flag2 = 1;
    }
    QuitButton->show();
    if (colourBeforePrintFailure_)
        RorWStaticText->setTextColor(*std::exchange(colourBeforePrintFailure_, std::nullopt));
    const QString score = ScoreMessage();
    SetFeedback(score);
    FocusNextStep(score);
}

void Window1::PrintButton_MouseEnter()
{
    if (!PrintButton->isEnabled()) {
        feedbackBeforeHover_ = Feedback{RorWStaticText->text(), RorWStaticText->textColor()};
        SetFeedback(PrintFromMenuMessage);
    }
}

void Window1::PrintButton_MouseExit()
{
    // Only over the hint: a message that replaced it meanwhile (a print from
    // the menu) stays.
    const auto before = std::exchange(feedbackBeforeHover_, std::nullopt);
    if (before && RorWStaticText->text() == PrintFromMenuMessage) {
        RorWStaticText->setTextColor(before->colour);
        SetFeedback(before->text);
    }
}

// ------------------------------------------------------------------ asked by the menu and the other windows

void Window1::PressContinue()
{
    ContinueButton->click();
}

void Window1::PressHelp()
{
    HelpButton->click();
}

void Window1::PressInfo()
{
    InfoButton->click();
}

void Window1::PrintFromMenu()
{
    PrintButton->setEnabled(true);
    PrintButton->click();
    PrintButton->setEnabled(false);
}

bool Window1::OKShown() const
{
    return Shown(OKButton);
}

bool Window1::ContinueShown() const
{
    return Shown(ContinueButton);
}

bool Window1::HelpMeEnabled() const
{
    return HelpButton->text() == u"Help Me" && HelpButton->isEnabled();
}

void Window1::SetHelpAndInfoEnabled(bool on)
{
    HelpButton->setEnabled(on);
    InfoButton->setEnabled(on);
}

void Window1::ResumeAfterQuitCancelled()
{
    PrintButton->setVisible(true);
    QuitButton->setVisible(true);
    // Not after the last sum of a run, nor once the run is over.
    ContinueButton->setVisible(CanMakeSum());
    // The keyboard goes on where it was, at the next step, with the words
    // said there before: still the description of the button that took them.
    if (Shown(OKButton))
        return;
    QString words;
    for (const QPushButton* b : {ContinueButton, PrintButton, QuitButton})
        if (words.isEmpty())
            words = b->accessibleDescription();
    FocusNextStep(words);
}

// ------------------------------------------------------------------ Info, Quit and closing

void Window1::InfoButton_Action()
{
    Implicit<InfoBox>::Get().Show();
}

void Window1::QuitButton_Action()
{
    DropFocus({PrintButton, ContinueButton, QuitButton});
    for (QPushButton* c : {PrintButton, ContinueButton, QuitButton})
        c->hide();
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
