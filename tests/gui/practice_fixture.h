#pragma once
// The program as the pupil meets it: the application object with its menus
// and a fresh main window on a fresh run, the print dialogs replaced.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "app/app.h"
#include "app/menu.h"
#include "framework/controls.h"
#include "framework/printing.h"
#include "practice/engine/levels.h"
#include "practice/engine/module1.h"
#include "practice/pictures.h"
#include "practice/window1.h"

namespace drillwick::testing {

// Print and page-setup dialogs that answer as the test says.
class ScriptedDialogs : public PrintDialogs {
public:
    bool confirmPrint = true;
    bool confirmPageSetup = true;
    QString pdfFile;  // where a confirmed print goes
    std::function<void(QPrinter&)> choose;  // what the pupil changes in a dialog
    int printDialogs = 0, pageSetupDialogs = 0;
    QPageLayout printerLayoutSeen;
    QString docNameSeen;

    bool PageSetup(QPrinter& printer) override
    {
        ++pageSetupDialogs;
        if (choose)
            choose(printer);
        return confirmPageSetup;
    }
    bool Print(QPrinter& printer) override
    {
        ++printDialogs;
        printerLayoutSeen = printer.pageLayout();
        docNameSeen = printer.docName();
        if (choose)
            choose(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        return confirmPrint;
    }
};

class PracticeRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        ResetModule1ForTest();
        Pictures::SetFolderForTest(QStringLiteral(DRILLWICK_TEST_PICTURES));
        sheetFile_ = QDir::temp().filePath(QStringLiteral("drillwick-test-%1.pdf").arg(QCoreApplication::applicationPid()));
        dialogs.pdfFile = sheetFile_;
        SetPrintDialogsForTest(&dialogs);
        NewAppInstance();
        ApplicationAddMenuHandlers();
        MakeDefaultView();
        w = Implicit<Window1>::IfOpen();
        ASSERT_TRUE(w);
        QApplication::setActiveWindow(w);
    }
    void TearDown() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(PlatformDoubleClickInterval());
        SetPrintDialogsForTest(nullptr);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DesignWindow*>(top))
                d->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only the file made here: a test may print to a device such as /dev/full.
        QFile::remove(sheetFile_);
    }

    // A missing control fails the test with the window's message naming it.
    template <class T = QWidget>
    T* c(const char* name, int index = NoIndex) const
    {
        return w->require<T>(QString::fromLatin1(name), index);
    }
    QPushButton* button(const char* name) const { return c<QPushButton>(name); }
    QLineEdit* field(const char* name) const { return c<QLineEdit>(name); }
    QString text(const char* name) const { return c<StaticText>(name)->text(); }
    bool shown(const char* name) const { return !c(name)->isHidden(); }

    // Whether the menu item is enabled when its menu opens now.
    bool menuEnabled(const char* item) const
    {
        TheApp()->EnableMenuItems();
        return MenuInstance().item(item)->isEnabled();
    }
    // Opens the item's menu (which enables what makes sense now) and chooses it.
    void menuChoose(const char* item) const
    {
        QAction* action = MenuInstance().item(item);
        for (QObject* o : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o))
                emit menu->aboutToShow();
        action->trigger();
    }

    void choose(LevelRow level, int type) const
    {
        c<QComboBox>("PopupMenu1")->setCurrentIndex(static_cast<int>(level));
        QTest::mouseClick(c<QRadioButton>(QStringLiteral("RadioButton%1").arg(type).toLatin1().constData()),
                          Qt::LeftButton);
    }
    // Chooses the level and type, types the name and presses "Practise Now".
    void start(LevelRow level = LevelRow::Basic, int type = 1, const QString& name = QStringLiteral("Ann")) const
    {
        choose(level, type);
        QTest::keyClicks(field("NameField"), name);
        QTest::mouseClick(button("StartButton"), Qt::LeftButton);
        ASSERT_EQ(Module1.N, 1);
    }
    // The correct answer of the sum on screen as a pupil types it (3/4 for /3/4).
    static QString rightAnswer()
    {
        QString a = Module1.An1[Module1.N];
        if (a.startsWith(u'/'))
            a.remove(0, 1);
        else if (a.startsWith(QStringLiteral("-/")))
            a.remove(1, 1);
        return a;
    }
    // Types into the answer field key by key and presses Return.
    void answer(const QString& typed) const
    {
        QTest::keyClicks(field("Answer1"), typed);
        QTest::keyClick(field("Answer1"), Qt::Key_Return);
    }
    // The quick way for long runs: the text set at once, "OK" and "Continue" pressed.
    void answerAndContinue(const QString& typed) const
    {
        field("Answer1")->setText(typed);
        button("OKButton")->click();
        button("ContinueButton")->click();
    }

    // The platform's double-click interval. While a test runs it is 0: most
    // tests press "Continue" right after "OK", standing for a pupil who waits
    // longer than that. The tests of a double press put it back with this.
    static int PlatformDoubleClickInterval()
    {
        static const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        return interval;
    }

    ScriptedDialogs dialogs;
    Window1* w = nullptr;

private:
    QString sheetFile_;  // the test's own sheet, removed afterwards
};

} // namespace drillwick::testing
