#pragma once
// PNG files in and out through libpng. Any PNG (grey, palette, 16-bit, with alpha) reads as
// a 32-bit Bitmap; alpha is dropped. Failures give the null bitmap or false, and a message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace pz {

// Pictures of more pixels are refused from their header, before anything is decoded or
// allocated: a screenshot of an 8K screen is the largest picture the program has a use for.
constexpr int64_t MAX_PICTURE_PIXELS = int64_t(7680) * 4320;
// Templates are small parts of a page; a larger one is a mistake, and would be paid on
// every search.
constexpr int64_t MAX_TEMPLATE_PIXELS = int64_t(1024) * 1024;

Bitmap ReadPng(const std::string& path, std::string* error = nullptr, int64_t maxPixels = MAX_PICTURE_PIXELS);
Bitmap ReadPngMemory(const uint8_t* data, std::size_t size, std::string* error = nullptr,
                     int64_t maxPixels = MAX_PICTURE_PIXELS);
// Replaces the file as every replaced file is: a temporary file of its own beside the
// target, renamed over it; a link is followed and the target's permissions kept.
bool WritePng(const std::string& path, const Bitmap& bitmap, std::string* error = nullptr);

}  // namespace pz
