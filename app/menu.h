#pragma once
#include <QAction>
#include <QMenuBar>

namespace drillwick {

// The one menu bar: File, Activity and Help. Items are found by their names
// (the QAction's objectName), as the application's handlers know them.
class Menu : public QMenuBar {
    Q_OBJECT
public:
    Menu();
    QAction* item(const char* name) const;

    // Each item's AutoEnable flag: true for an item that is always enabled,
    // false for one that only the application's menu enabling turns on.
    static constexpr const char* AutoEnableProperty = "AutoEnable";

private:
    void Untitled1();
    void Untitled2();
    void Untitled3();
};

// The implicit instance: created on first use.
Menu& MenuInstance();
// The same, as the main window takes its menu bar (Window1::SetMenuBarSource).
QMenuBar* MainMenuBar();

} // namespace drillwick
