// Renders windows offscreen to PNG files, to look at them:
//   render_windows [--dark] OUTDIR [main | about | help | info | quit | quit2 | page numbers ...]
// (no names: all of them). --dark builds them under a dark application
// palette, as a dark desktop theme sets it.
// "help" gives one file per tab: help-1.png to help-5.png.
#include <QApplication>
#include <QDir>
#include <QPalette>

#include "app/about_box.h"
#include "app/main_help.h"
#include "framework/controls.h"
#include "practice/info_box.h"
#include "practice/pictures.h"
#include "practice/quit_dialogs.h"
#include "practice/window1.h"
#include "teaching/help_page.h"

using namespace drillwick;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pictures of the build tree, not those of an installed copy.
    Pictures::SetFolderForTest(QStringLiteral(DRILLWICK_TEST_PICTURES));
    QStringList args = QApplication::arguments().mid(1);
    if (args.startsWith(QStringLiteral("--dark"))) {
        args.removeFirst();
        QPalette dark(QColor(49, 54, 59));
        dark.setColor(QPalette::Window, QColor(35, 38, 41));
        QApplication::setPalette(dark);
    }
    if (args.isEmpty()) {
        qWarning("usage: render_windows [--dark] OUTDIR [main | about | help | info | quit | quit2 | page numbers ...]");
        return 2;
    }
    const QDir out(args.takeFirst());
    QDir().mkpath(out.path());
    QStringList names = args;
    if (names.isEmpty()) {
        names << QStringLiteral("main") << QStringLiteral("about") << QStringLiteral("help") << QStringLiteral("info")
              << QStringLiteral("quit") << QStringLiteral("quit2");
        for (const PageDef& p : Pages())
            names << QString::number(p.number);
    }
    for (const QString& name : names) {
        DesignWindow* w = nullptr;
        if (name == u"help") {
            MainHelp& help = Implicit<MainHelp>::Get();
            auto* tabs = help.control<TabPanel>(QStringLiteral("TabPanel1"));
            for (int tab = 0; tab < tabs->bar()->count(); ++tab) {
                tabs->setValue(tab);
                const QString file = out.filePath(QStringLiteral("help-%1.png").arg(tab + 1));
                help.content()->grab().save(file);
                qInfo("%s", qPrintable(file));
            }
            continue;
        }
        if (name == u"main")
            w = &Implicit<Window1>::Get();
        else if (name == u"about")
            w = &Implicit<AboutBox>::Get();
        else if (name == u"info")
            w = &Implicit<InfoBox>::Get();
        else if (name == u"quit")
            w = &Implicit<QuitDialogBox>::Get();
        else if (name == u"quit2")
            w = &Implicit<QuitDialogBox2>::Get();
        else if (HelpPage* page = HelpWindow(name.toInt()))
            w = page;
        if (!w) {
            qWarning("no window %s", qPrintable(name));
            continue;
        }
        w->show();
        const QString file = out.filePath(name + QStringLiteral(".png"));
        w->content()->grab().save(file);
        qInfo("%s", qPrintable(file));
    }
    Pictures::Release();
    return 0;
}
