#pragma once
// The dictionary editor's search as you type. The words of three letters or more are
// sorted ignoring case once per loaded word buffer; each keystroke is then a binary search
// for the typed prefix instead of a walk over every word of a list of 650,000.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pz {

// The editor's list order: lower-case bytes first, then the stored bytes, so that "Cat"
// and "cat" sit side by side in a fixed order.
bool LessIgnoringCase(std::string_view a, std::string_view b);

class EditorWordIndex {
public:
    // Indexes the words the word walk visits in the buffer, of 3 letters or more. The
    // buffer must stay unchanged until Clear, except through Erase.
    void Build(const std::vector<char>& buffer, std::uint32_t bufferSize);
    void Clear();
    // Built from this very buffer, as it is now.
    bool IsBuiltFrom(const std::vector<char>& buffer, std::uint32_t bufferSize) const;

    // The stored form of every word whose lower-case form begins with prefix, taken as
    // typed (capitals therefore match nothing), in list order.
    void Find(std::string_view prefix, std::vector<std::string>& words) const;

    // Forgets the copies of word (exact bytes) that were just erased from the buffer.
    void Erase(std::string_view word);

private:
    struct Entry {
        std::uint32_t pos;
        std::uint32_t length;
    };
    std::string_view Stored(const Entry& e) const { return {buffer_ + e.pos, e.length}; }
    std::string_view Lower(const Entry& e) const { return {lower_.data() + e.pos, e.length}; }
    std::pair<size_t, size_t> PrefixRange(std::string_view prefix) const;

    const char* buffer_ = nullptr;
    std::uint32_t bufferSize_ = 0;
    std::string lower_;  // the buffer in lower case, same positions
    std::vector<Entry> entries_;
};

}  // namespace pz
