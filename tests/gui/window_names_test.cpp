// What a screen reader calls each window when it opens: its accessible name,
// which Orca speaks on activation. Teaching pages and the dialogs whose title
// does not say which window they are carry a name of their own; the titles
// stay as designed.
#include <QAccessible>
#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/about_box.h"
#include "app/main_help.h"
#include "practice/info_box.h"
#include "practice/quit_dialogs.h"
#include "teaching/help_page.h"

using namespace drillwick;

namespace {

// The name assistive technology reads for the window, as the AT-SPI bridge
// asks for it; as UTF-8, so that a failure prints it readably.
std::string SpokenName(QWidget* window)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
    return a ? a->text(QAccessible::Name).toStdString() : "<no accessible interface>";
}

TEST(WindowNames, EveryTeachingPageIsNamedForTheKindOfSumItExplains)
{
    const QString prefix = QStringLiteral("Help: ");
    QSet<QString> seen;
    ASSERT_EQ(Pages().size(), 52u);
    for (const PageDef& def : Pages()) {
        SCOPED_TRACE(def.className);
        const QString name = QString::fromUtf8(def.accessibleName);
        EXPECT_TRUE(name.startsWith(prefix)) << name.toStdString();
        EXPECT_GT(name.size(), prefix.size() + 10) << "names the kind of sum";
        EXPECT_FALSE(seen.contains(name)) << "another page has the name " << name.toStdString();
        seen.insert(name);

        HelpPage* page = HelpWindow(def.number);
        ASSERT_NE(page, nullptr);
        page->show();
        EXPECT_EQ(SpokenName(page), def.accessibleName);
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Drillwick")) << "the visible title stays";
        page->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The bracket pages explain both directions of division, the bracket
// divided by the number and the number divided by the bracket; their one
// division example is of the second.
TEST(WindowNames, TheBracketPagesSayBothDirections)
{
    const std::pair<int, const char*> pages[] = {
        {28, "Help: a bracketed sum and a third number, multiplied, or divided either way"},
        {29, "Help: a bracketed difference and a third number, multiplied, or divided either way"},
    };
    for (const auto& [number, name] : pages) {
        HelpPage* page = HelpWindow(number);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(SpokenName(page), name);
        page->close();
    }
}

// The other windows but the main one: those titled only "Drillwick", or not
// at all, are named; program help and Info are known by their titles.
TEST(WindowNames, DialogsSayWhichWindowTheyAre)
{
    struct Case {
        const char* what;
        std::function<DesignWindow&()> open;
        const char* name;
        const char* title;
    };
    const Case cases[] = {
        {"About", &Implicit<AboutBox>::Get, "About Drillwick", ""},
        {"quit before printing", &Implicit<QuitDialogBox>::Get, "Quit Drillwick?", "Drillwick"},
        {"quit after printing", &Implicit<QuitDialogBox2>::Get, "Quit Drillwick?", "Drillwick"},
        {"program help", &Implicit<MainHelp>::Get, "Drillwick Help", "Drillwick Help"},
        {"Info", &Implicit<InfoBox>::Get, "Drillwick - Info", "Drillwick - Info"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignWindow& w = c.open();
        w.show();
        EXPECT_EQ(SpokenName(&w), c.name);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
        w.close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
