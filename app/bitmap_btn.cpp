#include "app/bitmap_btn.h"

#include <QApplication>
#include <QPainter>

#include "app/qt_bitmap.h"
#include "imaging/resources.h"

namespace pz {

CBitmapBtn::CBitmapBtn(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the face covers everything
}

void CBitmapBtn::LoadBitmaps(int normalId, int hoverId, int pressedId, int disabledId) {
    faceIds_ = {normalId, hoverId, pressedId, disabledId};
    for (size_t i = 0; i < faces_.size(); ++i)
        faces_[i] = ToQImage(LoadResourceBitmap(uint16_t(faceIds_[i])));
    isHover_ = false;
    update();
}

CBitmapBtn::Face CBitmapBtn::CurrentFace() const {
    // Qt reports the button down only while the pressing pointer is over it, so a press
    // dragged off shows the normal face until it comes back.
    if (isDown()) return PRESSED;
    if (isHover_) return HOVER;
    if (!isEnabled()) return DISABLED;
    return NORMAL;
}

void CBitmapBtn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Face face = CurrentFace();
    const QImage& image = faces_[face];
    if (!image.isNull())
        painter.drawImage(rect(), image);
    else
        PaintPlainFace(painter, face);
}

void CBitmapBtn::PaintPlainFace(QPainter& painter, Face face) {
    static const QColor fills[] = {QColor(0x2f, 0x6d, 0xb5), QColor(0x4a, 0x8a, 0xd4),
                                   QColor(0x1d, 0x4a, 0x80), QColor(0x8a, 0x93, 0x9e)};
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x10, 0x28, 0x48), 1));
    painter.setBrush(fills[face]);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(face == DISABLED ? QColor(0xd8, 0xdc, 0xe0) : Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void CBitmapBtn::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    // A drag that started elsewhere does not light the button.
    if (QApplication::mouseButtons() & Qt::LeftButton) return;
    SetHover(true);
}

void CBitmapBtn::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    SetHover(false);
}

void CBitmapBtn::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    SetHover(false);
}

void CBitmapBtn::SetHover(bool hover) {
    if (isHover_ == hover) return;
    isHover_ = hover;
    update();
}

}  // namespace pz
