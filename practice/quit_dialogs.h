#pragma once
#include <span>

#include "framework/design_window.h"

class QPushButton;

namespace drillwick {

class StaticText;

// The two dialogs that ask the pupil to confirm quitting. They look alike:
// a caution icon, the question, the advice to print first, "Don't Quit" and
// "Quit". Both are application-modal and open with the focus on "Don't Quit";
// closing one in any way other than "Quit" counts as "Don't Quit".
class QuitDialogBase : public DesignWindow {
    Q_OBJECT
public:
    void Quit1_Action();
    void DonQuitButton_Action();

protected:
    void BuildWith(std::span<const ControlDesign> controls);
    void ConnectHandlers() override;
    void Event_Paint(QPainter& g) override;
    void Event_Close() override;
    // What "Don't Quit" does to the main window once the dialog has closed.
    virtual void DontQuit() {}

    QPushButton* DonQuitButton = nullptr;
    StaticText* StaticText1 = nullptr;  // the advice to print first
};

// Opened by the main window's "Quit" button before a report has been printed;
// "Don't Quit" shows the buttons that "Quit" hid.
class QuitDialogBox : public QuitDialogBase {
    Q_OBJECT
public:
    static std::span<const ControlDesign> Design();
    void BuildDesign() override;

protected:
    void DontQuit() override;
};

// Opened by "Quit" after printing and by every close request of the main
// window; "Don't Quit" only closes it.
class QuitDialogBox2 : public QuitDialogBase {
    Q_OBJECT
public:
    static std::span<const ControlDesign> Design();
    void BuildDesign() override;

protected:
    void Event_Open() override;
};

} // namespace drillwick
