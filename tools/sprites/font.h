#pragma once
// Text from a Debian TrueType font through FreeType, hinted by its auto-hinter so that
// straight stems land on whole pixels (the tile I is a clean 5 x 20 block at 27 pixels).
#include <string>

#include "platform/bitmap.h"
#include "tools/sprites/raster.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace pz::sprites {

class Font {
public:
    Font(const std::string& path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Ok() const { return face_ != nullptr; }
    // Width in pixels of text (advances plus kerning-free spacing).
    int Advance(const std::string& text, int spacing = 0) const;
    // Height of capitals above the baseline.
    int CapHeight() const;
    // Draws text with its baseline at y and its pen starting at x.
    void Draw(Bitmap& bitmap, int x, int baseline, const std::string& text, Colour colour,
              int spacing = 0) const;
    // Draws text centred horizontally at cx, its capitals centred vertically at cy.
    void DrawCentred(Bitmap& bitmap, int cx, int cy, const std::string& text, Colour colour,
                     int spacing = 0) const;

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace pz::sprites
