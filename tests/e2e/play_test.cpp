// The assistant playing the practice game as a user sees it: game after game under
// auto-play, hints, the ways a user stops it, another word file, the tray, and the game
// window closing under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "imaging/png_io.h"
#include "imaging/resources.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/tray_host.h"

namespace pz::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs as auto-play goes on: the words keep rising.
::testing::AssertionResult KeepsPlaying(E2eStack& s, std::chrono::milliseconds within = 20s) {
    const int before = s.Number("words");
    if (s.WaitForNumber("words", before + 2, within)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "words stayed at " << s.Number("words") << " from " << before
                                         << "; title: " << s.Title();
}

TEST_F(EndToEnd, AutoPlayGoesFromGameToGameThroughEveryScreen) {
    StartBoth("round=20&seed=11", TestIni());
    ASSERT_TRUE(StartAutoPlay());

    // Follow the title until the third game has begun: menu, board (with bonus rounds that
    // the option skips), end screen, interstitial after the second game, menu again. The
    // program leaves the screens between games within a step, so a sample may miss one.
    std::vector<std::string> screens;
    std::vector<int> wordsPerGame;
    int games = 0, words = 0;
    Clock::time_point bonusStart{};
    std::chrono::milliseconds longestBonus{0};
    const auto deadline = Clock::now() + 150s;
    while (games < 3 && Clock::now() < deadline) {
        const std::string title = s_.Title();
        const std::string screen = test::TitleField(title, "screen");
        const int nowGames = std::atoi(test::TitleField(title, "games").c_str());
        if (nowGames > games) {
            if (games > 0) wordsPerGame.push_back(words);
            games = nowGames;
        }
        words = std::atoi(test::TitleField(title, "words").c_str());
        if (!screen.empty() && (screens.empty() || screens.back() != screen)) {
            if (screen == "bonus") bonusStart = Clock::now();
            if (!screens.empty() && screens.back() == "bonus") {
                longestBonus = std::max(longestBonus,
                                        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - bonusStart));
            }
            screens.push_back(screen);
        }
        std::this_thread::sleep_for(20ms);
    }
    std::string seen;
    for (const std::string& screen : screens) seen += screen + " ";
    auto showed = [&](const char* screen) { return std::find(screens.begin(), screens.end(), screen) != screens.end(); };
    ASSERT_GE(games, 3) << "screens seen: " << seen;
    EXPECT_TRUE(showed("board") && showed("menu")) << seen;
    EXPECT_TRUE(showed("end") || showed("interstitial")) << "no screen between games: " << seen;
    // The title counts the words of the current game.
    ASSERT_EQ(wordsPerGame.size(), 2u) << seen;
    EXPECT_GT(wordsPerGame[0], 0) << "nothing played in the first game";
    EXPECT_GT(wordsPerGame[1], 0) << "nothing played in the second game";
    EXPECT_LT(longestBonus, 10s) << "a bonus round ran on although the option skips it";
    // Even at the fastest speed no word is traced over a falling tile or a tile already played.
    EXPECT_EQ(s_.Number("rejected"), 0) << s_.Title();
}

// The hint mark's own pixels (white is transparent) somewhere in the picture.
bool ShowsMark(const Bitmap& shot, const Bitmap& mark) {
    auto near = [](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 24) return false;
        }
        return true;
    };
    std::vector<std::pair<int, int>> inked;
    for (int y = 0; y < mark.Height(); ++y) {
        for (int x = 0; x < mark.Width(); ++x) {
            if ((mark.Pixel(x, y) & 0xffffff) != 0xffffff) inked.emplace_back(x, y);
        }
    }
    if (inked.empty()) return false;
    for (int top = 0; top + mark.Height() <= shot.Height(); ++top) {
        for (int left = 0; left + mark.Width() <= shot.Width(); ++left) {
            const bool all = std::all_of(inked.begin(), inked.end(), [&](const auto& p) {
                return near(shot.Pixel(left + p.first, top + p.second), mark.Pixel(p.first, p.second));
            });
            if (all) return true;
        }
    }
    return false;
}

TEST_F(EndToEnd, ShowHintMarksWhatToClickNextAndClicksNothing) {
    const Bitmap mark = LoadResourceBitmap(158);
    ASSERT_FALSE(mark.IsNull()) << "no hint mark 158 among the resources";
    // The menu: its button is the next thing to click. Without "Always hint" nothing is
    // marked until the user asks.
    StartBoth("round=600&seed=5", TestIni({"[GENERAL] AlwaysHint:=0"}));
    std::this_thread::sleep_for(3s);
    ASSERT_FALSE(ShowsMark(s_.Shot(s_.Program()), mark)) << "a mark shows before any hint was asked for";

    // Shown once, until the next repaint: look at every frame for a while. A hint asked for
    // while the word file still loads waits for it and marks nothing: a user asks again.
    bool marked = false;
    for (int attempt = 0; attempt < 3 && !marked; ++attempt) {
        s_.ClickButton(E2eStack::SHOW_HINT);
        marked = Eventually([&] { return ShowsMark(s_.Shot(s_.Program()), mark); }, 3s);
    }
    if (!marked) WritePng("e2e-show-hint.png", s_.Shot(s_.Program()));
    EXPECT_TRUE(marked) << "no hint mark on the miniature; the window is in e2e-show-hint.png";
    EXPECT_TRUE(NoPressesFor(2s));
    EXPECT_EQ(s_.Field("screen"), "menu");
}

TEST_F(EndToEnd, PlayHintPlaysExactlyOneWordAndStops) {
    StartBoth("screen=board&seed=5&round=600", TestIni());
    ASSERT_FALSE(s_.FullBoard().empty()) << s_.Title();
    std::this_thread::sleep_for(4s);  // the word file loads and the board is searched meanwhile

    s_.ClickButton(E2eStack::PLAY_HINT);
    ASSERT_TRUE(s_.WaitForNumber("words", 1, 15s)) << s_.Title();
    EXPECT_TRUE(NoPressesFor(4s)) << "Play Hint went on clicking";
    EXPECT_EQ(s_.Number("words"), 1) << s_.Title();
    EXPECT_EQ(s_.Number("rejected"), 0) << s_.Title();
}

struct StopCase {
    const char* name;
    std::string (*gesture)(E2eStack&);
};

// Holds a key as a user does; xdotool's own taps are shorter than the program's polling.
std::string HoldKey(E2eStack& s, const std::string& key, std::chrono::milliseconds how_long) {
    s.Xdotool("keydown " + key);
    std::this_thread::sleep_for(how_long);
    s.Xdotool("keyup " + key);
    return {};
}

const StopCase STOPS[] = {
    {"Pause pressed", [](E2eStack& s) { return HoldKey(s, "Pause", 250ms); }},
    {"Escape held one second", [](E2eStack& s) { return HoldKey(s, "Escape", 1300ms); }},
    {"mouse button held still three seconds",
     [](E2eStack& s) {
         // On the bare desktop, away from both windows. A click of the program's that ends
         // meanwhile lets the button go, so press again until it stays down.
         s.Xdotool("mousemove 1150 800");
         auto pressed = Clock::now();
         s.Xdotool("mousedown 1");
         while (Clock::now() - pressed < 3500ms) {
             std::this_thread::sleep_for(200ms);
             if (!s.Screen().IsAsyncKeyDown(1)) {
                 s.Xdotool("mousedown 1");
                 pressed = Clock::now();
             }
         }
         s.Xdotool("mouseup 1");
         return std::string();
     }},
};

TEST_F(EndToEnd, EveryStopGestureEndsAutoPlay) {
    StartBoth("round=600&seed=8", TestIni());
    for (const StopCase& stop : STOPS) {
        SCOPED_TRACE(stop.name);
        ASSERT_TRUE(StartAutoPlay());
        ASSERT_TRUE(KeepsPlaying(s_));
        stop.gesture(s_);
        std::this_thread::sleep_for(1s);  // a word under way is finished
        const int words = s_.Number("words");
        EXPECT_TRUE(NoPressesFor(4s)) << "still clicking";
        EXPECT_EQ(s_.Number("words"), words) << "still playing";
    }
}

// The dictionary editor's Browse button, in the editor's client pixels.
constexpr Point EDITOR_BROWSE{167, 18};

TEST_F(EndToEnd, AWordFileChosenInTheEditorChangesWhatIsPlayed) {
    ASSERT_TRUE(s_.StartGame("screen=board&seed=5&round=600")) << s_.Error();
    const std::string board = s_.FullBoard();
    ASSERT_FALSE(board.empty()) << s_.Title();
    // One long word that lies on this board, found by the engine itself in the default list.
    const std::string bin = PZ_BIN_DIR;
    const std::string words =
        test::CommandOutput(bin + "/plinket-cli solve --dictionary " + bin + "/dictionary.dat --board '" + board + "'");
    std::string word;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t end = words.find('\n', at);
        // "* word" for the selected entry, "  word" for the others.
        std::string line = words.substr(at, end - at);
        line = line.substr(std::min(line.size(), line.find_first_not_of("* ")));
        if (line.size() >= 5 && line.find('q') == std::string::npos &&
            std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            word = line;
            break;
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    ASSERT_FALSE(word.empty()) << "no word of five letters on " << board << ":\n" << words;
    const std::string file = s_.WriteFile("my words.txt", word + "\nzyzzyva\n");
    ASSERT_TRUE(s_.StartProgram(TestIni())) << s_.Error();

    // Options > Dictionary Editor > Browse, the file typed into the file dialog, as a user does.
    const auto editorWindow = [&] { return s_.FindWindow([](const std::string& t) { return t == "Edit dictionary"; }); };
    WindowHandle editor = 0;
    for (int attempt = 0; attempt < 3 && editor == 0; ++attempt) {
        s_.ClickAt(s_.ProgramPoint(30, -10));
        std::this_thread::sleep_for(500ms);  // the menu drops down
        s_.Xdotool("key d");
        Eventually([&] { return (editor = editorWindow()) != 0; }, 5s);
    }
    ASSERT_NE(editor, 0u) << "the dictionary editor did not open";
    s_.Activate(editor);
    s_.ClickAt(s_.WindowPoint(editor, EDITOR_BROWSE.x, EDITOR_BROWSE.y));
    // The file dialog opens with its name field in focus.
    ASSERT_TRUE(Eventually([&] { return s_.FindWindow([](const std::string& t) { return t == "Open"; }) != 0; }, 10s))
        << "no file dialog after Browse";
    std::this_thread::sleep_for(300ms);
    s_.Xdotool("type --delay 20 '" + file + "'");
    s_.Xdotool("key Return");
    EXPECT_TRUE(Eventually([&] { return s_.ReadFolderFile("Mobrix.ini").find(file) != std::string::npos; }, 10s))
        << "the editor did not take the file:\n" << s_.ReadFolderFile("Mobrix.ini");
    s_.Activate(editor);
    s_.Xdotool("key Escape");
    ASSERT_TRUE(Eventually([&] { return editorWindow() == 0; }, 5s)) << "the editor did not close";

    ASSERT_TRUE(StartAutoPlay());
    ASSERT_TRUE(s_.WaitForNumber("words", 1, 20s)) << "\"" << word << "\" was not played; " << s_.Title();
    // With only its words to choose from, the program has nothing more to play: the default
    // list would have played dozens meanwhile.
    std::this_thread::sleep_for(8s);
    EXPECT_EQ(s_.Number("words"), 1) << s_.Title();
    EXPECT_EQ(s_.Number("rejected"), 0) << s_.Title();
}

TEST_F(EndToEnd, MinimisedToTheTrayAndRestoredItKeepsPlaying) {
    TrayHost tray(s_.Display(), 1200, 990);
    ASSERT_TRUE(tray.Ok());
    StartBoth("round=600&seed=8", TestIni({"[GENERAL] MinimizeToTray:=1"}));
    ASSERT_TRUE(StartAutoPlay());
    ASSERT_TRUE(KeepsPlaying(s_));
    Rect before;
    ASSERT_TRUE(s_.Screen().WindowRect(s_.Program(), before));

    s_.Xdotool("windowminimize " + std::to_string(s_.Program()));
    EXPECT_TRUE(Eventually([&] { return tray.Icon() != 0 && !s_.Screen().IsVisible(s_.Program()); }, 5s))
        << "the window did not go to the tray";
    EXPECT_TRUE(KeepsPlaying(s_)) << "in the tray";

    ASSERT_TRUE(tray.DoubleClickIcon());
    ASSERT_TRUE(Eventually(
        [&] { return s_.Screen().IsVisible(s_.Program()) && !s_.Screen().IsMinimised(s_.Program()); }, 5s))
        << "a double click on the tray icon did not bring the window back";
    // Back where it was, not centred over the game.
    Rect after;
    EXPECT_TRUE(Eventually([&] { return s_.Screen().WindowRect(s_.Program(), after) && after == before; }, 3s))
        << "left " << before.left << " -> " << after.left << ", top " << before.top << " -> " << after.top;
    EXPECT_TRUE(KeepsPlaying(s_)) << "after the restore";
}

TEST_F(EndToEnd, ClosingTheGameMidPlayStopsAutoPlay) {
    StartBoth("round=600&seed=8", TestIni());
    ASSERT_TRUE(StartAutoPlay());
    ASSERT_TRUE(KeepsPlaying(s_));

    ASSERT_TRUE(s_.CloseGame());
    EXPECT_TRUE(NoPressesFor(3s)) << "clicks after the game window closed";
    EXPECT_TRUE(s_.ProgramRunning());

    // Auto-play is off, not waiting: a game opened again is not touched.
    s_.StopGame();
    ASSERT_TRUE(s_.StartGame("round=600&seed=8")) << s_.Error();
    EXPECT_TRUE(NoPressesFor(6s));
    EXPECT_EQ(s_.Field("screen"), "menu");
    EXPECT_TRUE(s_.ProgramRunning());
}

}  // namespace
}  // namespace pz::e2e
