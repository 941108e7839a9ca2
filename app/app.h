#pragma once
#include <QObject>

namespace drillwick {

// The application object: carries out the menu commands and, before a menu
// opens or a shortcut is carried out, enables the commands that make sense
// in the present state of the run. It keeps no state of its own.
class App : public QObject {
    Q_OBJECT
public:
    App();

    // Enables the items whose commands can run now; never disables one.
    void Event_EnableMenuItems();

    // The menu commands; each answers false ("not handled").
    bool FileQuit_Action();
    bool FilePrint_Action();
    bool AboutDrillwick_Action();
    bool FilePageSetup_Action();
    bool Continue_Action();
    bool Help_Action();
    bool Info_Action();
    bool ProgHelp_Action();

    // Sets every item to its resting state (enabled only when it enables
    // itself), then runs Event_EnableMenuItems.
    void EnableMenuItems();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend void ApplicationAddMenuHandlers();
};

// The one application object, once start-up has made it.
App* TheApp();

// The program's whole life: the command line, start-up, the event loop,
// shut-down. Returns the process exit status.
int Main(int argc, char** argv);

// Start-up once the framework is ready: makes App with its menus and handlers
// and opens the main window.
void Startup();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();

} // namespace drillwick
