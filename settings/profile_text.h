#pragma once
// The profile (INI) file format, written by hand because its rules are exactly defined:
// "[section]" lines, "key=value" lines, names matched without regard to case, the first
// matching section and key win, blanks around names and values ignored. Line ends may be
// CR LF, LF or CR alone; the last line may lack one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pz {

class ProfileText {
public:
    explicit ProfileText(std::string_view bytes);

    // The value of the first matching key of the first matching section.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // Sets one key; every other line stays byte for byte. Adds the key at the end of
    // its section, or the section at the end of the text, when missing.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Bytes() const;

private:
    struct Line {
        std::string text;
        std::string end;  // "\r\n", "\n", "\r" or "" for an unterminated last line
    };
    int FindSection(std::string_view section) const;
    int SectionEnd(int sectionLine) const;
    int FindKey(int sectionLine, std::string_view key) const;
    void InsertLine(int index, std::string text);

    std::vector<Line> lines_;
    std::string newline_ = "\r\n";
};

// Leading digits of a profile integer, with an optional sign: "12abc" is 12, "abc" 0.
int ProfileInt(std::string_view text);

}  // namespace pz
