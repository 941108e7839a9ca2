#pragma once
// What the framework's own controls show, told to assistive technology:
// a static text its text, a canvas what its describe hook says it draws, an
// image well what it holds. Qt's own controls speak for themselves.

#include <functional>

class QAccessibleEvent;
class QWidget;

namespace drillwick {

// Registers the controls' accessible interfaces with Qt; once is enough.
void InstallAccessibility();

// Tells assistive technology that what `control` shows changed: its name, or
// its description where a caption names it.
void AnnounceShownChange(QWidget* control);

// Tests only: sees every announcement, also where no assistive technology
// has switched Qt's accessibility on (as on the offscreen platform).
void SetAnnouncementHookForTest(std::function<void(QAccessibleEvent&)> hook);

} // namespace drillwick
