#include "framework/design_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "framework/accessibility.h"
#include "framework/controls.h"

namespace drillwick {

namespace {
QString Key(const QString& name, int index)
{
    return index == NoIndex ? name : name + u'(' + QString::number(index) + u')';
}

// The light palette the designs were drawn on, whatever the desktop theme:
// their black and coloured texts stand on the window itself, which a dark
// theme would paint dark. These are Qt's own light colours (which Qt offers
// no public way to ask for once a theme has replaced them), but for disabled
// texts, which stay grey yet readable: a disabled field still shows the
// pupil's name.
QPalette DesignPalette()
{
    const QColor window(239, 239, 239);
    const QColor disabledText(120, 120, 120);
    QPalette p(window);  // black texts on white fields and a light window
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::Light, window.lighter(150));
        p.setColor(group, QPalette::Midlight, window.darker(130).lighter(110));
        p.setColor(group, QPalette::Mid, window.darker(130));
        p.setColor(group, QPalette::Dark, window.darker(150));
        p.setColor(group, QPalette::Shadow, window.darker(150).darker(135));
        p.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(255, 0, 255));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(group, QPalette::ToolTipText, Qt::black);
        p.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::WindowText, off ? disabledText : QColor(Qt::black));
        p.setColor(group, QPalette::Text, off ? disabledText : QColor(Qt::black));
        p.setColor(group, QPalette::ButtonText, off ? disabledText : QColor(Qt::black));
        p.setColor(group, QPalette::Base, off ? window : QColor(Qt::white));
        p.setColor(group, QPalette::Highlight, off ? QColor(145, 145, 145) : QColor(48, 140, 198));
    }
    return p;
}

// Every window, in the order of creation: the order in which a quit asks them.
QList<DesignWindow*>& AllWindows()
{
    static QList<DesignWindow*> windows;
    return windows;
}
} // namespace

DesignWindow::DesignWindow(QWidget* parent) : QMainWindow(parent), content_(new QWidget(this))
{
    setCentralWidget(content_);
    content_->installEventFilter(this);
    AllWindows().push_back(this);
    InstallAccessibility();
}

DesignWindow::~DesignWindow()
{
    AllWindows().removeOne(this);
    if (slot_ && *slot_ == this)
        *slot_ = nullptr;
}

void DesignWindow::Build(const WindowDesign& window, std::span<const ControlDesign> controls)
{
    setWindowTitle(QString::fromUtf8(window.title));
    setAccessibleName(QString::fromUtf8(window.accessibleName));
    Qt::WindowFlags flags = window.frame == Frame::Document ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (window.closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (window.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (window.maximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    // Set on the window, so its controls and menu bar follow it while the
    // standard dialogs it opens (separate windows) keep the desktop's theme.
    setPalette(DesignPalette());
    content_->setFixedSize(window.width, window.height);

    order_.reserve(static_cast<qsizetype>(controls.size()));
    TabPanel* tabs = nullptr;
    for (const ControlDesign& d : controls) {
        QObject* w = create(d, tabs);
        if (auto* t = qobject_cast<TabPanel*>(w))
            tabs = t;
        w->setObjectName(QString::fromUtf8(d.name));
        if (d.index != NoIndex)
            w->setProperty("Index", d.index);
        byName_.insert(Key(w->objectName(), d.index), w);
        order_.push_back(w);
        designs_.insert(w, &d);
        if (d.tabPanelIndex > 0 && tabs)
            panelOf_.insert(w, tabs);
    }
    // A frame that is not in the design stops the build, as a misnamed caption
    // or handler control does, rather than leaving its controls out of order.
    for (QObject* c : order_) {
        const QString frame = QString::fromUtf8(designs_.value(c)->inside);
        if (!frame.isEmpty() && !qobject_cast<RectShape*>(control(frame)))
            missingControl(frame, NoIndex, RectShape::staticMetaObject.className(), c->objectName());
    }
    nameByLabels();
    applyTabOrder();
    if (!window.resizeable)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (window.frame == Frame::Dialog) {
        // Dialogs and teaching pages open in the middle of the screen, also
        // where no window manager places them.
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    ConnectHandlers();
    Guard([this] { Event_Open(); });
    if (window.visible)
        show();
}

QObject* DesignWindow::create(const ControlDesign& d, TabPanel* tabs)
{
    QWidget* parent = content_;
    QPoint origin(0, 0);
    if (d.tabPanelIndex > 0 && tabs) {
        parent = tabs->layer(d.tabPanelIndex);
        origin = parent->mapTo(content_, QPoint(0, 0));
    }
    const QRect box = QRect(d.left, d.top, d.width, d.height).translated(-origin);
    const QString text = QString::fromUtf8(d.text);
    const QFont font = DesignFont(d.font, d.size, d.bold, d.italic);

    QWidget* w = nullptr;
    switch (d.kind) {
    case Kind::StaticText: {
        auto* t = new StaticText(parent);
        t->setTextFont(font);
        t->setText(text);
        t->setTextColor(ToColor(d.color));
        t->setUnderline(d.underline);
        t->setAlignment(d.align);
        t->setMultiline(d.multiline);
        t->setBox(box);
        w = t;
        break;
    }
    case Kind::PushButton: {
        auto* b = new QPushButton(text, parent);
        b->setFont(font);
        b->installEventFilter(this);  // Return presses it (eventFilter)
        b->setDefault(d.isDefault);
        b->setProperty("Cancel", d.isCancel);
        b->setGeometry(box);
        w = b;
        break;
    }
    case Kind::TextField: {
        auto* f = new QLineEdit(text, parent);
        f->setFont(font);
        if (d.limit > 0)
            f->setMaxLength(d.limit);
        f->setGeometry(box);
        w = f;
        break;
    }
    case Kind::RadioButton: {
        auto* r = new QRadioButton(text, parent);
        r->setFont(font);
        r->setGeometry(box);
        w = r;
        break;
    }
    case Kind::PopupMenu: {
        auto* c = new PopupMenu(parent);
        c->setFont(font);
        c->addItems(text.split(u'\r'));
        c->setGeometry(box);
        w = c;
        break;
    }
    case Kind::Canvas: {
        w = new Canvas(parent);
        w->setGeometry(box);
        break;
    }
    case Kind::ImageWell: {
        w = new ImageWell(parent);
        w->setGeometry(box);
        break;
    }
    case Kind::Rectangle: {
        w = new RectShape(parent, d.border, ToColor(d.color), ToColor(d.fill));
        w->setGeometry(box);
        break;
    }
    case Kind::Line: {
        // A line's row gives its end points, not a box.
        w = new LineShape(parent, QPoint(d.left, d.top) - origin, QPoint(d.width, d.height) - origin, d.border,
                          ToColor(d.color));
        break;
    }
    case Kind::Timer: {
        auto* t = new QTimer(parent);
        t->setInterval(d.period);
        t->start();
        return t;
    }
    case Kind::TabPanel: {
        auto* t = new TabPanel(parent, text.split(u'\r'));
        t->setFont(font);
        t->setGeometry(box);
        t->placeLayers();
        w = t;
        break;
    }
    }
    if (*d.helpTag)
        w->setToolTip(QString::fromUtf8(d.helpTag));
    w->setVisible(d.visible);
    w->setEnabled(d.enabled);
    return w;
}

namespace {
// The widget that takes the keyboard focus for a control: none for texts,
// canvases and shapes; a tab panel's bar.
QWidget* FocusTarget(QObject* c)
{
    if (auto* panel = qobject_cast<TabPanel*>(c))
        return panel->bar();
    auto* w = qobject_cast<QWidget*>(c);
    return w && (w->focusPolicy() & Qt::TabFocus) ? w : nullptr;
}
} // namespace

void DesignWindow::nameByLabels()
{
    for (QObject* c : order_) {
        const ControlDesign& d = *designs_.value(c);
        if (!*d.label)
            continue;
        // A caption that is not in the design stops the build, as a
        // misnamed handler control does.
        auto* label = require<StaticText>(QString::fromUtf8(d.label));
        auto* w = qobject_cast<QWidget*>(c);
        if (!w)
            continue;
        const auto name = [w](const QString& text) { w->setAccessibleName(text.simplified()); };
        name(label->text());
        connect(label, &StaticText::textChanged, w, name);
    }
}

void DesignWindow::applyTabOrder()
{
    // Tab follows the designs' tabIndex values. Inside a frame, or on a tab
    // panel's pages, the numbering starts again at 0: those controls follow
    // one another in their own order (page by page), as one group that takes
    // its container's place in the window's order. A container without a
    // tabIndex of its own takes the place just before the first numbered
    // control created after it. Controls without a tabIndex come last, in
    // creation order. A design that numbers nothing keeps creation order.
    const auto numbered = [this](QObject* c) { return designs_.value(c)->tabIndex >= 0; };
    if (std::none_of(order_.begin(), order_.end(), numbered))
        return;
    using Order = std::tuple<int, int, int>;
    const auto groupOf = [this](QObject* c) -> QObject* {
        const ControlDesign& d = *designs_.value(c);
        return *d.inside ? control(QString::fromUtf8(d.inside)) : panelOf_.value(c);
    };
    const auto place = [](const ControlDesign& d) { return d.tabIndex >= 0 ? d.tabIndex : INT_MAX; };

    QHash<const QObject*, std::vector<std::pair<Order, QWidget*>>> members;
    for (int i = 0; i < order_.size(); ++i) {
        QObject* group = groupOf(order_[i]);
        if (QWidget* target = FocusTarget(order_[i]); group && target) {
            const ControlDesign& d = *designs_.value(order_[i]);
            members[group].push_back({Order(d.tabPanelIndex, place(d), i), target});
        }
    }
    std::vector<std::pair<Order, QObject*>> units;  // the window's own controls and containers
    for (int i = 0; i < order_.size(); ++i) {
        QObject* c = order_[i];
        if (groupOf(c) || (!FocusTarget(c) && !members.contains(c)))
            continue;
        Order key(place(*designs_.value(c)), 1, i);
        if (members.contains(c) && !numbered(c)) {
            for (int j = i + 1; j < order_.size(); ++j) {
                if (!groupOf(order_[j]) && numbered(order_[j])) {
                    key = Order(place(*designs_.value(order_[j])), 0, i);
                    break;
                }
            }
        }
        units.push_back({key, c});
    }
    std::sort(units.begin(), units.end());

    std::vector<QWidget*> chain;
    for (auto& [key, c] : units) {
        if (QWidget* target = FocusTarget(c))
            chain.push_back(target);
        auto& group = members[c];
        std::sort(group.begin(), group.end());
        for (const auto& m : group)
            chain.push_back(m.second);
    }
    for (std::size_t k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

void DesignWindow::Show()
{
    show();
    raise();
    activateWindow();
}

QObject* DesignWindow::control(const QString& name, int index) const
{
    return byName_.value(Key(name, index), nullptr);
}

void DesignWindow::missingControl(const QString& name, int index, const char* type, const QString& frameOf) const
{
    const auto plain = [](const char* className) {
        return QString::fromLatin1(className).remove(QStringLiteral("drillwick::"));
    };
    const QString window = objectName().isEmpty() ? plain(metaObject()->className()) : objectName();
    const QObject* found = control(name, index);
    const QString what = found ? QStringLiteral("%1: control \"%2\" is of type %3, wanted %4")
                                     .arg(window, Key(name, index), plain(found->metaObject()->className()), plain(type))
                               : QStringLiteral("%1: no control \"%2\", wanted of type %3")
                                     .arg(window, Key(name, index), plain(type));
    const QString as = frameOf.isEmpty() ? QString() : QStringLiteral(", as the frame of \"%1\"").arg(frameOf);
    throw std::logic_error((what + as).toStdString());
}

const ControlDesign* DesignWindow::designOf(const QObject* w) const
{
    return designs_.value(w, nullptr);
}

QAbstractButton* DesignWindow::findButton(bool wantDefault) const
{
    for (QObject* w : order_) {
        auto* b = qobject_cast<QPushButton*>(w);
        if (!b || !b->isVisibleTo(this) || !b->isEnabled())
            continue;
        if (wantDefault ? b->isDefault() : b->property("Cancel").toBool())
            return b;
    }
    return nullptr;
}

namespace {
// Return, or Enter on the keypad, with no modifier held.
bool IsEnter(const QKeyEvent& e)
{
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
           (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

void DesignWindow::keyPressEvent(QKeyEvent* e)
{
    const bool enter = IsEnter(*e);
    const bool cancel = e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
    if (enter || cancel) {
        if (QAbstractButton* b = findButton(enter)) {
            b->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}

void DesignWindow::closeEvent(QCloseEvent* e)
{
    bool keep = false;
    Guard([&] { keep = Event_CancelClose(false); });
    if (keep) {
        e->ignore();
        return;
    }
    e->accept();
    Guard([this] { Event_Close(); });
    // Forget the instance now, not when Qt deletes the window later, so the
    // next use of the class builds a fresh one.
    if (slot_ && *slot_ == this)
        *slot_ = nullptr;
    slot_ = nullptr;
    deleteLater();
}

void DesignWindow::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = content_->mapFrom(this, e->position().toPoint());
    bool handled = false;
    Guard([&] { handled = Event_MouseDown(p.x(), p.y()); });
    if (!handled)
        QMainWindow::mousePressEvent(e);
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == content_ && e->type() == QEvent::Paint) {
        QPainter g(content_);
        Guard([&] { Event_Paint(g); });
    }
    // A push button takes Return by itself only under some platform themes
    // (or as a default button); in these windows it always does, before the
    // key could reach the window and its default button.
    if (e->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(e))) {
        if (auto* b = qobject_cast<QPushButton*>(watched)) {
            b->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void DesignWindow::Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        UnhandledException(e.what());
    } catch (...) {
        UnhandledException("unknown error");
    }
}

bool QuitApplication(int code)
{
    const QList<QPointer<DesignWindow>> windows(AllWindows().begin(), AllWindows().end());
    for (const QPointer<DesignWindow>& w : windows)
        if (w && w->isVisible() && !w->close())
            return false;
    QApplication::closeAllWindows();
    QCoreApplication::exit(code);
    return true;
}

void UnhandledException(const char* what)
{
    if (qApp && QGuiApplication::platformName() != u"offscreen") {
        QMessageBox::critical(nullptr, QStringLiteral("Drillwick"),
                              QStringLiteral("An unexpected error has occurred and Drillwick must close.\n\n%1")
                                  .arg(QString::fromUtf8(what)));
    }
    qCritical("Drillwick: unhandled exception: %s", what);
    QCoreApplication::exit(1);
}

} // namespace drillwick
