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

double MedianMs(int rounds, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[size_t(rounds / 2)];
}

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
        std::printf("capture=%.4f\n", pz::MedianMs(60, [&] { desktop.CaptureScreen(rect, out); }));
        std::printf("bitblt=%.4f\n", pz::MedianMs(60, [&] { pz::bench::BareCapture(850, 650); }));
        std::vector<pz::WindowHandle> candidates;
        std::printf("candidates=%.4f\n", pz::MedianMs(200, [&] {
                        candidates.clear();
                        pz::ListCandidateWindows(desktop, candidates);
                    }));
        std::printf("enumwindows=%.4f\n", pz::MedianMs(200, [&] { pz::bench::BareListing(); }));
        std::printf("windows=%zu\n", desktop.TopLevelWindows().size());
    }
#endif
    return 0;
}
