#include "calibrate/calibration.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "calibrate/picture_reader.h"
#include "game/game_layout.h"
#include "game/template_cuts.h"
#include "imaging/capture.h"
#include "imaging/colour_analysis.h"
#include "recog/glyph_templates.h"
#include "recog/run_length.h"
#include "recog/text_recog.h"
#include "screen/game_screen.h"

namespace pz {

namespace {

// ---- Which screen a page shows. Looks differ in every colour and picture, but the layout
// puts each screen's elements at their own places: an element is there when its box ends
// exactly where the layout says, across its middle row and its middle column.

struct Box {
    int32_t x, y, width, height;  // page pixels
    bool exact = false;           // its edges lie on the box, with no clear margin
};

struct ScreenSigns {
    const char* screen;
    std::vector<Box> shown;
    std::vector<Box> absent;
};

const Box PLANK{448, 38, 150, 26};
const Box CONTINUE_BOX{326, 500, 200, 40};

const ScreenSigns SCREENS[] = {
    {"board", {{469, 499, 120, 30}}, {PLANK}},
    {"bonus", {PLANK, {96, 40, 56, 24}}, {}},
    {"menu2", {{328, 273, 130, 34}}, {}},
    {"menu5", {{444, 269, 60, 34}}, {}},
    {"menu6", {{389, 265, 170, 34}}, {}},
    {"end1", {{430, 230, 190, 100}, {515, 344, 180, 34}}, {}},
    {"end2", {{330, 436, 260, 25}}, {}},
    {"end3", {{488, 349, 24, 47}}, {}},
    // The two buttons of the upper place differ only in width.
    {"inter", {CONTINUE_BOX, {300, 200, 240, 40, true}}, {}},
    {"inter_back", {CONTINUE_BOX, {310, 200, 220, 40, true}}, {}},
};

// Colours this far apart (sum over the channels) are told apart; anti-aliased edges and
// compression noise stay below it.
constexpr int32_t EDGE_CONTRAST = 48;
// The share of a box's middle row and column that must differ from what lies outside it.
constexpr double COVERED = 0.75;

int32_t Distance(uint32_t a, uint32_t b) {
    return std::abs(int32_t(a >> 16 & 0xFF) - int32_t(b >> 16 & 0xFF)) +
           std::abs(int32_t(a >> 8 & 0xFF) - int32_t(b >> 8 & 0xFF)) + std::abs(int32_t(a & 0xFF) - int32_t(b & 0xFF));
}

bool Differ(uint32_t a, uint32_t b) { return Distance(a, b) > EDGE_CONTRAST; }

// The most a picture's box may leave clear at each end of its middle row or column.
constexpr int32_t MAX_MARGIN = 12;

bool BoxShows(const Bitmap& picture, Point corner, const Box& box) {
    const int32_t x0 = corner.x + box.x, y0 = corner.y + box.y;
    const int32_t x1 = x0 + box.width - 1, y1 = y0 + box.height - 1;
    if (x0 < 1 || y0 < 1 || x1 + 1 >= picture.Width() || y1 + 1 >= picture.Height()) return false;
    const int32_t my = (y0 + y1) / 2, mx = (x0 + x1) / 2;
    auto at = [&](int32_t x, int32_t y) { return picture.Pixel(x, y); };
    // The element's edges near the ends of its middle row and column: a picture may leave a
    // margin of its box clear.
    const int32_t mw = box.exact ? 1 : std::clamp(box.width / 8, 1, MAX_MARGIN);
    const int32_t mh = box.exact ? 1 : std::clamp(box.height / 8, 1, MAX_MARGIN);
    auto edge = [&](int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t margin) {
        for (int32_t k = 0; k < margin; ++k)
            if (Differ(at(x + k * dx, y + k * dy), at(x - dx, y - dy))) return true;
        return false;
    };
    if (!edge(x0, my, 1, 0, mw) || !edge(x1, my, -1, 0, mw) || !edge(mx, y0, 0, 1, mh) || !edge(mx, y1, 0, -1, mh)) {
        return false;
    }
    int covered = 0, total = 0;
    for (int32_t x = x0; x <= x1; ++x, ++total) covered += Differ(at(x, my), at(x0 - 1, my)) && Differ(at(x, my), at(x1 + 1, my));
    for (int32_t y = y0; y <= y1; ++y, ++total) covered += Differ(at(mx, y), at(mx, y0 - 1)) && Differ(at(mx, y), at(mx, y1 + 1));
    return covered >= COVERED * total;
}

// ---- Which pictures each screen shows: its own from TEMPLATE_CUTS, and the anchors and the
// home icon, which the layout puts at the same place on several screens.

struct SharedCut {
    uint16_t id;
    std::vector<const char*> screens;
};
const SharedCut SHARED_CUTS[] = {
    {BOARD_ANCHOR, {"board", "bonus"}},
    {MENU_ANCHOR, {"menu2", "menu5", "menu6"}},
    {END_ANCHOR, {"end1", "end2"}},
    {HOME_ICON, {"board", "bonus", "menu2", "menu5", "menu6", "end1", "end2", "end3"}},
    {CONTINUE_LETTERING[0], {"inter", "inter_back"}},
};

bool ScreenShowsCut(const std::string& screen, const TemplateCut& cut) {
    for (const SharedCut& s : SHARED_CUTS) {
        if (s.id == cut.id) {
            return std::any_of(s.screens.begin(), s.screens.end(), [&](const char* name) { return screen == name; });
        }
    }
    return screen == cut.screen;
}

// ---- Colours: the most common colour of an area, and the most common one unlike it.

struct AreaColours {
    uint32_t ground = 0;
    uint32_t ink = 0;
    bool hasInk = false;
};

AreaColours ColoursOf(const Bitmap& page, const Rect& r) {
    std::map<uint32_t, int> counts;
    for (int32_t y = std::max(r.top, 0); y <= r.bottom && y < page.Height(); ++y)
        for (int32_t x = std::max(r.left, 0); x <= r.right && x < page.Width(); ++x) ++counts[page.Pixel(x, y)];
    AreaColours c;
    int best = 0;
    for (const auto& [colour, n] : counts)
        if (n > best) best = n, c.ground = colour;
    best = 0;
    for (const auto& [colour, n] : counts) {
        if (n > best && Differ(colour, c.ground)) best = n, c.ink = colour, c.hasInk = true;
    }
    return c;
}

ColorRef ColourRefOf(uint32_t xrgb) { return Rgb(uint8_t(xrgb >> 16), uint8_t(xrgb >> 8), uint8_t(xrgb)); }

constexpr ColorRef PAPER = 0x000000;
constexpr Point LAYOUT_BOARD_ANCHOR{560, 560};  // the board anchor's centre on the page
constexpr Point LAYOUT_MENU_ANCHOR{620, 420};
constexpr Point LAYOUT_END_ANCHOR{400, 400};
constexpr Point LAYOUT_BAR_END{333, 448};       // the end bar's left end (998) on the page

// ---- Letters.

struct Sample {
    int32_t set;
    char letter;
    GlyphDescription glyph;
    std::string where;  // "board.png cell 12"
};

std::vector<GlyphDescription> Glyphs(const Bitmap& page, const Rect& rect, ColorRef ink, int32_t tolerance) {
    Bitmap area, isolated;
    CropBitmap(page, rect, area);
    IsolateColour(area, ink, PAPER, isolated, tolerance);
    std::vector<GlyphDescription> glyphs;
    TextRecog().ForEachGlyph(isolated, rect, ink, 1, true,
                             [&](const Bitmap& glyph) { glyphs.push_back(DescribeGlyph(glyph, PAPER)); });
    return glyphs;
}

int32_t Likeness(const GlyphDescription& a, const GlyphDescription& b) {
    return OverlapScore(InkOverlap(a.data(), b.data()), InkOf(a.data()), InkOf(b.data()));
}

// Pictures of two letters this alike are one picture typed twice.
constexpr int32_t SAME_PICTURE = 95;

struct Entry {
    Sample sample;
};

void AddSample(const Sample& s, std::vector<Entry>& entries, std::vector<LetterConflict>& conflicts) {
    const auto quoted = [](const Sample& x) { return x.where + " '" + std::string(1, x.letter) + "'"; };
    bool sameLetterSeen = false, sameLetterAlike = false;
    for (const Entry& e : entries) {
        if (e.sample.set != s.set) continue;
        const int32_t score = Likeness(s.glyph, e.sample.glyph);
        if (e.sample.letter != s.letter && score >= SAME_PICTURE) {
            conflicts.push_back({quoted(e.sample), quoted(s), "the same picture typed as two letters"});
            return;
        }
        if (e.sample.letter == s.letter) {
            sameLetterSeen = true;
            if (score >= TEMPLATE_THRESHOLD) sameLetterAlike = true;
            if (e.sample.glyph == s.glyph) return;  // seen before
        }
    }
    if (sameLetterSeen && !sameLetterAlike) {
        const auto first = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry& e) { return e.sample.set == s.set && e.sample.letter == s.letter; });
        conflicts.push_back({quoted(first->sample), quoted(s), "two pictures of one letter that differ by more than noise"});
        return;
    }
    entries.push_back({s});  // pictures of one letter that differ only by noise are both kept
}

const std::string TILE_ALPHABET = "abcdefghijklmnopqrstuvwxyz*";
const std::string BUZZ_ALPHABET = "abcdefghijklmnoprstuvwxyz";

// Typed letters that do not fit a board, each with its position.
bool CheckTyped(CalibrationShot& shot, std::vector<std::string>& refusals) {
    const size_t before = refusals.size();
    std::transform(shot.letters.begin(), shot.letters.end(), shot.letters.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    std::transform(shot.buzz.begin(), shot.buzz.end(), shot.buzz.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    if (shot.letters.size() != size_t(BOARD_CELLS)) {
        refusals.push_back(shot.name + ": " + std::to_string(shot.letters.size()) + " letters typed, the board has " +
                           std::to_string(BOARD_CELLS));
    }
    for (size_t i = 0; i < shot.letters.size(); ++i) {
        if (TILE_ALPHABET.find(shot.letters[i]) == std::string::npos) {
            refusals.push_back(shot.name + ": letter " + std::to_string(i + 1) + " is '" + shot.letters.substr(i, 1) +
                               "', not a letter of a tile (a to z, q for Qu, * for the star)");
        }
    }
    for (size_t i = 0; i < shot.buzz.size(); ++i) {
        if (BUZZ_ALPHABET.find(shot.buzz[i]) == std::string::npos) {
            refusals.push_back(shot.name + ": buzz word letter " + std::to_string(i + 1) + " is '" +
                               shot.buzz.substr(i, 1) + "', not a letter of the buzz word");
        }
    }
    return refusals.size() == before;
}

// The least tolerance around the letters' colour that keeps each letter in one piece: a
// smoothed face has its strokes' edges in shades of the colour, and too strict a tolerance cuts
// a letter into slivers that look alike. Too loose a one takes in the ground round the letters,
// which then makes pieces of its own.
const int32_t TOLERANCES[] = {15, 25, 35, 50, 70, 100, 140};

// Each piece of text a board shot shows, with its rectangle, colour and the pieces typed.
struct TextPiece {
    const Bitmap* page;
    Rect rect;
    size_t typed;
};

int32_t LeastWholeTolerance(const std::vector<TextPiece>& pieces, ColorRef ink) {
    int32_t best = TOLERANCES[0];
    size_t bestWhole = 0;
    for (int32_t t : TOLERANCES) {
        size_t whole = 0;
        for (const TextPiece& p : pieces) whole += Glyphs(*p.page, p.rect, ink, t).size() == p.typed;
        if (whole == pieces.size()) return t;
        if (whole > bestWhole) best = t, bestWhole = whole;
    }
    return best;
}

void ChooseTolerances(const std::vector<CalibrationShot>& shots, const std::vector<std::string>& screens,
                      const std::vector<Bitmap>& pages, Look& look) {
    std::vector<TextPiece> tiles, buzz;
    for (size_t i = 0; i < shots.size(); ++i) {
        if (screens[i] != "board" && screens[i] != "bonus") continue;
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            if (shots[i].letters[size_t(cell)] == 'q') continue;  // Qu may be two pieces
            tiles.push_back({&pages[i], CellRect(LAYOUT_BOARD_ANCHOR, cell / BOARD_COLUMNS, cell % BOARD_COLUMNS), 1});
        }
        if (screens[i] == "board") buzz.push_back({&pages[i], FromAnchor(LAYOUT_BOARD_ANCHOR, BUZZ_STRIP), shots[i].buzz.size()});
    }
    if (!tiles.empty()) look.tileTolerance = LeastWholeTolerance(tiles, look.colours.tileText);
    if (!buzz.empty()) look.buzzTolerance = LeastWholeTolerance(buzz, look.colours.buzzText);
}

std::string Unseen(const std::string& alphabet, const std::vector<Entry>& entries, int32_t set) {
    std::string unseen;
    for (char c : alphabet) {
        if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.sample.set == set && e.sample.letter == c; }))
            unseen += c;
    }
    return unseen;
}

std::vector<LetterPicture> TableOf(const std::vector<Entry>& entries, int32_t set) {
    std::vector<LetterPicture> table;
    for (const Entry& e : entries)
        if (e.sample.set == set) table.push_back({e.sample.letter, e.sample.glyph});
    return table;
}

// ---- The second reading.

constexpr Point NO_ANCHOR{-1, -1};

struct Expected {
    const char* screen;
    int kind;
    int position;  // a game-state position that must show, or -1
    Point anchor;  // where the screen's anchor lies on the page
};
const Expected EXPECTED[] = {
    {"board", SCREEN_BOARD, -1, LAYOUT_BOARD_ANCHOR},
    {"bonus", SCREEN_BOARD, BONUS_PLANK, LAYOUT_BOARD_ANCHOR},
    {"menu2", SCREEN_MENU, PLAY_BUTTON, LAYOUT_MENU_ANCHOR},
    {"menu5", SCREEN_MENU, GO_BUTTON, LAYOUT_MENU_ANCHOR},
    {"menu6", SCREEN_MENU, START_BUTTON, LAYOUT_MENU_ANCHOR},
    {"end1", SCREEN_END, AGAIN_BUTTON, LAYOUT_END_ANCHOR},
    {"end2", SCREEN_END, END_PANEL, LAYOUT_END_ANCHOR},
    {"end3", SCREEN_END, END_PANEL, LAYOUT_END_ANCHOR},
    {"inter", SCREEN_HOME_REMEMBERED, CONTINUE_BUTTON, NO_ANCHOR},
    {"inter_back", SCREEN_HOME_REMEMBERED, RETURN_BUTTON, NO_ANCHOR},
};

std::string CheckReading(const Look& look, const CalibrationShot& shot, const std::string& screen, const Bitmap& page,
                         const Bitmap* homePage) {
    const Expected& e = *std::find_if(std::begin(EXPECTED), std::end(EXPECTED),
                                      [&](const Expected& x) { return screen == x.screen; });
    const bool between = e.kind == SCREEN_HOME_REMEMBERED;
    if (between && !homePage) return "a page between games is only known after a screen with the home icon: none given";
    const PictureReading r = ReadPicture(page, look, between ? homePage : nullptr);
    if (r.kind != e.kind) return "read as screen kind " + std::to_string(r.kind) + ", not " + std::to_string(e.kind);
    // Every click is placed from the anchor: one found a pixel off puts clicks beside buttons.
    if (!(e.anchor == NO_ANCHOR) && !(r.anchor == e.anchor)) {
        return "its anchor is found at (" + std::to_string(r.anchor.x) + ", " + std::to_string(r.anchor.y) + "), not at (" +
               std::to_string(e.anchor.x) + ", " + std::to_string(e.anchor.y) + ")";
    }
    if (e.position >= 0 && (r.state.size() <= size_t(e.position) || r.state[size_t(e.position)] != 'X')) {
        return "its button (state position " + std::to_string(e.position) + ") is not found";
    }
    if (!shot.board) return {};
    if (r.board != shot.letters) {
        std::string cells;
        for (size_t i = 0; i < shot.letters.size(); ++i) {
            if (i < r.board.size() && r.board[i] == shot.letters[i]) continue;
            cells.push_back(' ');
            cells += std::to_string(i + 1);
            cells.push_back(':');
            cells.push_back(shot.letters[i]);
            cells += "->";
            cells.push_back(i < r.board.size() ? r.board[i] : '?');
        }
        return "tiles read wrong at" + cells;
    }
    const std::string buzz = screen == "bonus" ? "( bonus )" : shot.buzz;
    if (r.buzz != buzz) return "buzz word read as \"" + r.buzz + "\", typed \"" + buzz + "\"";
    return {};
}

}  // namespace

std::string ScreenOfPage(const Bitmap& picture, Point corner) {
    for (const ScreenSigns& s : SCREENS) {
        if (std::all_of(s.shown.begin(), s.shown.end(), [&](const Box& b) { return BoxShows(picture, corner, b); }) &&
            std::none_of(s.absent.begin(), s.absent.end(), [&](const Box& b) { return BoxShows(picture, corner, b); })) {
            return s.screen;
        }
    }
    return {};
}

// The elements' edges that lie exactly on their boxes at this corner.
int ExactEdges(const Bitmap& picture, Point corner, const std::string& screen) {
    const ScreenSigns& s = *std::find_if(std::begin(SCREENS), std::end(SCREENS),
                                         [&](const ScreenSigns& x) { return screen == x.screen; });
    int exact = 0;
    for (Box box : s.shown) {
        box.exact = true;
        exact += BoxShows(picture, corner, box);
    }
    return exact;
}

Point FindPage(const Bitmap& picture) {
    if (!ScreenOfPage(picture, {0, 0}).empty()) return {0, 0};
    for (int32_t y = 0; y + LAYOUT_PAGE_SIZE.y <= picture.Height(); ++y) {
        for (int32_t x = 0; x + LAYOUT_PAGE_SIZE.x <= picture.Width(); ++x) {
            const std::string screen = ScreenOfPage(picture, {x, y});
            if (screen.empty()) continue;
            // The margins the boxes allow let the screen show a few pixels up and left of
            // its place: the corner where the edges lie exactly on the boxes is the page's.
            Point best{x, y};
            int bestExact = ExactEdges(picture, best, screen);
            for (int32_t dy = 0; dy <= MAX_MARGIN * 2; ++dy) {
                for (int32_t dx = 0; dx <= MAX_MARGIN * 2; ++dx) {
                    const Point p{x + dx, y + dy};
                    if (p.x + LAYOUT_PAGE_SIZE.x > picture.Width() || p.y + LAYOUT_PAGE_SIZE.y > picture.Height()) continue;
                    if (ScreenOfPage(picture, p) != screen) continue;
                    if (const int e = ExactEdges(picture, p, screen); e > bestExact) best = p, bestExact = e;
                }
            }
            return best;
        }
    }
    return {-1, -1};
}

Calibration Calibrate(const CalibrationInput& input) {
    Calibration c;
    c.look.name = input.name;
    std::vector<CalibrationShot> shots = input.shots;
    std::vector<Bitmap> pages(shots.size());
    std::vector<std::string> screens(shots.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        CalibrationShot& shot = shots[i];
        ShotOutcome o{shot.name, {}, {-1, -1}, {}};
        if (shot.board && !CheckTyped(shot, c.refusals)) o.note = "its typed letters do not fit the board";
        if (o.note.empty()) {
            o.page = input.corner ? *input.corner : FindPage(shot.picture);
            if (o.page.x >= 0) o.screen = ScreenOfPage(shot.picture, o.page);
            if (o.screen.empty()) o.note = "no screen of the game found: not used";
        }
        const bool boardScreen = o.screen == "board" || o.screen == "bonus";
        if (!o.screen.empty() && shot.board != boardScreen) {
            o.note = shot.board ? "letters typed, but it shows the " + o.screen + " screen: not used"
                                : "a board: type its letters to use it";
            if (!shot.board) o.screen.clear();
        }
        if (!o.screen.empty() && shot.board && !boardScreen) o.screen.clear();
        if (!o.screen.empty()) {
            CropBitmap(shot.picture, {o.page.x, o.page.y, o.page.x + LAYOUT_PAGE_SIZE.x - 1, o.page.y + LAYOUT_PAGE_SIZE.y - 1},
                       pages[i]);
            screens[i] = o.screen;
        }
        c.shots.push_back(o);
    }
    // Pictures, from the first screenshot of a screen that shows each; a lit button is taken
    // as drawn until a screenshot shows it lit.
    for (const TemplateCut& cut : TEMPLATE_CUTS) {
        if (cut.unlit != 0) continue;
        for (size_t i = 0; i < shots.size(); ++i) {
            if (screens[i].empty() || !ScreenShowsCut(screens[i], cut)) continue;
            Bitmap piece;
            CropBitmap(pages[i], CutRect(cut), piece);
            c.look.SetPicture(cut.id, piece);
            c.pictures.push_back(cut.id);
            break;
        }
    }
    for (const TemplateCut& cut : TEMPLATE_CUTS) {
        if (cut.unlit == 0) continue;
        const auto& own = c.look.OwnPictures();
        if (const auto it = own.find(cut.unlit); it != own.end()) c.look.SetPicture(cut.id, it->second);
    }
    for (const TemplateCut& cut : TEMPLATE_CUTS) {
        if (!c.look.OwnPictures().count(cut.id)) c.unseenPictures.push_back(cut.id);
    }
    // Colours: the letters are the second colour of the tiles' middles and of the buzz strip.
    std::map<uint32_t, int> tileInk;
    for (size_t i = 0; i < shots.size(); ++i) {
        if (screens[i] == "board" || screens[i] == "bonus") {
            for (int cell = 0; cell < BOARD_CELLS; ++cell) {
                const Rect r = CellRect(LAYOUT_BOARD_ANCHOR, cell / BOARD_COLUMNS, cell % BOARD_COLUMNS);
                const AreaColours a = ColoursOf(pages[i], {r.left + 6, r.top + 6, r.right - 6, r.bottom - 6});
                if (a.hasInk) ++tileInk[a.ink];
            }
            if (screens[i] == "board" && !shots[i].buzz.empty()) {
                const AreaColours a = ColoursOf(pages[i], FromAnchor(LAYOUT_BOARD_ANCHOR, BUZZ_STRIP));
                if (a.hasInk) c.look.colours.buzzText = ColourRefOf(a.ink);
            }
        }
        if (screens[i] == "end2") {
            const AreaColours text = ColoursOf(pages[i], FromAnchor(LAYOUT_BAR_END, END_BAR_TEXT));
            if (text.hasInk) c.look.colours.panelText = ColourRefOf(text.ink);
            c.look.colours.panelBand = ColourRefOf(ColoursOf(pages[i], FromAnchor(LAYOUT_BAR_END, END_BAR_ORANGE_BELOW)).ground);
        }
    }
    if (!tileInk.empty()) {
        c.look.colours.tileText = ColourRefOf(
            std::max_element(tileInk.begin(), tileInk.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
    }
    ChooseTolerances(shots, screens, pages, c.look);
    // Letters, cut as the reader cuts them.
    std::vector<Entry> entries;
    for (size_t i = 0; i < shots.size(); ++i) {
        if (screens[i] != "board" && screens[i] != "bonus") continue;
        const CalibrationShot& shot = shots[i];
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            const Rect r = CellRect(LAYOUT_BOARD_ANCHOR, cell / BOARD_COLUMNS, cell % BOARD_COLUMNS);
            const auto glyphs = Glyphs(pages[i], r, c.look.colours.tileText, c.look.tileTolerance);
            const std::string where = shot.name + " cell " + std::to_string(cell + 1);
            if (glyphs.empty()) {
                c.refusals.push_back(where + ": typed '" + shot.letters.substr(size_t(cell), 1) + "', but no letter shows there");
                continue;
            }
            AddSample({TILE_LETTERS, shot.letters[size_t(cell)], glyphs[0], where}, entries, c.conflicts);
        }
        if (screens[i] == "bonus") continue;  // the plank covers the buzz word
        const auto glyphs = Glyphs(pages[i], FromAnchor(LAYOUT_BOARD_ANCHOR, BUZZ_STRIP), c.look.colours.buzzText, c.look.buzzTolerance);
        if (glyphs.size() != shot.buzz.size()) {
            c.refusals.push_back(shot.name + ": the buzz word shows " + std::to_string(glyphs.size()) + " letters, " +
                                 std::to_string(shot.buzz.size()) + " typed");
            continue;
        }
        for (size_t k = 0; k < glyphs.size(); ++k) {
            AddSample({BUZZ_LETTERS, shot.buzz[k], glyphs[k], shot.name + " buzz letter " + std::to_string(k + 1)}, entries,
                      c.conflicts);
        }
    }
    c.look.SetLetters(TILE_LETTERS, TableOf(entries, TILE_LETTERS));
    c.look.SetLetters(BUZZ_LETTERS, TableOf(entries, BUZZ_LETTERS));
    c.unseenTiles = Unseen(TILE_ALPHABET, entries, TILE_LETTERS);
    c.unseenBuzz = Unseen(BUZZ_ALPHABET, entries, BUZZ_LETTERS);
    if (c.Failed()) return c;
    // Every screenshot read again with the new look.
    const Bitmap* homePage = nullptr;
    for (size_t i = 0; i < shots.size(); ++i)
        if (!screens[i].empty() && screens[i].rfind("inter", 0) != 0) homePage = homePage ? homePage : &pages[i];
    for (size_t i = 0; i < shots.size(); ++i) {
        if (screens[i].empty()) continue;
        const std::string wrong = CheckReading(c.look, shots[i], screens[i], pages[i], homePage);
        if (!wrong.empty()) {
            c.shots[i].note = wrong;
            c.misreadings.push_back(shots[i].name + ": " + wrong);
        }
    }
    return c;
}

}  // namespace pz
