#include "practice/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImageReader>

namespace drillwick::Pictures {

namespace {
struct Entry {
    const char* name;
    const char* file;
    const char* shows;  // in words, for screen readers; an award slot's own picture is its empty state
};
constexpr Entry kPictures[] = {
    {"star", "Star.pict", "star"},  {"Medal", "Medal.pict", "medal"}, {"Cup", "Cup", "cup"},
    {"bomb", "Bomb", "bomb"},       {"Incol1", "Incol1", "empty"},     {"Incol2", "Incol2", "empty"},
    {"Incol3", "Incol3", "empty"},  {"Incol4", "Incol4", "empty"},     {"Incol5", "Incol5", "empty"},
    {"Incol6", "Incol6", "empty"},  {"Drillwick48", "Drillwick48.png", "Drillwick"},
};

QHash<QString, QPixmap>& Kept()
{
    static QHash<QString, QPixmap> kept;
    return kept;
}

QString& FolderOverride()
{
    static QString folder;
    return folder;
}

QPixmap Load(const char* name)
{
    const QString key = QString::fromLatin1(name);
    QPixmap& kept = Kept()[key];
    if (!kept.isNull())
        return kept;
    for (const Entry& e : kPictures) {
        if (key != QLatin1String(e.name))
            continue;
        // The files have no reliable extension ("Bomb", "Star.pict"): decide by content.
        QImageReader reader(QDir(Folder()).filePath(QString::fromLatin1(e.file)));
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (!image.isNull())
            kept = QPixmap::fromImage(image);
        break;
    }
    return kept;
}
} // namespace

QPixmap star() { return Load("star"); }
QPixmap Medal() { return Load("Medal"); }
QPixmap Cup() { return Load("Cup"); }
QPixmap bomb() { return Load("bomb"); }
QPixmap Drillwick48() { return Load("Drillwick48"); }
QPixmap Incol(int slot)
{
    return slot >= 1 && slot <= 6 ? Load(QStringLiteral("Incol%1").arg(slot).toLatin1().constData()) : QPixmap();
}
QPixmap ByName(const QString& name)
{
    return Load(name.toLatin1().constData());
}

QString Shows(const QString& name)
{
    for (const Entry& e : kPictures)
        if (name == QLatin1String(e.name))
            return QString::fromLatin1(e.shows);
    return QString();
}

QString Folder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    // Beside the program in the build tree; under share/drillwick once installed.
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString beside = bin.filePath(QStringLiteral("resources"));
    if (QDir(beside).exists())
        return beside;
    return QDir::cleanPath(bin.filePath(QStringLiteral("../" DRILLWICK_DATADIR)));
}

void SetFolderForTest(const QString& folder)
{
    FolderOverride() = folder;
    Kept().clear();
}

void Release()
{
    Kept().clear();
}

} // namespace drillwick::Pictures
