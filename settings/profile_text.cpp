#include "settings/profile_text.h"

#include <algorithm>
#include <climits>

namespace pz {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// A value in matching quotes loses them.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

ProfileText::ProfileText(std::string_view bytes) {
    bool newlineSeen = false;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines_.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        size_t endLength = (bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n') ? 2 : 1;
        std::string end(bytes.substr(stop, endLength));
        if (!newlineSeen) newline_ = end;
        newlineSeen = true;
        lines_.push_back({std::string(bytes.substr(start, stop - start)), end});
        start = stop + endLength;
    }
}

int ProfileText::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto name = SectionName(lines_[i].text);
        if (name && SameName(*name, section)) return static_cast<int>(i);
    }
    return -1;
}

int ProfileText::SectionEnd(int sectionLine) const {
    size_t i = static_cast<size_t>(sectionLine) + 1;
    while (i < lines_.size() && !SectionName(lines_[i].text)) ++i;
    return static_cast<int>(i);
}

int ProfileText::FindKey(int sectionLine, std::string_view key) const {
    int end = SectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        std::string_view text = lines_[static_cast<size_t>(i)].text;
        size_t equals = text.find('=');
        if (equals != std::string_view::npos && SameName(Trim(text.substr(0, equals)), key))
            return i;
    }
    return -1;
}

std::optional<std::string_view> ProfileText::Find(std::string_view section,
                                                  std::string_view key) const {
    int sectionLine = FindSection(section);
    if (sectionLine < 0) return std::nullopt;
    int keyLine = FindKey(sectionLine, key);
    if (keyLine < 0) return std::nullopt;
    std::string_view text = lines_[static_cast<size_t>(keyLine)].text;
    return Unquote(Trim(text.substr(text.find('=') + 1)));
}

void ProfileText::InsertLine(int index, std::string text) {
    // The line before the new one must end, or the two would merge.
    if (index > 0 && lines_[static_cast<size_t>(index - 1)].end.empty())
        lines_[static_cast<size_t>(index - 1)].end = newline_;
    lines_.insert(lines_.begin() + index, Line{std::move(text), newline_});
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry(key);
    entry += '=';
    entry += value;
    int sectionLine = FindSection(section);
    if (sectionLine < 0) {
        std::string header = "[";
        header += section;
        header += ']';
        InsertLine(static_cast<int>(lines_.size()), std::move(header));
        InsertLine(static_cast<int>(lines_.size()), std::move(entry));
        return;
    }
    int keyLine = FindKey(sectionLine, key);
    if (keyLine >= 0) {
        lines_[static_cast<size_t>(keyLine)].text = std::move(entry);
        return;
    }
    // After the section's last non-blank line, so blank lines between sections stay put.
    int at = SectionEnd(sectionLine);
    while (at > sectionLine + 1 && Trim(lines_[static_cast<size_t>(at - 1)].text).empty()) --at;
    InsertLine(at, std::move(entry));
}

std::string ProfileText::Bytes() const {
    std::string bytes;
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.end;
    }
    return bytes;
}

int ProfileInt(std::string_view text) {
    text = Trim(text);
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace pz
