#pragma once
// Words, paths and messages are 8-bit text in the word file's code page (Windows-1252);
// Qt shows Unicode. These two carry text across that border.
#include <QString>
#include <string>
#include <string_view>

namespace pz {

QString FromCodePage(std::string_view bytes);
// Characters the code page lacks become '?', which the word file reads as a separator.
std::string ToCodePage(const QString& text);

}  // namespace pz
