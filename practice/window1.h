#pragma once
#include <span>

#include "framework/design_window.h"

namespace drillwick {

// The main practice window. All practice state lives in Module1; the window
// reads its controls, calls the engine and writes its controls.
class Window1 : public DesignWindow {
    Q_OBJECT
public:
    static std::span<const ControlDesign> Design();
    void BuildDesign() override;

    // Sets the shared menu bar.
    void Layout();
};

} // namespace drillwick
