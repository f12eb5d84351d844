#pragma once
// The dictionary editor's picture buttons. Each shows one frame of a strip of four frames
// stacked from the top: 0 normal, 1 pressed, 2 under the mouse (3 is never shown).
#include <QAbstractButton>
#include <QImage>
#include <cstdint>

namespace pz {

class EditorButton : public QAbstractButton {
    Q_OBJECT
public:
    enum Frame : int { NORMAL = 0, PRESSED = 1, HOT = 2 };

    // Without a usable strip (missing resource) the button draws a plain face with
    // fallbackText instead.
    EditorButton(std::uint16_t stripId, QSize frameSize, const QString& fallbackText,
                 QWidget* parent = nullptr);

    // The frame the button shows now.
    Frame ShownFrame() const;
    bool HasStrip() const { return !strip_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void PaintFallback(Frame frame);

    QImage strip_;
    QSize frameSize_;
    bool hot_ = false;
};

}  // namespace pz
