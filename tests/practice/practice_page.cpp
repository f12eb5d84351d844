#include "tests/practice/practice_page.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "imaging/png_io.h"

namespace pz::test {

namespace {

const std::string SCRIPT = std::string(PZ_SOURCE_DIR) + "/tools/page_shot.sh";

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

Bitmap PracticeShot(const std::string& query) {
    char path[] = "/tmp/pz_practice_shot_XXXXXX.png";
    const int fd = mkstemps(path, 4);
    if (fd < 0) return {};
    close(fd);
    Bitmap shot;
    if (std::system((SCRIPT + " " + path + " " + Quoted(query)).c_str()) == 0) shot = ReadPng(path);
    std::remove(path);
    return shot;
}

std::string CommandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::string PracticeTitle(const std::string& query) {
    return CommandOutput(SCRIPT + " --title " + Quoted(query));
}

std::string TitleField(const std::string& title, const std::string& key) {
    const std::string marker = key + "=";
    const std::size_t at = title.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t start = at + marker.size();
    return title.substr(start, title.find(' ', start) - start);
}

}  // namespace pz::test
