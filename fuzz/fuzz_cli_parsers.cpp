// The command line's board and rectangle parsers on any text: a rectangle they accept is
// ordered, prints back to the same rectangle, and its capture size never overflows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/commands.h"
#include "platform/desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    pz::Rect rect;
    if (pz::cli::ParseRect(text, rect)) {
        if (rect.right < rect.left || rect.bottom < rect.top) std::abort();
        const std::string printed = std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
                                    std::to_string(rect.right) + "," + std::to_string(rect.bottom);
        pz::Rect again;
        if (!pz::cli::ParseRect(printed, again) || !(again == rect)) std::abort();
        if (pz::CapturePixels(rect) <= 0) std::abort();
    }
    if (pz::cli::ValidBoard(text) && text.size() != 56) std::abort();
    return 0;
}
