// The main window's skin and its four large buttons in all their states.
#include <cmath>
#include <string>

#include "tools/art/art.h"
#include "tools/art/button.h"
#include "tools/art/theme.h"
#include "tools/sprites/font.h"

namespace pz::art {

namespace {

using sprites::Font;
using sprites::FillRect;

// A rectangle sunk into the frame: dark upper-left edge, lit lower-right edge, one pixel
// outside the given area, and the area filled.
void Inset(Bitmap& skin, int left, int top, int right, int bottom, Colour fill) {
    HLine(skin, left - 1, right, top - 1, SHADOW);
    VLine(skin, left - 1, top - 1, bottom, SHADOW);
    HLine(skin, left - 1, right + 1, bottom + 1, HIGHLIGHT, 0.7f);
    VLine(skin, right + 1, top - 1, bottom + 1, HIGHLIGHT, 0.7f);
    FillRect(skin, left, top, right - left + 1, bottom - top + 1, fill);
}

// A dark pane for the program's white texts, with a faint top shade so it reads as a slot.
void Pane(Bitmap& skin, int left, int top, int right, int bottom) {
    Inset(skin, left, top, right, bottom, PANE);
    HLine(skin, left, right, top, SHADOW, 0.6f);
}

void Frame(Bitmap& skin) {
    FillGradient(skin, 0, 0, SKIN_W, SKIN_H, RoundRect(-1, -1, SKIN_W + 2, SKIN_H + 2, 0), FRAME_TOP,
                 FRAME_BOTTOM);
    Honeycomb(skin, 0, 0, SKIN_W, SKIN_H, 9.f, FRAME_COMB, 0.22f);
    // A honey line under the menu bar gives the window its edge.
    HLine(skin, 0, SKIN_W - 1, 0, HONEY_DARK, 0.55f);
}

// The program's name in small honey capitals above the display.
void Logo(Bitmap& skin, const Fonts& fonts) {
    Font font(fonts.bold, 8);
    const int y = 5;
    Fill(skin, 8, 0, 20, 11, Hexagon(13.f, float(y), 4.6f), HONEY);
    Fill(skin, 8, 0, 20, 11, Hexagon(13.f, float(y), 2.2f), FRAME_TOP);
    font.Draw(skin, 21, y + font.CapHeight() / 2 + 1, "PLINKET ZUBBIT", HONEY_LIGHT, 1);
}

// The small screen the board display shows through: cream, with an inner shade on its
// upper and left edges like glass set into the frame.
void Screen(Bitmap& skin) {
    const Rect d = DISPLAY;
    int right = d.x + d.w - 1, bottom = d.y + d.h - 1;
    Inset(skin, d.x, d.y, right, bottom, SCREEN_TOP);
    FillGradient(skin, d.x, d.y, right + 1, bottom + 1, RoundRect(d.x, d.y, d.w, d.h, 0), SCREEN_TOP,
                 SCREEN_BOTTOM);
    HLine(skin, d.x, right, d.y, SCREEN_EDGE);
    VLine(skin, d.x, d.y, bottom, SCREEN_EDGE);
    HLine(skin, d.x + 1, right, d.y + 1, SCREEN_EDGE, 0.4f);
    VLine(skin, d.x + 1, d.y + 1, bottom, SCREEN_EDGE, 0.4f);
    HLine(skin, d.x, right, bottom, SCREEN_EDGE, 0.5f);
    VLine(skin, right, d.y, bottom, SCREEN_EDGE, 0.5f);
    // A faint cluster of seven cells, seen while no game is shown.
    const float cx = float(d.x) + 68.5f, cy = float(d.y) + 100.f, r = 13.f;
    const float step = r * 1.7320508f;
    for (int i = -1; i < 6; ++i) {
        float a = float(i) * 1.0471976f + 0.5235988f;
        float x = i < 0 ? cx : cx + step * std::cos(a), y = i < 0 ? cy : cy + step * std::sin(a);
        Fill(skin, int(x - r), int(y - r), int(x + r + 1), int(y + r + 1),
             Difference(Hexagon(x, y, r - 1.f), Hexagon(x, y, r - 2.2f)), SCREEN_MARK);
    }
}

// A shade under each large button so it stands on the frame.
void ButtonBeds(Bitmap& skin) {
    for (Rect r : {SHOW_HINT, PLAY_HINT, AUTO_PLAY, COLLAPSE}) {
        HLine(skin, r.x + 2, r.x + r.w - 2, r.y + r.h, SHADOW, 0.55f);
        VLine(skin, r.x + r.w, r.y + 2, r.y + r.h - 1, SHADOW, 0.35f);
    }
}

Bitmap Skin(const Fonts& fonts) {
    Bitmap skin(SKIN_W, SKIN_H);
    Frame(skin);
    Logo(skin, fonts);
    Screen(skin);
    // The word list and its three sort buttons sit in one dark well.
    Inset(skin, SORT_ROW.x - 1, SORT_ROW.y - 1, SORT_ROW.x + SORT_ROW.w,
          WORD_LIST.y + WORD_LIST.h, WELL);
    // Panes 2 and 3 share the upper row, pane 4 the lower one.
    Pane(skin, 5, 187, 223, 225);
    HLine(skin, 9, 219, 205, PANE_LINE, 0.6f);
    VLine(skin, 111, 190, 202, PANE_LINE, 0.6f);
    // Status line and elapsed time.
    Pane(skin, 4, 305, 223, 325);
    VLine(skin, 160, 308, 322, PANE_LINE);
    ButtonBeds(skin);
    return skin;
}

struct FaceLook {
    std::string caption;
    Glyph glyph;
    bool lit;  // auto-play is running
};

// A green running light at the right end of the lit AutoPlay face, on a face of colour base.
void Led(Bitmap& face, float cx, float cy, Colour base, bool dim) {
    const Colour light = dim ? Colour{120, 130, 110} : LED_GREEN;
    auto disc = [&](float x, float y, float r, Colour c) {
        Fill(face, int(x - r - 1), int(y - r - 1), int(x + r + 2), int(y + r + 2), Ring(x, y, 0, r), c);
    };
    disc(cx, cy, 5.5f, Mix(light, base, 0.75f));  // glow
    disc(cx, cy, 3.6f, Darker(light, 0.45f));     // bezel
    disc(cx, cy, 2.8f, light);
    disc(cx - 0.8f, cy - 0.8f, 1.1f, Lighter(light, 0.7f));  // shine
}

Bitmap Face(const Bitmap& skin, Rect place, const FaceLook& look, State state, const Font& font) {
    Bitmap face = Crop(skin, place.x, place.y, place.w, place.h);
    const Paint paint = look.lit ? LitPaint(state) : HoneyPaint(state);
    const bool pressed = state == State::Pressed;
    DrawBody(face, paint, 5.f, pressed);
    if (look.lit) {
        // A second, softer ring inside the honey rim: the button glows while it runs.
        const float w = float(place.w), h = float(place.h);
        Fill(face, 0, 0, place.w, place.h,
             Difference(RoundRect(1, 1, w - 2, h - 2, 4), RoundRect(2, 2, w - 4, h - 4, 3)),
             Mix(paint.rim, paint.top, 0.55f));
    }
    const float ledRoom = look.lit ? 14.f : 0.f;
    const float cy = 15.f;
    DrawLabel(face, Label{look.glyph, 9.f, look.caption, &font, 6.f}, paint.ink, float(place.w) - ledRoom, cy,
              pressed);
    if (look.lit) {
        const float shift = pressed ? 1.f : 0.f;
        Led(face, float(place.w) - 15 + shift, cy + shift, paint.bottom, state == State::Disabled);
    }
    return face;
}

struct ButtonArt {
    Rect place;
    FaceLook look;
    int ids[4];  // normal, hover, pressed, disabled
};

}  // namespace

bool AddMainWindowArt(SpriteSet& set, const Fonts& fonts) {
    Font font(fonts.bold, 12);
    if (!font.Ok()) return false;
    Bitmap skin = Skin(fonts);
    const ButtonArt buttons[] = {
        {AUTO_PLAY, {"AutoPlay", Glyph::PlayTwice, false}, {150, 151, 152, 164}},
        {AUTO_PLAY, {"Stop", Glyph::Stop, true}, {153, 154, 155, 159}},
        {PLAY_HINT, {"Play Hint", Glyph::Play, false}, {144, 145, 146, 162}},
        {SHOW_HINT, {"Show Hint", Glyph::Target, false}, {147, 148, 149, 163}},
        {COLLAPSE, {"Collapse", Glyph::Up, false}, {138, 139, 140, 160}},
        {COLLAPSE, {"Expand", Glyph::Down, false}, {141, 142, 143, 161}},
    };
    const State states[] = {State::Normal, State::Hover, State::Pressed, State::Disabled};
    for (const ButtonArt& button : buttons) {
        for (int i = 0; i < 4; ++i) {
            set.Add(std::to_string(button.ids[i]), Face(skin, button.place, button.look, states[i], font));
        }
    }
    set.Add("156", std::move(skin));
    return true;
}

}  // namespace pz::art
