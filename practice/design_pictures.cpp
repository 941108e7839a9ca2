/*
 * Each control whose design names a non-empty picture gets that picture from Pictures::ByName. An
 * image well gets it through SetWellPicture, together with its words, and a canvas gets it as its
 * backdrop.
 */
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
        const QString name = QString::fromLatin1(d->picture);
        if (auto* well = qobject_cast<ImageWell*>(c)) {
            SetWellPicture(*well, name);
        } else if (auto* canvas = qobject_cast<Canvas*>(c)) {
            canvas->setBackdrop(Pictures::ByName(name));
            // A canvas keeps any describe function it already has; otherwise it describes the
            // picture in its words.
            if (!canvas->describe)
                canvas->describe = [shows = Pictures::Shows(name)] { return shows; };
        }
    }
}

void SetWellPicture(ImageWell& well, const QString& name)
{
    well.setPicture(Pictures::ByName(name), Pictures::Shows(name));
}

} // namespace drillwick
