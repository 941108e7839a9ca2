// Named pictures: read by content from the resources folder on first use, kept
// once read, and tried again while missing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "practice/pictures.h"

using namespace drillwick;

namespace {

const QString kShipped = QStringLiteral(DRILLWICK_TEST_PICTURES);

// An empty resources folder that a test fills file by file.
class PictureFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Pictures::SetFolderForTest(dir_.path());
    }
    void TearDown() override { Pictures::SetFolderForTest(kShipped); }

    // Puts a shipped picture file into the folder under `as`.
    void Ship(const char* file, const char* as = nullptr)
    {
        const QString target = dir_.filePath(QString::fromLatin1(as ? as : file));
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(QDir(kShipped).filePath(QString::fromLatin1(file)), target)) << file;
    }
    void Write(const char* file, const QByteArray& bytes)
    {
        QFile f(dir_.filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    void Remove(const char* file) { ASSERT_TRUE(QFile::remove(dir_.filePath(QString::fromLatin1(file)))); }

    QTemporaryDir dir_;
};

TEST_F(PictureFolder, MissingFileGivesNoPictureAndIsTriedAgainAtTheNextUse)
{
    EXPECT_TRUE(Pictures::Cup().isNull());
    EXPECT_TRUE(Pictures::Cup().isNull());
    Ship("Cup");
    EXPECT_EQ(Pictures::Cup().size(), QSize(32, 32));
    // The other pictures are unaffected by one that is missing.
    EXPECT_TRUE(Pictures::bomb().isNull());
}

TEST_F(PictureFolder, UnreadableFileGivesNoPictureUntilItIsReplaced)
{
    Write("Medal.pict", "not a picture at all");
    EXPECT_TRUE(Pictures::Medal().isNull());
    Ship("Medal.pict");
    EXPECT_FALSE(Pictures::Medal().isNull());
}

TEST_F(PictureFolder, FilesAreReadByTheirContentWhateverTheirName)
{
    // A PNG without an extension, one named ".pict", and one under another
    // picture's name: all are read as what they hold.
    Ship("Bomb");
    Ship("Star.pict");
    Ship("Drillwick48.png", "Incol4");
    EXPECT_EQ(Pictures::bomb().size(), QSize(32, 32));
    EXPECT_EQ(Pictures::star().size(), QSize(32, 32));
    EXPECT_EQ(Pictures::Incol(4).size(), QSize(48, 48));
}

TEST_F(PictureFolder, ALoadedPictureIsKeptAndNotReadAgain)
{
    Ship("Star.pict");
    const QPixmap first = Pictures::star();
    ASSERT_FALSE(first.isNull());
    Remove("Star.pict");
    EXPECT_EQ(Pictures::star().cacheKey(), first.cacheKey());
    // A file that changes after it was read changes nothing either.
    Ship("Bomb", "Star.pict");
    EXPECT_EQ(Pictures::star().cacheKey(), first.cacheKey());
    EXPECT_EQ(Pictures::ByName(QStringLiteral("star")).cacheKey(), first.cacheKey());
}

// Start-up's report of the pictures it cannot read names their files and the
// folder they were looked for in; with every picture there it says nothing.
TEST_F(PictureFolder, StartUpReportsTheMissingPicturesAndWhereTheyWereLookedFor)
{
    const QString tail = QStringLiteral(" (looked for in %1); the program runs without them.\n").arg(dir_.path());
    EXPECT_EQ(Pictures::MissingReport(),
              "drillwick: pictures missing: Star.pict, Medal.pict, Cup, Bomb, Incol1, Incol2, Incol3, Incol4, "
              "Incol5, Incol6, Drillwick48.png" + tail);
    for (const char* file : {"Star.pict", "Bomb", "Incol1", "Incol2", "Incol3", "Incol4", "Incol5", "Incol6",
                             "Drillwick48.png"})
        Ship(file);
    Write("Medal.pict", "not a picture at all");
    EXPECT_EQ(Pictures::MissingReport(), "drillwick: pictures missing: Medal.pict, Cup" + tail);
    Ship("Medal.pict");
    Ship("Cup");
    EXPECT_EQ(Pictures::MissingReport(), QString());
}

// Without a folder beside the program, the installed folder is tried too,
// and the report names both.
TEST(MissingPictures, EveryFolderTriedIsNamed)
{
    Pictures::SetFolderForTest(QString());
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString beside = bin.filePath(QStringLiteral("resources"));
    ASSERT_FALSE(QDir(beside).exists()) << "the tests run where no pictures lie beside them";
    const QString report = Pictures::MissingReport();
    Pictures::SetFolderForTest(kShipped);
    EXPECT_TRUE(report.startsWith(QStringLiteral("drillwick: pictures missing: Star.pict, "))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("(looked for in %1 and %2)")
                                    .arg(beside, QDir::cleanPath(bin.filePath(QStringLiteral("../" DRILLWICK_DATADIR))))))
        << report.toStdString();
    EXPECT_EQ(Pictures::MissingReport(), QString());
}

TEST(ShippedPictures, AllElevenLoadAtTheSizeTheirControlsShow)
{
    Pictures::SetFolderForTest(kShipped);
    const char* wells[] = {"star", "Medal", "Cup", "bomb", "Incol1", "Incol2", "Incol3", "Incol4", "Incol5", "Incol6"};
    for (const char* name : wells)
        EXPECT_EQ(Pictures::ByName(QString::fromLatin1(name)).size(), QSize(32, 32)) << name;
    EXPECT_EQ(Pictures::Drillwick48().size(), QSize(48, 48));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Pictures::Incol(k).cacheKey(), Pictures::ByName(QStringLiteral("Incol%1").arg(k)).cacheKey());
    EXPECT_TRUE(Pictures::Incol(0).isNull());
    EXPECT_TRUE(Pictures::Incol(7).isNull());
    EXPECT_TRUE(Pictures::ByName(QStringLiteral("Trophy")).isNull());
}

} // namespace
