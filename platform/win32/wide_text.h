#pragma once
// Text crosses into the system's wide ("W") calls here: UTF-8 inside the program, UTF-16 at
// the system. The narrow ("A") calls would read our UTF-8 in the local code page, so a user
// folder "Zoë" would name another file.
#include <string>
#include <string_view>

namespace pz::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace pz::win32
