#include "app/skin_dialog.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/code_page_text.h"
#include "app/qt_bitmap.h"
#include "app/skin_art.h"
#include "imaging/resources.h"

namespace pz {

namespace {

// Faces in the order normal, hover, pressed, disabled.
constexpr std::array<int, 4> AUTOPLAY_OFF{150, 151, 152, 164};
constexpr std::array<int, 4> AUTOPLAY_ON{153, 154, 155, 159};
constexpr std::array<int, 4> PLAY_HINT{144, 145, 146, 162};
constexpr std::array<int, 4> SHOW_HINT{147, 148, 149, 163};
constexpr std::array<int, 4> COLLAPSE_EXPANDED{138, 139, 140, 160};
constexpr std::array<int, 4> COLLAPSE_COLLAPSED{141, 142, 143, 161};

void Load(CBitmapBtn* button, const std::array<int, 4>& faces) {
    button->LoadBitmaps(faces[0], faces[1], faces[2], faces[3]);
}

// The client area: paints through its dialog.
class SkinClient : public QWidget {
public:
    SkinClient(CSkinDialog* dialog, std::function<void(QPainter&)> paint,
               std::function<void()> resized)
        : QWidget(dialog), paint_(std::move(paint)), resized_(std::move(resized)) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // the skin covers the whole client
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }
    void resizeEvent(QResizeEvent*) override { resized_(); }

private:
    std::function<void(QPainter&)> paint_;
    std::function<void()> resized_;
};

}  // namespace

std::array<QRect, PANES> PaneRects(int w, int h) {
    auto rect = [](int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); };
    return {rect(9, h - 20, w - 75, h - 3), rect(w - 59, h - 20, w, h - 5),
            rect(w - 218, h - 138, w - 116, h - 125), rect(w - 115, h - 138, w - 5, h - 125),
            rect(w - 218, h - 120, w - 5, h - 105)};
}

CSkinDialog::CSkinDialog(QWidget* parent) : QDialog(parent), skin_(ToQImage(LoadResourceBitmap(SKIN_BITMAP))) {
    menuBar_ = new QMenuBar(this);
    client_ = new SkinClient(
        this, [this](QPainter& painter) { PaintClient(painter); }, [this] { OnClientResized(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetClientSize(skin_.size());

    autoPlayButton = new CBitmapBtn("AutoPlay", client_);
    showHintButton = new CBitmapBtn("Show Hint", client_);
    playHintButton = new CBitmapBtn("Play Hint", client_);
    collapseButton = new CBitmapBtn("Collapse", client_);
    expanded_ = true;
    Load(autoPlayButton, AUTOPLAY_OFF);
    Load(playHintButton, PLAY_HINT);
    Load(showHintButton, SHOW_HINT);
    Load(collapseButton, COLLAPSE_EXPANDED);
}

void CSkinDialog::SetClientSize(QSize size) {
    client_->setFixedSize(size);
    OnClientResized();
    // The window follows now, not at the next layout pass.
    if (layout()) layout()->activate();
}

void CSkinDialog::SetCollapsed(bool collapsed, int offset) {
    expanded_ = !collapsed;
    collapseOffset_ = offset;
}

void CSkinDialog::OnClientResized() {
    if (client_->height() > 0) paneRect_ = PaneRects(client_->width(), client_->height());
}

bool CSkinDialog::SetPaneText(int index, const std::string& text, bool redraw) {
    if (index < 0 || index >= PANES) return false;
    paneText_[size_t(index)] = FromCodePage(text);
    if (redraw) client_->update(paneRect_[size_t(index)]);
    return true;
}

void CSkinDialog::ShowAutoPlayState(bool on) {
    Load(autoPlayButton, on ? AUTOPLAY_ON : AUTOPLAY_OFF);
    showHintButton->setEnabled(!on && expanded_);
    playHintButton->setEnabled(!on);
    client_->update();
}

void CSkinDialog::ShowExpandedState(bool expanded) {
    Load(collapseButton, expanded ? COLLAPSE_EXPANDED : COLLAPSE_COLLAPSED);
    client_->update();
}

QFont CSkinDialog::PaneFont() {
    // 10 points at a fixed 96 pixels per inch: 13 pixels whatever the screen.
    QFont font("Arial");
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

void CSkinDialog::PaintClient(QPainter& painter) {
    const QSize size = client_->size();
    painter.fillRect(QRect(QPoint(0, 0), size), QColor(0x22, 0x3a, 0x5e));
    const int top = expanded_ ? 0 : collapseOffset_;
    painter.drawImage(QPoint(0, 0), skin_, QRect(QPoint(0, top), size));
    if (font_.family().isEmpty() || font_.pixelSize() != PaneFont().pixelSize()) font_ = PaneFont();
    painter.setFont(font_);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < paneText_.size(); ++i)
        painter.drawText(paneRect_[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         paneText_[i]);
}

}  // namespace pz
