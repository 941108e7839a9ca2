#pragma once
// The base of every window: builds itself from a design, finds its controls by
// design name, presses its buttons from the keyboard (Return the focused or
// the default one, Escape the cancel one), asks before closing, and forgets
// its implicit instance the moment it closes.

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <exception>
#include <functional>
#include <span>
#include <type_traits>

#include "framework/design.h"

class QAbstractButton;
class QPainter;

namespace drillwick {

class TabPanel;

class DesignWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DesignWindow(QWidget* parent = nullptr);
    ~DesignWindow() override;

    // Applies the window design, then creates every control in creation order
    // (later controls stack above earlier ones), then connects the handlers and
    // runs the Open events. Handlers never see a half-built window.
    void Build(const WindowDesign& window, std::span<const ControlDesign> controls);

    // The control with this design name (and index, for a control array).
    QObject* control(const QString& name, int index = NoIndex) const;
    template <class T>
    T* control(const QString& name, int index = NoIndex) const
    {
        return qobject_cast<T*>(control(name, index));
    }
    // The control with this design name and type, for the window's handlers:
    // an unknown name or another type throws std::logic_error naming the
    // window, the control and the type wanted. Windows look up their handlers'
    // controls this way once, as the design is built, so that a renamed design
    // row stops the program there and then.
    template <class T>
    T* require(const QString& name, int index = NoIndex) const
    {
        if (T* found = qobject_cast<T*>(control(name, index)))
            return found;
        missingControl(name, index, T::staticMetaObject.className());
    }
    // Every control in creation order.
    const QList<QObject*>& controls() const { return order_; }
    const ControlDesign* designOf(const QObject* w) const;

    // The area the design's coordinates refer to (below any menu bar).
    QWidget* content() const { return content_; }

    // Shows the window and brings it to the front.
    void Show();

    // Runs a handler; an exception that escapes it ends the program through
    // the unhandled-exception report rather than unwinding through Qt.
    static void Guard(const std::function<void()>& handler);
    // Connects a control's signal to a handler through Guard.
    template <class Sender, class Signal, class Handler>
    void on(const QString& name, Signal signal, Handler handler, int index = NoIndex)
    {
        connect(require<Sender>(name, index), signal, this, [handler](auto&&...) { Guard(handler); });
    }

    // Builds the window from its own design (run once, by its instance holder).
    virtual void BuildDesign() = 0;

    // Set by the implicit-instance holder: cleared the moment the window closes.
    void setInstanceSlot(QPointer<DesignWindow>* slot) { slot_ = slot; }

protected:
    // Hooks for the window classes, named after the events they handle.
    virtual void ConnectHandlers() {}
    virtual void Event_Open() {}
    // Answer true to keep the window open.
    virtual bool Event_CancelClose(bool /*appQuitting*/) { return false; }
    // The window has closed, whichever way.
    virtual void Event_Close() {}
    // A mouse press on the window itself (not on a control), in content
    // coordinates. Answer true when handled.
    virtual bool Event_MouseDown(int /*x*/, int /*y*/) { return false; }
    // Draws on the window's background, below the controls.
    virtual void Event_Paint(QPainter& /*g*/) {}

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // `frameOf`, when given, is the control whose design says it lies inside the missing one.
    [[noreturn]] void missingControl(const QString& name, int index, const char* type,
                                     const QString& frameOf = QString()) const;
    QObject* create(const ControlDesign& d, TabPanel* tabs);
    void nameByLabels();
    void applyTabOrder();
    QAbstractButton* findButton(bool wantDefault) const;

    QWidget* content_;
    QHash<QString, QObject*> byName_;
    QList<QObject*> order_;
    QHash<const QObject*, const ControlDesign*> designs_;
    QHash<const QObject*, TabPanel*> panelOf_;  // controls on a tab panel's pages
    QPointer<DesignWindow>* slot_ = nullptr;
};

// The report of an exception that no handler dealt with; ends the event loop.
void UnhandledException(const char* what);

// Quits the program: asks every open window to close, oldest first, and ends
// the event loop with `code` once all have closed. A window that refuses
// (its Event_CancelClose answers true) stays open and the quit is abandoned;
// answers whether the program is quitting.
bool QuitApplication(int code);

// The window held in `slot`; when it holds none, a new one from `make`, held
// there from before it builds its design until it closes.
template <class W, class Make>
W& OpenOrBuild(QPointer<DesignWindow>& slot, Make make)
{
    if (!slot) {
        W* w = make();
        slot = w;
        w->setInstanceSlot(&slot);
        w->BuildDesign();
    }
    return static_cast<W&>(*slot);
}

// One implicit instance per window class: naming the class yields the open
// window, or builds and shows a new one.
template <class W>
class Implicit {
public:
    static W& Get()
    {
        return OpenOrBuild<W>(open_, [] { return new W; });
    }
    // The open window, or nullptr; never builds one.
    static W* IfOpen() { return static_cast<W*>(open_.data()); }

private:
    static inline QPointer<DesignWindow> open_;
};

} // namespace drillwick
