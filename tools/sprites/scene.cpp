// Buttons, the home icon, scenery patches, the end panel, its bar and the bonus plank.
#include <algorithm>
#include <cctype>

#include "tools/sprites/scene.h"
#include "tools/sprites/sprite_set.h"

namespace pz::sprites {

namespace {

enum class Backdrop { GAME, MENU, END, PAGE };

struct ButtonLook {
    const char* name;
    int width, height, fontPx;
    const char* caption;  // empty: an arrow
    Backdrop paper;       // the screen behind the button
};

const ButtonLook BUTTONS[] = {
    {"btn_enter", 120, 30, 15, "ENTER", Backdrop::GAME},
    {"btn_skip", 56, 24, 12, "SKIP", Backdrop::GAME},
    {"btn_again", 180, 34, 16, "PLAY AGAIN", Backdrop::END},
    {"btn_play", 130, 34, 18, "PLAY", Backdrop::MENU},
    {"btn_go", 60, 34, 18, "GO", Backdrop::MENU},
    {"btn_start", 170, 34, 18, "START", Backdrop::MENU},
    {"btn_next", 24, 47, 0, "", Backdrop::END},
    {"btn_continue", 200, 40, 15, "CONTINUE", Backdrop::PAGE},
    {"btn_contgame", 240, 40, 15, "CONTINUE GAME", Backdrop::PAGE},
    {"btn_backgame", 220, 40, 15, "BACK TO GAME", Backdrop::PAGE},
};

Colour Paper(const Palette& p, Backdrop backdrop) {
    switch (backdrop) {
        case Backdrop::GAME: return p.game;
        case Backdrop::MENU: return p.menu;
        case Backdrop::END: return p.end;
        default: return p.page;
    }
}

// The standard look's buttons are rounded boxes with a rim and a solid arrow; the second
// look's are pills with a shadow under them and an open chevron.
Bitmap Button(const ButtonLook& look, bool lit, const Skin& skin) {
    const Palette& p = skin.colours;
    const Colour face = lit ? p.buttonLit : p.button, rim = lit ? p.buttonLitRim : p.buttonRim;
    Bitmap button(look.width, look.height);
    FillRect(button, 0, 0, look.width, look.height, Paper(p, look.paper));
    float w = float(look.width), h = float(look.height);
    if (skin.second) {
        const float radius = std::min(w, h) / 2;
        FillRoundRect(button, 0, 1, w, h - 1, radius, rim);
        FillRoundRect(button, 1, 0, w - 2, h - 3, radius - 1, face);
    } else {
        FillRoundRect(button, 0, 0, w, h, 7, rim);
        FillRoundRect(button, 2, 2, w - 4, h - 4, 5, face);
    }
    if (look.fontPx > 0) {
        Font font(skin.bold, look.fontPx);
        const int lift = skin.second ? 1 : 0;  // centred on the face above the shadow
        font.DrawCentred(button, look.width / 2, look.height / 2 - lift, look.caption, p.buttonCaption, 1);
    } else if (skin.second) {
        const float chevron[] = {6, 12, 10, 12, 19, 23.5f, 10, 35, 6, 35, 15, 23.5f};
        FillPolygon(button, chevron, 6, p.buttonCaption);
    } else {
        const float arrow[] = {7, 12, 18, 23.5f, 7, 35};
        FillPolygon(button, arrow, 3, p.buttonCaption);
    }
    return button;
}

}  // namespace

void Speckle(Bitmap& bitmap, Colour a, Colour b, uint32_t seed) {
    Lcg rng(seed);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) FillRect(bitmap, x, y, 1, 1, rng.Below(2) ? a : b);
    }
}

Bitmap Caption(const std::string& boldPath, int px, const char* text, Colour ink, Colour paper) {
    Font font(boldPath, px);
    Bitmap caption(font.Advance(text, 2) + 8, px + 8);
    FillRect(caption, 0, 0, caption.Width(), caption.Height(), paper);
    font.Draw(caption, 4, 4 + font.CapHeight(), text, ink, 2);
    return caption;
}

namespace {

constexpr Colour WHITE{255, 255, 255};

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

Bitmap Panel(const std::string& boldPath, const Palette& p) {
    Bitmap panel(190, 100);
    FillRect(panel, 0, 0, 190, 100, p.end);
    FillRoundRect(panel, 0, 0, 190, 100, 9, p.panel);
    Font font(boldPath, 18);
    font.DrawCentred(panel, 95, 26, "GAME OVER", p.panelText);
    return panel;
}

// The yellow bar with its dark caption and the orange band under it.
Bitmap Bar(const std::string& boldPath, const Palette& p) {
    Bitmap bar(260, 44);
    FillRect(bar, 0, 0, 260, 44, p.end);
    FillRoundRect(bar, 0, 0, 260, 25, 9, p.bar);
    FillRect(bar, 6, 26, 248, 17, p.band);
    Font font(boldPath, 22);
    font.Draw(bar, 36, 12 + font.CapHeight() / 2, "GAME OVER", p.panelText, 1);
    return bar;
}

Bitmap Plank(const std::string& boldPath, const Palette& p) {
    Bitmap plank(150, 26);
    FillRect(plank, 0, 0, 150, 26, p.game);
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

void AddStandardScenery(SpriteSet& set, const Skin& skin) {
    set.Add("home", HomeIcon());
    set.Add("grass", Blades(100, 40, Colour{172, 96, 40}, Colour{128, 236, 64}, 11));
    set.Add("meadow", Blades(80, 60, Colour{62, 38, 20}, Colour{196, 222, 60}, 23));
    set.Add("fruit", Fruit(70, 60, Colour{96, 40, 70}, 31));
    set.Add("fruit2", Fruit(70, 60, Colour{60, 30, 96}, 47));
    set.Add("panel", Panel(skin.bold, skin.colours));
    set.Add("bar", Bar(skin.bold, skin.colours));
    set.Add("plank", Plank(skin.bold, skin.colours));
}

}  // namespace

bool AddSceneSprites(SpriteSet& set, const Skin& skin) {
    if (!Font(skin.bold, 12).Ok()) return false;
    for (const ButtonLook& look : BUTTONS) {
        set.Add(std::string(look.name) + "_n", Button(look, false, skin));
        set.Add(std::string(look.name) + "_h", Button(look, true, skin));
    }
    if (skin.second) {
        AddSecondScenery(set, skin);
    } else {
        AddStandardScenery(set, skin);
    }
    const Palette& p = skin.colours;
    set.Add("menu_title", Caption(skin.bold, 44, "PRACTICE", p.title, p.menu));
    set.Add("menu_subtitle", Caption(skin.bold, 16, "FIND WORDS IN THE HONEYCOMB", p.label, p.menu));
    set.Add("page_note", Caption(skin.bold, 20, "THANKS FOR PLAYING", p.note, p.pageBand));
    return true;
}

}  // namespace pz::sprites
