// Benchmarks of looks: teaching one from ten screenshots of the practice game's second look
// (tests/calibrate/shots), and a board update read with the taught look, beside the shipped
// look's BM_UpdateBoard.
#include <benchmark/benchmark.h>

#include <string>

#include "calibrate/calibration.h"
#include "imaging/png_io.h"
#include "platform/fake/fake_desktop.h"
#include "screen/session.h"

namespace pz {
namespace {

struct Taught {
    const char* name;
    const char* letters;  // from the page's title
    const char* buzz;
};

const Taught TEN_SHOTS[] = {
    {"menu2", "", ""},
    {"menu5", "", ""},
    {"menu6", "", ""},
    {"end1", "", ""},
    {"end2", "", ""},
    {"end3", "", ""},
    {"inter", "", ""},
    {"board100", "otbscetitlaainketiiusgalciagezxdnncatnbthmeuoynldyuwiaed", "abcdefghijklm"},
    {"board102", "sdzyucmtatfmmumosercgrtfdohouoeta*arfetrredrdaihrkknfvou", "noprstuvwxyz"},
    {"bonus114", "tpmttmklatktsetngoeawdjxreskmaoactadoelireosgeihqtdepheo", ""},
};

Bitmap AltShot(const std::string& name) {
    return ReadPng(std::string(PZ_SOURCE_DIR) + "/tests/calibrate/shots/" + name + ".png");
}

CalibrationInput TenShots() {
    CalibrationInput input;
    for (const Taught& t : TEN_SHOTS) {
        const bool board = t.letters[0] != '\0';
        input.shots.push_back({t.name, AltShot(t.name), board, t.letters, t.buzz});
    }
    return input;
}

void BM_CalibrateTenShots(benchmark::State& state) {
    const CalibrationInput input = TenShots();
    bool ok = true;
    for (auto _ : state) {
        const Calibration c = Calibrate(input);
        ok = !c.Failed() && !c.Partial();
        benchmark::DoNotOptimize(c.look.Letters().data());
    }
    if (!ok) state.SkipWithError("the calibration failed");
}

// As BM_UpdateBoard, on the second look's board of seed 100 read with the look taught above.
void BM_UpdateBoardTaughtLook(benchmark::State& state) {
    const Calibration c = Calibrate(TenShots());
    const Bitmap page = AltShot("board100");
    Bitmap window(851, 626);
    for (int32_t y = 0; y < page.Height(); ++y)
        for (int32_t x = 0; x < page.Width(); ++x) window.SetPixel(x + 1, y + 20, page.Pixel(x, y));
    FakeDesktop desktop;
    FakeWindow w{"Chrome_WidgetWin_1", "Practice", {0, 0, 850, 625}};
    w.picture = window;
    Session session(desktop, AppSettings{}, 1);
    session.UseLook(c.look);
    session.screen.gameWindow = desktop.AddWindow(w);
    session.screen.anchor = {561, 580};
    session.imaging.windowSnapshot = window;
    for (auto _ : state) {
        session.shared.currentBoard.clear();  // a new board: the buzz word is read too
        session.screen.UpdateBoard();
    }
    if (session.shared.buzzWord != "abcdefghijklm") state.SkipWithError("the buzz word was misread");
}

}  // namespace

BENCHMARK(BM_CalibrateTenShots)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateBoardTaughtLook)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace pz
