// The program-help window: five tabs, a level popup and three type buttons that
// only show descriptions, a fresh state each time it is opened anew.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "practice/info_box.h"
#include "app/main_help.h"
#include "app/menu.h"
#include "framework/controls.h"
#include "practice/pictures.h"
#include "practice/window1.h"

using namespace drillwick;

namespace {

// Captions of the three type buttons at every level except Basic. kBasic holds what Basic shows
// instead.
const QStringList kStandard = {"Addition and Subtraction", "Multiplication and Division", "Miscellaneous"};
const QStringList kBasic = {"Equivalent Fractions", "Improper Fractions", "Mixed Numbers"};
// Row order of the level popup. It is used both as combo index and as the row argument of
// MainHelp::Description, and Average (index 1) is what a fresh window selects.
enum Row { Advanced, Average, Easy, Basic, Decimals };

// Fixture that points pictures at the test folder before each test. Afterwards it closes the help
// window and deletes any main window, so Implicit<...>::Get in the next test gives fresh ones.
class Help : public ::testing::Test {
protected:
    void SetUp() override { Pictures::SetFolderForTest(QStringLiteral(DRILLWICK_TEST_PICTURES)); }
    void TearDown() override
    {
        if (MainHelp* w = Implicit<MainHelp>::IfOpen())
            w->close();
        if (Window1* w = Implicit<Window1>::IfOpen())
            delete w;
    }

    // The tests rely on Get handing back the window already open, or a freshly set up one after a
    // close.
    static MainHelp& Open()
    {
        MainHelp& w = Implicit<MainHelp>::Get();
        w.show();
        // Waits until the window is exposed, so clicks and isVisible checks act on a mapped
        // window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    static QComboBox* Level(MainHelp& w) { return w.require<QComboBox>(QStringLiteral("PopupMenu1")); }
    static QRadioButton* Type(MainHelp& w, int k)
    {
        return w.require<QRadioButton>(QStringLiteral("RadioButton%1").arg(k));
    }
    static TabPanel* Tabs(MainHelp& w) { return w.require<TabPanel>(QStringLiteral("TabPanel1")); }
    static QString Description(MainHelp& w) { return w.require<StaticText>(QStringLiteral("StaticText4"))->text(); }
    static bool NoteShown(MainHelp& w) { return !w.require<StaticText>(QStringLiteral("StaticText41"))->isHidden(); }
    // The caption texts of type buttons 1 to 3, in order.
    static QStringList Labels(MainHelp& w)
    {
        QStringList out;
        for (const char* name : {"StaticText3", "StaticText11", "StaticText13"})
            out << w.require<StaticText>(QString::fromLatin1(name))->text();
        return out;
    }
    // Returns the number (1 to 3) of the checked type button, or 0 when none is checked.
    static int Chosen(MainHelp& w)
    {
        for (int k = 1; k <= 3; ++k)
            if (Type(w, k)->isChecked())
                return k;
        return 0;
    }
    // The state of a window just opened: nothing of an earlier one survives.
    static void ExpectFresh(MainHelp& w)
    {
        EXPECT_EQ(Tabs(w)->value(), 0);
        EXPECT_EQ(Level(w)->currentIndex(), Average);
        EXPECT_EQ(Level(w)->currentText(), "Average");
        EXPECT_EQ(Labels(w), kStandard);
        EXPECT_EQ(Chosen(w), 0);
        EXPECT_EQ(Description(w), "");
        EXPECT_FALSE(NoteShown(w));
    }
};

TEST_F(Help, OpensOnThePracticeTabWithAverageAndNoTypeChosen)
{
    MainHelp& w = Open();
    EXPECT_EQ(w.windowTitle(), "Drillwick Help");
    EXPECT_EQ(w.content()->size(), QSize(570, 428));
    // 57 controls across all five tabs, the hidden ones included.
    EXPECT_EQ(w.controls().size(), 57);
    ExpectFresh(w);
    const QStringList tabs = {"Practice", "Answers", "Help", "Awards", "Support"};
    for (int k = 0; k < tabs.size(); ++k)
        EXPECT_EQ(Tabs(w)->bar()->tabText(k), tabs[k]);
}

TEST_F(Help, EachTabShowsOnlyItsOwnControls)
{
    MainHelp& w = Open();
    // Design page 0 means outside the tab panel, visible on every tab. Other controls show only
    // when their page equals tab + 1. StaticText41, the Decimals note, stays hidden because the
    // level here is never Decimals.
    for (int tab = 0; tab < 5; ++tab) {
        Tabs(w)->setValue(tab);
        for (QObject* c : w.controls()) {
            const int page = w.designOf(c)->tabPanelIndex;
            auto* widget = qobject_cast<QWidget*>(c);
            const bool expected = c->objectName() != "StaticText41" && (page == 0 || page == tab + 1);
            EXPECT_EQ(widget->isVisible(), expected) << "tab " << tab << ": " << qPrintable(c->objectName());
        }
    }
}

// One step of a user's session: choose a level row, or click type button 1-3.
struct Step {
    enum { ChooseLevel, ClickType } what;
    int value;
    // Expected afterwards:
    const QStringList* labels;
    int chosen;        // type button selected, 0 none
    int description;   // row of the description table for `chosen`, -1 empty
    bool note;
};

// A named sequence of steps, each run on a window freshly opened for that session.
struct Session {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(Help, LevelAndTypeChoicesChangeLabelsDescriptionAndNote)
{
    // Trace of "type then level": choosing Basic switches to kBasic with no description. Clicking
    // type 2 shows Description(Basic, 2). Choosing Advanced restores kStandard and keeps type 2,
    // so the description becomes Description(Advanced, 2).
    const Session sessions[] = {
        {"type then level",
         {{Step::ChooseLevel, Basic, &kBasic, 0, -1, false},
          {Step::ClickType, 2, &kBasic, 2, Basic, false},
          {Step::ChooseLevel, Advanced, &kStandard, 2, Advanced, false}}},
        {"level changes before any type leave the description empty",
         {{Step::ChooseLevel, Easy, &kStandard, 0, -1, false},
          {Step::ChooseLevel, Basic, &kBasic, 0, -1, false},
          {Step::ChooseLevel, Decimals, &kStandard, 0, -1, true},
          {Step::ChooseLevel, Average, &kStandard, 0, -1, false}}},
        {"the note shows only under Decimals",
         {{Step::ClickType, 3, &kStandard, 3, Average, false},
          {Step::ChooseLevel, Decimals, &kStandard, 3, Decimals, true},
          {Step::ChooseLevel, Basic, &kBasic, 3, Basic, false},
          {Step::ChooseLevel, Decimals, &kStandard, 3, Decimals, true},
          {Step::ChooseLevel, Easy, &kStandard, 3, Easy, false}}},
        {"another type replaces the first; clicking it again keeps it",
         {{Step::ClickType, 1, &kStandard, 1, Average, false},
          {Step::ClickType, 3, &kStandard, 3, Average, false},
          {Step::ClickType, 3, &kStandard, 3, Average, false}}},
    };
    // Each session ends with close(), so the next Open starts from the fresh state.
    for (const Session& s : sessions) {
        MainHelp& w = Open();
        int n = 0;
        for (const Step& step : s.steps) {
            SCOPED_TRACE(testing::Message() << s.name << ", step " << ++n);
            if (step.what == Step::ChooseLevel)
                Level(w)->setCurrentIndex(step.value);
            else
                QTest::mouseClick(Type(w, step.value), Qt::LeftButton);
            EXPECT_EQ(Labels(w), *step.labels);
            EXPECT_EQ(Chosen(w), step.chosen);
            // A description index of -1 means empty. Otherwise the expected text is
            // MainHelp::Description for that row and the chosen type.
            EXPECT_EQ(Description(w), step.description < 0 ? QString()
                                                            : MainHelp::Description(step.description, step.chosen));
            EXPECT_EQ(NoteShown(w), step.note);
        }
        w.close();
    }
}

TEST_F(Help, TypeButtonsAreNamedByTheirCaptionsAsTheLevelChanges)
{
    MainHelp& w = Open();
    // Accessible names follow the captions, so after switching to Basic the buttons answer with
    // Basic's captions.
    const auto names = [&] {
        QStringList out;
        for (int k = 1; k <= 3; ++k)
            out << Type(w, k)->accessibleName();
        return out;
    };
    EXPECT_EQ(names(), kStandard);
    Level(w)->setCurrentIndex(Basic);
    EXPECT_EQ(names(), kBasic);
}

TEST_F(Help, DescriptionsAreDistinctAndRowsPastBasicUseTheDecimalsTexts)
{
    EXPECT_EQ(MainHelp::Description(Basic, 2),
              "Select this option if you wish to practise expressing improper fractions as mixed numbers.");
    EXPECT_EQ(MainHelp::Description(Advanced, 2),
              "Select this option if you wish to practise the multiplication and division of fractions and mixed "
              "numbers. (Includes negative fractions - requires knowledge of integers)");
    QStringList all;
    // Five rows times three types gives 15 texts, and all of them are expected to be distinct.
    for (int row = Advanced; row <= Decimals; ++row)
        for (int type = 1; type <= 3; ++type)
            all << MainHelp::Description(row, type);
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 15);
    for (int type = 1; type <= 3; ++type) {
        // Rows outside Advanced..Decimals, both -1 below and 7 above, are expected to fall back to
        // the Decimals texts.
        EXPECT_EQ(MainHelp::Description(-1, type), MainHelp::Description(Decimals, type));
        EXPECT_EQ(MainHelp::Description(7, type), MainHelp::Description(Decimals, type));
    }
}

TEST_F(Help, AClickOnALabelSelectsNoTypeAndHelpMeDoesNothing)
{
    MainHelp& w = Open();
    // StaticText13 is the third type's caption. Clicking it is expected to check no button and
    // leave the description empty.
    QTest::mouseClick(w.require<StaticText>(QStringLiteral("StaticText13")), Qt::LeftButton);
    EXPECT_EQ(Chosen(w), 0);
    EXPECT_EQ(Description(w), "");

    // Tab 2 is Help, the tab holding the Help Me button.
    Tabs(w)->setValue(2);
    auto* helpMe = w.require<QPushButton>(QStringLiteral("HelpButton"));
    EXPECT_EQ(helpMe->toolTip(), "This button is for illustration only.");
    QTest::mouseClick(helpMe, Qt::LeftButton);
    // After Help Me the same window is still open and still on the Help tab.
    EXPECT_EQ(Implicit<MainHelp>::IfOpen(), &w);
    EXPECT_EQ(Tabs(w)->value(), 2);
}

TEST_F(Help, OpeningItAgainWhileOpenKeepsEverythingAsItWas)
{
    MainHelp& w = Open();
    Level(w)->setCurrentIndex(Basic);
    QTest::mouseClick(Type(w, 1), Qt::LeftButton);
    Tabs(w)->setValue(3);
    MainHelp& again = Open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(Tabs(w)->value(), 3);
    EXPECT_EQ(Level(w)->currentIndex(), Basic);
    EXPECT_EQ(Chosen(w), 1);
    EXPECT_EQ(Description(w), MainHelp::Description(Basic, 1));
}

TEST_F(Help, CancelKeyCloseButtonAndCloseBoxCloseItAndTheNextOneIsFresh)
{
    // Return presses nothing: the window has no default button.
    MainHelp& w = Open();
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(Implicit<MainHelp>::IfOpen(), &w);

    // Changes level, type and tab, closes the window by the given means, then checks that the next
    // Open comes back fresh. Each call leaves that fresh window open for the next call's Open.
    auto changeAndClose = [](MainHelp& h, auto close) {
        Level(h)->setCurrentIndex(Decimals);
        QTest::mouseClick(Type(h, 2), Qt::LeftButton);
        Tabs(h)->setValue(4);
        close(h);
        EXPECT_EQ(Implicit<MainHelp>::IfOpen(), nullptr);
        ExpectFresh(Open());
    };
    changeAndClose(w, [](MainHelp& h) { QTest::keyClick(&h, Qt::Key_Escape); });
    // Open here returns the window the previous call left open.
    changeAndClose(Open(), [](MainHelp& h) {
        QTest::mouseClick(h.require<QPushButton>(QStringLiteral("PushButton1")), Qt::LeftButton);
    });
    changeAndClose(Open(), [](MainHelp& h) { h.close(); });
}

TEST_F(Help, TheAwardsTabShowsTheSharedPicturesOrEmptyWells)
{
    // Pairs each Awards well with the Pictures getter whose pixmap it should show.
    const struct {
        const char* well;
        QPixmap (*picture)();
    } wells[] = {{"Image10", Pictures::star}, {"Image20", Pictures::Medal}, {"Image30", Pictures::Cup},
                 {"Image40", Pictures::bomb}};
    MainHelp& w = Open();
    for (const auto& c : wells) {
        const QPixmap shown = w.require<ImageWell>(QString::fromLatin1(c.well))->picture();
        EXPECT_FALSE(shown.isNull()) << c.well;
        // An equal cacheKey means the well holds the same shared pixmap that Pictures gives out,
        // not a separately loaded copy.
        EXPECT_EQ(shown.cacheKey(), c.picture().cacheKey()) << c.well;
    }
    w.close();

    // An empty temporary folder holds no pictures, so every well is expected to be empty.
    // StaticText53 must still carry text.
    QTemporaryDir empty;
    Pictures::SetFolderForTest(empty.path());
    MainHelp& bare = Open();
    for (const auto& c : wells)
        EXPECT_TRUE(bare.require<ImageWell>(QString::fromLatin1(c.well))->picture().isNull()) << c.well;
    EXPECT_FALSE(bare.require<StaticText>(QStringLiteral("StaticText53"))->text().isEmpty());
}

TEST_F(Help, TheSupportTabNamesTheFilesTheInstallPuts)
{
    MainHelp& w = Open();
    const QString support = w.require<StaticText>(QStringLiteral("StaticText12"))->text();
    // Every desktop file the text names is one the install rules put, and each of those is named.
    QStringList named;
    // Collects every word ending in .desktop or .xml, in order of appearance. The list must equal
    // exactly the two installed names defined by the build, with nothing extra or missing.
    for (const auto& m : QRegularExpression(QStringLiteral("[\\w.]+\\.(?:desktop|xml)\\b")).globalMatch(support))
        named << m.captured();
    EXPECT_EQ(named, QStringList({QStringLiteral(DRILLWICK_INSTALLED_DESKTOP_ENTRY),
                                  QStringLiteral(DRILLWICK_INSTALLED_METAINFO)}))
        << support.toStdString();
    EXPECT_TRUE(support.contains(QStringLiteral("installed files: bin/drillwick, share/drillwick, the drillwick icons,")));
    EXPECT_TRUE(support.contains(QStringLiteral("Email: " DRILLWICK_SUPPORT_EMAIL)));
}

TEST_F(Help, ChoicesHereLeaveTheMainWindowAsItWas)
{
    // The main window is made first so its level, type buttons and caption can be compared after
    // choices made in help.
    Window1& main = Implicit<Window1>::Get();
    auto* mainLevel = main.require<QComboBox>(QStringLiteral("PopupMenu1"));
    const int level = mainLevel->currentIndex();
    MainHelp& w = Open();
    Level(w)->setCurrentIndex(Basic);
    QTest::mouseClick(Type(w, 3), Qt::LeftButton);
    EXPECT_EQ(mainLevel->currentIndex(), level);
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
        EXPECT_FALSE(main.require<QRadioButton>(QString::fromLatin1(name))->isChecked()) << name;
    // The main window's third caption stays the standard one, not the Basic caption chosen in
    // help.
    EXPECT_EQ(main.require<StaticText>(QStringLiteral("StaticText13"))->text(), "Miscellaneous");
}

} // namespace

// A plain TEST outside the fixture, so it sets the picture folder itself and closes both windows
// it opens.
TEST(PlatformWords, HelpAndInformationNameWhatThisPlatformOffers)
{
    Pictures::SetFolderForTest(QStringLiteral(DRILLWICK_TEST_PICTURES));
    // The Help tab names the shortcut that "Help Me..." has here.
    MainHelp& help = Implicit<MainHelp>::Get();
    // NativeText gives the shortcut as this platform writes it. It must read Ctrl+H, and the Help
    // tab text must quote it exactly.
    const QString shortcut = MenuInstance().item("Help")->shortcut().toString(QKeySequence::NativeText);
    EXPECT_EQ(shortcut, "Ctrl+H");
    const QString helpText = help.require<StaticText>(QStringLiteral("StaticText25"))->text();
    EXPECT_TRUE(helpText.contains(QStringLiteral("click the 'Help Me' button (") + shortcut + QStringLiteral(").")))
        << helpText.toStdString();
    help.close();

    // The information window names the print dialog's own choice for a file.
    InfoBox& info = Implicit<InfoBox>::Get();
    EXPECT_EQ(info.require<StaticText>(QStringLiteral("StaticText7"))->text(),
              "To save a copy, click \"Print Report\", then select \"Print to File (PDF)\".");
    info.close();
}
