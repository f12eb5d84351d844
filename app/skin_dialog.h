#pragma once
// The skinned dialog: a menu bar above a client area painted with one skin picture, the four
// large bitmap buttons and five short text lines ("panes") drawn onto the skin. Collapsed,
// the client shows only the lower part of the skin.
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QMenuBar>
#include <QRect>
#include <QString>
#include <array>
#include <string>

#include "app/bitmap_btn.h"

namespace pz {

constexpr int PANES = 5;

// Pane rectangles in a client of width w and height h (right and bottom exclusive).
std::array<QRect, PANES> PaneRects(int w, int h);

class CSkinDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSkinDialog(QWidget* parent = nullptr);

    // Index above 4: false and nothing changes. redraw repaints that pane only.
    bool SetPaneText(int index, const std::string& text, bool redraw);
    const QString& PaneText(int index) const { return paneText_[size_t(index)]; }
    // The panes' font.
    static QFont PaneFont();
    QRect PaneRect(int index) const { return paneRect_[size_t(index)]; }

    // On: AutoPlay's "on" faces, Show Hint and Play Hint disabled. Off: the "off" faces,
    // Play Hint enabled, Show Hint enabled only when expanded.
    virtual void ShowAutoPlayState(bool on);
    virtual void ShowExpandedState(bool expanded);

    // The area under the menu bar where the skin, the panes and every control live.
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    bool Expanded() const { return expanded_; }

    CBitmapBtn* autoPlayButton;
    CBitmapBtn* showHintButton;
    CBitmapBtn* playHintButton;
    CBitmapBtn* collapseButton;

protected:
    // Lays the client out at this size; the window follows (fixed size).
    void SetClientSize(QSize size);
    void SetCollapsed(bool collapsed, int offset);
    // Paints the skin and the panes onto the client.
    void PaintClient(QPainter& painter);
    void OnClientResized();

    QImage skin_;
    bool expanded_ = true;
    int collapseOffset_ = 0;

private:
    QMenuBar* menuBar_;
    QWidget* client_;
    QFont font_;
    std::array<QString, PANES> paneText_;
    std::array<QRect, PANES> paneRect_;
};

}  // namespace pz
