#pragma once
// A push button drawn with one of four faces (normal, hover, pressed, disabled). It keeps no
// tab stop and shows a hand cursor. Without faces (art not built) it draws a plain face with
// its caption, so the window stays usable.
#include <QImage>
#include <array>
#include <QPushButton>

namespace pz {

class CBitmapBtn : public QPushButton {
    Q_OBJECT
public:
    enum Face { NORMAL, HOVER, PRESSED, DISABLED };

    explicit CBitmapBtn(const QString& text, QWidget* parent = nullptr);

    // Replaces the four faces with the resource pictures of those ids and forgets the hover.
    void LoadBitmaps(int normalId, int hoverId, int pressedId, int disabledId);
    // The ids of the faces shown now, normal first.
    const std::array<int, 4>& FaceIds() const { return faceIds_; }
    // The face a paint would choose now.
    Face CurrentFace() const;
    bool IsHover() const { return isHover_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetHover(bool hover);
    void PaintPlainFace(QPainter& painter, Face face);

    std::array<QImage, 4> faces_;
    std::array<int, 4> faceIds_{};
    bool isHover_ = false;
};

}  // namespace pz
