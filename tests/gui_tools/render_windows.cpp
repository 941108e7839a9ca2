// Renders windows offscreen to PNG files, to look at them:
//   render_windows OUTDIR [main | about | help | info | quit | quit2 | page numbers ...]
// (no names: all of them)
// "help" gives one file per tab: help-1.png to help-5.png.
#include <QApplication>
#include <QDir>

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
    if (argc < 2) {
        qWarning("usage: render_windows OUTDIR [main | about | help | info | quit | quit2 | page numbers ...]");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QStringList names;
    for (int i = 2; i < argc; ++i)
        names << QString::fromLocal8Bit(argv[i]);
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
