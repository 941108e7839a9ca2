#include "practice/design_pictures.h"

#include "framework/controls.h"
#include "practice/pictures.h"

namespace drillwick {

void SetDesignPictures(DesignWindow& window)
{
    for (QObject* c : window.controls()) {
        const ControlDesign* d = window.designOf(c);
        if (!d || !*d->picture)
            continue;
        const QPixmap picture = Pictures::ByName(QString::fromLatin1(d->picture));
        if (auto* well = qobject_cast<ImageWell*>(c))
            well->setPicture(picture);
        else if (auto* canvas = qobject_cast<Canvas*>(c))
            canvas->setBackdrop(picture);
    }
}

} // namespace drillwick
