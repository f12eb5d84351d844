#include "app/file_chooser.h"

#include <QFileDialog>

namespace pz {

QString ChooseFileToOpen(QWidget* parent, const FileQuery& query) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(query.filter);
    dialog.setDefaultSuffix(query.defaultSuffix);
    if (!query.initialName.isEmpty()) dialog.selectFile(query.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace pz
