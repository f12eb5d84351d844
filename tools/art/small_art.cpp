// The hint mark, the icons and the dictionary editor's button strips.
#include <cmath>
#include <string>

#include "tools/art/art.h"
#include "tools/art/button.h"
#include "tools/art/theme.h"

namespace pz::art {

namespace {

using sprites::Font;

// Pictures the program draws with white as the transparent colour.
constexpr Colour TRANSPARENT = WHITE;
// Behind the editor's buttons: the window colour of a light desktop palette.
constexpr Colour DIALOG{239, 239, 239};

constexpr Colour MARK_RED{226, 28, 52};
constexpr Colour MARK_DARK{70, 6, 20};

// The hint mark: a red target ring and centre dot outlined in dark red. Its outer edge is
// not smoothed, so no pale fringe shows when the white around it is left out.
Bitmap HintMark() {
    constexpr int SIZE = 23;
    constexpr float C = 11.5f;
    auto colourAt = [](float x, float y) -> int {  // 0 transparent, 1 outline, 2 red
        float d = std::hypot(x - C, y - C);
        if (d > 11.4f) return 0;
        if (d > 10.f) return 1;
        if (d > 7.4f) return 2;
        if (d > 6.2f) return 1;
        if (d > 4.4f) return 0;
        if (d > 3.f) return 1;
        return 2;
    };
    Bitmap mark(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            int count[3] = {0, 0, 0};
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    ++count[colourAt(float(x) + (float(sx) + .5f) / 4, float(y) + (float(sy) + .5f) / 4)];
                }
            }
            Colour c = TRANSPARENT;
            if (count[0] < 8) c = Mix(MARK_DARK, MARK_RED, float(count[2]) / float(count[1] + count[2]));
            mark.SetPixel(x, y, Xrgb(c.r, c.g, c.b));
        }
    }
    return mark;
}

}  // namespace

// The application icon: a honey cell with a Z on the dark comb of the window's frame, drawn
// at 48 pixels for the window and at the desktop's icon sizes for the package.
Bitmap AppIcon(const Fonts& fonts, int size) {
    const float s = float(size) / 48.f;
    auto px = [s](float v) { return int(std::lround(v * s)); };
    const float middle = 24.f * s;
    Bitmap icon(size, size);
    FillGradient(icon, 0, 0, size, size, RoundRect(-1, -1, float(size + 2), float(size + 2), 0),
                 FRAME_TOP, FRAME_BOTTOM);
    Honeycomb(icon, 0, 0, size, size, 7.f * s, FRAME_COMB, 0.35f);
    Fill(icon, 0, 0, size, size, Hexagon(middle, middle, 22.5f * s), RIM);
    FillGradient(icon, 0, px(4), size, px(44), Hexagon(middle, middle, 20.5f * s), HONEY_LIGHT, HONEY);
    Font font(fonts.bold, px(28));
    font.DrawCentred(icon, px(24), px(24), "Z", INK);
    return icon;
}

namespace {

Bitmap SpeakerIcon() {
    Bitmap icon(16, 16);
    sprites::FillRect(icon, 0, 0, 16, 16, TRANSPARENT);
    DrawGlyph(icon, Glyph::Speaker, 8.f, 8.f, 14.f, INK);
    return icon;
}

// A honey folder: the darker back with its tab, the lighter front flap over it.
Bitmap FolderIcon() {
    Bitmap icon(16, 16);
    sprites::FillRect(icon, 0, 0, 16, 16, TRANSPARENT);
    Fill(icon, 0, 0, 16, 16, RoundRect(1, 2, 6, 3, 1), RIM);
    Fill(icon, 0, 0, 16, 16, RoundRect(1, 3.5f, 14, 10.5f, 1), RIM);
    Fill(icon, 0, 0, 16, 16, RoundRect(2, 4.5f, 12, 8.5f, 0.5f), HONEY_DARK);
    const float flap[] = {3.5f, 7, 15.5f, 7, 14, 14, 1, 14};
    Fill(icon, 0, 0, 16, 16, Polygon(flap, 4), RIM);
    const float face[] = {4.3f, 8, 14.2f, 8, 13.2f, 13, 2.2f, 13};
    FillGradient(icon, 0, 8, 16, 13, Polygon(face, 4), HONEY_LIGHT, HONEY);
    return icon;
}

// Four frames stacked from the top: normal, pressed, under the mouse, normal again.
Bitmap Strip(int width, int height, const Label& label, float radius) {
    const State states[] = {State::Normal, State::Pressed, State::Hover, State::Normal};
    Bitmap strip(width, height * 4);
    for (int i = 0; i < 4; ++i) {
        Bitmap frame(width, height);
        sprites::FillRect(frame, 0, 0, width, height, DIALOG);
        const Paint paint = HoneyPaint(states[i]);
        DrawBody(frame, paint, radius, states[i] == State::Pressed);
        DrawLabel(frame, label, paint.ink, float(width), float(height) / 2, states[i] == State::Pressed);
        Paste(strip, frame, 0, i * height);
    }
    return strip;
}

}  // namespace

bool AddSmallArt(SpriteSet& set, const Fonts& fonts) {
    Font tiny(fonts.condensedBold, 8);
    if (!tiny.Ok()) return false;
    set.Add("158", HintMark());
    set.Add("128", AppIcon(fonts, 48));
    set.Add("133", SpeakerIcon());
    set.Add("134", FolderIcon());
    set.Add("177", Strip(23, 21, Label{Glyph::Magnifier, 13.f, "", nullptr, 0}, 4.f));
    set.Add("178", Strip(23, 21, Label{Glyph::Plus, 11.f, "", nullptr, 0}, 4.f));
    set.Add("180", Strip(23, 21, Label{Glyph::Minus, 11.f, "", nullptr, 0}, 4.f));
    set.Add("179", Strip(59, 13, Label{Glyph::None, 0.f, "Browse...", &tiny, 0.f}, 3.f));
    return true;
}

}  // namespace pz::art
