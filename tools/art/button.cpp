#include "tools/art/button.h"

#include "tools/art/theme.h"

namespace pz::art {

Paint HoneyPaint(State state) {
    switch (state) {
        case State::Normal: return {HONEY_LIGHT, HONEY, RIM, HONEY_PALE, INK};
        case State::Hover:
            return {Lighter(HONEY_LIGHT, 0.35f), Lighter(HONEY, 0.25f), RIM, Lighter(HONEY_PALE, 0.5f), INK};
        case State::Pressed:
            return {HONEY_DARK, Mix(HONEY, HONEY_DARK, 0.3f), Darker(RIM, 0.2f), HONEY_DARK, INK};
        case State::Disabled: break;
    }
    return {Colour{150, 136, 116}, Colour{124, 111, 93}, Colour{70, 60, 48}, Colour{168, 156, 138},
            Colour{228, 220, 206}};
}

Paint LitPaint(State state) {
    switch (state) {
        case State::Normal:
            return {Colour{96, 58, 18}, Colour{62, 36, 12}, HONEY, Colour{132, 86, 32}, HONEY_LIGHT};
        case State::Hover:
            return {Colour{122, 76, 26}, Colour{80, 48, 16}, HONEY_LIGHT, Colour{160, 108, 44}, HONEY_PALE};
        case State::Pressed:
            return {Colour{48, 28, 9}, Colour{74, 44, 14}, HONEY, Colour{36, 20, 6}, HONEY_LIGHT};
        case State::Disabled: break;
    }
    return {Colour{88, 78, 66}, Colour{70, 62, 52}, Colour{110, 100, 86}, Colour{100, 90, 78},
            Colour{180, 170, 156}};
}

void DrawBody(Bitmap& face, const Paint& p, float radius, bool pressed) {
    const int w = face.Width(), h = face.Height();
    Fill(face, 0, 0, w, h, RoundRect(0, 0, float(w), float(h), radius), p.rim);
    FillGradient(face, 1, 1, w - 1, h - 1, RoundRect(1, 1, float(w - 2), float(h - 2), radius - 1), p.top,
                 p.bottom);
    const int inset = int(radius) - 1;
    if (pressed) {
        // Pushed in: the shade falls on the upper edge.
        HLine(face, inset, w - 1 - inset, 1, Darker(p.top, 0.35f));
        HLine(face, inset - 1, w - inset, 2, Darker(p.top, 0.15f));
    } else {
        HLine(face, inset, w - 1 - inset, 1, p.shine);
    }
}

void DrawLabel(Bitmap& face, const Label& label, Colour ink, float width, float cy, bool pressed) {
    const float glyphW = GlyphWidth(label.glyph, label.glyphSize);
    const bool hasText = label.font && !label.caption.empty();
    const int textW = hasText ? label.font->Advance(label.caption) : 0;
    const float gap = label.glyph == Glyph::None || !hasText ? 0.f : label.gap;
    const float shift = pressed ? 1.f : 0.f;
    const float x = (width - (glyphW + gap + float(textW))) / 2 + shift;
    if (!hasText) {
        DrawGlyph(face, label.glyph, x + glyphW / 2, cy + shift, label.glyphSize, ink);
        return;
    }
    // The glyph centres on the capitals of the caption.
    const int capHeight = label.font->CapHeight();
    const int baseline = int(cy + shift) + capHeight / 2;
    DrawGlyph(face, label.glyph, x + glyphW / 2, float(baseline) - float(capHeight) / 2, label.glyphSize, ink);
    label.font->Draw(face, int(x + glyphW + gap + 0.5f), baseline, label.caption, ink);
}

}  // namespace pz::art
