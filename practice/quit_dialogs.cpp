/*
 * Two confirmation dialogs share QuitDialogBase, which builds from a four-control table, looks up
 * the Don't Quit button and the advice text, and wires both buttons. Quit sets Module1.switch_ to
 * 1 before quitting, so the closes that follow, this dialog's Event_Close and the main window's
 * Event_CancelClose, let the program go instead of reading them as a Don't Quit. On a cancel,
 * QuitDialogBox brings back the main window's buttons; QuitDialogBox2 hides the advice to print
 * when there is nothing left to print.
 */
#include "practice/quit_dialogs.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <array>

#include "framework/controls.h"
#include "practice/engine/module1.h"
#include "practice/window1.h"

namespace drillwick {

namespace {
using K = Kind;

// The two dialogs differ only in the top of the advice line.
constexpr std::array<ControlDesign, 4> Controls(int adviceTop)
{
    // In the tab order Quit comes first and Don't Quit second, though the focus starts on Don't
    // Quit.
    return {{
        {.kind = K::PushButton, .name = "Quit1", .left = 201, .top = 55, .width = 78, .height = 20, .text = "Quit",
         .tabIndex = 0},
        {.kind = K::PushButton, .name = "DonQuitButton", .left = 41, .top = 55, .width = 88, .height = 20,
         .text = "Don't Quit", .isCancel = true, .tabIndex = 1},
        {.kind = K::StaticText, .name = "QuitDialogText", .left = 46, .top = 3, .width = 209, .height = 37,
         .text = "Are you sure you want to Quit?\r"},
        {.kind = K::StaticText, .name = "StaticText1", .left = 46, .top = adviceTop, .width = 255, .height = 24,
         .text = "Don't quit if you want your results printed.\r", .size = 10, .multiline = true},
    }};
}
// The two tables differ only in this top: 32 here, 31 for the second dialog.
constexpr auto kControls = Controls(32);
constexpr auto kControls2 = Controls(31);

constexpr WindowDesign kWindow = {
    .title = "Drillwick", .width = 300, .height = 84, .frame = Frame::Dialog, .closeButton = false,
    .accessibleName = "Quit Drillwick?",
};
} // namespace

void QuitDialogBase::BuildWith(std::span<const ControlDesign> controls)
{
    // Modal for the whole program, but shown without waiting: the handler
    // that opened it ends at once.
    setWindowModality(Qt::ApplicationModal);
    Build(kWindow, controls);
    // The focus starts on the choice that keeps the program running.
    DonQuitButton->setFocus();
}

void QuitDialogBase::ConnectHandlers()
{
    DonQuitButton = require<QPushButton>(QStringLiteral("DonQuitButton"));
    StaticText1 = require<StaticText>(QStringLiteral("StaticText1"));
    on<QPushButton>(QStringLiteral("Quit1"), &QPushButton::clicked, [this] { Quit1_Action(); });
    on<QPushButton>(QStringLiteral("DonQuitButton"), &QPushButton::clicked, [this] { DonQuitButton_Action(); });
}

void QuitDialogBase::Quit1_Action()
{
    // Set before quitting, so the closes it causes are not taken for Don't Quit.
    Module1.switch_ = 1;
    QuitApplication(0);
}

void QuitDialogBase::DonQuitButton_Action()
{
    close();
}

void QuitDialogBase::Event_Close()
{
    // Any close that is not a confirmed quit is a "Don't Quit".
    if (Module1.switch_ == 0)
        DontQuit();
}

void QuitDialogBase::Event_Paint(QPainter& g)
{
    // A 32 by 32 warning icon at 10,10, left of the texts, which start at 46.
    const QIcon caution = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    caution.paint(&g, QRect(10, 10, 32, 32));
}

std::span<const ControlDesign> QuitDialogBox::Design()
{
    return kControls;
}

void QuitDialogBox::BuildDesign()
{
    BuildWith(kControls);
}

void QuitDialogBox::DontQuit()
{
    // Does nothing when the main window is not open.
    if (Window1* main = Implicit<Window1>::IfOpen())
        main->ResumeAfterQuitCancelled();
}

std::span<const ControlDesign> QuitDialogBox2::Design()
{
    return kControls2;
}

void QuitDialogBox2::BuildDesign()
{
    BuildWith(kControls2);
}

void QuitDialogBox2::Event_Open()
{
    // The advice is hidden when no sum was made, or once a sheet has been printed (flag2 is set to
    // 1 after printing succeeds).
    if (Module1.N == 0 || Module1.flag2 == 1)
        StaticText1->setVisible(false);
}

} // namespace drillwick
