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
    bool _FileQuit_Action();
    bool _FilePrint_Action();
    bool _AboutDrillwick_Action();
    bool _FilePageSetup_Action();
    bool _Continue_Action();
    bool _Help_Action();
    bool _Info_Action();
    bool _ProgHelp_Action();

    // Sets every item to its resting state (enabled only when it enables
    // itself), then runs Event_EnableMenuItems.
    void EnableMenuItems();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend void _ApplicationAddMenuHandlers();
};

// The one application object, once start-up has made it.
App* TheApp();

// The program's whole life: the command line, start-up, the event loop,
// shut-down. Returns the process exit status.
int _Main(int argc, char** argv);

// Start-up once the framework is ready: makes App with its menus and handlers
// and opens the main window.
void _Startup();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();

} // namespace drillwick
