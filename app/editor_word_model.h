#pragma once
// The editor's result list: the words found, in list order, held as the word file's bytes
// and shown as text. A model behind a list view, so that tens of thousands of hits are one
// reset instead of as many insertions.
#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace pz {

class EditorWordModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the rows; words must be in list order.
    void SetWords(std::vector<std::string> words);
    // Adds one word where the list order puts it; returns its row.
    int Insert(const std::string& word);
    // The row of a word equal to word ignoring case, or -1.
    int FindIgnoringCase(std::string_view word) const;
    const std::string& Word(int row) const { return words_[static_cast<size_t>(row)]; }

private:
    std::vector<std::string> words_;
};

}  // namespace pz
