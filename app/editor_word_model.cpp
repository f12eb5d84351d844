#include "app/editor_word_model.h"

#include <algorithm>

#include "app/code_page_text.h"
#include "app/editor_search.h"
#include "engine/code_page.h"

namespace pz {

int EditorWordModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(words_.size());
}

QVariant EditorWordModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return FromCodePage(Word(index.row()));
}

void EditorWordModel::SetWords(std::vector<std::string> words) {
    beginResetModel();
    words_ = std::move(words);
    endResetModel();
}

int EditorWordModel::Insert(const std::string& word) {
    auto at = std::upper_bound(words_.begin(), words_.end(), word,
                               [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); });
    int row = static_cast<int>(at - words_.begin());
    beginInsertRows({}, row, row);
    words_.insert(at, word);
    endInsertRows();
    return row;
}

int EditorWordModel::FindIgnoringCase(std::string_view word) const {
    auto found = std::find_if(words_.begin(), words_.end(),
                              [&](const std::string& w) { return EqualsNoCase(w, word); });
    return found == words_.end() ? -1 : static_cast<int>(found - words_.begin());
}

}  // namespace pz
