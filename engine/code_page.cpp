#include "engine/code_page.h"

#include <algorithm>
#include <array>

namespace pz {

namespace {

struct CodePageTables {
    std::array<bool, 256> letter{};
    std::array<unsigned char, 256> lower{};
};

constexpr CodePageTables MakeTables() {
    CodePageTables t{};
    for (int c = 0; c < 256; ++c) t.lower[c] = static_cast<unsigned char>(c);
    auto setRange = [&](int from, int to) {
        for (int c = from; c <= to; ++c) t.letter[c] = true;
    };
    setRange('A', 'Z');
    setRange('a', 'z');
    // Š Œ Ž š œ ž Ÿ, ƒ, ª µ º, À-Ö, Ø-ö, ø-ÿ
    for (int c : {0x83, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xAA, 0xB5, 0xBA}) t.letter[c] = true;
    setRange(0xC0, 0xD6);
    setRange(0xD8, 0xF6);
    setRange(0xF8, 0xFF);
    for (int c = 'A'; c <= 'Z'; ++c) t.lower[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) t.lower[c] = static_cast<unsigned char>(c + 32);
    t.lower[0x8A] = 0x9A;
    t.lower[0x8C] = 0x9C;
    t.lower[0x8E] = 0x9E;
    t.lower[0x9F] = 0xFF;
    return t;
}

constexpr CodePageTables TABLES = MakeTables();

}  // namespace

bool IsLetter(unsigned char c) { return TABLES.letter[c]; }

unsigned char ToLower(unsigned char c) { return TABLES.lower[c]; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return ToLower(static_cast<unsigned char>(x)) == ToLower(static_cast<unsigned char>(y));
           });
}

int CompareBytes(std::string_view a, std::string_view b) {
    // std::string_view compares through char_traits<char>, which compares as unsigned char.
    return a.compare(b);
}

}  // namespace pz
