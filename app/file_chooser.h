#pragma once
// The file-open dialog behind the Browse buttons. A dialog holds a FileChooser so that a
// test can answer in the user's place.
#include <QString>
#include <functional>

class QWidget;

namespace pz {

struct FileQuery {
    QString filter;         // "name (*.ext);;name (*.ext)"
    QString defaultSuffix;  // appended to a typed name without one
    QString initialName;    // preset in the name field
};

// The chosen file's full path, or an empty string when the user cancels.
using FileChooser = std::function<QString(QWidget* parent, const FileQuery& query)>;

// The platform's file-open dialog.
QString ChooseFileToOpen(QWidget* parent, const FileQuery& query);

}  // namespace pz
