// The Win32 backend against our test program (test_app.cpp) on Wine's desktop: the page child
// found under its browser-like window, a capture equal to what was painted, and a click that
// arrives at the client point it was aimed at.
#include <windows.h>
// <windows.h> names its own OpenDesktop as a macro; ours is meant here.
#undef OpenDesktop

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "imaging/png_io.h"
#include "input/mouse_input.h"
#include "platform/backends.h"
#include "platform/program_dir.h"
#include "platform/win32/wide_text.h"

namespace pz {
namespace {

const std::string SHOT = std::string(PZ_SOURCE_DIR) + "/tests/screen/shots/board.png";

class Win32Backend : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        desktop = OpenDesktop("", error);
        ASSERT_TRUE(desktop) << error;
        log = ProgramDir() + "test_app.log";
        std::wstring command = L"\"" + win32::Widen(ProgramDir() + "pz_win32_test_app.exe") + L"\" \"" +
                               win32::Widen(SHOT) + L"\" \"" + win32::Widen(log) + L"\"";
        STARTUPINFOW si{};
        si.cb = sizeof si;
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &app));
        for (int i = 0; i < 200 && !frame; ++i) {
            for (WindowHandle w : desktop->TopLevelWindows())
                if (desktop->ClassName(w) == "Chrome_WidgetWin_1" && desktop->Title(w) == "Practice game") frame = w;
            if (!frame) Sleep(50);
        }
        ASSERT_NE(frame, 0u);
        Sleep(500);  // painted
    }
    void TearDown() override {
        if (app.hProcess) {
            TerminateProcess(app.hProcess, 0);
            WaitForSingleObject(app.hProcess, 5000);
            CloseHandle(app.hProcess);
            CloseHandle(app.hThread);
        }
    }
    WindowHandle Page() {
        for (WindowHandle c : desktop->Children(frame))
            if (desktop->ClassName(c) == "Chrome_RenderWidgetHostHWND") return c;
        return 0;
    }

    std::unique_ptr<Desktop> desktop;
    PROCESS_INFORMATION app{};
    WindowHandle frame = 0;
    std::string log;
};

TEST_F(Win32Backend, FindsThePageChildAndCapturesWhatWasPainted) {
    EXPECT_TRUE(desktop->IsNormalTopLevel(frame));
    EXPECT_TRUE(desktop->IsVisible(frame));
    EXPECT_FALSE(desktop->IsMinimised(frame));
    const WindowHandle page = Page();
    ASSERT_NE(page, 0u);
    EXPECT_EQ(desktop->Parent(page), frame);
    Rect r;
    ASSERT_TRUE(desktop->WindowRect(page, r));
    EXPECT_EQ(r.Width(), 848);
    EXPECT_EQ(r.Height(), 600);
    ASSERT_TRUE(desktop->SetForegroundWindow(frame));
    Bitmap shot;
    ASSERT_TRUE(desktop->CaptureScreen(Rect{r.left, r.top, r.right - 1, r.bottom - 1}, shot));
    const Bitmap painted = ReadPng(SHOT);
    ASSERT_EQ(shot.Width(), 848);
    int differ = 0;
    for (int y = 0; y < 600 && y < painted.Height(); ++y)
        for (int x = 0; x < 848 && x < painted.Width(); ++x) differ += shot.Pixel(x, y) != painted.Pixel(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(Win32Backend, AClickArrivesAtTheClientPointAimedAt) {
    const WindowHandle page = Page();
    ASSERT_NE(page, 0u);
    ASSERT_TRUE(desktop->SetForegroundWindow(frame));
    Rect r;
    ASSERT_TRUE(desktop->WindowRect(page, r));
    Point at{r.left + 300, r.top + 200};
    // Absolute coordinates 0..65535 over the screen.
    auto norm = [](int v, int size) { return int32_t((int64_t(v) * 65535 + (size - 1) / 2) / (size - 1)); };
    InputRecord move;
    move.mi.dx = norm(at.x, desktop->ScreenWidth());
    move.mi.dy = norm(at.y, desktop->ScreenHeight());
    move.mi.flags = MouseFlag::Move | MouseFlag::AbsoluteMove;
    desktop->SendInput(move);
    EXPECT_EQ(desktop->CursorPos(), at);
    InputRecord press;
    press.mi.flags = uint32_t(MouseFlag::LeftDown);
    desktop->SendInput(press);
    EXPECT_TRUE(desktop->IsAsyncKeyDown(VirtualKey::LeftButton));
    press.mi.flags = uint32_t(MouseFlag::LeftUp);
    desktop->SendInput(press);
    Sleep(300);
    std::ifstream in(log);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(all.find("down 300 200"), std::string::npos) << all;
    EXPECT_NE(all.find("up 300 200"), std::string::npos) << all;
}

}  // namespace
}  // namespace pz
