// The program's identity on the desktop: every window carries the program
// icon in the sizes a title bar or task bar shows, and names the desktop
// entry it belongs to.
#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/identity.h"

using namespace drillwick;

TEST(DesktopIdentity, EveryWindowCarriesTheProgramIconAndItsDesktopEntry)
{
    SetDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.example.drillwick"));

    // A window that sets no icon of its own, as none of the program's do.
    QWidget window;
    const QIcon icon = window.windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 22, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        // Read for real: a size whose picture is missing gives a null pixmap.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
    }
}
