// The profile-file text: read any bytes, write one key, read it back. The key reads back as
// written and every other line stays byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "settings/profile_text.h"

namespace {

// Names and values the writers use: printable, no line end, no '=' or ']' in names, no
// blanks or quotes at the ends (which reading trims).
std::string Name(std::string_view raw, bool value) {
    std::string out;
    for (char c : raw) {
        if (c < 0x21 || c > 0x7e || c == '"' || c == '\'') continue;
        if (!value && (c == '=' || c == '[' || c == ']' || c == ';')) continue;
        out += c;
    }
    return out;
}

// The lines of a text, each with its line end ("\r\n", "\n", "\r" or none for the last).
std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) stop = bytes.size();
        else stop += (stop + 1 < bytes.size() && bytes[stop] == '\r' && bytes[stop + 1] == '\n') ? 2 : 1;
        lines.emplace_back(bytes.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

bool Ends(const std::string& line) { return !line.empty() && (line.back() == '\n' || line.back() == '\r'); }

// Equal byte for byte, except that an unterminated last line may gain a line end when a
// line is added after it.
bool Kept(const std::string& before, const std::string& after, bool lastBefore) {
    if (before == after) return true;
    return lastBefore && !Ends(before) && after.size() > before.size() && after.compare(0, before.size(), before) == 0 &&
           Ends(after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // section NUL key NUL value NUL profile text
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (auto& part : parts) {
        size_t nul = input.find('\0');
        if (nul == std::string_view::npos) return 0;
        part = input.substr(0, nul);
        input.remove_prefix(nul + 1);
    }
    const std::string section = Name(parts[0], false), key = Name(parts[1], false), value = Name(parts[2], true);
    if (section.empty() || key.empty()) return 0;

    pz::ProfileText profile(input);
    profile.Set(section, key, value);
    const std::string written = profile.Bytes();
    const pz::ProfileText reread(written);
    auto read = reread.Find(section, key);
    if (!read || *read != value) std::abort();

    // Apart from one changed line, or one or two added lines (a key, a section and its key),
    // the old lines are all there byte for byte.
    const std::vector<std::string> before = Lines(input), after = Lines(written);
    size_t prefix = 0, suffix = 0;
    while (prefix < before.size() && prefix < after.size() &&
           Kept(before[prefix], after[prefix], prefix + 1 == before.size()))
        ++prefix;
    while (suffix + prefix < before.size() && suffix + prefix < after.size() &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (before.size() - prefix - suffix > 1 || after.size() - prefix - suffix > 2) std::abort();
    return 0;
}
