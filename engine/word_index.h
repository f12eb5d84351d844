#pragma once
// A trie over the candidates of the dictionary's words of 3 to 10 letters, remembering
// the buffer positions of the words behind each candidate in file order. A board search
// walks the board and the trie together, so it only follows letter chains that begin
// some word instead of trying every word on every cell. It never enters a branch whose
// words are all found already, longer than any path on the board, or later in the file
// than the words the list can still take: wild tiles match any letter, and without that
// bound a board of many wilds would walk every path of wild cells through every branch.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace pz {

class WordIndex {
public:
    // Which words a search may find.
    struct Filter {
        int maxLength = 10;                   // longest candidate
        bool wildAllowed = true;              // '*' cells stand for any letter
        std::array<bool, 256> banned{};       // letters no candidate may contain
        // Only the first `limit` wanted words in file order are asked for: a word is wanted
        // when its stored form in `words` (the word buffer) has minWord to maxWord letters.
        const char* words = nullptr;
        size_t minWord = 0;
        size_t maxWord = SIZE_MAX;
        size_t limit = SIZE_MAX;
    };

    // What one search writes: per-node marks and counts, the best positions so far. The
    // caller keeps one per thread and hands it to each search, so a search never writes the
    // index and several threads may search one index at once. A scratch sized for the index
    // once is reused without allocating.
    class Scratch {
    public:
        // Trie nodes the last search entered: its work, whatever the machine's speed.
        size_t Steps() const { return steps_; }
        size_t MemoryBytes() const;

    private:
        friend class WordIndex;
        const WordIndex* index_ = nullptr;  // the index and build the arrays are sized for
        std::uint64_t build_ = 0;
        std::vector<std::uint8_t> found_;
        std::vector<std::uint32_t> foundNodes_;
        // Wanted words not yet found in each node's branch, the node itself included.
        // Between searches it holds the counts of the default filter.
        std::vector<std::uint32_t> unfound_;
        // (node, count) of every branch settled by the running search, to undo afterwards.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> settled_;
        // The earliest wanted words found so far, a max-heap of at most `limit` positions.
        std::vector<std::uint32_t> best_;
        size_t limit_ = SIZE_MAX;
        size_t steps_ = 0;
    };

    void Build(const std::vector<char>& buffer, std::uint32_t bufferSize);
    void Clear();
    bool Empty() const { return nodes_.empty(); }

    // Appends to positions the buffer positions of the first `limit` wanted words whose
    // candidate can be traced on the 56-cell board, unsorted.
    void Search(std::string_view board, const Filter& filter, Scratch& scratch,
                std::vector<std::uint32_t>& positions) const;

    // The positions of the words whose candidate is exactly candidate.
    void Lookup(std::string_view candidate, std::vector<std::uint32_t>& positions) const;

    // Heap bytes held by the index.
    size_t MemoryBytes() const;
    size_t NodeCount() const { return nodes_.size(); }

    // The sort key of one word while the index is built (defined beside the build).
    struct Key;

private:
    struct Node {
        std::uint32_t childMask = 0;   // bit i: a child for 'a' + i
        std::uint32_t firstChild = 0;  // children are contiguous, a-z first, by byte value
        std::uint32_t firstPos = 0;
        std::uint32_t posCount = 0;
        std::uint32_t parent = 0;
        std::uint32_t minPos = UINT32_MAX;  // the earliest word in the node's branch
        std::uint8_t childCount = 0;
        std::uint8_t letter = 0;
        std::uint8_t depth = 0;  // letters from the root
    };
    struct Walk;

    int Child(const Node& node, unsigned char letter) const;
    void BuildNodes(const std::vector<Key>& keys);
    bool IsTarget(const Node& node, const Filter& filter) const;
    bool Open(Scratch& s, std::uint32_t node) const;
    void Keep(Scratch& s, const Node& node, const Filter& filter) const;
    void CountTargets(const Filter& filter, std::vector<std::uint32_t>& unfound) const;
    void Settle(Scratch& s, std::uint32_t node, std::uint32_t count) const;
    void Unsettle(Scratch& s, std::uint32_t node, std::uint32_t count) const;
    // Sizes the scratch for this index and fills in the default counts, once per build.
    void Prepare(Scratch& s) const;

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> positions_;
    // The unfound counts of the default filter, where every search's counts start.
    std::vector<std::uint32_t> defaultUnfound_;
    // Told apart by a scratch prepared for an earlier build of this index.
    std::uint64_t build_ = 0;
};

}  // namespace pz
