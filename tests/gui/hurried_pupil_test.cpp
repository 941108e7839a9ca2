// A pupil in a hurry: a double press of "OK" never hides the verdict.
#include <QStyleHints>

#include "practice/engine/run_control.h"
#include "practice_fixture.h"

using namespace drillwick;
using namespace drillwick::testing;

namespace {

class HurriedPupil : public PracticeRun {
protected:
    void SetUp() override
    {
        PracticeRun::SetUp();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(PlatformDoubleClickInterval());
    }
    // A spot that OK and Continue both cover, in the window's coordinates.
    QPoint okAndContinueSpot() const
    {
        const QRect both = button("OKButton")->geometry() & button("ContinueButton")->geometry();
        return button("OKButton")->parentWidget()->mapTo(w, both.center());
    }
};

} // namespace

TEST_F(HurriedPupil, ContinueRightAfterTheVerdictIsIgnoredAndAfterTheIntervalMovesOn)
{
    start();
    ASSERT_FALSE(okAndContinueSpot().isNull());
    // Each way of answering (wrongly, so that the correct answer shows) and
    // pressing on at once.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a double-click on OK",
         [&] {
             QTest::keyClicks(field("Answer1"), QStringLiteral("99/100"));
             QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, okAndContinueSpot());
         }},
        {"Return pressed twice",
         [&] {
             answer(QStringLiteral("99/100"));
             QWidget* focus = QApplication::focusWidget();
             QTest::keyClick(focus ? focus : w, Qt::Key_Return);
         }},
        {"OK, then at once the menu command",
         [&] {
             QTest::keyClicks(field("Answer1"), QStringLiteral("99/100"));
             QTest::mouseClick(button("OKButton"), Qt::LeftButton);
             menuChoose("Cont");
         }},
    };
    for (const auto& [way, pressTwice] : ways) {
        SCOPED_TRACE(way);
        const int n = Module1.N;
        pressTwice();
        ASSERT_EQ(Module1.YA[n], QStringLiteral("/99/100"));  // the answer was judged
        EXPECT_EQ(Module1.N, n);
        EXPECT_TRUE(shown("ContinueButton"));
        EXPECT_TRUE(shown("StaticText12"));  // "The correct answer is", with the answer
        EXPECT_FALSE(text("RorWStaticText").isEmpty());  // the verdict, not the next sum's prompt
        EXPECT_NE(text("RorWStaticText"), TypeAnswerMessage);

        QTest::qWait(PlatformDoubleClickInterval() + 50);
        QTest::mouseClick(button("ContinueButton"), Qt::LeftButton);
        EXPECT_EQ(Module1.N, n + 1);
    }
}
