#include "app/skin_art.h"

#include <QImage>
#include <QPainter>

#include "app/qt_bitmap.h"
#include "imaging/resources.h"

namespace pz {

Bitmap LoadSkin() {
    Bitmap skin = LoadResourceBitmap(SKIN_BITMAP);
    if (!skin.IsNull()) return skin;
    QImage image(227, 328, QImage::Format_RGB32);
    image.fill(QColor(0x22, 0x3a, 0x5e));
    QPainter painter(&image);
    painter.fillRect(8, 11, 137, 172, QColor(0xe8, 0xee, 0xf4));   // board display
    painter.fillRect(148, 14, 72, 161, QColor(0x18, 0x2a, 0x44));  // sort row and word list
    painter.fillRect(0, 305, 227, 23, QColor(0x18, 0x2a, 0x44));   // status line
    painter.end();
    return FromQImage(image);
}

Bitmap LoadHintMark() {
    Bitmap mark = LoadResourceBitmap(HINT_MARK_BITMAP);
    if (!mark.IsNull()) return mark;
    QImage image(23, 23, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xd0, 0x20, 0x20), 3));
    painter.drawEllipse(2, 2, 18, 18);
    painter.end();
    return FromQImage(image);
}

}  // namespace pz

namespace pz {

Bitmap LoadAppIcon() {
    Bitmap icon = LoadResourceBitmap(APP_ICON_BITMAP);
    if (!icon.IsNull()) return icon;
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0x22, 0x3a, 0x5e));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xf2, 0xb6, 0x32));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(3, 3, 26, 26);
    QFont font("Arial");
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x22, 0x3a, 0x5e));
    painter.drawText(image.rect(), Qt::AlignCenter, "Z");
    painter.end();
    return FromQImage(image);
}

}  // namespace pz
