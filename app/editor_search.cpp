#include "app/editor_search.h"

#include <algorithm>

#include "engine/code_page.h"
#include "engine/dictionary.h"

namespace pz {

namespace {
constexpr size_t MIN_LISTED = 3;

std::string LowerCopy(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(ToLower(static_cast<unsigned char>(c)));
    return lower;
}
}  // namespace

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    int order = CompareBytes(LowerCopy(a), LowerCopy(b));
    return order != 0 ? order < 0 : CompareBytes(a, b) < 0;
}

void EditorWordIndex::Build(const std::vector<char>& buffer, std::uint32_t bufferSize) {
    Clear();
    buffer_ = buffer.data();
    bufferSize_ = bufferSize;
    lower_ = LowerCopy(std::string_view(buffer.data(), buffer.size()));
    ForEachWord(buffer, bufferSize, [&](std::uint32_t pos, std::string_view word) {
        if (word.size() >= MIN_LISTED) entries_.push_back({pos, static_cast<std::uint32_t>(word.size())});
    });
    std::stable_sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
        int order = CompareBytes(Lower(a), Lower(b));
        return order != 0 ? order < 0 : CompareBytes(Stored(a), Stored(b)) < 0;
    });
}

void EditorWordIndex::Clear() {
    buffer_ = nullptr;
    bufferSize_ = 0;
    lower_ = {};
    entries_ = {};
}

bool EditorWordIndex::IsBuiltFrom(const std::vector<char>& buffer, std::uint32_t bufferSize) const {
    return buffer_ != nullptr && buffer_ == buffer.data() && bufferSize_ == bufferSize;
}

std::pair<size_t, size_t> EditorWordIndex::PrefixRange(std::string_view prefix) const {
    auto head = [&](const Entry& e) { return Lower(e).substr(0, prefix.size()); };
    auto first = std::partition_point(entries_.begin(), entries_.end(),
                                      [&](const Entry& e) { return CompareBytes(head(e), prefix) < 0; });
    auto last = std::partition_point(first, entries_.end(),
                                     [&](const Entry& e) { return head(e) == prefix; });
    return {size_t(first - entries_.begin()), size_t(last - entries_.begin())};
}

void EditorWordIndex::Find(std::string_view prefix, std::vector<std::string>& words) const {
    auto [first, last] = PrefixRange(prefix);
    words.reserve(words.size() + (last - first));
    for (size_t i = first; i < last; ++i) words.emplace_back(Stored(entries_[i]));
}

void EditorWordIndex::Erase(std::string_view word) {
    // The erased bytes are NUL now; the lower-case copy still holds the word.
    auto [first, last] = PrefixRange(LowerCopy(word));
    auto begin = entries_.begin() + static_cast<std::ptrdiff_t>(first);
    auto end = entries_.begin() + static_cast<std::ptrdiff_t>(last);
    auto isWord = [&](const Entry& e) { return e.length == word.size() && Stored(e)[0] == '\0'; };
    entries_.erase(std::remove_if(begin, end, isWord), end);
}

}  // namespace pz
