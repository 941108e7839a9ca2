// The form every teaching page shares: its window, its Close button, the rule
// that makes the button the default one, and one open window per page number.
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "teaching/help_page.h"

using namespace drillwick;

namespace {

// Fixture whose teardown closes any page a test left open. Without it, OpenHelpWindow in the next
// test could still answer with a window from this one.
class HelpPageForm : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Walks every page definition rather than only the pages a test opened. A failed ASSERT
        // that returns before a test's own close() still gets its page closed here.
        for (const PageDef& p : Pages())
            if (HelpPage* open = OpenHelpWindow(p.number))
                open->close();
        // OneWindowPerPageUntilItCloses expects a closed page to be destroyed only once deferred
        // deletes are delivered. Delivering them here keeps closed pages from lingering into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Opened before the first sum of a run, and once a sum has been given.
const PageContext kNoSumYet{};
// sumGiven is true and decPt is empty. kNoSumYet is the default-constructed context.
const PageContext kSumGiven{.sumGiven = true, .decPt = {}};

QPushButton* CloseButton(HelpPage* page)
{
    // require finds the Close button by its object name "CButton".
    return page->require<QPushButton>(QStringLiteral("CButton"));
}

// The key as the pupil presses it: to the focused control, which passes on
// what it does not handle.
void PressKey(HelpPage* page, Qt::Key key)
{
    // Falls back to the page itself when nothing inside it has focus.
    QWidget* target = page->focusWidget() ? page->focusWidget() : page;
    QTest::keyClick(target, key);
}

TEST_F(HelpPageForm, EveryPageHasTheSameWindowAndCloseButton)
{
    ASSERT_FALSE(Pages().empty());
    for (const PageDef& def : Pages()) {
        SCOPED_TRACE(def.className);
        HelpPage* page = HelpWindow(def.number);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->isVisible()) << "the caller shows the page";
        page->show();
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Drillwick"));
        EXPECT_EQ(page->content()->size(), QSize(450, 428));
        EXPECT_EQ(page->minimumSize(), page->maximumSize()) << "a page cannot be resized";
        const Qt::WindowFlags flags = page->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
        // Page 103 alone is expected to offer minimize and maximize buttons. No page is expected
        // to carry a window close box.
        const bool minMax = def.number == 103;
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), minMax);
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), minMax);

        QPushButton* close = CloseButton(page);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->geometry(), QRect(332, 404, 52, 18));
        EXPECT_EQ(close->text(), QStringLiteral("Close"));
        // The "Cancel" dynamic property must read true. EscapeAlwaysClosesReturnOnlyWhenDefault
        // checks what that means for the Escape key.
        EXPECT_TRUE(close->property("Cancel").toBool());
        page->close();
    }
}

TEST_F(HelpPageForm, CloseIsTheDefaultButtonOnceASumHasBeenGiven)
{
    // The same page is opened twice with different contexts, with a close in between. An open page
    // is handed back unchanged (see OneWindowPerPageUntilItCloses), so without the close kSumGiven
    // would never be applied.
    HelpPage* page = HelpWindow(1, kNoSumYet);
    EXPECT_FALSE(CloseButton(page)->isDefault());
    page->close();

    page = HelpWindow(1, kSumGiven);
    EXPECT_TRUE(CloseButton(page)->isDefault());
    page->close();
}

TEST_F(HelpPageForm, PagesAboveThirtyHaveNoDefaultButton)
{
    // Page 30 is the last page expected to make Close the default, and 31 the first that is not.
    // So closesOnReturn is true for 30 and false for 31.
    for (int number : {30, 31}) {
        SCOPED_TRACE(number);
        HelpPage* page = HelpWindow(number, kSumGiven);
        ASSERT_NE(page, nullptr);
        page->show();
        const bool closesOnReturn = number <= 30;
        EXPECT_EQ(CloseButton(page)->isDefault(), closesOnReturn);
        PressKey(page, Qt::Key_Return);
        // For page 30, Return closes it and the lookup gives null. For 31 the page stays open and
        // is closed by hand just below.
        EXPECT_EQ(OpenHelpWindow(number) == nullptr, closesOnReturn)
            << "Return closes the page only through a default button";
        if (HelpPage* open = OpenHelpWindow(number))
            open->close();
    }
}

TEST_F(HelpPageForm, EscapeAlwaysClosesReturnOnlyWhenDefault)
{
    HelpPage* page = HelpWindow(1, kNoSumYet);
    page->show();
    // With no default button, Return leaves the page open, while Escape closes it anyway.
    PressKey(page, Qt::Key_Return);
    EXPECT_EQ(OpenHelpWindow(1), page) << "no default button before the first sum";
    PressKey(page, Qt::Key_Escape);
    EXPECT_EQ(OpenHelpWindow(1), nullptr);

    page = HelpWindow(1, kSumGiven);
    page->show();
    PressKey(page, Qt::Key_Return);
    EXPECT_EQ(OpenHelpWindow(1), nullptr);
}

TEST_F(HelpPageForm, OneWindowPerPageUntilItCloses)
{
    HelpPage* first = HelpWindow(1, kNoSumYet);
    ASSERT_NE(first, nullptr);
    first->show();
    // Keeps the second control so the test can show later that a repeated request does not rebuild
    // the page.
    QObject* firstText = first->controls().value(1);
    EXPECT_EQ(OpenHelpWindow(1), first);

    // Asked again while open: the same window, not rebuilt and not reopened,
    // so the rule that depends on a sum being given is not applied again.
    EXPECT_EQ(HelpWindow(1, kSumGiven), first);
    EXPECT_EQ(first->controls().value(1), firstText);
    EXPECT_FALSE(CloseButton(first)->isDefault());

    // Another page number is a window of its own; closing one leaves the other.
    HelpPage* other = HelpWindow(2, kSumGiven);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, static_cast<HelpPage*>(first));
    other->show();

    // A QPointer becomes null when its page is deleted. This lets the test check the deletion
    // later without holding a dangling pointer.
    QPointer<HelpPage> closed = first;
    CloseButton(first)->click();
    // The page is dropped from the open windows as soon as it closes, before its deletion is
    // delivered.
    EXPECT_EQ(OpenHelpWindow(1), nullptr) << "forgotten the moment it closes";
    EXPECT_EQ(OpenHelpWindow(2), other);
    EXPECT_TRUE(other->isVisible());

    HelpPage* fresh = HelpWindow(1, kSumGiven);
    EXPECT_NE(fresh, closed.data());
    EXPECT_TRUE(CloseButton(fresh)->isDefault()) << "a new window runs its Open handler again";
    // Delivers the posted deletion so the guarded pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "a closed page is discarded";
}

TEST_F(HelpPageForm, CodesWithoutAPageGiveNoWindow)
{
    // Codes with no page give null from all three lookups: 0, 48, 100, -1 and 106.
    for (int code : {0, 48, 100, -1, 106}) {
        EXPECT_EQ(FindPage(code), nullptr) << code;
        EXPECT_EQ(HelpWindow(code), nullptr) << code;
        EXPECT_EQ(OpenHelpWindow(code), nullptr) << code;
    }
}

// A point is replaced only with digits on both sides. "3." and ".5" keep their points, "1.2.3"
// changes both points, and the last two cases expect the text back unchanged.
TEST(WithDecimalSeparator, ReplacesOnlyPointsBetweenDigits)
{
    struct Case {
        const char* text;
        const char* decPt;
        const char* expected;
    };
    const Case cases[] = {
        {"12.5", ",", "12,5"},
        {"Note: 3.", ",", "Note: 3."},
        {"1.2.3", ",", "1,2,3"},
        {"x 0.25 = .5", ",", "x 0,25 = .5"},
        {"12.5", ".", "12.5"},
        {"12.5", "", "12.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDecimalSeparator(QString::fromUtf8(c.text), QString::fromUtf8(c.decPt)),
                  QString::fromUtf8(c.expected))
            << c.text << " with \"" << c.decPt << "\"";
}

} // namespace
