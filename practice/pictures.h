#pragma once
#include <QPixmap>
#include <QString>

namespace drillwick {

// The named pictures, each read from the resources folder on first use and kept
// for the run. A missing or unreadable file gives a null picture and is tried
// again at the next use; start-up reports such files once (MissingReport).
namespace Pictures {
QPixmap star();
QPixmap Medal();
QPixmap Cup();
QPixmap bomb();
QPixmap Incol(int slot);  // Incol1 .. Incol6
QPixmap Drillwick48();
// By a picture's name ("star", "Incol3", ...); null for an unknown name.
QPixmap ByName(const QString& name);
// What a picture shows, in words ("star", "empty" for a slot's own picture);
// empty for an unknown name.
QString Shows(const QString& name);

// The folder the pictures are read from.
QString Folder();
// The line start-up writes on standard error when pictures cannot be read:
// their files and the folders they were looked for in. Empty when every
// picture can be read. The program runs without the missing ones.
QString MissingReport();
// Tests only: read pictures from another folder, forgetting those kept.
void SetFolderForTest(const QString& folder);
// Drops every kept picture; called before the application object goes.
void Release();
} // namespace Pictures

} // namespace drillwick
