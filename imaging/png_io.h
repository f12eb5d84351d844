#pragma once
// PNG files in and out through libpng. Any PNG (grey, palette, 16-bit, with alpha) reads as
// a 32-bit Bitmap; alpha is dropped. Failures give the null bitmap or false, and a message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace pz {

// Larger pictures are refused rather than allocated: no screen or template comes near.
constexpr int32_t MAX_PNG_SIDE = 16384;

Bitmap ReadPng(const std::string& path, std::string* error = nullptr);
Bitmap ReadPngMemory(const uint8_t* data, std::size_t size, std::string* error = nullptr);
// Replaces the file as every replaced file is: a temporary file of its own beside the
// target, renamed over it; a link is followed and the target's permissions kept.
bool WritePng(const std::string& path, const Bitmap& bitmap, std::string* error = nullptr);

}  // namespace pz
