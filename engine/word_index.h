#pragma once
// A trie over the candidates of the dictionary's words of 3 to 10 letters, remembering
// the buffer positions of the words behind each candidate in file order. A board search
// walks the board and the trie together, so it only follows letter chains that begin
// some word instead of trying every word on every cell.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pz {

class WordIndex {
public:
    // Which words a search may find.
    struct Filter {
        int maxLength = 10;                   // longest candidate
        bool wildAllowed = true;              // '*' cells stand for any letter
        std::array<bool, 256> banned{};       // letters no candidate may contain
    };

    void Build(const std::vector<char>& buffer, std::uint32_t bufferSize);
    void Clear();
    bool Empty() const { return nodes_.empty(); }

    // Appends to positions the buffer position of every indexed word whose candidate can
    // be traced on the 56-cell board, unsorted.
    void Search(std::string_view board, const Filter& filter, std::vector<std::uint32_t>& positions) const;

    // The positions of the words whose candidate is exactly candidate.
    void Lookup(std::string_view candidate, std::vector<std::uint32_t>& positions) const;

    // Heap bytes held by the index.
    size_t MemoryBytes() const;

private:
    struct Node {
        std::uint32_t childMask = 0;   // bit i: a child for 'a' + i
        std::uint32_t firstChild = 0;  // children are contiguous, a-z first, by byte value
        std::uint32_t firstPos = 0;
        std::uint32_t posCount = 0;
        std::uint8_t childCount = 0;
        std::uint8_t letter = 0;
    };
    struct Walk;

    int Child(const Node& node, unsigned char letter) const;
    void BuildNodes(const std::vector<unsigned __int128>& keys);

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> positions_;
    // Per-node marks of one search; one search runs at a time.
    mutable std::vector<std::uint8_t> found_;
    mutable std::vector<std::uint32_t> foundNodes_;
};

}  // namespace pz
