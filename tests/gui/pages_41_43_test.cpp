// The teaching pages of the "Advanced" products with a third number subtracted
// (41 to 43): each is built from its own table; these tests check how many
// texts and lines each page creates, the start of its creation order, a
// handful of the texts and lines whose values are easiest to get wrong (a
// bracket and times sign in one text, "=" with and without its trailing space,
// the plain size-14 "x" and "÷", hints whose runs of spaces hold small
// fractions, cancel strokes, the rule and the note), that every fraction has
// its denominator under it, and that the note laid over the Close button
// leaves the button on top and clickable.
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "framework/controls.h"
#include "page_checks.h"
#include "teaching/help_page.h"

using namespace drillwick;
using namespace drillwick::pagetest;

namespace {

const char* const kNegativeNote =
    "Note: \rMultiplication or division of 2 negative numbers will result in a positive number.  "
    "(–) x (–) = (–) ÷ (–) = (+).";

const std::vector<PageCase>& Cases()
{
    static const std::vector<PageCase> cases = {
        {41, "HelpWindow41", 138, 5, kCloseButtonFirst,
         {
             kExampleHeading,
             {"StaticText6", {120, 33, 30, 15}, " ) x", 14, true, false, kBlue},
             {"StaticText28", {146, 67, 23, 12}, "=", 12, true, false},
             {"StaticText29", {155, 62, 20, 15}, " 5 ", 12, true, true},
             {"StaticText93", {206, 228, 20, 15}, "x", 14, false, false},
             {"StaticText97", {268, 220, 147, 36}, "[Settle the sign first.]\r[(–9  ) x (–   ) = 9   x   ]", 12, false,
              false, kBlue},
             {"StaticText138", {20, 367, 410, 45}, kNegativeNote, 12, false, false, kBlue},
         },
         {
             {"Line1", {160, 82}, {173, 74}, kBrightBlue},
             {"Line3", {21, 172}, {430, 172}},
             {"Line5", {217, 233}, {229, 225}, kBrightBlue},
         }},
        {42, "HelpWindow42", 134, 5, kCloseButtonFirst,
         {
             {"StaticText6", {111, 28, 50, 15}, "– (–2", 14, true, false, kBlue},
             {"StaticText35", {268, 52, 157, 36}, "[Remove brackets.]\r[–(–2  ) = 2  ; (–) x (–) = (+).]", 12, false,
              false, kBlue},
             {"StaticText36", {289, 61, 20, 15}, "1", 10, false, true, kBlue},
             {"StaticText46", {181, 99, 30, 15}, "4", 12, true, false},
             {"StaticText93", {120, 247, 23, 12}, "= –", 12, true, false},
             {"StaticText134", {20, 364, 410, 51},
              "Note: \rMultiplication of a positive number by a negative number or vice versa, will result in a "
              "negative number.  (+) x (–) = (–) x (+) = (–).",
              12, false, false, kBlue},
         },
         {
             {"Line2", {217, 78}, {229, 68}, kBrightBlue},
             {"Line3", {21, 192}, {430, 192}},
             {"Line4", {143, 262}, {156, 254}, kBrightBlue},
         }},
        {43, "HelpWindow43", 155, 5, kCloseButtonFirst,
         {
             {"StaticText6", {105, 28, 50, 15}, "– 1", 14, true, false, kBlue},
             {"StaticText73", {151, 187, 17, 15}, "÷", 14, false, false, kBlue},
             {"StaticText99", {268, 207, 147, 36}, "[Settle the sign first.] \r[– 8   ÷ (–1  ) = + 8   ÷ 1  ]", 12,
              false, false, kBlue},
             {"StaticText119", {218, 238, 20, 15}, "2", 10, true, false, kBlue},
             {"StaticText145", {268, 326, 147, 36}, "[7     = 8    ]", 12, false, false, kBlue},
             {"StaticText148", {308, 321, 20, 15}, " 3 ", 10, false, true, kBlue},
             {"StaticText155", {20, 367, 410, 45}, kNegativeNote, 12, false, false, kBlue},
         },
         {
             {"Line1", {181, 73}, {194, 65}, kBrightBlue},
             {"Line3", {21, 160}, {430, 160}},
             {"Line5", {211, 250}, {222, 242}, kBrightBlue},
         }},
    };
    return cases;
}

TEST(AdvancedProductMinusPages, CountsOrderAndCharacteristicTexts)
{
    CheckPages(Cases());
}

// Working fractions drop 12 px to their denominators, the small fractions in
// the hints 10 px.
TEST(AdvancedProductMinusPages, EveryFractionHasItsDenominatorUnderIt)
{
    EXPECT_EQ(CheckFractions(41, {12, 10}), 34);
    EXPECT_EQ(CheckFractions(42, {12, 10}), 34);
    EXPECT_EQ(CheckFractions(43, {12, 10}), 42);
}

class AdvancedProductMinusCloseButton : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (int n : {41, 42, 43})
            if (HelpPage* open = OpenHelpWindow(n))
                open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The note's box reaches down over the top of the Close button; a click there
// must still reach the button and close the page. These pages have no
// default button, even once sums have been given.
TEST_F(AdvancedProductMinusCloseButton, StaysOnTopOfTheNoteAndClosesThePage)
{
    for (int n : {41, 42, 43}) {
        SCOPED_TRACE(n);
        HelpPage* page = HelpWindow(n, {.sumGiven = true, .decPt = {}});
        ASSERT_NE(page, nullptr);
        page->show();
        auto* close = page->require<QPushButton>(QStringLiteral("CButton"));
        ASSERT_NE(close, nullptr);
        EXPECT_FALSE(close->isDefault());

        auto* note = qobject_cast<StaticText*>(page->controls().back());
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->text().startsWith(u"Note: "));
        const QRect overlap = note->box() & close->geometry();
        ASSERT_FALSE(overlap.isEmpty());

        // Where the note lies over the button, and at the button's centre.
        for (const QPoint at : {overlap.center(), close->geometry().center()})
            EXPECT_EQ(page->content()->childAt(at), close) << at.x() << "," << at.y();
        const QPoint at = overlap.center();
        QWidget* hit = page->content()->childAt(at);
        ASSERT_EQ(hit, close);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(page->content(), at));
        EXPECT_FALSE(page->isVisible());
        EXPECT_EQ(OpenHelpWindow(n), nullptr);
    }
}

} // namespace
