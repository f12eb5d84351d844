// The fake desktop stands in for a screen in the game-screen tests, so what it shows and
// where it routes clicks must match a real desktop.
#include "platform/fake/fake_desktop.h"

#include <gtest/gtest.h>

namespace pz {
namespace {

TEST(FakeDesktop, CaptureShowsTheTopWindowChildrenOverParentsAndBlackOffScreen) {
    FakeDesktop desktop(100, 80);
    Bitmap picture(4, 4);
    picture.SetPixel(0, 0, 0x123456);
    WindowHandle lower = desktop.AddWindow(FakeWindow{"c", "lower", {0, 0, 50, 50}});
    desktop.Window(lower)->fill = 0x0000FF;
    WindowHandle upper = desktop.AddWindow(FakeWindow{"c", "upper", {20, 20, 60, 60}});
    desktop.Window(upper)->fill = 0x00FF00;
    desktop.Window(upper)->picture = picture;
    WindowHandle child = desktop.AddChild(upper, FakeWindow{"c", "", {40, 40, 45, 45}});
    desktop.Window(child)->fill = 0xFF0000;

    Bitmap out;
    ASSERT_TRUE(desktop.CaptureScreen({-1, -1, 98, 78}, out));
    ASSERT_EQ(out.Width(), 100);
    ASSERT_EQ(out.Height(), 80);
    EXPECT_EQ(out.Pixel(0, 0), 0u);              // off the screen
    EXPECT_EQ(out.Pixel(11, 11), 0x0000FFu);     // lower window
    EXPECT_EQ(out.Pixel(21, 21), 0x123456u);     // upper window's picture at its corner
    EXPECT_EQ(out.Pixel(31, 31), 0x00FF00u);     // upper window beyond its picture
    EXPECT_EQ(out.Pixel(41, 41), 0xFF0000u);     // child over its parent
    EXPECT_EQ(out.Pixel(71, 71), 0u);          // bare desktop is black

    desktop.Window(upper)->minimised = true;
    desktop.CaptureScreen({-1, -1, 98, 78}, out);
    EXPECT_EQ(out.Pixel(41, 41), 0x0000FFu);
}

TEST(FakeDesktop, InputRecordsMoveThePointerAndReachTheWindowUnderIt) {
    FakeDesktop desktop(1920, 1080);
    WindowHandle w = desktop.AddWindow(FakeWindow{"c", "t", {100, 100, 300, 300}});
    WindowHandle child = desktop.AddChild(w, FakeWindow{"c", "", {150, 150, 200, 200}});
    std::vector<FakeClick> clicks;
    desktop.OnClick([&](const FakeClick& c) { clicks.push_back(c); });

    InputRecord move;
    move.mi.flags = MouseFlag::Move | MouseFlag::AbsoluteMove;
    move.mi.dx = int32_t(65535.0 / 1919 * 160);
    move.mi.dy = int32_t(65535.0 / 1079 * 170);
    desktop.SendInput(move);
    InputRecord down;
    down.mi.flags = uint32_t(MouseFlag::RightDown);
    desktop.SendInput(down);

    EXPECT_EQ(desktop.CursorPos(), (Point{160, 170}));
    EXPECT_TRUE(desktop.IsAsyncKeyDown(VirtualKey::RightButton));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].window, child);
    EXPECT_EQ(clicks[0].button, VirtualKey::RightButton);
    EXPECT_EQ(desktop.Inputs().size(), 2u);
    // Right and bottom edges are outside a window, as on the real desktop.
    EXPECT_EQ(desktop.WindowFromPoint({300, 200}), desktop.DesktopWindow());
}

}  // namespace
}  // namespace pz
