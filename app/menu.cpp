/*
 * Builds the program's single menu bar: File, Activity and Help menus whose items are named
 * QActions, found again through item(). Each item records in AutoEnableProperty whether it is
 * enabled at rest. App::EnableMenuItems restores that state, then lets Event_EnableMenuItems
 * enable what the run allows. MenuInstance makes the bar on first use and reuses it afterwards.
 */
#include "app/menu.h"

#include <QPointer>

namespace drillwick {

namespace {
QAction* AddItem(QMenu* menu, const char* name, bool autoEnable, const QString& text,
                 const char* shortcut = nullptr)
{
    auto* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    // This is the resting state that App::EnableMenuItems reads back. The starting enabled flag
    // matches it, so only Info and Drillwick Help start enabled.
    a->setProperty(Menu::AutoEnableProperty, autoEnable);
    a->setEnabled(autoEnable);
    if (shortcut) {
        a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // The one menu bar serves every window, so its shortcuts do too.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    return a;
}
} // namespace

// The titles carry mnemonics: Alt+F, Alt+A and Alt+H open the menus.
Menu::Menu()
{
    setObjectName(QStringLiteral("Menu"));
    Untitled1();
    Untitled2();
    Untitled3();
}

void Menu::Untitled1()
{
    QMenu* m = addMenu(QStringLiteral("&File"));
    m->setObjectName(QStringLiteral("UntitledMenu1"));
    AddItem(m, "FilePageSetup", false, QStringLiteral("Page Setup..."));
    AddItem(m, "FilePrint", false, QStringLiteral("Print..."), "Ctrl+P");
    AddItem(m, "FileQuit", false, QStringLiteral("Quit"), "Ctrl+Q")->setMenuRole(QAction::QuitRole);
}

void Menu::Untitled2()
{
    QMenu* m = addMenu(QStringLiteral("&Activity"));
    m->setObjectName(QStringLiteral("Activity"));
    AddItem(m, "Info", true, QStringLiteral("Info..."), "Ctrl+I");
    m->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    AddItem(m, "Help", false, QStringLiteral("Help Me..."), "Ctrl+H");
    AddItem(m, "Cont", false, QStringLiteral("Continue (Next Sum)..."), "Ctrl+N");
}

void Menu::Untitled3()
{
    QMenu* m = addMenu(QStringLiteral("&Help"));
    m->setObjectName(QStringLiteral("HelpMenu"));
    AddItem(m, "ProgHelp", true, QStringLiteral("Drillwick Help..."), "Ctrl+?");
    AddItem(m, "AboutDrillwick", false, QStringLiteral("About Drillwick..."))->setMenuRole(QAction::AboutRole);
}

// findChild searches recursively, so items inside every menu are found; an unknown name gives
// null.
QAction* Menu::item(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}

Menu& MenuInstance()
{
    // QPointer clears itself when the bar is deleted, so the next call makes a fresh one.
    static QPointer<Menu> menu;
    if (!menu)
        menu = new Menu;
    return *menu;
}

QMenuBar* MainMenuBar()
{
    return &MenuInstance();
}

} // namespace drillwick
