#pragma once
// Our Win32 test program (test_app.cpp) run beside a test on Wine's desktop, and what the
// tests ask of it: its windows, the clicks and keys it logged, its end.
#include <windows.h>
// <windows.h> names its own OpenDesktop as a macro; ours is meant in the tests.
#undef OpenDesktop

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop.h"
#include "platform/program_dir.h"
#include "platform/win32/wide_text.h"

namespace pz::test {

inline const std::string BOARD_SHOT = std::string(PZ_SOURCE_DIR) + "/tests/screen/shots/board.png";
// What plinket-cli read prints for BOARD_SHOT on Linux.
inline const std::string SHOT_BOARD = "evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa";

inline bool Wait(const std::function<bool()>& done, int ms) {
    for (int waited = 0; waited < ms; waited += 50) {
        if (done()) return true;
        Sleep(50);
    }
    return done();
}

// One run of the test program; ended when the object goes.
class TestApp {
public:
    // Starts the program with the extra arguments and waits for its frame titled title to show.
    TestApp(Desktop& desktop, const std::string& title, const std::string& arguments = "")
        : desktop_(desktop), log_(ProgramDir() + "test_app " + title + ".log") {
        DeleteFileW(win32::Widen(log_).c_str());
        // Appended piece by piece: g++ 12 warns falsely about "..." + std::string.
        std::string line = "\"";
        for (const std::string& part : {ProgramDir(), std::string("pz_win32_test_app.exe\" \""), BOARD_SHOT,
                                        std::string("\" \""), log_, std::string("\" --title \""), title,
                                        std::string("\" "), arguments})
            line += part;
        std::wstring command = win32::Widen(line);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_))
            return;
        Wait([&] {
            for (WindowHandle w : desktop_.TopLevelWindows())
                if (desktop_.ClassName(w) == "Chrome_WidgetWin_1" && desktop_.Title(w) == title &&
                    desktop_.IsVisible(w))
                    frame_ = w;
            return frame_ != 0;
        }, 10000);
        Sleep(300);  // painted
    }
    ~TestApp() { End(); }
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    void End() {
        if (!process_.hProcess) return;
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, 5000);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
        process_ = {};
    }

    WindowHandle Frame() const { return frame_; }
    HWND FrameHwnd() const { return reinterpret_cast<HWND>(static_cast<uintptr_t>(frame_)); }
    WindowHandle Page() const {
        for (WindowHandle c : desktop_.Children(frame_))
            if (desktop_.ClassName(c) == "Chrome_RenderWidgetHostHWND") return c;
        return 0;
    }
    Rect PageRect() const {
        Rect r;
        desktop_.WindowRect(Page(), r);
        return r;
    }
    // The logged lines, oldest first.
    std::vector<std::string> Log() const {
        std::ifstream in(log_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The logged "down x y" points.
    std::vector<Point> Presses() const {
        std::vector<Point> points;
        for (const std::string& line : Log()) {
            std::istringstream in(line);
            std::string what;
            Point p;
            if (in >> what >> p.x >> p.y && what == "down") points.push_back(p);
        }
        return points;
    }

private:
    Desktop& desktop_;
    std::string log_;
    PROCESS_INFORMATION process_{};
    WindowHandle frame_ = 0;
};

inline void SendKey(Desktop& desktop, uint16_t vk, bool down) {
    InputRecord r;
    r.type = InputRecord::Type::Keyboard;
    r.ki.vk = vk;
    r.ki.flags = down ? 0u : uint32_t(KeyFlag::KeyUp);
    desktop.SendInput(r);
}

inline void SendButton(Desktop& desktop, bool down) {
    InputRecord r;
    r.mi.flags = uint32_t(down ? MouseFlag::LeftDown : MouseFlag::LeftUp);
    desktop.SendInput(r);
}

}  // namespace pz::test
