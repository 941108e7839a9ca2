// Starts a Qt application, shows one window and quits once it has been shown:
//   startup_probe main   the program's main window, as the program starts it
//                        (with its icon and desktop entry)
//   startup_probe bare   a bare Qt Widgets window of the same size with one
//                        line of text (any window with text pays for the
//                        font database once)
// The start-up benchmark times whole runs of both.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

#include "app/identity.h"
#include "app/menu.h"
#include "practice/pictures.h"
#include "practice/window1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->resize(733, 550);
        auto* label = new QLabel(QStringLiteral("Drillwick"), window.get());
        label->move(300, 30);
        window->show();
    } else {
        drillwick::Window1::SetMenuBarSource(&drillwick::MainMenuBar);
        drillwick::SetDesktopIdentity();
        window.reset(&drillwick::Implicit<drillwick::Window1>::Get());
    }
    // exit, not quit: quitting asks the main window, which would ask the pupil.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    const int status = QApplication::exec();
    window.reset();
    drillwick::Pictures::Release();
    return status;
}
