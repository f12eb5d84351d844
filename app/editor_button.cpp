#include "app/editor_button.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>

#include "app/qt_bitmap.h"
#include "imaging/resources.h"

namespace pz {

namespace {
// Frames 0 to 2 are drawn; a strip too small for them is not used.
constexpr int DRAWN_FRAMES = 3;
}  // namespace

EditorButton::EditorButton(std::uint16_t stripId, QSize frameSize, const QString& fallbackText,
                           QWidget* parent)
    : QAbstractButton(parent), frameSize_(frameSize) {
    QImage strip = ToQImage(LoadResourceBitmap(stripId));
    if (strip.width() >= frameSize.width() && strip.height() >= DRAWN_FRAMES * frameSize.height())
        strip_ = strip;
    setText(fallbackText);
    setFocusPolicy(Qt::NoFocus);
}

EditorButton::Frame EditorButton::ShownFrame() const {
    if (isDown()) return PRESSED;
    // The primary button held alone means a press that began elsewhere: no highlight.
    if (hot_ && QApplication::mouseButtons() != Qt::LeftButton) return HOT;
    return NORMAL;
}

void EditorButton::paintEvent(QPaintEvent*) {
    Frame frame = ShownFrame();
    if (strip_.isNull()) return PaintFallback(frame);
    QPainter painter(this);
    QRect source(QPoint(0, frame * frameSize_.height()), frameSize_);
    painter.drawImage(QPoint(0, 0), strip_, source);
}

void EditorButton::PaintFallback(Frame frame) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = QRect(QPoint(0, 0), frameSize_.boundedTo(size()));
    option.text = text();
    option.state &= ~QStyle::State_MouseOver;
    if (frame == PRESSED) option.state |= QStyle::State_Sunken;
    else option.state |= QStyle::State_Raised;
    if (frame == HOT) option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void EditorButton::enterEvent(QEnterEvent* event) {
    hot_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void EditorButton::leaveEvent(QEvent* event) {
    hot_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace pz
