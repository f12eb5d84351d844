#pragma once
// The dialogs are laid out in dialog units, the grid of their 8-point font: one horizontal
// unit is a quarter, one vertical unit an eighth of that font's average character cell.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace pz {

// A rectangle given in dialog units, in pixels.
QRect DialogRect(int x, int y, int width, int height);
QSize DialogSize(int width, int height);

// The dialogs' font: 8 points of a font every Debian desktop has (fonts-dejavu-core).
QFont DialogFont();

// Names a control by its fixed numeric id, so the program and its tests find it the same way.
void SetControlId(QWidget* control, int id);

// Puts a control at its place (in pixels) and gives it its id, if it has one.
template <typename Control>
Control* Place(Control* control, QRect rect, int id = 0) {
    control->setGeometry(rect);
    if (id != 0) SetControlId(control, id);
    return control;
}

template <typename Control>
Control* FindControl(const QWidget* dialog, int id) {
    return dialog->findChild<Control*>(QString::number(id));
}

}  // namespace pz
