#include "tools/sprites/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace pz::sprites {

namespace {
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT;
}

Font::Font(const std::string& path, int pixelSize) {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return;
    }
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
        face_ = nullptr;
        return;
    }
    FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize));
}

Font::~Font() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

int Font::Advance(const std::string& text, int spacing) const {
    int width = 0;
    for (unsigned char ch : text) {
        if (FT_Load_Char(face_, ch, LOAD_FLAGS) == 0) width += int(face_->glyph->advance.x >> 6);
        width += spacing;
    }
    return text.empty() ? 0 : width - spacing;
}

int Font::CapHeight() const {
    if (FT_Load_Char(face_, 'H', LOAD_FLAGS) != 0) return 0;
    return face_->glyph->bitmap_top;
}

void Font::Draw(Bitmap& bitmap, int x, int baseline, const std::string& text, Colour colour,
                int spacing) const {
    for (unsigned char ch : text) {
        if (FT_Load_Char(face_, ch, LOAD_FLAGS) != 0) continue;
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& mask = slot->bitmap;
        for (unsigned row = 0; row < mask.rows; ++row) {
            for (unsigned col = 0; col < mask.width; ++col) {
                float coverage = float(mask.buffer[row * unsigned(mask.pitch) + col]) / 255.f;
                Blend(bitmap, x + slot->bitmap_left + int(col), baseline - slot->bitmap_top + int(row),
                      colour, coverage);
            }
        }
        x += int(slot->advance.x >> 6) + spacing;
    }
}

void Font::DrawCentred(Bitmap& bitmap, int cx, int cy, const std::string& text, Colour colour,
                       int spacing) const {
    int width = Advance(text, spacing);
    Draw(bitmap, cx - width / 2, cy + CapHeight() / 2, text, colour, spacing);
}

}  // namespace pz::sprites
