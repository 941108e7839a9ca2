#include "practice/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImageReader>

#include "practice/engine/answer_check.h"

namespace drillwick::Pictures {

namespace {
struct Entry {
    const char* name;
    const char* file;
    // In words, for screen readers; the award row's pictures are told as the
    // award row tells them (AwardPictureWords).
    const char* shows = nullptr;
};
constexpr Entry kPictures[] = {
    {"star", "Star.pict"},   {"Medal", "Medal.pict"}, {"Cup", "Cup"},       {"bomb", "Bomb"},
    {"Incol1", "Incol1"},    {"Incol2", "Incol2"},    {"Incol3", "Incol3"}, {"Incol4", "Incol4"},
    {"Incol5", "Incol5"},    {"Incol6", "Incol6"},    {"Drillwick48", "Drillwick48.png", "Drillwick"},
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

// Reads a picture file. The files have no reliable extension ("Bomb",
// "Star.pict"): the format is decided by content.
void Open(QImageReader& reader, const Entry& e)
{
    reader.setFileName(QDir(Folder()).filePath(QString::fromLatin1(e.file)));
    reader.setDecideFormatFromContent(true);
}

// The folders the pictures may be in, in the order they are tried: beside the
// program in the build tree; under share/drillwick once installed.
QStringList Candidates()
{
    if (!FolderOverride().isEmpty())
        return {FolderOverride()};
    const QDir bin(QCoreApplication::applicationDirPath());
    return {bin.filePath(QStringLiteral("resources")),
            QDir::cleanPath(bin.filePath(QStringLiteral("../" DRILLWICK_DATADIR)))};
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
        QImageReader reader;
        Open(reader, e);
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
    if (QString words = AwardPictureWords(name); !words.isEmpty())
        return words;
    for (const Entry& e : kPictures)
        if (e.shows && name == QLatin1String(e.name))
            return QString::fromLatin1(e.shows);
    return QString();
}

QString Folder()
{
    const QStringList candidates = Candidates();
    for (const QString& folder : candidates)
        if (QDir(folder).exists())
            return folder;
    return candidates.last();
}

QString MissingReport()
{
    QStringList missing;
    for (const Entry& e : kPictures) {
        QImageReader reader;
        Open(reader, e);
        if (!reader.canRead())
            missing << QString::fromLatin1(e.file);
    }
    if (missing.isEmpty())
        return QString();
    // Every folder tried up to the one in use: a missing folder is passed over.
    const QStringList candidates = Candidates();
    const QStringList searched = candidates.mid(0, candidates.indexOf(Folder()) + 1);
    return QStringLiteral("drillwick: pictures missing: %1 (looked for in %2); the program runs without them.\n")
        .arg(missing.join(QStringLiteral(", ")), searched.join(QStringLiteral(" and ")));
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
