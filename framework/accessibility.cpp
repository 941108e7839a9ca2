#include "framework/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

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
}

void SetAnnouncementHookForTest(std::function<void(QAccessibleEvent&)> hook)
{
    Hook() = std::move(hook);
}

} // namespace drillwick
