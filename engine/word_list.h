#pragma once
// The word list as a model without UI: an unsorted list of texts with one optional
// selection, addressed the way a list box is. The main window's list mirrors it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pz {

class WordList {
public:
    // Inserts before index; -1 (or any index past the end) appends. Returns the index used.
    int Insert(int index, std::string text);
    // False for an index outside the list.
    bool Delete(int index);
    void Clear();
    // Takes the entries and the selection of other, which is left empty; a change like any other.
    void Take(WordList& other);

    int Count() const { return static_cast<int>(entries_.size()); }
    // The entry's text, empty for an index outside the list.
    const std::string& Text(int index) const;
    // The first entry from the start equal to text ignoring case, or -1.
    int FindExact(std::string_view text) const;

    // -1 clears the selection; false for an index outside the list.
    bool Select(int index);
    int Selection() const { return selection_; }

    const std::vector<std::string>& Entries() const { return entries_; }
    // Changes with every insert, delete, clear and selection, so a view can tell cheaply
    // whether it must copy the list again.
    uint64_t Revision() const { return revision_; }

private:
    std::vector<std::string> entries_;
    int selection_ = -1;
    uint64_t revision_ = 0;
};

}  // namespace pz
