#pragma once
// What the framework's own controls show, told to assistive technology:
// a static text its text, a canvas what its describe hook says it draws, an
// image well what it holds, a popup menu its choice. Qt's own controls speak
// for themselves.

#include <functional>

class QAccessibleEvent;
class QString;
class QWidget;

namespace drillwick {

// Registers the controls' accessible interfaces with Qt; once is enough.
void InstallAccessibility();

// Tells assistive technology that what `control` shows changed: its name, or
// its description where a caption names it.
void AnnounceShownChange(QWidget* control);

// Says `words` through the control's description, which a screen reader
// speaks when the control takes the focus and, while it has the focus, when
// the description changes. The description is emptied first, so that the
// same words twice in a row are said twice.
void SayThroughDescription(QWidget* control, const QString& words);

// Tests only: sees every announcement, also where no assistive technology
// has switched Qt's accessibility on (as on the offscreen platform).
void SetAnnouncementHookForTest(std::function<void(QAccessibleEvent&)> hook);

} // namespace drillwick
