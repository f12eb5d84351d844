#pragma once
// The board display: a miniature of the game drawn from the shared state of the game-screen
// reader (the recognised screen element or the captured board, the buzz word, the numbered
// path of the selected word) and the blinking hint marks. Each SetGameState or SetMarks asks
// for one new frame; the blink advances once per frame shown, at the next of these calls, so
// the marks blink at the monitor's rhythm however often the window system asks for a
// repaint. Painting draws the frame from that state and changes none of it.
#include <QImage>
#include <QWidget>
#include <array>
#include <string>

#include "engine/engine_state.h"
#include "engine/shared_values.h"
#include "imaging/trans_bmp.h"
#include "platform/geometry.h"
#include "screen/game_screen.h"
#include "settings/app_settings.h"

namespace pz {

class ZubbitDisplay : public QWidget {
    Q_OBJECT
public:
    static constexpr int MARKS = 5;
    static constexpr Point NO_MARK{-1, -1};

    // Everything handed in is read at every frame and must outlive the display.
    ZubbitDisplay(const BoardPictures& pictures, const DiscoveryState& discovery,
                  const SharedValues& shared, const EngineState& engine,
                  const AppSettings& settings, QWidget* parent = nullptr);

    void SetGameState(const std::string& state);
    void SetMarks(const ActionList& actions);

    // Where the picture of screen element i is drawn.
    static Point ElementPos(int i);
    const std::array<Point, MARKS>& Marks() const { return marks_; }
    // The last frame drawn.
    const QImage& Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RequestFrame();
    // After a frame was shown: the blink's next phase, and the marks gone when their time is up.
    void AdvanceBlink();
    QImage ComposeFrame() const;
    // The board picture's scale into the display: min(W, 135) / W and min(H, 120) / H.
    void BoardScale(double& fx, double& fy, int& width, int& height) const;
    void DrawHintText(QImage& image, double fx, double fy) const;

    const BoardPictures& pictures_;
    const DiscoveryState& discovery_;
    const SharedValues& shared_;
    const EngineState& engine_;
    const AppSettings& settings_;

    Bitmap skin_;
    CTransBmp markBitmap_;
    std::string gameState_;
    std::array<Point, MARKS> marks_;
    std::array<Point, MARKS> lastMarks_;
    bool blinkPhase_ = false;
    int blinkCounter_ = 0;
    // The frame drawn last, drawn again only when asked for or when the size changed.
    bool frameDue_ = true;
    bool frameShown_ = false;  // the blink has not yet moved on from the frame shown
    QImage frame_;
};

}  // namespace pz
