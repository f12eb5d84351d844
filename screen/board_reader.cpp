// The board reader: the 56 tiles and the buzz word of the board screen, the click point of
// every cell, when a new reading replaces the board, and words traced along adjacent tiles.
#include <algorithm>

#include "engine/honeycomb.h"
#include "game/game_layout.h"
#include "imaging/capture.h"
#include "imaging/colour_analysis.h"
#include "look/look.h"
#include "screen/game_screen.h"
#include "screen/window_geometry.h"

namespace pz {

namespace {

constexpr ColorRef PAPER_COLOUR = 0x000000;
// A reading that differs from the accepted board in this many cells or fewer is ignored,
// unless it puts a tile where the board has none.
constexpr int MISREAD_CELLS = 3;
constexpr int HALF_BOARD = BOARD_CELLS / 2;
// A browser may show the board as it was before a word went in for this long after the
// word's last click: it takes the clicks at once but draws some frames later.
constexpr uint32_t WORD_DRAWN_WITHIN_MS = 1000;
const char* const BONUS_BUZZ = "( bonus )";

// The board picture with only its letters' pixels kept: what tells a moving tile. Written
// into letters, the memory of a reading no longer needed.
Bitmap LetterPixels(const Bitmap& board, const Look& look, Bitmap letters) {
    IsolateColour(board, look.colours.tileText, PAPER_COLOUR, letters, look.tileTolerance);
    return letters;
}

std::string WithoutDots(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return text;
}

}  // namespace

char GameScreen::ReadCell(const Rect& rect) {
    recog.SetContext(gameWindow, TILE_LETTERS);
    const std::string text =
        WithoutDots(recog.ReadText(imaging_, rect, look_.colours.tileText, PAPER_COLOUR, look_.tileTolerance, 1, true));
    return text.empty() ? EMPTY_CELL : text[0];
}

std::string GameScreen::ReadBoard() {
    std::vector<Point>& centres = pictures_.cellCentres;
    centres.clear();
    std::string board;
    board.reserve(BOARD_CELLS);
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            const Rect rect = CellRect(anchor, row, column);
            board.push_back(ReadCell(rect));
            centres.push_back(RectCentre(rect));
        }
    }
    return board;
}

std::string GameScreen::ReadBuzzWord() {
    recog.SetContext(gameWindow, BUZZ_LETTERS);
    const Rect strip = FromAnchor(anchor, BUZZ_STRIP);
    return WithoutDots(recog.ReadText(imaging_, strip, look_.colours.buzzText, PAPER_COLOUR, look_.buzzTolerance, 1, true));
}

std::vector<Rect> GameScreen::CellRectsInBoardImage() const {
    const Rect& area = pictures_.boardImageRect;
    std::vector<Rect> cells;
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            const Rect r = CellRect(anchor, row, column);
            cells.push_back({r.left - area.left, r.top - area.top, r.right - area.left, r.bottom - area.top});
        }
    }
    return cells;
}

// The cells whose tiles moved since an earlier reading, from the board picture of this one.
std::vector<bool> GameScreen::MovingCells() {
    return motion_.Moving(LetterPixels(pictures_.boardImage.Picture(), look_, motion_.Spare()), desktop_.TickCount(), CellRectsInBoardImage());
}

void GameScreen::SampleBoard() {
    Rect window;
    if (!IsGameLocated() || CurrentScreenKind() != SCREEN_BOARD || !desktop_.WindowRect(gameWindow, window)) return;
    const PageScale& scale = discovery_.scale;
    const Rect b = PageToWindow(scale, pictures_.boardImageRect);
    Bitmap picture;
    if (!CaptureScreenArea(&desktop_, {window.left + b.left, window.top + b.top, window.left + b.right, window.top + b.bottom},
                           picture)) {
        return;
    }
    if (!scale.IsUnit()) {
        Bitmap device = std::move(picture);
        ResamplePageArea(device, {b.left, b.top}, scale, pictures_.boardImageRect, picture);
    }
    motion_.Record(LetterPixels(picture, look_, motion_.Spare()), desktop_.TickCount());
}

void GameScreen::UpdateBoard() {
    const std::string seen = ReadBoard();
    // A picture from before the last word went in would put its tiles back on the board, and
    // the next word would be spelled with tiles the game has taken off. Looked at again soon.
    if (ShowsLastWordUnplayed(seen)) {
        tilesFalling_ = true;
        return;
    }
    // A tile still on its way is no letter of its cell yet.
    std::string fresh = seen;
    const std::vector<bool> moving = MovingCells();
    tilesFalling_ = std::find(moving.begin(), moving.end(), true) != moving.end();
    for (size_t i = 0; i < fresh.size() && i < moving.size(); ++i) {
        if (moving[i]) fresh[i] = EMPTY_CELL;
    }
    std::string& board = shared_.currentBoard;
    // The game lets no tile rest over an empty cell: one seen there has yet to fall, though
    // it may show in the same place in two pictures when the browser drew no frame between.
    // It fills no cell the board has empty.
    if (seen.size() == size_t(BOARD_CELLS)) {
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            bool gapBelow = false;
            for (int cell = column + (BOARD_ROWS - 1) * BOARD_COLUMNS; cell >= 0; cell -= BOARD_COLUMNS) {
                const size_t i = size_t(cell);
                if (seen[i] == EMPTY_CELL) {
                    gapBelow = true;
                } else if (gapBelow && (board.size() != size_t(BOARD_CELLS) || board[i] == EMPTY_CELL)) {
                    fresh[i] = EMPTY_CELL;
                    tilesFalling_ = true;
                }
            }
        }
    }
    int changed = 0;
    bool filled = false;
    for (size_t i = 0; i < board.size() && i < fresh.size(); ++i) {
        if (board[i] == fresh[i]) continue;
        ++changed;
        filled = filled || board[i] == EMPTY_CELL;
    }
    // Single misreadings and short changes do not disturb the word engine. A tile that has
    // landed where the board had none (it was falling, or was played) is no misreading:
    // kept out, its cell would stay empty, and a board whose words all need it would
    // never be searched again.
    if (board.size() != size_t(BOARD_CELLS) || changed > MISREAD_CELLS || filled) {
        shared_.buzzWord = ReadBuzzWord();
        board = fresh;
        shared_.listWrapped = false;
    }
    if (shared_.bonusRound) {
        shared_.buzzWord = BONUS_BUZZ;
        return;
    }
    // The bonus round is over: the words of five letters or more it asked for are no
    // longer all there is, so the buzz word shown now makes the engine search again.
    if (shared_.buzzWord == BONUS_BUZZ) shared_.buzzWord = ReadBuzzWord();
    if (settings_.waitforhalfletters && shared_.autoPlay && !shared_.playHintMode) {
        // Falling tiles count: the wait is for a filled board, not a settled one.
        const auto letters = std::count_if(seen.begin(), seen.end(), [](char c) { return c != EMPTY_CELL; });
        if (letters < HALF_BOARD) {
            board.assign(BOARD_CELLS, EMPTY_CELL);
            shared_.waitingForLetters = true;
        }
    }
}

// The game takes the played tiles off and lets the tiles above them fall: until a reading
// shows those cells settled again, no word may use them.
void GameScreen::ForgetPlayedTiles(const std::vector<int>& path) {
    std::string& board = shared_.currentBoard;
    if (board.size() != size_t(BOARD_CELLS)) return;
    lastWord_ = {path, {}, desktop_.TickCount()};
    for (int cell : path) lastWord_.letters.push_back(board[size_t(cell)]);
    for (int cell : path) {
        for (int above = cell; above >= 0; above -= BOARD_COLUMNS) board[size_t(above)] = EMPTY_CELL;
    }
}

// The reading shows every tile of the last word still in its cell, soon after it was entered.
// Once a reading shows it gone, or after the time a browser takes to draw it, the word is
// forgotten: a game that refused it keeps its tiles.
bool GameScreen::ShowsLastWordUnplayed(const std::string& seen) {
    PlayedWord& word = lastWord_;
    if (word.cells.empty()) return false;
    bool unplayed = desktop_.TickCount() - word.tick < WORD_DRAWN_WITHIN_MS;
    for (size_t i = 0; unplayed && i < word.cells.size(); ++i) {
        const size_t cell = size_t(word.cells[i]);
        unplayed = cell < seen.size() && seen[cell] == word.letters[i];
    }
    if (!unplayed) word = {};
    return unplayed;
}

void GameScreen::ClearBoard() {
    tilesFalling_ = false;
    lastWord_ = {};
    chosenLeft_ = -1;  // the game drops a chosen word with its board
    shared_.buzzWord.clear();
    shared_.currentBoard.clear();
    pictures_.cellCentres.clear();
    shared_.wordList.Clear();
    shared_.tracedPath.clear();
    ++shared_.boardClears;
}

int GameScreen::TraceWord(std::string_view word, int cell) {
    // Callers trace words of the list on a full board; anything else cannot be spelled.
    if (word.empty() || shared_.currentBoard.size() != size_t(BOARD_CELLS)) return 0;
    const WildRule wild{settings_.goalplay, shared_.bonusRound, shared_.buzzWord};
    std::vector<int> path;
    const int length = FindWordPath(shared_.currentBoard, word, cell, wild, &path);
    if (length != 0) shared_.tracedPath = std::move(path);
    return length;
}

int GameScreen::TraceFromEveryCell(std::string_view word) {
    int length = 0;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        if (const int traced = TraceWord(word, cell)) length = traced;
    }
    return length;
}

}  // namespace pz
