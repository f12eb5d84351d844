#include "engine/word_index.h"

#include <algorithm>
#include <bit>

#include "engine/candidate.h"
#include "engine/dictionary.h"
#include "engine/honeycomb.h"

namespace pz {

namespace {

constexpr size_t MIN_INDEXED = 3;
constexpr size_t MAX_INDEXED = 10;
using Key = unsigned __int128;

// A key holds the candidate's bytes from the top (so keys sort like the candidates, a
// shorter prefix first) and the word's position in the low 32 bits (so equal candidates
// sort in file order).
Key MakeKey(std::string_view candidate, std::uint32_t pos) {
    Key key = pos;
    for (size_t i = 0; i < candidate.size(); ++i)
        key |= static_cast<Key>(static_cast<unsigned char>(candidate[i])) << (120 - 8 * i);
    return key;
}

unsigned char ByteAt(Key key, size_t depth) {
    return depth < MAX_INDEXED ? static_cast<unsigned char>(key >> (120 - 8 * depth)) : 0;
}

bool IsSmallLetter(unsigned char c) { return c >= 'a' && c <= 'z'; }

size_t CandidateLength(Key key) {
    size_t length = 0;
    while (length < MAX_INDEXED && ByteAt(key, length) != 0) ++length;
    return length;
}

// Nodes of the trie over sorted keys: the root plus, for each key, the letters beyond
// what it shares with the key before it. Reserving exactly keeps the build from holding
// twice the memory while vectors grow.
size_t CountNodes(const std::vector<Key>& keys) {
    size_t nodes = 1;
    for (size_t i = 0; i < keys.size(); ++i) {
        size_t length = CandidateLength(keys[i]);
        size_t shared = 0;
        if (i > 0)
            while (shared < length && ByteAt(keys[i], shared) == ByteAt(keys[i - 1], shared)) ++shared;
        nodes += length - shared;
    }
    return nodes;
}

}  // namespace

void WordIndex::Clear() {
    nodes_ = {};
    positions_ = {};
    found_ = {};
    foundNodes_ = {};
}

void WordIndex::Build(const std::vector<char>& buffer, std::uint32_t bufferSize) {
    Clear();
    auto indexed = [](std::string_view word) { return word.size() >= MIN_INDEXED && word.size() <= MAX_INDEXED; };
    size_t count = 0;
    ForEachWord(buffer, bufferSize, [&](std::uint32_t, std::string_view word) { count += indexed(word); });
    std::vector<Key> keys;
    keys.reserve(count);
    char candidate[MAX_INDEXED];
    ForEachWord(buffer, bufferSize, [&](std::uint32_t pos, std::string_view word) {
        if (indexed(word)) keys.push_back(MakeKey({candidate, MakeCandidate(word, candidate)}, pos));
    });
    std::sort(keys.begin(), keys.end());
    BuildNodes(keys);
    found_.assign(nodes_.size(), 0);
}

// Breadth first, so that the children of every node are contiguous.
void WordIndex::BuildNodes(const std::vector<Key>& keys) {
    struct Range {
        std::uint32_t begin, end, depth;
    };
    const size_t nodeCount = CountNodes(keys);
    std::vector<Range> ranges;
    ranges.reserve(nodeCount);
    ranges.push_back({0, static_cast<std::uint32_t>(keys.size()), 0});
    nodes_.reserve(nodeCount);
    nodes_.emplace_back();
    positions_.reserve(keys.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Range range = ranges[i];
        std::uint32_t p = range.begin;
        // Keys whose candidate ends here come first: a zero byte sorts before any letter.
        nodes_[i].firstPos = static_cast<std::uint32_t>(positions_.size());
        for (; p < range.end && ByteAt(keys[p], range.depth) == 0; ++p)
            positions_.push_back(static_cast<std::uint32_t>(keys[p]));
        nodes_[i].posCount = static_cast<std::uint32_t>(positions_.size()) - nodes_[i].firstPos;
        nodes_[i].firstChild = static_cast<std::uint32_t>(nodes_.size());
        while (p < range.end) {
            unsigned char letter = ByteAt(keys[p], range.depth);
            std::uint32_t q = p;
            while (q < range.end && ByteAt(keys[q], range.depth) == letter) ++q;
            Node child;
            child.letter = letter;
            nodes_.push_back(child);
            ranges.push_back({p, q, range.depth + 1});
            ++nodes_[i].childCount;
            if (IsSmallLetter(letter)) nodes_[i].childMask |= 1u << (letter - 'a');
            p = q;
        }
    }
}

int WordIndex::Child(const Node& node, unsigned char letter) const {
    if (IsSmallLetter(letter)) {
        std::uint32_t bit = 1u << (letter - 'a');
        if (!(node.childMask & bit)) return -1;
        return static_cast<int>(node.firstChild + std::popcount(node.childMask & (bit - 1)));
    }
    for (std::uint32_t c = node.firstChild; c < node.firstChild + node.childCount; ++c)
        if (nodes_[c].letter == letter) return static_cast<int>(c);
    return -1;
}

// One board search: depth first over cells and trie nodes together, no allocation.
struct WordIndex::Walk {
    const WordIndex& index;
    std::string_view board;
    const Filter& filter;

    void Enter(std::uint32_t node, int cell, std::uint64_t used, int length) const {
        const Node& n = index.nodes_[node];
        if (n.posCount && !index.found_[node]) {
            index.found_[node] = 1;
            index.foundNodes_.push_back(node);
        }
        if (length >= filter.maxLength || n.childCount == 0) return;
        const CellNeighbours& next = Neighbours(cell);
        for (int i = 0; i < next.count; ++i) {
            int to = next.cells[static_cast<size_t>(i)];
            if (!(used & (std::uint64_t{1} << to))) Step(n, to, used, length);
        }
    }

    // Follows every child that the board character at cell can stand for.
    void Step(const Node& from, int cell, std::uint64_t used, int length) const {
        unsigned char b = static_cast<unsigned char>(board[static_cast<size_t>(cell)]);
        used |= std::uint64_t{1} << cell;
        if (b == WILD_TILE && filter.wildAllowed) {
            for (std::uint32_t c = from.firstChild; c < from.firstChild + from.childCount; ++c)
                if (!filter.banned[index.nodes_[c].letter]) Enter(c, cell, used, length + 1);
            return;
        }
        if (filter.banned[b]) return;
        int child = index.Child(from, b);
        if (child >= 0) Enter(static_cast<std::uint32_t>(child), cell, used, length + 1);
    }
};

void WordIndex::Search(std::string_view board, const Filter& filter,
                       std::vector<std::uint32_t>& positions) const {
    if (nodes_.empty() || board.size() < static_cast<size_t>(BOARD_CELLS)) return;
    Walk walk{*this, board, filter};
    for (int cell = 0; cell < BOARD_CELLS; ++cell) walk.Step(nodes_[0], cell, 0, 0);
    for (std::uint32_t node : foundNodes_) {
        const Node& n = nodes_[node];
        positions.insert(positions.end(), positions_.begin() + n.firstPos,
                         positions_.begin() + n.firstPos + n.posCount);
        found_[node] = 0;
    }
    foundNodes_.clear();
}

void WordIndex::Lookup(std::string_view candidate, std::vector<std::uint32_t>& positions) const {
    if (nodes_.empty()) return;
    int node = 0;
    for (char c : candidate) {
        node = Child(nodes_[static_cast<size_t>(node)], static_cast<unsigned char>(c));
        if (node < 0) return;
    }
    const Node& n = nodes_[static_cast<size_t>(node)];
    positions.insert(positions.end(), positions_.begin() + n.firstPos,
                     positions_.begin() + n.firstPos + n.posCount);
}

size_t WordIndex::MemoryBytes() const {
    return nodes_.capacity() * sizeof(Node) + positions_.capacity() * sizeof(std::uint32_t) +
           found_.capacity() + foundNodes_.capacity() * sizeof(std::uint32_t);
}

}  // namespace pz
