// A PNG picture of any bytes, then the template search and the letter reader on it, as the
// command line's find-template and read-text run them.
#include <cstddef>
#include <cstdint>

#include "imaging/capture.h"
#include "imaging/imaging_state.h"
#include "imaging/png_io.h"
#include "imaging/template_match.h"
#include "recog/text_recog.h"

namespace {

// Any handle but the desktop's reads the snapshot.
constexpr pz::WindowHandle IMAGE_WINDOW = ~pz::WindowHandle(0);
// Pictures beyond this many pixels are legal but only slow the search down.
constexpr uint64_t MAX_FUZZ_PIXELS = 1 << 18;

uint32_t BigEndian(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The width and height of the IHDR chunk that follows the signature.
bool SmallEnough(const uint8_t* data, size_t size) {
    if (size < 24) return true;
    return uint64_t(BigEndian(data + 16)) * BigEndian(data + 20) <= MAX_FUZZ_PIXELS;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!SmallEnough(data, size)) return 0;
    pz::Bitmap picture = pz::ReadPngMemory(data, size);
    if (picture.IsNull()) return 0;
    const uint8_t knob = size ? data[size - 1] : 0;
    const int32_t w = picture.Width(), h = picture.Height();

    // A template cut from the picture itself, found again in the whole of it.
    pz::Bitmap tmpl;
    pz::CropBitmap(picture, pz::Rect{w / 3, h / 3, w / 3 + 1 + knob % 4, h / 3 + 1 + knob % 3}, tmpl);
    pz::ImagingState state{knob % 16, picture};
    const pz::ImagingContext imaging{nullptr, state};
    pz::Point found;
    const pz::Rect whole{-1, -1, w, h};
    pz::FindTemplateBitmap(imaging, IMAGE_WINDOW, tmpl, found, whole);
    pz::FindTemplateBitmapApprox(imaging, IMAGE_WINDOW, tmpl, found, whole, knob % 101);
    state.matchTolerance = 0;

    pz::TextRecog recog;
    recog.SetContext(IMAGE_WINDOW, knob & 1 ? 2005 : 2004);
    recog.ReadText(imaging, pz::Rect{0, 0, w - 1, h - 1}, 0x033C5F, 0x000000, 15, 1 + knob % 3, knob & 2);
    return 0;
}
