#pragma once
// Another program's window put over the game: a plain window at a screen rectangle that
// counts the mouse presses it receives, which must be none of the assistant's.
#include <string>

#include "platform/geometry.h"

namespace pz::e2e {

class CoverWindow {
public:
    // Maps the window at rect, as a new window of another program: the window manager puts it
    // in front and gives it the focus. With keepAbove it stays above every other window and
    // never takes the focus, as a notification or an on-screen keyboard does.
    CoverWindow(const std::string& display, const Rect& rect, bool keepAbove);
    ~CoverWindow();
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

    bool Ok() const { return window_ != 0; }
    unsigned long Window() const { return window_; }
    // True once the window shows on the screen.
    bool Shown();
    // Presses it has received so far.
    int Presses();

private:
    void Drain();

    void* display_ = nullptr;  // Display*: Xlib stays out of this header
    unsigned long window_ = 0;
    bool mapped_ = false;
    int presses_ = 0;
};

}  // namespace pz::e2e
