#include "framework/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <utility>

#include "framework/controls.h"

namespace drillwick {

namespace {
// A control whose name is what it shows. A name set on the widget (its
// caption, "Scoreboard") wins, and what it shows is then its description.
template <class Control>
class ShownAs : public QAccessibleWidget {
public:
    ShownAs(Control* c, QAccessible::Role role, QString (*shown)(const Control&))
        : QAccessibleWidget(c, role), shown_(shown)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const bool named = !widget()->accessibleName().isEmpty();
        if ((t == QAccessible::Name && !named) ||
            (t == QAccessible::Description && named && widget()->accessibleDescription().isEmpty()))
            return shown_(*static_cast<const Control*>(widget()));
        return QAccessibleWidget::text(t);
    }

private:
    QString (*shown_)(const Control&);
};

// On Linux Qt names a combo box by its choice and leaves the caption to a
// label relation that only a QLabel gives, so Orca calls the level list by
// its level ("Average combo box"), and it speaks no change of a combo box's
// name or value. A popup menu with a caption is named by it, and shows its
// choice as its description, which Orca speaks with the focus and again
// whenever it changes while the menu has the focus. Otherwise it is Qt's
// combo box: the opened list is its child, and it opens and closes it.
class PopupShown : public ShownAs<PopupMenu> {
public:
    explicit PopupShown(PopupMenu* c)
        : ShownAs(c, QAccessible::ComboBox, [](const PopupMenu& m) { return m.currentText(); })
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? menu()->currentText() : ShownAs::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(menu()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == menu()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (menu()->view()->isVisible())
            menu()->hidePopup();
        else
            menu()->showPopup();
    }

private:
    PopupMenu* menu() const { return static_cast<PopupMenu*>(widget()); }
};

QString TextShown(const StaticText& t)
{
    QString s = t.text();
    s.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return s.trimmed();
}

QString CanvasShown(const Canvas& c)
{
    return c.describe ? c.describe() : QString();
}

QString WellShown(const ImageWell& w)
{
    return w.description();
}

// Qt 6.4 tells AT-SPI of a changed description with the control itself where
// the new text belongs, and Orca, which speaks the new description of the
// control with the focus, says nothing. For that control the change is sent
// again as AT-SPI has it, the text as the event's data, on the connection to
// the accessibility bus that Qt opens under the name "a11y" (none when no
// screen reader listens), from the path Qt gives the control there.
void SendDescriptionChange(QWidget* control, const QString& description)
{
    if (!control->hasFocus())
        return;
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!bus.isConnected() || !iface)
        return;
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    QDBusMessage change = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(iface)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(description))
           << QVariant::fromValue(application);
    bus.send(change);
}

std::function<void(QAccessibleEvent&)>& Hook()
{
    static std::function<void(QAccessibleEvent&)> hook;
    return hook;
}

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String(StaticText::staticMetaObject.className()))
        return new ShownAs<StaticText>(static_cast<StaticText*>(object), QAccessible::StaticText, TextShown);
    if (className == QLatin1String(Canvas::staticMetaObject.className()))
        return new ShownAs<Canvas>(static_cast<Canvas*>(object), QAccessible::Graphic, CanvasShown);
    if (className == QLatin1String(PopupMenu::staticMetaObject.className()))
        return new PopupShown(static_cast<PopupMenu*>(object));
    if (className == QLatin1String(ImageWell::staticMetaObject.className()))
        return new ShownAs<ImageWell>(static_cast<ImageWell*>(object), QAccessible::Graphic, WellShown);
    return nullptr;
}
} // namespace

void InstallAccessibility()
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    Q_UNUSED(installed);
}

void AnnounceShownChange(QWidget* control)
{
    if (!QAccessible::isActive() && !Hook())
        return;
    QAccessibleEvent e(control, control->accessibleName().isEmpty() ? QAccessible::NameChanged
                                                                    : QAccessible::DescriptionChanged);
    if (Hook())
        Hook()(e);
    QAccessible::updateAccessibility(&e);
    if (e.type() == QAccessible::DescriptionChanged)
        SendDescriptionChange(control, e.accessibleInterface()->text(QAccessible::Description));
}

void SayThroughDescription(QWidget* control, const QString& words)
{
    for (const QString& said : {QString(), words}) {
        control->setAccessibleDescription(said);  // which Qt announces
        if (Hook()) {
            QAccessibleEvent e(control, QAccessible::DescriptionChanged);
            Hook()(e);
        }
        SendDescriptionChange(control, said);
    }
}

void SetAnnouncementHookForTest(std::function<void(QAccessibleEvent&)> hook)
{
    Hook() = std::move(hook);
}

} // namespace drillwick
