// windows and capture: the user's first look at what the program sees on the desktop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/desktop_session.h"
#include "imaging/capture.h"
#include "imaging/imaging_state.h"
#include "imaging/png_io.h"
#include "screen/window_services.h"

namespace pz::cli {

namespace {

struct CaptureArgs {
    std::string rect;
    std::string window;
    std::string out;
};

// Tabs and line breaks in a title would break the one-line, tab-separated format.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

void RunWindows() {
    DesktopSession desktop;
    if (!desktop) return;
    for (WindowHandle w : (*desktop).TopLevelWindows()) {
        Rect r;
        (*desktop).WindowRect(w, r);
        std::string why = CandidateExclusion(*desktop, w);
        std::printf("0x%llx\t%s\t%s\t%d,%d,%d,%d\t%s\n", static_cast<unsigned long long>(w),
                    OneLine((*desktop).ClassName(w)).c_str(), OneLine((*desktop).Title(w)).c_str(), r.left,
                    r.top, r.right, r.bottom, why.empty() ? "candidate" : ("excluded: " + why).c_str());
    }
    if ((*desktop).ConnectionLost()) Fail("the X server went away");
}

bool ParseHandle(const std::string& text, WindowHandle& out) {
    try {
        std::size_t used = 0;
        out = std::stoull(text, &used, 0);
        return used == text.size() && out != 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool Grab(Desktop& desktop, const CaptureArgs& args, Bitmap& out) {
    if (!args.window.empty()) {
        WindowHandle w = 0;
        if (!ParseHandle(args.window, w)) return Fail("--window must be a window handle such as 0x200001"), false;
        Rect r;
        if (desktop.WindowRect(w, r) && CapturePixels(r) > MAX_CAPTURE_PIXELS) {
            const std::string why = "window " + args.window + " is too large to capture (more than " +
                                    std::to_string(MAX_CAPTURE_PIXELS) + " pixels)";
            return Fail(why.c_str()), false;
        }
        ImagingState imaging;
        if (!TakeWindowSnapshot(desktop, imaging, w)) {
            std::fprintf(stderr, "plinket-cli: no window %s\n", args.window.c_str());
            SetExitCode(EXIT_NOT_FOUND);
            return false;
        }
        out = std::move(imaging.windowSnapshot);
        return true;
    }
    Rect rect;
    if (!ParseRect(args.rect, rect)) return Fail("--rect must be L,T,R,B with R >= L and B >= T"), false;
    if (!CaptureScreenArea(&desktop, rect, out))
        return Fail("nothing of the rectangle can be captured: it lies off the screen or is absurdly large"), false;
    return true;
}

void RunCapture(const CaptureArgs& args) {
    if (args.rect.empty() == args.window.empty()) return Fail("give either --rect or --window");
    DesktopSession desktop;
    if (!desktop) return;
    Bitmap picture;
    if (!Grab(*desktop, args, picture)) return;
    std::string error;
    if (!WritePng(args.out, picture, &error)) return Fail(error.c_str());
    std::printf("%s\t%dx%d\n", args.out.c_str(), picture.Width(), picture.Height());
}

}  // namespace

void RegisterWindowCommands(CLI::App& app) {
    CLI::App* windows = app.add_subcommand(
        "windows", "List the top-level windows, top first: handle, class, title, L,T,R,B, candidate or why not");
    windows->callback(RunWindows);

    auto capture = std::make_shared<CaptureArgs>();
    CLI::App* cap = app.add_subcommand("capture", "Save screen pixels as a PNG");
    cap->add_option("--rect", capture->rect, "L,T,R,B in screen pixels, right column and bottom row included");
    cap->add_option("--window", capture->window, "handle from `windows`: its whole outer rectangle");
    cap->add_option("--out", capture->out, "PNG file to write")->required();
    cap->callback([capture] { RunCapture(*capture); });
}

}  // namespace pz::cli
