// A pupil in a hurry: a double press of "OK" never hides the verdict, and the
// date the window writes is shown whole whatever the locale.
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

TEST_F(HurriedPupil, TheDateIsShownWholeWhereTheShortDateIsLong)
{
    // Croatian short dates ("17. 12. 2026.") are longer than the field's 11.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("hr_HR")));
    w->DateField_Open();
    QLocale::setDefault(before);

    auto* date = field("DateField");
    const QDate today = Module1.da.date();
    EXPECT_TRUE(date->text().contains(QString::number(today.year()))) << date->text().toStdString();
    EXPECT_EQ(QLocale(QStringLiteral("hr_HR")).toDate(date->text(), QStringLiteral("d.M.yyyy.")), today)
        << date->text().toStdString();

    // What the pupil types is still held to the field's 11 characters.
    date->clear();
    QTest::keyClicks(date, QStringLiteral("17 December 2026"));
    EXPECT_EQ(date->text(), QStringLiteral("17 December"));
}
