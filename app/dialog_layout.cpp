#include "app/dialog_layout.h"

#include <QWidget>
#include <cmath>

namespace pz {

namespace {
// Pixels per dialog unit of an 8-point font at 96 dots per inch.
constexpr double PIXELS_PER_X_UNIT = 1.5;
constexpr double PIXELS_PER_Y_UNIT = 1.625;

int X(int units) { return static_cast<int>(std::lround(units * PIXELS_PER_X_UNIT)); }
int Y(int units) { return static_cast<int>(std::lround(units * PIXELS_PER_Y_UNIT)); }
}  // namespace

QRect DialogRect(int x, int y, int width, int height) {
    // Both edges are rounded, so neighbours that touch in units touch in pixels.
    return QRect(QPoint(X(x), Y(y)), QPoint(X(x + width) - 1, Y(y + height) - 1));
}

QSize DialogSize(int width, int height) { return QSize(X(width), Y(height)); }

QFont DialogFont() {
    // The condensed cut is about as wide as the layout's grid expects.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    return font;
}

void SetControlId(QWidget* control, int id) { control->setObjectName(QString::number(id)); }

}  // namespace pz
