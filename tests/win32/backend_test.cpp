// The Win32 backend against our test program (test_app.cpp) on Wine's desktop: the z-order,
// the page child, a capture equal to what was painted, a click arriving at the client point
// it was aimed at, the key and button state, and a minimised window giving no picture.
#include "tests/win32/test_app_fixture.h"

#include <algorithm>
#include <memory>

#include "imaging/imaging_state.h"
#include "imaging/png_io.h"
#include "input/mouse_input.h"
#include "platform/backends.h"
#include "screen/window_services.h"

namespace pz {
namespace {

class Win32Backend : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        desktop = OpenDesktop("", error);
        ASSERT_TRUE(desktop) << error;
        app = std::make_unique<test::TestApp>(*desktop, "Practice game", "--plain 3");
        ASSERT_NE(app->Frame(), 0u);
    }

    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<test::TestApp> app;
};

// The windows raised in a given order come out top first, the last raised at the top.
TEST_F(Win32Backend, TopLevelWindowsComeInZOrderTopFirst) {
    std::vector<WindowHandle> ours{app->Frame()};
    for (WindowHandle w : desktop->TopLevelWindows())
        if (desktop->Title(w).rfind("Plain ", 0) == 0) ours.push_back(w);
    ASSERT_EQ(ours.size(), 4u);
    const std::vector<std::vector<int>> raiseOrders{{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};
    for (const std::vector<int>& raise : raiseOrders) {
        for (int i : raise)
            SetWindowPos(reinterpret_cast<HWND>(uintptr_t(ours[size_t(i)])), HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        std::vector<WindowHandle> expected;
        for (auto it = raise.rbegin(); it != raise.rend(); ++it) expected.push_back(ours[size_t(*it)]);
        std::vector<WindowHandle> listed;
        for (WindowHandle w : desktop->TopLevelWindows())
            if (std::find(ours.begin(), ours.end(), w) != ours.end()) listed.push_back(w);
        EXPECT_EQ(listed, expected) << "raised " << ::testing::PrintToString(raise);
    }
    // Only the browser-like frame is large enough to be a candidate.
    std::vector<WindowHandle> candidates;
    ListCandidateWindows(*desktop, candidates);
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), app->Frame()), candidates.end());
    EXPECT_EQ(std::find(candidates.begin(), candidates.end(), ours[1]), candidates.end());
}

TEST_F(Win32Backend, FindsThePageChildAndCapturesWhatWasPainted) {
    const WindowHandle frame = app->Frame();
    EXPECT_TRUE(desktop->IsNormalTopLevel(frame));
    EXPECT_TRUE(desktop->IsVisible(frame));
    EXPECT_FALSE(desktop->IsMinimised(frame));
    const WindowHandle page = app->Page();
    ASSERT_NE(page, 0u);
    EXPECT_EQ(desktop->Parent(page), frame);
    const Rect r = app->PageRect();
    EXPECT_EQ(r.Width(), 848);
    EXPECT_EQ(r.Height(), 600);
    EXPECT_EQ(desktop->WindowFromPoint({r.left + 10, r.top + 10}), page);
    ASSERT_TRUE(desktop->SetForegroundWindow(frame));
    const Bitmap painted = ReadPng(test::BOARD_SHOT);
    int differ = -1;
    // On a busy machine the page may take a while to paint.
    test::Wait([&] {
        Bitmap shot;
        if (!desktop->CaptureScreen(Rect{r.left, r.top, r.right - 1, r.bottom - 1}, shot) || shot.Width() != 848)
            return false;
        differ = 0;
        for (int y = 0; y < 600 && y < painted.Height(); ++y)
            for (int x = 0; x < 848 && x < painted.Width(); ++x) differ += shot.Pixel(x, y) != painted.Pixel(x, y);
        return differ == 0;
    }, 5000);
    EXPECT_EQ(differ, 0);
}

TEST_F(Win32Backend, AClickArrivesAtTheClientPointAimedAt) {
    ASSERT_TRUE(desktop->SetForegroundWindow(app->Frame()));
    const Rect r = app->PageRect();
    const Point at{r.left + 300, r.top + 200};
    MoveCursorTo(*desktop, at.x, at.y);
    EXPECT_EQ(desktop->CursorPos(), at);
    test::SendButton(*desktop, true);
    EXPECT_TRUE(IsPrimaryButtonDown(*desktop));
    test::SendButton(*desktop, false);
    EXPECT_FALSE(IsPrimaryButtonDown(*desktop));
    ASSERT_TRUE(test::Wait([&] { return app->Log().size() >= 2; }, 2000));
    EXPECT_EQ(app->Log(), (std::vector<std::string>{"down 300 200", "up 300 200"}));
}

// The automation's keyboard stop reads these whichever window has the focus; keys sent to
// the game arrive there as well.
TEST_F(Win32Backend, KeysAreSeenDownWhileHeldAndArriveAtTheForegroundProgram) {
    ASSERT_TRUE(desktop->SetForegroundWindow(app->Frame()));
    for (VirtualKey key : {VirtualKey::Pause, VirtualKey::Escape, VirtualKey::Control}) {
        const uint16_t vk = uint16_t(key);
        EXPECT_FALSE(desktop->IsAsyncKeyDown(vk)) << vk;
        test::SendKey(*desktop, vk, true);
        EXPECT_TRUE(desktop->IsAsyncKeyDown(vk)) << vk;
        test::SendKey(*desktop, vk, false);
        EXPECT_FALSE(desktop->IsAsyncKeyDown(vk)) << vk;
    }
    ASSERT_TRUE(test::Wait([&] { return app->Log().size() >= 3; }, 2000));
    EXPECT_EQ(app->Log(), (std::vector<std::string>{"key 19", "key 27", "key 17"}));
}

// Windows puts a minimised window's rectangle far off the screen, Wine puts a small icon
// on it: either way no picture of the game may come of it.
TEST_F(Win32Backend, AMinimisedWindowGivesNoPicture) {
    ShowWindow(app->FrameHwnd(), SW_MINIMIZE);
    ASSERT_TRUE(test::Wait([&] { return desktop->IsMinimised(app->Frame()); }, 2000));
    ImagingState imaging;
    EXPECT_FALSE(TakeWindowSnapshot(*desktop, imaging, app->Frame()));
    EXPECT_TRUE(imaging.windowSnapshot.IsNull());
    EXPECT_EQ(CandidateExclusion(*desktop, app->Frame()), "minimised");
}

}  // namespace
}  // namespace pz
