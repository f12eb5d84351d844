// pz-speed: the figures that scripts/windows-speed turns into ratios, for one run on one
// machine. Wine sets its own floor for every system call, so the Windows build is measured
// against bare Win32 calls doing the same work, and against the Linux build on the same
// picture; Google Benchmark has no Windows build here, so the loop is our own: the median
// of many rounds, in milliseconds.
//   pz-speed PICTURE.png          board=<ms>                 (both builds)
//   pz-speed PICTURE.png --win32  and capture, bitblt, candidates, enumwindows, windows=<n>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "imaging/png_io.h"
#include "platform/fake/fake_desktop.h"
#include "screen/game_screen.h"
#include "screen/session.h"

#ifdef _WIN32
#include "bench/speed/bare_win32.h"
#include "platform/win32/win32_desktop_impl.h"
#include "screen/window_services.h"
#endif

namespace pz {
namespace {

double Median(std::vector<double>& times) {
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

double TimeMs(const std::function<void()>& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMs(int rounds, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) times.push_back(TimeMs(body));
    return Median(times);
}

#ifdef _WIN32
// The rounds of ours and of the bare calls alternate, so that a change in the machine's load
// (other builds on its two cores) falls on both alike.
void PrintPair(const char* ourName, const char* bareName, int rounds, const std::function<void()>& ours,
               const std::function<void()>& bare) {
    std::vector<double> a, b;
    for (int i = 0; i < rounds; ++i) {
        a.push_back(TimeMs(ours));
        b.push_back(TimeMs(bare));
    }
    std::printf("%s=%.4f\n%s=%.4f\n", ourName, Median(a), bareName, Median(b));
}
#endif

// A game-state reading of the board screen from the picture in a browser window, as
// `plinket-cli read` makes it: the capture is a copy in memory on both builds.
double BoardReadMs(const Bitmap& picture) {
    FakeDesktop desktop(picture.Width() + 1, picture.Height() + 1);
    FakeWindow window{"Chrome_WidgetWin_1", "picture", {0, 0, picture.Width() - 1, picture.Height() - 1}};
    window.picture = picture;
    desktop.SetForeground(desktop.AddWindow(window));
    Session game(desktop, AppSettings{}, 1);
    for (int i = 0; i < 6 && game.screen.CurrentScreenKind() != SCREEN_BOARD; ++i) game.screen.LocateGame();
    if (game.screen.CurrentScreenKind() != SCREEN_BOARD) return -1;
    return MedianMs(200, [&] { game.screen.ReadGameState(); });
}

}  // namespace
}  // namespace pz

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const pz::Bitmap picture = pz::ReadPng(argv[1]);
    if (picture.IsNull()) return 1;
    std::printf("board=%.4f\n", pz::BoardReadMs(picture));
#ifdef _WIN32
    if (argc > 2 && std::strcmp(argv[2], "--win32") == 0) {
        pz::win32::Win32Desktop desktop;
        const pz::Rect rect{0, 0, 849, 649};  // 850 x 650
        pz::Bitmap out;
        pz::PrintPair("capture", "bitblt", 60, [&] { desktop.CaptureScreen(rect, out); },
                  [] { pz::bench::BareCapture(850, 650); });
        std::vector<pz::WindowHandle> candidates;
        pz::PrintPair("candidates", "enumwindows", 200, [&] {
            candidates.clear();
            pz::ListCandidateWindows(desktop, candidates);
        }, [] { pz::bench::BareListing(); });
        std::printf("windows=%zu\n", desktop.TopLevelWindows().size());
    }
#endif
    return 0;
}
