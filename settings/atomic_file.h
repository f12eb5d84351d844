#pragma once
#include <string>
#include <string_view>

namespace pz {

// Replaces the file at path with bytes so that readers see either the old or the new
// content, never a truncated one: writes a temporary file beside it, flushes it to disk
// and renames it over the old one. False when the file is marked read-only (no write
// permission for anyone) or the folder or the disk refuses; the old file is then untouched
// and no temporary file is left behind.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// The whole file, or false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace pz
