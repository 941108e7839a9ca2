#pragma once
#include <QChar>
#include <span>

#include "framework/design_window.h"

namespace drillwick {

class Surface;

// The main practice window. All practice state lives in Module1; the window
// reads its controls, calls the engine and writes its controls.
class Window1 : public DesignWindow {
    Q_OBJECT
public:
    static std::span<const ControlDesign> Design();
    void BuildDesign() override;

    // Sets the shared menu bar.
    void Layout();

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
    void DescribeCanvases();
};

} // namespace drillwick
