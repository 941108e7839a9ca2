#pragma once
#include <span>

#include "framework/design_window.h"

namespace drillwick {

class StaticText;

// The About window: the program icon, the product name, a sentence about the
// maker's website, the web address as a link, and "Close".
class AboutBox : public DesignWindow {
    Q_OBJECT
public:
    static std::span<const ControlDesign> Design();
    void BuildDesign() override;

    void PushButton1_Action();
    void StaticText2_MouseExit();
    void StaticText2_MouseEnter();
    void StaticText2_MouseUp(int x, int y);
    bool StaticText2_MouseDown(int x, int y);

protected:
    void ConnectHandlers() override;

private:
    StaticText* StaticText2 = nullptr;  // the web address, a link
};

} // namespace drillwick
