// Buttons, the home icon, scenery patches, the end panel, its bar and the bonus plank.
#include <cctype>

#include "tools/sprites/palette.h"
#include "tools/sprites/sprite_set.h"

namespace pz::sprites {

namespace {

struct ButtonLook {
    const char* name;
    int width, height, fontPx;
    const char* caption;  // empty: an arrow
    Colour paper;         // the screen behind the button
};

const ButtonLook BUTTONS[] = {
    {"btn_enter", 120, 30, 15, "ENTER", GAME_BG},
    {"btn_skip", 56, 24, 12, "SKIP", GAME_BG},
    {"btn_again", 180, 34, 16, "PLAY AGAIN", END_BG},
    {"btn_play", 130, 34, 18, "PLAY", MENU_BG},
    {"btn_go", 60, 34, 18, "GO", MENU_BG},
    {"btn_start", 170, 34, 18, "START", MENU_BG},
    {"btn_next", 24, 47, 0, "", END_BG},
    {"btn_continue", 200, 40, 15, "CONTINUE", PAGE_BG},
    {"btn_contgame", 240, 40, 15, "CONTINUE GAME", PAGE_BG},
    {"btn_backgame", 220, 40, 15, "BACK TO GAME", PAGE_BG},
};

Bitmap Button(const ButtonLook& look, bool lit, const std::string& boldPath) {
    Bitmap button(look.width, look.height);
    FillRect(button, 0, 0, look.width, look.height, look.paper);
    float w = float(look.width), h = float(look.height);
    FillRoundRect(button, 0, 0, w, h, 7, lit ? BUTTON_LIT_RIM : BUTTON_RIM);
    FillRoundRect(button, 2, 2, w - 4, h - 4, 5, lit ? BUTTON_LIT : BUTTON);
    if (look.fontPx > 0) {
        Font font(boldPath, look.fontPx);
        font.DrawCentred(button, look.width / 2, look.height / 2, look.caption, WHITE, 1);
    } else {
        const float arrow[] = {7, 12, 18, 23.5f, 7, 35};
        FillPolygon(button, arrow, 3, WHITE);
    }
    return button;
}

// Speckles two tones far enough apart that a picture shifted by one pixel mismatches in
// about half its pixels: the anchors and the home icon are then found only where they are,
// even by the searches that allow some pixels to differ.
void Speckle(Bitmap& bitmap, Colour a, Colour b, uint32_t seed) {
    Lcg rng(seed);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) FillRect(bitmap, x, y, 1, 1, rng.Below(2) ? a : b);
    }
}

Bitmap HomeIcon() {
    Colour dark{40, 48, 70};
    Bitmap icon(23, 23);
    Speckle(icon, dark, Colour{100, 112, 140}, 5);
    const float outerHouse[] = {11.5f, 3, 21, 11, 18, 11, 18, 20, 5, 20, 5, 11, 2, 11};
    const float innerHouse[] = {11.5f, 6, 16, 9.8f, 16, 18, 7, 18, 7, 9.8f};
    FillPolygon(icon, outerHouse, 7, WHITE);
    FillPolygon(icon, innerHouse, 5, dark);
    FillRect(icon, 10, 13, 3, 5, WHITE);  // the door
    return icon;
}

// Slanted blades of grass over a ground colour: a patch that nothing else on the page resembles.
Bitmap Blades(int width, int height, Colour ground, Colour blade, uint32_t seed) {
    Bitmap patch(width, height);
    const Colour soil{uint8_t(ground.r * 3 / 5), uint8_t(ground.g * 3 / 5), uint8_t(ground.b * 3 / 5)};
    Speckle(patch, ground, soil, seed + 1);
    Lcg rng(seed);
    for (int i = 0; i < width * height / 40; ++i) {
        float x = float(rng.Below(width)), y = float(height - rng.Below(height / 2));
        float lean = float(rng.Below(9) - 4), tall = float(8 + rng.Below(height / 2));
        const float shape[] = {x, y, x + 2.2f, y, x + lean + 0.8f, y - tall};
        FillPolygon(patch, shape, 3, blade);
    }
    return patch;
}

Bitmap Fruit(int width, int height, Colour ground, uint32_t seed) {
    Bitmap patch(width, height);
    FillRect(patch, 0, 0, width, height, ground);
    Lcg rng(seed);
    const Colour shades[] = {{250, 140, 30}, {232, 110, 20}, {255, 172, 60}};
    for (int i = 0; i < width * height / 90; ++i) {
        float radius = float(3 + rng.Below(6));
        FillEllipse(patch, float(rng.Below(width)), float(rng.Below(height)), radius, radius,
                    shades[rng.Below(3)]);
    }
    return patch;
}

Bitmap Panel(const std::string& boldPath) {
    Bitmap panel(190, 100);
    FillRect(panel, 0, 0, 190, 100, END_BG);
    FillRoundRect(panel, 0, 0, 190, 100, 9, PANEL);
    Font font(boldPath, 18);
    font.DrawCentred(panel, 95, 26, "GAME OVER", PANEL_TEXT);
    return panel;
}

// The yellow bar with its dark caption and the orange band under it.
Bitmap Bar(const std::string& boldPath) {
    Bitmap bar(260, 44);
    FillRect(bar, 0, 0, 260, 44, END_BG);
    FillRoundRect(bar, 0, 0, 260, 25, 9, BAR);
    FillRect(bar, 6, 26, 248, 17, ORANGE);
    Font font(boldPath, 22);
    font.Draw(bar, 36, 12 + font.CapHeight() / 2, "GAME OVER", PANEL_TEXT, 1);
    return bar;
}

Bitmap Plank(const std::string& boldPath) {
    Bitmap plank(150, 26);
    FillRect(plank, 0, 0, 150, 26, GAME_BG);
    FillRoundRect(plank, 0, 0, 150, 26, 4, Colour{150, 100, 50});
    Lcg rng(77);
    for (int i = 0; i < 9; ++i) {
        int y = 3 + rng.Below(20), x = 4 + rng.Below(90);
        FillRect(plank, x, y, 20 + rng.Below(40), 1, Colour{118, 74, 34});
    }
    Font font(boldPath, 14);
    font.DrawCentred(plank, 75, 13, "BONUS", Colour{255, 236, 180}, 1);
    return plank;
}

Bitmap Caption(const std::string& boldPath, int px, const char* text, Colour ink, Colour paper) {
    Font font(boldPath, px);
    Bitmap caption(font.Advance(text, 2) + 8, px + 8);
    FillRect(caption, 0, 0, caption.Width(), caption.Height(), paper);
    font.Draw(caption, 4, 4 + font.CapHeight(), text, ink, 2);
    return caption;
}

}  // namespace

bool AddSceneSprites(SpriteSet& set, const Fonts& fonts) {
    if (!Font(fonts.bold, 12).Ok()) return false;
    for (const ButtonLook& look : BUTTONS) {
        set.Add(std::string(look.name) + "_n", Button(look, false, fonts.bold));
        set.Add(std::string(look.name) + "_h", Button(look, true, fonts.bold));
    }
    set.Add("home", HomeIcon());
    set.Add("grass", Blades(100, 40, Colour{172, 96, 40}, Colour{128, 236, 64}, 11));
    set.Add("meadow", Blades(80, 60, Colour{62, 38, 20}, Colour{196, 222, 60}, 23));
    set.Add("fruit", Fruit(70, 60, Colour{96, 40, 70}, 31));
    set.Add("fruit2", Fruit(70, 60, Colour{60, 30, 96}, 47));
    set.Add("panel", Panel(fonts.bold));
    set.Add("bar", Bar(fonts.bold));
    set.Add("plank", Plank(fonts.bold));
    set.Add("menu_title", Caption(fonts.bold, 44, "PRACTICE", Colour{255, 214, 40}, MENU_BG));
    set.Add("menu_subtitle", Caption(fonts.bold, 16, "FIND WORDS IN THE HONEYCOMB", LABEL, MENU_BG));
    set.Add("page_note", Caption(fonts.bold, 20, "THANKS FOR PLAYING", Colour{70, 76, 96}, Colour{200, 206, 220}));
    return true;
}

}  // namespace pz::sprites
