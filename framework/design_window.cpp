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

#include <stdexcept>

#include "framework/controls.h"

namespace drillwick {

namespace {
QString Key(const QString& name, int index)
{
    return index == NoIndex ? name : name + u'(' + QString::number(index) + u')';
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
    Qt::WindowFlags flags = window.frame == Frame::Document ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (window.closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (window.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (window.maximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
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
    }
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
        auto* c = new QComboBox(parent);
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

void DesignWindow::missingControl(const QString& name, int index, const char* type) const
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
    throw std::logic_error(what.toStdString());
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

void DesignWindow::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool cancel = e->key() == Qt::Key_Escape;
    if ((enter || cancel) && e->modifiers() == Qt::NoModifier) {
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
