// The window builder: designs become controls with their names, boxes and
// settings, in creation order, and implicit instances live and die as windows do.
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/controls.h"
#include "framework/key_by_key_validator.h"
#include "practice/window1.h"

using namespace drillwick;

namespace {

// A tiny window to exercise the builder and the implicit instance.
class TestWindow : public DesignWindow {
public:
    static inline int opened = 0;
    static inline int cancelled = 0;
    static inline bool keepOpen = false;
    void BuildDesign() override
    {
        static constexpr ControlDesign rows[] = {
            {.kind = Kind::StaticText, .name = "Label", .left = 10, .top = 10, .width = 40, .height = 15,
             .text = " 7 ", .underline = true, .align = AlignCenter},
            {.kind = Kind::PushButton, .name = "OK", .left = 10, .top = 40, .width = 60, .height = 20,
             .text = "OK", .isDefault = true},
            {.kind = Kind::PushButton, .name = "Cancel", .left = 80, .top = 40, .width = 60, .height = 20,
             .text = "Cancel", .isCancel = true},
            {.kind = Kind::TextField, .name = "Field", .left = 10, .top = 70, .width = 100, .height = 22,
             .limit = 5},
        };
        Build({.title = "Test", .width = 200, .height = 100, .frame = Frame::Dialog}, rows);
    }
    void ConnectHandlers() override
    {
        on<QPushButton>("OK", &QPushButton::clicked, [] { ++opened; });
        on<QPushButton>("Cancel", &QPushButton::clicked, [] { ++cancelled; });
    }
    bool Event_CancelClose(bool) override { return keepOpen; }
};

// A window whose handlers look up one control as the test says.
class LookupWindow : public DesignWindow {
public:
    std::function<void(LookupWindow&)> lookUp;
    void BuildDesign() override
    {
        static constexpr ControlDesign rows[] = {
            {.kind = Kind::TextField, .name = "Field", .left = 10, .top = 10, .width = 100, .height = 22},
            {.kind = Kind::ImageWell, .name = "Slot", .left = 10, .top = 40, .width = 32, .height = 32, .index = 1},
        };
        setObjectName(QStringLiteral("LookupWindow"));
        Build({.title = "Test", .width = 200, .height = 100, .frame = Frame::Dialog}, rows);
    }
    void ConnectHandlers() override { lookUp(*this); }
};

// What building the window throws; empty when it is built.
std::string BuildFailure(DesignWindow& w)
{
    try {
        w.BuildDesign();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

// The same window, but one that never refuses to close.
class LaterWindow : public TestWindow {
    bool Event_CancelClose(bool) override { return false; }
};

TEST(DesignWindow, MainWindowBuildsEveryControlInOrder)
{
    Window1 w;
    w.BuildDesign();
    EXPECT_EQ(w.windowTitle(), "Drillwick");
    EXPECT_EQ(w.content()->size(), QSize(733, 550));
    ASSERT_EQ(w.controls().size(), 61);
    // The award row comes first, slot 1 last of it; then the main table.
    EXPECT_EQ(w.controls().at(0)->objectName(), "Rectangle9");
    EXPECT_EQ(w.controls().at(10)->objectName(), "Rectangle8");
    EXPECT_EQ(w.controls().at(11)->property("Index").toInt(), 1);
    EXPECT_EQ(w.controls().last()->objectName(), "StaticText20");

    struct Box {
        const char* name;
        int index;
        QRect rect;
    };
    const Box boxes[] = {
        {"ImageWell1", 1, {208, 490, 32, 32}},   {"ImageWell1", 6, {493, 490, 32, 32}},
        {"Answer1", NoIndex, {277, 382, 243, 23}}, {"StartButton", NoIndex, {578, 225, 98, 20}},
        {"PopupMenu1", NoIndex, {119, 104, 90, 20}},
    };
    for (const Box& b : boxes) {
        auto* c = w.require<QWidget>(b.name, b.index);
        ASSERT_TRUE(c) << b.name;
        EXPECT_EQ(c->geometry(), b.rect) << b.name;
    }
    auto* answer = w.require<QLineEdit>("Answer1");
    // The answer field's limit is kept by its validator, which applies it to what the field takes.
    const auto* typing = qobject_cast<const KeyByKeyValidator*>(answer->validator());
    ASSERT_TRUE(typing);
    EXPECT_EQ(typing->limit(), 20);
    EXPECT_FALSE(answer->isEnabled());
    EXPECT_EQ(w.require<QLineEdit>("NameField")->maxLength(), 40);
    EXPECT_EQ(w.require<QPushButton>("PrintButton")->text(), "Print  Report");
    EXPECT_FALSE(w.require<QPushButton>("StartButton")->isEnabled());
    EXPECT_TRUE(w.require<QPushButton>("StartButton")->isDefault());
    EXPECT_TRUE(w.require<QPushButton>("OKButton")->isHidden());
    EXPECT_EQ(w.require<QComboBox>("PopupMenu1")->count(), 5);
    EXPECT_EQ(w.require<StaticText>("StaticText1")->text(), "Click a\rButton\rBelow");
    EXPECT_EQ(w.require<StaticText>("StaticText20")->text(), "Level: ");
    auto* timer = w.require<QTimer>("Timer1");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 1000);
    auto* line = w.require<LineShape>("Line1");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->from(), QPoint(-1, 275));
    EXPECT_EQ(line->to(), QPoint(735, 275));
    EXPECT_EQ(line->lineWidth(), 2);
}

TEST(DesignWindow, StaticTextKeepsItsBoxAndGrowsInsteadOfClipping)
{
    QWidget parent;
    StaticText t(&parent);
    t.setTextFont(DesignFont("Helvetica", 12, true));
    t.setAlignment(AlignCenter);
    t.setText(QStringLiteral("a text far wider than its box"));
    t.setBox(QRect(100, 50, 20, 15));
    EXPECT_EQ(t.box(), QRect(100, 50, 20, 15));
    EXPECT_LT(t.geometry().left(), 100);
    EXPECT_GT(t.geometry().right(), 120);
    // Centred text grows about the box's centre.
    EXPECT_NEAR(t.geometry().center().x(), 110, 2);
}

TEST(DesignWindow, StaticTextUnderlinesItsLeadingAndTrailingSpaces)
{
    // " 7 " over "12": the spaces make the fraction bar as wide as the
    // denominator, so the bar must run under them too.
    QWidget parent;
    StaticText t(&parent);
    t.setTextFont(DesignFont("Helvetica", 12, false));
    t.setAlignment(AlignCenter);
    t.setUnderline(true);
    t.setText(QStringLiteral(" 7 "));
    t.setBox(QRect(0, 0, 40, 15));
    QImage image(t.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    t.render(&image);

    int bar = 0;  // the most dark pixels in one row: the underline's
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
        bar = std::max(bar, dark);
    }
    const QFontMetricsF fm(t.textFont());
    EXPECT_GE(bar, std::floor(fm.horizontalAdvance(QStringLiteral(" 7 "))) - 1);
    EXPECT_GT(bar, fm.horizontalAdvance(QStringLiteral("7")) + 2);
}

// A handler's control that is misnamed, or of another kind than the handler
// wants, stops the window as it is built, with a message that names the
// window, the control and the type wanted; a right one is found.
TEST(DesignWindow, AMisnamedOrMistypedControlFailsWhenTheWindowIsBuilt)
{
    struct Case {
        std::function<void(LookupWindow&)> lookUp;
        const char* message;  // empty: the lookup succeeds
    };
    const Case cases[] = {
        {[](LookupWindow& w) { w.require<QLineEdit>("Feild"); },
         "LookupWindow: no control \"Feild\", wanted of type QLineEdit"},
        {[](LookupWindow& w) { w.require<QPushButton>("Field"); },
         "LookupWindow: control \"Field\" is of type QLineEdit, wanted QPushButton"},
        {[](LookupWindow& w) { w.require<StaticText>("Slot", 1); },
         "LookupWindow: control \"Slot(1)\" is of type ImageWell, wanted StaticText"},
        {[](LookupWindow& w) { w.require<ImageWell>("Slot", 2); },
         "LookupWindow: no control \"Slot(2)\", wanted of type ImageWell"},
        {[](LookupWindow& w) { w.on<QPushButton>("Field", &QPushButton::clicked, [] {}); },
         "LookupWindow: control \"Field\" is of type QLineEdit, wanted QPushButton"},
        {[](LookupWindow& w) { EXPECT_EQ(w.require<QLineEdit>("Field"), w.control("Field")); }, ""},
        {[](LookupWindow& w) { EXPECT_EQ(w.require<QWidget>("Slot", 1), w.control("Slot", 1)); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LookupWindow w;
        w.lookUp = c.lookUp;
        EXPECT_EQ(BuildFailure(w), c.message);
    }
}

// A window built from the rows a test gives.
class RowsWindow : public DesignWindow {
public:
    std::vector<ControlDesign> rows;
    void BuildDesign() override
    {
        setObjectName(QStringLiteral("RowsWindow"));
        Build({.title = "Test", .width = 200, .height = 100, .frame = Frame::Dialog, .visible = false}, rows);
    }
};

// A row that lies inside a frame the design lacks, or inside a control that
// is no frame, stops the window as it is built, naming the window, the frame
// and the row; a right frame is taken, whatever its place among the rows.
TEST(DesignWindow, AMisnamedFrameFailsWhenTheWindowIsBuilt)
{
    const ControlDesign frame{.kind = Kind::Rectangle, .name = "Frame", .width = 100, .height = 50};
    const ControlDesign button{.kind = Kind::PushButton, .name = "Button", .width = 40, .height = 20};
    const auto inside = [](const char* name, const char* frameName, int tabIndex = 0) {
        return ControlDesign{.kind = Kind::RadioButton, .name = name, .width = 18, .height = 18,
                             .tabIndex = tabIndex, .inside = frameName};
    };
    struct Case {
        std::vector<ControlDesign> rows;
        const char* message;  // empty: the window is built
    };
    const Case cases[] = {
        {{frame, inside("First", "Frme")},
         "RowsWindow: no control \"Frme\", wanted of type RectShape, as the frame of \"First\""},
        {{frame, button, inside("First", "Frame"), inside("Second", "Button", 1)},
         "RowsWindow: control \"Button\" is of type QPushButton, wanted RectShape, as the frame of \"Second\""},
        // Also where nothing is numbered, so that the keyboard order never looks at the frame.
        {{inside("First", "Frame", -1)},
         "RowsWindow: no control \"Frame\", wanted of type RectShape, as the frame of \"First\""},
        {{inside("First", "Frame"), frame}, ""},
        {{frame, inside("First", "Frame"), inside("Second", "Frame", 1)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        RowsWindow w;
        w.rows = c.rows;
        EXPECT_EQ(BuildFailure(w), c.message);
    }
}

TEST(DesignWindow, ReturnAndEscapePressTheDefaultAndCancelButtons)
{
    TestWindow::opened = TestWindow::cancelled = 0;
    TestWindow& w = Implicit<TestWindow>::Get();
    w.show();
    QTest::keyClick(w.require<QLineEdit>("Field"), Qt::Key_Return);
    EXPECT_EQ(TestWindow::opened, 1);
    QTest::keyClick(w.require<QLineEdit>("Field"), Qt::Key_Escape);
    EXPECT_EQ(TestWindow::cancelled, 1);
    // A hidden default button is not pressed.
    w.require<QPushButton>("OK")->hide();
    QTest::keyClick(w.require<QLineEdit>("Field"), Qt::Key_Return);
    EXPECT_EQ(TestWindow::opened, 1);
    w.close();
}

TEST(DesignWindow, ReturnPressesTheFocusedButtonElseTheDefaultOneAsKeypadEnterDoes)
{
    TestWindow::opened = TestWindow::cancelled = 0;
    TestWindow& w = Implicit<TestWindow>::Get();
    w.show();
    QApplication::setActiveWindow(&w);
    // Under any platform theme: here, the offscreen one, a push button does
    // not take Return of its own accord.
    auto* cancel = w.require<QPushButton>("Cancel");
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    QTest::keyClick(cancel, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(TestWindow::cancelled, 2);
    EXPECT_EQ(TestWindow::opened, 0);
    // Where no push button has the focus, the default one.
    auto* field = w.require<QLineEdit>("Field");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(TestWindow::opened, 2);
    w.close();
}

TEST(DesignWindow, ImplicitInstanceIsForgottenTheMomentItCloses)
{
    TestWindow& first = Implicit<TestWindow>::Get();
    EXPECT_EQ(&Implicit<TestWindow>::Get(), &first);
    TestWindow::keepOpen = true;
    EXPECT_FALSE(first.close());
    EXPECT_EQ(Implicit<TestWindow>::IfOpen(), &first);
    TestWindow::keepOpen = false;
    EXPECT_TRUE(first.close());
    EXPECT_EQ(Implicit<TestWindow>::IfOpen(), nullptr);
    TestWindow& second = Implicit<TestWindow>::Get();
    EXPECT_EQ(second.require<QLineEdit>("Field")->text(), "");
    second.close();
}

TEST(DesignWindow, AQuitIsAbandonedAtTheFirstWindowThatStaysOpen)
{
    TestWindow& first = Implicit<TestWindow>::Get();
    first.show();
    LaterWindow& later = Implicit<LaterWindow>::Get();
    later.show();
    TestWindow::keepOpen = true;
    EXPECT_FALSE(QuitApplication(0));
    // The oldest window is asked first; once it refuses, no other is asked.
    EXPECT_EQ(Implicit<TestWindow>::IfOpen(), &first);
    EXPECT_EQ(Implicit<LaterWindow>::IfOpen(), &later);
    EXPECT_TRUE(later.isVisible());
    TestWindow::keepOpen = false;
    first.close();
    later.close();
}

} // namespace
