// Renders windows offscreen to PNG files, to look at them:
//   render_windows OUTDIR [main | page numbers ...]   (no names: main and every page)
#include <QApplication>
#include <QDir>

#include "app/pictures.h"
#include "practice/window1.h"
#include "teaching/help_page.h"

using namespace drillwick;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: render_windows OUTDIR [main | page numbers ...]");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QStringList names;
    for (int i = 2; i < argc; ++i)
        names << QString::fromLocal8Bit(argv[i]);
    if (names.isEmpty()) {
        names << QStringLiteral("main");
        for (const PageDef& p : Pages())
            names << QString::number(p.number);
    }
    for (const QString& name : names) {
        DesignWindow* w = nullptr;
        if (name == u"main")
            w = &Implicit<Window1>::Get();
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
