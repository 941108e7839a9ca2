#pragma once
#include <QChar>
#include <QElapsedTimer>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "framework/design_window.h"

class QComboBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace drillwick {

class Canvas;
class ImageWell;
class RectShape;
class StaticText;
class Surface;
enum class LevelRow : int;

// The main practice window. All practice state lives in Module1; the window
// reads its controls, calls the engine and writes its controls.
class Window1 : public DesignWindow {
    Q_OBJECT
public:
    static std::span<const ControlDesign> Design();
    void BuildDesign() override;

    // Where the main window gets its menu bar: the application sets it before
    // it makes the window. A window built without one has no menu bar.
    using MenuBarSource = QMenuBar* (*)();
    static void SetMenuBarSource(MenuBarSource source);

    // Sets the menu bar, when the application has given one.
    void Layout();

    // What the menu commands and the other windows ask of the main window.
    // The menu's "Continue", "Help Me..." and "Info..." press the buttons, as a
    // click would, whether they are shown or not.
    void PressContinue();
    void PressHelp();
    void PressInfo();
    // The menu's "Print...": the print button is enabled for the press only,
    // so that the sheet can be printed again after a printed sheet, when the
    // button itself stays disabled.
    void PrintFromMenu();
    // "OK" is shown: the sum on screen waits for its answer.
    bool OKShown() const;
    bool ContinueShown() const;
    // "Help Me" is on its button and the button is enabled.
    bool HelpMeEnabled() const;
    // "Help Me" and "Info" are unavailable exactly while the Info window is open.
    void SetHelpAndInfoEnabled(bool on);
    // "Don't Quit" in the dialog that "Quit" opened before a report was
    // printed: shows again the buttons that "Quit" hid.
    void ResumeAfterQuitCancelled();

    // Control events, named after the control and the event.
    void Answer1_TextChange();
    bool Answer1_KeyDown(QChar key);  // true refuses the key
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void ContinueButton_Action();
    void InfoButton_Action();
    void NameField_TextChange();
    void DateField_Open();
    void StartButton_MouseExit();
    void StartButton_MouseEnter();
    void StartButton_Action();
    void Canvas3_Paint(Surface& g);
    void HelpButton_Action();
    void Timer1_Action();
    void PrintButton_MouseExit();
    void PrintButton_MouseEnter();
    void PrintButton_Action();
    void QuitButton_Action();
    void Canvas1_Paint(Surface& g);
    void Canvas2_Paint(Surface& g);
    void OKButton_Action();
    void PopupMenu1_Open();
    void PopupMenu1_Change();

protected:
    void ConnectHandlers() override;
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FindControls();
    void RadioButton_Action(int type);
    // Type button 1 to 3.
    QRadioButton* TypeButton(int type) const;
    // Which type button is selected: 1 to 3, or 0.
    int SelectedType() const;
    // The level of difficulty: the popup's selected row.
    LevelRow Level() const;
    void SetFeedback(const QString& text, std::optional<Rgb> colour = std::nullopt);
    // Gives the focus to the first of "Continue", "Print  Report" and "Quit"
    // that can take it (other than `leaving`, about to go), with `words` as
    // its accessible description: a screen reader speaks what comes with the
    // focus, not the feedback line or the score changing elsewhere.
    void FocusNextStep(const QString& words, const QWidget* leaving = nullptr);
    // Makes the answer field's description its numbered sum, which a screen
    // reader speaks as the field takes the focus.
    void AnswerFieldSaysTheSum();
    // Takes the focus from whichever of `going` has it without passing it on:
    // hidden or disabled with the focus, a control hands it to the next one
    // in the chain (Info), and a screen reader stops there on the way to the
    // dialog that is opening.
    void DropFocus(std::initializer_list<QWidget*> going);

    // The controls the handlers use, under their design names; looked up once,
    // when the design is built (FindControls).
    QLineEdit* Answer1 = nullptr;
    QLineEdit* NameField = nullptr;
    QLineEdit* ClassField = nullptr;
    QLineEdit* DateField = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* ContinueButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* InfoButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* QuitButton = nullptr;
    Canvas* Canvas1 = nullptr;  // the sum
    Canvas* Canvas2 = nullptr;  // the correct answer, after a wrong one
    Canvas* Canvas3 = nullptr;  // the pupil's answer, where the field was
    std::array<ImageWell*, 7> ImageWell1{};  // the award row: slots 1 to 6
    RectShape* Rectangle1 = nullptr;
    StaticText* StaticText1 = nullptr;  // Rectangle1's "Click a Button Below"
    StaticText* StaticText3 = nullptr;  // the type labels
    StaticText* StaticText11 = nullptr;
    StaticText* StaticText13 = nullptr;
    StaticText* StaticText4 = nullptr;   // "Please type in your name:"
    StaticText* StaticText5 = nullptr;   // "Your answer:"
    StaticText* StaticText6 = nullptr;   // "Select Level and Type of Sums:"
    StaticText* StaticText7 = nullptr;   // the instruction
    StaticText* StaticText10 = nullptr;  // "Question Number:"
    StaticText* StaticText12 = nullptr;  // "The correct answer is"
    StaticText* StaticText16 = nullptr;  // "(Optional)" under the class
    StaticText* EquationNumber = nullptr;
    StaticText* RorWStaticText = nullptr;  // the feedback line
    StaticText* ScoreText = nullptr;
    StaticText* TimerText = nullptr;

    static inline MenuBarSource menuBarSource_ = nullptr;

    QElapsedTimer verdictShown_;  // since the last answer was judged
    // The feedback line's colour before a failed print turned it red; the
    // score comes back in it when a later print goes through or is cancelled.
    std::optional<QColor> colourBeforePrintFailure_;
    // The feedback line as it stood when the pointer came onto the disabled
    // Print Report, put back when the pointer leaves.
    struct Feedback {
        QString text;
        QColor colour;
    };
    std::optional<Feedback> feedbackBeforeHover_;
    void DescribeCanvases();
};

} // namespace drillwick
