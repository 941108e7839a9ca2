#include "app/app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPrinter>

#include <cstdio>

#include "app/about_box.h"
#include "app/identity.h"
#include "app/main_help.h"
#include "app/menu.h"
#include "framework/design_window.h"
#include "framework/printing.h"
#include "practice/engine/module1.h"
#include "practice/pictures.h"
#include "practice/window1.h"

namespace drillwick {

namespace {
QPointer<App>& Instance()
{
    static QPointer<App> app;
    return app;
}

// Runs a command of the main window, when it is open.
void OnMainWindow(void (Window1::*command)())
{
    if (Window1* main = Implicit<Window1>::IfOpen())
        (main->*command)();
}

using Handler = bool (App::*)();
struct Binding {
    const char* item;
    Handler handler;
};
// In the order the handlers are bound.
constexpr Binding kBindings[] = {
    {"FileQuit", &App::FileQuit_Action},             {"FilePrint", &App::FilePrint_Action},
    {"AboutDrillwick", &App::AboutDrillwick_Action}, {"FilePageSetup", &App::FilePageSetup_Action},
    {"Cont", &App::Continue_Action},                 {"Help", &App::Help_Action},
    {"Info", &App::Info_Action},                     {"ProgHelp", &App::ProgHelp_Action},
};
} // namespace

App::App()
{
    setObjectName(QStringLiteral("App"));
    qApp->installEventFilter(this);
}

App* TheApp()
{
    return Instance();
}

void App::EnableMenuItems()
{
    for (QAction* a : MenuInstance().findChildren<QAction*>())
        if (a->property(Menu::AutoEnableProperty).isValid())
            a->setEnabled(a->property(Menu::AutoEnableProperty).toBool());
    Event_EnableMenuItems();
}

void App::Event_EnableMenuItems()
{
    Menu& menu = MenuInstance();
    menu.item("FilePageSetup")->setEnabled(true);
    menu.item("FileQuit")->setEnabled(true);
    menu.item("AboutDrillwick")->setEnabled(true);
    const Window1* main = Implicit<Window1>::IfOpen();
    if (!main)
        return;
    if (Module1.N != 0 && !main->OKShown())
        menu.item("FilePrint")->setEnabled(true);
    if (main->ContinueShown())
        menu.item("Cont")->setEnabled(true);
    if (main->HelpMeEnabled())
        menu.item("Help")->setEnabled(true);
}

bool App::eventFilter(QObject* watched, QEvent* e)
{
    // A shortcut is matched against the items' enabled flags right after this
    // event: bring them up to date first, as before a menu opens.
    if (e->type() == QEvent::ShortcutOverride && (static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier) &&
        Implicit<Window1>::IfOpen())
        DesignWindow::Guard([this] { EnableMenuItems(); });
    return QObject::eventFilter(watched, e);
}

bool App::FileQuit_Action()
{
    return false;  // the quit goes ahead; the main window asks first
}

bool App::FilePrint_Action()
{
    OnMainWindow(&Window1::PrintFromMenu);
    return false;
}

bool App::AboutDrillwick_Action()
{
    Implicit<AboutBox>::Get().Show();
    return false;
}

bool App::FilePageSetup_Action()
{
    // Always opens on the default settings; the text is applied when printing.
    QPrinter setup;
    PreparePrinter(setup);
    if (CurrentPrintDialogs().PageSetup(setup))
        Module1.PageSetup = PageSetupText(setup);
    return false;
}

bool App::Continue_Action()
{
    OnMainWindow(&Window1::PressContinue);
    return false;
}

bool App::Help_Action()
{
    OnMainWindow(&Window1::PressHelp);
    return false;
}

bool App::Info_Action()
{
    OnMainWindow(&Window1::PressInfo);
    return false;
}

bool App::ProgHelp_Action()
{
    Implicit<MainHelp>::Get().Show();
    return false;
}

void NewAppInstance()
{
    if (!Instance())
        Instance() = new App;
    MenuInstance();
}

void ApplicationAddMenuHandlers()
{
    App* app = Instance();
    Menu& menu = MenuInstance();
    for (QMenu* m : menu.findChildren<QMenu*>()) {
        QObject::disconnect(m, &QMenu::aboutToShow, app, nullptr);
        QObject::connect(m, &QMenu::aboutToShow, app, [app] { DesignWindow::Guard([app] { app->EnableMenuItems(); }); });
    }
    for (const Binding& b : kBindings) {
        QAction* item = menu.item(b.item);
        QObject::disconnect(item, &QAction::triggered, app, nullptr);
        QObject::connect(item, &QAction::triggered, app, [app, item, handler = b.handler, quit = b.item == std::string_view("FileQuit")] {
            DesignWindow::Guard([&] {
                // The state may have changed since the item was last enabled
                // (a menu opened earlier, a key held down): judge it afresh.
                app->EnableMenuItems();
                if (!item->isEnabled())
                    return;
                const bool handled = (app->*handler)();
                if (quit && !handled)
                    QuitApplication(0);
            });
        });
    }
}

void MakeDefaultView()
{
    // The main window carries the one menu bar.
    Window1::SetMenuBarSource(&MainMenuBar);
    Implicit<Window1>::Get();
}

void Startup()
{
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
}

int Main(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    SetDesktopIdentity();
    // An install without its pictures still runs, with empty award slots, but
    // says what it lacks.
    std::fputs(Pictures::MissingReport().toLocal8Bit().constData(), stderr);
    // A start-up that fails (a window whose design and handlers disagree) has
    // been reported; there is no window to run.
    bool started = false;
    DesignWindow::Guard([&] {
        Startup();
        started = true;
    });
    const int status = started ? QApplication::exec() : 1;
    Pictures::Release();
    return status;
}

} // namespace drillwick
