#include "app/app.h"

#include <QApplication>

#include "app/pictures.h"
#include "framework/design_window.h"
#include "practice/window1.h"

namespace drillwick {

void _Startup()
{
    Implicit<Window1>::Get();
}

int _Main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drillwick"));
    int status = 0;
    DesignWindow::Guard(_Startup);
    status = QApplication::exec();
    Pictures::Release();
    return status;
}

} // namespace drillwick
