#include "engine/list_order.h"

#include "engine/code_page.h"

namespace pz {

namespace {

int RandomIndex(ListContext& list, int n) {
    return static_cast<int>(list.random() % static_cast<unsigned>(n));
}

}  // namespace

int AlphaInsertPos(ListContext& list, std::string_view word) {
    list.shared.tracedPath.clear();
    const WordList& words = list.shared.wordList;
    for (int i = 0; i < words.Count(); ++i) {
        int order = CompareBytes(words.Text(i), word);
        if (list.settings.A_Ascend ? order <= 0 : order >= 0) return i;
    }
    return -1;
}

int LengthInsertPos(ListContext& list, std::string_view word) {
    list.shared.tracedPath.clear();
    const WordList& words = list.shared.wordList;
    for (int i = 0; i < words.Count(); ++i) {
        const std::string& entry = words.Text(i);
        long d = static_cast<long>(entry.size()) - static_cast<long>(word.size());
        bool before = list.settings.L_Ascend ? d < 0 : d > 0;
        if (before || (d == 0 && CompareBytes(entry, word) >= 0)) return i;
    }
    return -1;
}

int RandomInsertPos(ListContext& list) {
    int n = list.shared.wordList.Count();
    return n == 0 ? -1 : RandomIndex(list, n);
}

int InsertPos(ListContext& list, std::string_view word) {
    if (list.settings.AlphaList) return AlphaInsertPos(list, word);
    if (list.settings.LenList) return LengthInsertPos(list, word);
    if (list.settings.RandList) return RandomInsertPos(list);
    list.shared.tracedPath.clear();
    return -1;
}

void ShuffleList(ListContext& list) {
    list.shared.tracedPath.clear();
    WordList& words = list.shared.wordList;
    int n = words.Count();
    for (int i = 0; i < n; ++i) {
        std::string text = words.Text(i);
        int r = RandomIndex(list, n);
        words.Delete(i);
        words.Insert(r, std::move(text));
    }
}

void SelectAfterSearch(ListContext& list, std::string_view buzz) {
    SharedValues& shared = list.shared;
    shared.selectedWord.clear();
    if (shared.wordList.Count() == 0) return;
    int buzzEntry = shared.wordList.FindExact(buzz);
    shared.wordList.Select(buzzEntry >= 0 ? buzzEntry : 0);
    // The first entry, whichever is selected: the selection handling that the refresh
    // runs on the UI thread then takes the selected entry.
    shared.selectedWord = shared.wordList.Text(0);
    shared.selectionRefreshPending = true;
}

}  // namespace pz
