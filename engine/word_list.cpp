#include "engine/word_list.h"

#include "engine/code_page.h"

namespace pz {

int WordList::Insert(int index, std::string text) {
    if (index < 0 || index > Count()) index = Count();
    ++revision_;
    entries_.insert(entries_.begin() + index, std::move(text));
    if (selection_ >= index) ++selection_;  // the selection stays on its entry
    return index;
}

bool WordList::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    ++revision_;
    entries_.erase(entries_.begin() + index);
    if (selection_ == index) selection_ = -1;
    else if (selection_ > index) --selection_;
    return true;
}

void WordList::Clear() {
    ++revision_;
    entries_.clear();
    selection_ = -1;
}

void WordList::Take(WordList& other) {
    ++revision_;
    entries_ = std::move(other.entries_);
    selection_ = other.selection_;
    other.Clear();
}

const std::string& WordList::Text(int index) const {
    static const std::string none;
    return (index < 0 || index >= Count()) ? none : entries_[static_cast<size_t>(index)];
}

int WordList::FindExact(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (EqualsNoCase(entries_[static_cast<size_t>(i)], text)) return i;
    return -1;
}

bool WordList::Select(int index) {
    if (index < -1 || index >= Count()) return false;
    ++revision_;
    selection_ = index;
    return true;
}

}  // namespace pz
