#include "app/about_dlg.h"

namespace pz {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) { setWindowTitle("About Plinket Zubbit"); }

}  // namespace pz
