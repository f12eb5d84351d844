#include "app/dictionary_editor.h"

namespace pz {

DictionaryEditor::DictionaryEditor(Engine&, AppSettings&, const CConfig&, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Edit dictionary");
}

}  // namespace pz
