#pragma once
// The 8-bit code page of the word file and the board: Windows-1252.
#include <string>
#include <string_view>

namespace pz {

// A-Z, a-z and the page's accented letters; every other byte separates words.
bool IsLetter(unsigned char c);

// Lower case within the page (A-Z and the accented capitals); other bytes unchanged.
unsigned char ToLower(unsigned char c);

// Equal after lower-casing both.
bool EqualsNoCase(std::string_view a, std::string_view b);

// Byte-wise order, each byte taken as unsigned: capitals sort before small letters.
int CompareBytes(std::string_view a, std::string_view b);

}  // namespace pz
