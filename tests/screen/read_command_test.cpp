// plinket-cli read as a user runs it: a picture of a browser window in, the reading out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace pz {
namespace {

struct CliRun {
    int code;
    std::string out;
};

CliRun Cli(const std::string& args) {
    CliRun run{-1, {}};
    FILE* pipe = popen((std::string(PLINKET_CLI) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ShotPath(const std::string& name) {
    return std::string(PZ_SOURCE_DIR) + "/tests/screen/shots/" + name + ".png";
}

TEST(ReadCommand, PrintsKindAnchorStateBoardBuzzWordAndScale) {
    struct Case {
        const char* shot;
        int code;
        std::string out;
        const char* options = "";
    };
    const Case cases[] = {
        {"board", 0,
         "kind=3\nanchor=560,560\nstate=......................\n"
         "board=evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa\nbuzz=hive\nscale=1\n"},
        // The page drawn at 1.5 reads in page pixels, as at 1.
        {"scaled/board150", 0,
         "kind=3\nanchor=560,560\nstate=......................\n"
         "board=evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa\nbuzz=hive\nscale=1.5\n"},
        // Firefox's 175 % is its own scale, shown rounded; a picture does not tell the browser.
        {"scaled/board176_firefox", 0,
         "kind=3\nanchor=560,560\nstate=......................\n"
         "board=evutnrisuiadtinotovigaaaosdefslcklfmeanreepnrrwuconaafoa\nbuzz=hive\nscale=1.76\n",
         " --browser firefox"},
        {"end1", 0, "kind=4\nanchor=400,400\nstate=X..........X..........\nboard=\nbuzz=\nscale=1\n"},
        // No anchor and no home icon: no game is reported.
        {"inter", 1, "kind=0\nanchor=0,0\nstate=......................\nboard=\nbuzz=\nscale=1\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli("read --image " + ShotPath(c.shot) + c.options);
        EXPECT_EQ(run.code, c.code) << c.shot;
        EXPECT_EQ(run.out, c.out) << c.shot;
    }
}

TEST(ReadCommand, BadInputExitsTwoAndPrintsNothing) {
    const std::string notAPicture = "read --image " + std::string(PZ_SOURCE_DIR) + "/README.md";
    for (const std::string& args : {std::string("read --image /nonexistent.png"), notAPicture, std::string("read"),
                                    std::string("watch --interval 0"), std::string("play --words 0"),
                                    std::string("play --speed 11"),
                                    "read --browser opera --image " + ShotPath("board")}) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_EQ(run.out, "") << args;
    }
}

}  // namespace
}  // namespace pz
