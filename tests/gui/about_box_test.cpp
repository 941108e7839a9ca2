// The About window: the link follows the mouse in colour, opens the maker's web
// address on release, and the cancel key closes the window.
#include <QDesktopServices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/about_box.h"
#include "framework/controls.h"
#include "practice/pictures.h"

using namespace drillwick;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Stands in for the browser: counts the addresses the program asks to open.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class About : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pictures::SetFolderForTest(QStringLiteral(DRILLWICK_TEST_PICTURES));
        scheme_ = QUrl(QStringLiteral(DRILLWICK_HOMEPAGE)).scheme();
        QDesktopServices::setUrlHandler(scheme_, &browser_, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(scheme_);
        if (AboutBox* w = Implicit<AboutBox>::IfOpen())
            w->close();
    }
    static AboutBox& Open()
    {
        AboutBox& w = Implicit<AboutBox>::Get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    static StaticText* Link(AboutBox& w) { return w.require<StaticText>(QStringLiteral("StaticText2")); }

    Browser browser_;
    QString scheme_;
};

TEST_F(About, TheLinkShowsTheWebAddressInBlue)
{
    AboutBox& w = Open();
    EXPECT_EQ(Link(w)->text(), QStringLiteral(DRILLWICK_HOMEPAGE));
    EXPECT_EQ(Link(w)->textColor(), kBlue);
    EXPECT_TRUE(Link(w)->underline());
    EXPECT_EQ(w.require<Canvas>(QStringLiteral("Canvas1"))->backdrop().size(), QSize(48, 48));
}

TEST_F(About, TheLinkTurnsRedWhileTheMouseIsOverIt)
{
    AboutBox& w = Open();
    StaticText* link = Link(w);
    QTest::mouseMove(w.content(), QPoint(5, 5));
    EXPECT_EQ(link->textColor(), kBlue);
    QTest::mouseMove(link, link->rect().center());
    EXPECT_EQ(link->textColor(), kRed);
    QTest::mouseMove(w.content(), QPoint(5, 5));
    EXPECT_EQ(link->textColor(), kBlue);
    EXPECT_TRUE(browser_.opened.isEmpty());
}

TEST_F(About, EachReleaseOfThePressedLinkOpensTheAddressOnce)
{
    AboutBox& w = Open();
    StaticText* link = Link(w);
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    ASSERT_EQ(browser_.opened.size(), 1);
    EXPECT_EQ(browser_.opened[0], QUrl(QStringLiteral(DRILLWICK_HOMEPAGE)));
    // The release opens the address wherever it happens: the link took the press.
    // Through the window, as the system delivers it, so that the press grabs.
    QWindow* window = w.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, link->mapTo(&w, link->rect().center()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, w.content()->mapTo(&w, QPoint(5, 5)));
    EXPECT_EQ(browser_.opened.size(), 2);
    // The window stays open.
    EXPECT_EQ(Implicit<AboutBox>::IfOpen(), &w);
}

TEST_F(About, CancelKeyCloseButtonAndReturnOnTheFocusedCloseCloseTheWindow)
{
    // Return on the window itself presses nothing: it has no default button.
    AboutBox& w = Open();
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(Implicit<AboutBox>::IfOpen(), &w);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(Implicit<AboutBox>::IfOpen(), nullptr);

    AboutBox& again = Open();
    QTest::mouseClick(again.require<QPushButton>(QStringLiteral("PushButton1")), Qt::LeftButton);
    EXPECT_EQ(Implicit<AboutBox>::IfOpen(), nullptr);

    // Whatever the platform theme, Return presses the button with the focus.
    AboutBox& third = Open();
    QTest::keyClick(third.require<QPushButton>(QStringLiteral("PushButton1")), Qt::Key_Return);
    EXPECT_EQ(Implicit<AboutBox>::IfOpen(), nullptr);
}

TEST_F(About, NamingItWhileOpenYieldsThatWindowAndAfterClosingAFreshOne)
{
    AboutBox& w = Open();
    EXPECT_EQ(&Implicit<AboutBox>::Get(), &w);
    Link(w)->setTextColor(kRed);  // as left by a mouse that never left it
    w.close();
    AboutBox& fresh = Open();
    EXPECT_EQ(Link(fresh)->textColor(), kBlue);
}

TEST_F(About, WithoutTheIconPictureTheIconAreaStaysEmpty)
{
    QTemporaryDir empty;
    Pictures::SetFolderForTest(empty.path());
    AboutBox& w = Open();
    EXPECT_TRUE(w.require<Canvas>(QStringLiteral("Canvas1"))->backdrop().isNull());
    EXPECT_EQ(w.require<StaticText>(QStringLiteral("StaticText1"))->text(), QStringLiteral("Drillwick"));
    EXPECT_EQ(Link(w)->text(), QStringLiteral(DRILLWICK_HOMEPAGE));
}

} // namespace

#include "about_box_test.moc"
