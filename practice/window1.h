#pragma once
#include <QChar>
#include <span>

#include "framework/design_window.h"

class QMenuBar;

namespace drillwick {

class Surface;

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

    // Sets the shared menu bar.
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
    void RadioButton_Action(int type);

    static inline MenuBarSource menuBarSource_ = nullptr;
};

} // namespace drillwick
