#pragma once
// The about box: the program's name, notices and two painted links.
#include <QDialog>

namespace pz {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace pz
