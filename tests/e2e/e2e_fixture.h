#pragma once
// The fixture every end-to-end test starts from: a fresh stack and a recorder of every
// mouse press on its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "tests/e2e/click_recorder.h"
#include "tests/e2e/e2e_stack.h"

namespace pz::e2e {

// A "Mobrix.ini" for the tests: the fastest speed, the bonus round skipped, and any lines
// given (each "[SECTION] key=value").
inline std::string TestIni(std::initializer_list<std::string> more = {}) {
    std::string ini = "[SPEED]\nPlaySpeed:=1\n[GAME]\nskipbonusround=1\n";
    for (const std::string& line : more) {
        const std::size_t space = line.find(' ');
        ini += line.substr(0, space) + "\n" + line.substr(space + 1) + "\n";
    }
    return ini;
}

class EndToEnd : public ::testing::Test {
protected:
    explicit EndToEnd(const test::TestXServer::Options& screen = {}) : s_(screen) {}
    void SetUp() override {
        ASSERT_TRUE(s_.Ok()) << s_.Error();
        clicks_ = std::make_unique<ClickRecorder>(s_.Display());
        ASSERT_TRUE(clicks_->Ok()) << "the X server offers no RECORD extension";
    }
    void TearDown() override {
        if (HasFailure()) {
            std::printf("game title: %s\nplinket output:\n%s\npage log:\n%s\n", s_.Title().c_str(),
                        s_.ProgramOutput().c_str(), s_.PageLog().c_str());
        }
    }

    // The game and then the program; fails the test when either does not come up.
    void StartBoth(const std::string& query, const std::string& ini) {
        ASSERT_TRUE(s_.StartGame(query)) << s_.Error();
        ASSERT_TRUE(s_.StartProgram(ini)) << s_.Error();
    }

    // Presses after the last Clear other than the test's own last click, whose press may
    // reach the recorder late.
    std::size_t ProgramPresses() {
        std::size_t n = 0;
        for (const RecordedPress& p : clicks_->Presses()) {
            if (p.x != s_.LastClick().x || p.y != s_.LastClick().y) ++n;
        }
        return n;
    }

    // Clicks AutoPlay once the program has had time to find the game, and again (up to three
    // times) until the program clicks something: AutoPlay does nothing before the game is
    // located. True when the program plays.
    bool StartAutoPlay() {
        using namespace std::chrono_literals;
        std::this_thread::sleep_for(3s);  // the cold search walks six sectors, one per tick
        for (int attempt = 0; attempt < 3; ++attempt) {
            s_.ClickButton(E2eStack::AUTO_PLAY);
            clicks_->Clear();
            if (Eventually([&] { return ProgramPresses() > 0; }, 10s)) return true;
        }
        return false;
    }

    // Follows the first game to its end, seen when the page counts a second game: the most
    // the page's field showed meanwhile (the next game sets its counts back to 0), or -1 when
    // the game did not end in time.
    int MostUntilTheNextGame(const char* field, std::chrono::seconds limit) {
        int most = 0;
        const bool ended = Eventually(
            [&] {
                if (s_.Number("games") >= 2) return true;
                most = std::max(most, s_.Number(field));
                return false;
            },
            limit);
        return ended ? most : -1;
    }

    // Nothing is clicked for this long.
    bool NoPressesFor(std::chrono::milliseconds span) {
        clicks_->Clear();
        std::this_thread::sleep_for(span);
        return ProgramPresses() == 0;
    }

    E2eStack s_;
    std::unique_ptr<ClickRecorder> clicks_;
};

}  // namespace pz::e2e
