/*
 * Builds the About window from a fixed table and makes its web address act as a link. After Build,
 * ConnectHandlers binds Close to closing the window and looks up the address text once into
 * StaticText2, which the hover and click handlers use. Hovering swaps the address between the two
 * link colours. Releasing the mouse on it, after the press has been taken, opens the homepage with
 * the desktop's default handler.
 */
#include "app/about_box.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

#include "framework/controls.h"
#include "practice/design_pictures.h"

namespace drillwick {

namespace {
using K = Kind;

// The address colour at rest, set again when the pointer leaves; LinkRed is shown only while the
// pointer is over the address.
constexpr Rgb LinkBlue = 0x0000FF;
constexpr Rgb LinkRed = 0xFF0000;

constexpr ControlDesign kControls[] = {
    {.kind = K::StaticText, .name = "StaticText1", .left = 93, .top = 72, .width = 201, .height = 30,
     .text = "Drillwick", .font = "Helvetica", .size = 16, .bold = true, .align = AlignCenter, .color = 0x1822CD},
    {.kind = K::StaticText, .name = "StaticText5", .left = 32, .top = 202, .width = 324, .height = 42,
     .text = "Visit our website for more software for the learning and teaching of Mathematics.",
     .font = "Helvetica", .size = 10, .align = AlignCenter, .multiline = true},
    {.kind = K::PushButton, .name = "PushButton1", .left = 299, .top = 298, .width = 69, .height = 20,
     .text = "Close", .isCancel = true},
    {.kind = K::Canvas, .name = "Canvas1", .left = 167, .top = 21, .width = 48, .height = 48,
     .picture = "Drillwick48"},
    // The maker's web address: both what the link shows and what it opens.
    {.kind = K::StaticText, .name = "StaticText2", .left = 125, .top = 246, .width = 143, .height = 17,
     .text = DRILLWICK_HOMEPAGE, .size = 10, .underline = true, .align = AlignCenter, .color = LinkBlue},
};

// An empty title, a dialog frame and no close button leave the Close button as the way out; the
// accessible name stands in for the missing title.
constexpr WindowDesign kWindow = {
    .title = "", .width = 388, .height = 328, .frame = Frame::Dialog, .closeButton = false,
    .accessibleName = "About Drillwick",
};
} // namespace

std::span<const ControlDesign> AboutBox::Design()
{
    return kControls;
}

void AboutBox::BuildDesign()
{
    Build(kWindow, kControls);
}

void AboutBox::ConnectHandlers()
{
    SetDesignPictures(*this);
    on<QPushButton>(QStringLiteral("PushButton1"), &QPushButton::clicked, [this] { PushButton1_Action(); });
    // Looked up before the connections below and before any hover handler can run, since all of
    // them use this pointer.
    StaticText2 = require<StaticText>(QStringLiteral("StaticText2"));
    on<StaticText>(QStringLiteral("StaticText2"), &StaticText::mouseExited, [this] { StaticText2_MouseExit(); });
    on<StaticText>(QStringLiteral("StaticText2"), &StaticText::mouseEntered, [this] { StaticText2_MouseEnter(); });
    // Connected by hand because these handlers take the pointer position; with this as the context
    // object, Qt drops the connection when the window is destroyed.
    connect(StaticText2, &StaticText::mouseReleased, this,
            [this](int x, int y) { Guard([&] { StaticText2_MouseUp(x, y); }); });
    connect(StaticText2, &StaticText::mousePressed, this,
            [this](int x, int y) { Guard([&] { StaticText2_MouseDown(x, y); }); });
}

void AboutBox::PushButton1_Action()
{
    close();
}

void AboutBox::StaticText2_MouseEnter()
{
    StaticText2->setTextColor(ToColor(LinkRed));
}

void AboutBox::StaticText2_MouseExit()
{
    StaticText2->setTextColor(ToColor(LinkBlue));
}

bool AboutBox::StaticText2_MouseDown(int, int)
{
    // Taking the press is what brings the release here; a static text always
    // takes it, so there is nothing more to do.
    return true;
}

void AboutBox::StaticText2_MouseUp(int, int)
{
    // Wherever the release happens: the link took the press.
    QDesktopServices::openUrl(QUrl(QStringLiteral(DRILLWICK_HOMEPAGE)));
}

} // namespace drillwick
