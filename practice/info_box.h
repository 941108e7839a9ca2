#pragma once
#include <span>

#include "framework/design_window.h"

namespace drillwick {

// The information window: what the program does, the levels and types of
// sums, the marks, and how to print the report. While it is open the main
// window's "Help Me" and "Info" buttons are disabled.
class InfoBox : public DesignWindow {
    Q_OBJECT
public:
    static std::span<const ControlDesign> Design();
    void BuildDesign() override;

    void PushButton1_Action();

protected:
    void ConnectHandlers() override;
    void Event_Open() override;
    void Event_Close() override;
    bool Event_MouseDown(int x, int y) override;
};

} // namespace drillwick
