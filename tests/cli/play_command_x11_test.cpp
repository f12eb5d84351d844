// plinket-cli play when the desktop goes wrong under it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/test_xserver.h"
#include "tests/support/x_test_client.h"

namespace pz::test {
namespace {

using namespace std::chrono_literals;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The server dies while play searches for the game: the message says so, at once, rather
// than that no game was found after the time ran out.
TEST(PlayCommand, SaysTheXServerWentAway) {
    TestXServer server(TestXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.Ok()) << server.Error();
    const std::string log = ::testing::TempDir() + "/pz_play_server_gone.log";
    std::filesystem::remove(log);
    ChildProcess play({PLINKET_CLI, "play", "--seconds", "120"},
                      {.env = {"DISPLAY=" + server.Display()}, .outputFile = log});
    ASSERT_TRUE(play.Started());
    std::this_thread::sleep_for(1500ms);
    server.Stop();
    ASSERT_TRUE(WaitUntil([&] { return play.Exited(); }, 10s)) << ReadText(log);
    const std::string said = ReadText(log);
    EXPECT_THAT(said, ::testing::HasSubstr("the X server went away"));
    EXPECT_THAT(said, ::testing::Not(::testing::HasSubstr("gave up")));
}

}  // namespace
}  // namespace pz::test
