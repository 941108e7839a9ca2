#include "app/app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>

#include "app/about_box.h"
#include "app/identity.h"
#include "app/main_help.h"
#include "app/menu.h"
#include "app/module1.h"
#include "app/pictures.h"
#include "framework/controls.h"
#include "framework/design_window.h"
#include "framework/printing.h"
#include "practice/window1.h"

namespace drillwick {

namespace {
QPointer<App>& Instance()
{
    static QPointer<App> app;
    return app;
}

QPushButton* MainButton(const char* name)
{
    Window1* main = Implicit<Window1>::IfOpen();
    return main ? main->control<QPushButton>(QString::fromLatin1(name)) : nullptr;
}

// A press by program: runs the button's Action to its end, as a click would.
void Press(const char* name)
{
    if (QPushButton* b = MainButton(name))
        b->click();
}

using Handler = bool (App::*)();
struct Binding {
    const char* item;
    Handler handler;
};
// In the order the handlers are bound.
constexpr Binding kBindings[] = {
    {"FileQuit", &App::_FileQuit_Action},       {"FilePrint", &App::_FilePrint_Action},
    {"AboutDrillwick", &App::_AboutDrillwick_Action}, {"FilePageSetup", &App::_FilePageSetup_Action},
    {"Cont", &App::_Continue_Action},           {"Help", &App::_Help_Action},
    {"Info", &App::_Info_Action},               {"ProgHelp", &App::_ProgHelp_Action},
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
    if (!Implicit<Window1>::IfOpen())
        return;
    if (Module1.N != 0 && !Shown(MainButton("OKButton")))
        menu.item("FilePrint")->setEnabled(true);
    if (Shown(MainButton("ContinueButton")))
        menu.item("Cont")->setEnabled(true);
    const QPushButton* help = MainButton("HelpButton");
    if (help->text() == u"Help Me" && help->isEnabled())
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

bool App::_FileQuit_Action()
{
    return false;  // the quit goes ahead; the main window asks first
}

bool App::_FilePrint_Action()
{
    // Enabled for the press only, so the sheet can be printed again after a
    // printed sheet, when the button itself stays disabled.
    if (QPushButton* print = MainButton("PrintButton")) {
        print->setEnabled(true);
        print->click();
        print->setEnabled(false);
    }
    return false;
}

bool App::_AboutDrillwick_Action()
{
    Implicit<AboutBox>::Get().Show();
    return false;
}

bool App::_FilePageSetup_Action()
{
    // Always opens on the default settings; the text is applied when printing.
    QPrinter setup;
    PreparePrinter(setup);
    if (CurrentPrintDialogs().PageSetup(setup))
        Module1.PageSetup = PageSetupText(setup);
    return false;
}

bool App::_Continue_Action()
{
    Press("ContinueButton");
    return false;
}

bool App::_Help_Action()
{
    Press("HelpButton");
    return false;
}

bool App::_Info_Action()
{
    Press("InfoButton");
    return false;
}

bool App::_ProgHelp_Action()
{
    Implicit<MainHelp>::Get().Show();
    return false;
}

void _NewAppInstance()
{
    if (!Instance())
        Instance() = new App;
    MenuInstance();
}

void _ApplicationAddMenuHandlers()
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

void _MakeDefaultView()
{
    Implicit<Window1>::Get();
}

void _Startup()
{
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

int _Main(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    SetDesktopIdentity();
    DesignWindow::Guard(_Startup);
    const int status = QApplication::exec();
    Pictures::Release();
    return status;
}

} // namespace drillwick
