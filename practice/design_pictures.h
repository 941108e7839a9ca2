#pragma once
#include "framework/design_window.h"

namespace drillwick {

// Gives every image well and canvas whose design names a picture that picture
// (a missing one leaves the control empty). Run once the controls exist.
void SetDesignPictures(DesignWindow& window);

class ImageWell;
// Puts the named picture in a well, with what it shows in words.
void SetWellPicture(ImageWell& well, const QString& name);

} // namespace drillwick
