#include "app/zubbit_display.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/code_page_text.h"
#include "app/qt_bitmap.h"
#include "app/skin_art.h"
#include "game/game_layout.h"
#include "imaging/resources.h"

namespace pz {

namespace {

// Where the display sits on the skin: it shows the part of the skin beneath it.
constexpr Point SKIN_ORIGIN{8, 11};
constexpr Point BOARD_ORIGIN{1, 44};
constexpr int BOARD_MAX_WIDTH = 135;
constexpr int BOARD_MAX_HEIGHT = 120;
// With AlwaysHint the marks blink and are gone after the seventh frame.
constexpr int BLINK_FRAMES = 5;

QFont HintFont(int cellHeight) {
    QFont font("Arial");
    // A cell height includes the font's internal leading; the em is about 7/8 of it.
    font.setPixelSize(cellHeight * 7 / 8);
    font.setBold(true);
    return font;
}

void DrawCentred(QPainter& painter, int x, int y, const QString& text) {
    painter.drawText(QRect(x - 100, y - 50, 200, 100), Qt::AlignCenter | Qt::TextDontClip, text);
}

}  // namespace

ZubbitDisplay::ZubbitDisplay(const BoardPictures& pictures, const DiscoveryState& discovery,
                             const SharedValues& shared, const EngineState& engine,
                             const AppSettings& settings, QWidget* parent)
    : QWidget(parent), pictures_(pictures), discovery_(discovery), shared_(shared),
      engine_(engine), settings_(settings), skin_(LoadResourceBitmap(SKIN_BITMAP)), markBitmap_(LoadResourceBitmap(HINT_MARK_BITMAP)) {
    marks_.fill(NO_MARK);
    lastMarks_.fill(NO_MARK);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The end screen's two elements sit further left in the miniature than all the others.
Point ZubbitDisplay::ElementPos(int i) {
    return (i == AGAIN_BUTTON || i == END_PANEL) ? Point{35, 30} : Point{80, 30};
}

void ZubbitDisplay::SetGameState(const std::string& state) {
    AdvanceBlink();
    gameState_ = state;
    RequestFrame();
}

void ZubbitDisplay::SetMarks(const ActionList& actions) {
    AdvanceBlink();
    blinkCounter_ = 0;
    marks_.fill(NO_MARK);
    if (!actions.empty()) {
        const int code = actions.front();
        if (code == PLAY_SELECTED_WORD) {
            // The next thing to click is the first tile of the traced word, placed like the
            // path's numbers. The search result alone is only the words-found marker, which
            // maps far off the miniature.
            const SearchResult hit = engine_.searchResult.load();
            double fx = 1, fy = 1;
            int width = 0, height = 0;
            BoardScale(fx, fy, width, height);
            const Rect& r = pictures_.boardImageRect;
            const std::vector<int>& path = shared_.tracedPath;
            if (!(hit == NO_WORDS) && !path.empty() && path.front() >= 0 &&
                size_t(path.front()) < pictures_.cellCentres.size()) {
                const Point c = pictures_.cellCentres[size_t(path.front())];
                marks_[0] = {int32_t(std::trunc((c.x - r.left) * fx + 1)),
                             int32_t(std::trunc((c.y - r.top) * fy + 6)) + 37};
            } else if (!(hit == NO_WORDS)) {
                marks_[0] = {int32_t(std::trunc((hit.first - r.left) * fx + 1)),
                             int32_t(std::trunc((hit.second - r.top) * fy + 6))};
            }
        } else if (code >= 0 && code < int(GAME_REGIONS)) {
            marks_[0] = ElementPos(code);
        }
    }
    // New marks show on the next frame; the same marks again keep the blink's phase.
    if (marks_ != lastMarks_) blinkPhase_ = false;
    lastMarks_ = marks_;
    RequestFrame();
}

void ZubbitDisplay::AdvanceBlink() {
    if (!frameShown_) return;
    frameShown_ = false;
    for (Point& mark : marks_) {
        if (blinkCounter_ > BLINK_FRAMES || !settings_.AlwaysHint) mark = NO_MARK;
    }
    ++blinkCounter_;
    blinkPhase_ = !blinkPhase_;
}

void ZubbitDisplay::RequestFrame() {
    frameDue_ = true;
    update();
}

void ZubbitDisplay::resizeEvent(QResizeEvent*) { frameDue_ = true; }

void ZubbitDisplay::paintEvent(QPaintEvent*) {
    if (frameDue_ || frame_.size() != size()) {
        frameDue_ = false;
        // Before any game state there are no marks to blink.
        frameShown_ = !gameState_.empty();
        frame_ = ComposeFrame();
    }
    QPainter(this).drawImage(0, 0, frame_);
}

void ZubbitDisplay::BoardScale(double& fx, double& fy, int& width, int& height) const {
    const Rect& r = pictures_.boardImageRect;
    const int w = r.right - r.left + 1;
    const int h = r.bottom - r.top + 1;
    width = std::min(w, BOARD_MAX_WIDTH);
    height = std::min(h, BOARD_MAX_HEIGHT);
    fx = w > 0 ? double(width) / w : 1.0;
    fy = h > 0 ? double(height) / h : 1.0;
}

QImage ZubbitDisplay::ComposeFrame() const {
    // Off-screen first, shown in one copy: no flicker at two frames a second.
    Bitmap canvas(std::max(1, width()), std::max(1, height()));
    for (int32_t y = 0; y < canvas.Height(); ++y) {
        for (int32_t x = 0; x < canvas.Width(); ++x) {
            const int32_t sx = SKIN_ORIGIN.x + x, sy = SKIN_ORIGIN.y + y;
            if (sx < skin_.Width() && sy < skin_.Height()) canvas.SetPixel(x, y, skin_.Pixel(sx, sy));
        }
    }
    if (gameState_.empty()) return ToQImage(canvas);

    bool elementDrawn = false;
    // The first clickable element showing, as the word engine picks it.
    for (int i = 0; i < CLICKABLE_ELEMENTS && i < int(gameState_.size()); ++i) {
        if (gameState_[size_t(i)] != 'X') continue;
        const Point at = ElementPos(i);
        pictures_.regionImages[size_t(i)].DrawTransparent(canvas, at.x, at.y);
        elementDrawn = true;
        break;
    }
    double fx = 1, fy = 1;
    int boardWidth = 0, boardHeight = 0;
    BoardScale(fx, fy, boardWidth, boardHeight);
    if (!elementDrawn && !pictures_.boardImage.IsNull())
        pictures_.boardImage.StretchDrawTransparent(canvas, BOARD_ORIGIN.x, BOARD_ORIGIN.y,
                                                    boardWidth, boardHeight);

    if (discovery_.screenKind == SCREEN_BOARD && settings_.AlwaysHint && !elementDrawn) {
        QImage text = ToQImage(canvas);
        DrawHintText(text, fx, fy);
        canvas = FromQImage(text);
    }

    for (const Point& mark : marks_) {
        if (mark != NO_MARK && (!blinkPhase_ || !settings_.AlwaysHint))
            markBitmap_.DrawTransparent(canvas, mark.x - 12, mark.y - 12);
    }
    return ToQImage(canvas);
}

void ZubbitDisplay::DrawHintText(QImage& image, double fx, double fy) const {
    QPainter painter(&image);
    painter.setFont(HintFont(32));
    painter.setPen(Qt::black);
    painter.drawText(QRect(40, 2, 50, 50), Qt::AlignCenter | Qt::TextDontClip,
                     FromCodePage(shared_.buzzWord).toUpper());

    painter.setFont(HintFont(22));
    painter.setPen(Qt::blue);
    const Rect& r = pictures_.boardImageRect;
    for (size_t i = 0; i < shared_.tracedPath.size(); ++i) {
        const int cell = shared_.tracedPath[i];
        if (cell < 0 || size_t(cell) >= pictures_.cellCentres.size()) continue;
        const Point c = pictures_.cellCentres[size_t(cell)];
        const int x = int(std::trunc((c.x - r.left) * fx + 1));
        const int y = int(std::trunc((c.y - r.top) * fy + 6)) + 37;
        DrawCentred(painter, x, y, QString::number(i + 1));
    }
}

}  // namespace pz
