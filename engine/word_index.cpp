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

}  // namespace

// A candidate's bytes from the top (so keys sort like the candidates, a shorter prefix
// first), then the word's position (so equal candidates sort in file order): bytes 0-7 in
// high, bytes 8-9 in the top of low, the position in its low 32 bits. Two words compared as
// a pair, so that no compiler's 128-bit integer is needed.
struct WordIndex::Key {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend auto operator<=>(const Key&, const Key&) = default;
    std::uint32_t Position() const { return static_cast<std::uint32_t>(low); }
};

namespace {

using Key = WordIndex::Key;
static_assert(MAX_INDEXED <= 10, "a key holds 10 candidate bytes");

Key MakeKey(std::string_view candidate, std::uint32_t pos) {
    Key key;
    key.low = pos;
    for (size_t i = 0; i < candidate.size(); ++i) {
        const std::uint64_t byte = static_cast<unsigned char>(candidate[i]);
        if (i < 8) key.high |= byte << (56 - 8 * i);
        else key.low |= byte << (120 - 8 * i);
    }
    return key;
}

unsigned char ByteAt(const Key& key, size_t depth) {
    if (depth >= MAX_INDEXED) return 0;
    return static_cast<unsigned char>(depth < 8 ? key.high >> (56 - 8 * depth) : key.low >> (120 - 8 * depth));
}

bool IsSmallLetter(unsigned char c) { return c >= 'a' && c <= 'z'; }

size_t CandidateLength(const Key& key) {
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
    defaultUnfound_ = {};
    ++build_;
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
    for (size_t i = nodes_.size(); i-- > 1;) {
        Node& n = nodes_[i];
        if (n.posCount) n.minPos = std::min(n.minPos, positions_[n.firstPos]);  // ascending
        nodes_[n.parent].minPos = std::min(nodes_[n.parent].minPos, n.minPos);
    }
    defaultUnfound_.assign(nodes_.size(), 0);
    CountTargets(Filter{}, defaultUnfound_);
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
            positions_.push_back(keys[p].Position());
        nodes_[i].posCount = static_cast<std::uint32_t>(positions_.size()) - nodes_[i].firstPos;
        nodes_[i].firstChild = static_cast<std::uint32_t>(nodes_.size());
        while (p < range.end) {
            unsigned char letter = ByteAt(keys[p], range.depth);
            std::uint32_t q = p;
            while (q < range.end && ByteAt(keys[q], range.depth) == letter) ++q;
            Node child;
            child.letter = letter;
            child.parent = static_cast<std::uint32_t>(i);
            child.depth = static_cast<std::uint8_t>(range.depth + 1);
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

bool WordIndex::IsTarget(const Node& node, const Filter& filter) const {
    return node.posCount > 0 && node.depth <= filter.maxLength;
}

// Children follow their parent in the node array, so one backward pass sums every branch.
void WordIndex::CountTargets(const Filter& filter, std::vector<std::uint32_t>& unfound) const {
    for (size_t i = 0; i < nodes_.size(); ++i) unfound[i] = IsTarget(nodes_[i], filter);
    for (size_t i = nodes_.size(); i-- > 1;) {
        const Node& n = nodes_[i];
        if (filter.banned[n.letter]) unfound[i] = 0;  // never entered
        unfound[n.parent] += unfound[i];
    }
}

void WordIndex::Prepare(Scratch& s) const {
    if (s.index_ == this && s.build_ == build_) return;
    s.index_ = this;
    s.build_ = build_;
    s.found_.assign(nodes_.size(), 0);
    s.unfound_ = defaultUnfound_;
    s.foundNodes_.clear();
    s.settled_.clear();
    s.best_.clear();
}

// A branch is worth entering while it holds unfound words that could still be among the
// earliest `limit`. One whose words all come too late is settled for the rest of the
// search, so its ancestors can close as well.
bool WordIndex::Open(Scratch& s, std::uint32_t node) const {
    if (s.unfound_[node] == 0) return false;
    if (s.best_.size() < s.limit_ || nodes_[node].minPos < s.best_.front()) return true;
    Settle(s, node, s.unfound_[node]);
    return false;
}

void WordIndex::Keep(Scratch& s, const Node& node, const Filter& filter) const {
    std::vector<std::uint32_t>& best = s.best_;
    for (std::uint32_t i = node.firstPos; i < node.firstPos + node.posCount; ++i) {
        const std::uint32_t pos = positions_[i];
        if (filter.words) {
            const size_t length = std::string_view(filter.words + pos).size();
            if (length < filter.minWord || length > filter.maxWord) continue;
        }
        if (best.size() < s.limit_) {
            best.push_back(pos);
            std::push_heap(best.begin(), best.end());
        } else if (pos < best.front()) {
            std::pop_heap(best.begin(), best.end());
            best.back() = pos;
            std::push_heap(best.begin(), best.end());
        } else {
            return;  // the node's later words come later still
        }
    }
}

void WordIndex::Settle(Scratch& s, std::uint32_t node, std::uint32_t count) const {
    s.settled_.emplace_back(node, count);
    for (;;) {
        s.unfound_[node] -= count;
        if (node == 0) return;
        node = nodes_[node].parent;
    }
}

void WordIndex::Unsettle(Scratch& s, std::uint32_t node, std::uint32_t count) const {
    for (;;) {
        s.unfound_[node] += count;
        if (node == 0) return;
        node = nodes_[node].parent;
    }
}

namespace {

bool IsDefaultFilter(const WordIndex::Filter& f) {
    const WordIndex::Filter plain;
    return f.maxLength >= plain.maxLength && f.banned == plain.banned;
}

// The most cells a path can use on this board, up to limit. Words longer than that are
// never found, and counting them as unfound would keep their branches open.
struct PathReach {
    std::string_view board;
    const WordIndex::Filter& filter;
    int limit;

    bool Usable(int cell) const {
        unsigned char b = static_cast<unsigned char>(board[static_cast<size_t>(cell)]);
        if (b == WILD_TILE) return filter.wildAllowed;
        return b != EMPTY_CELL && !filter.banned[b];
    }
    int From(int cell, std::uint64_t used, int length) const {
        if (length >= limit) return length;
        int best = length;
        const CellNeighbours& next = Neighbours(cell);
        for (int i = 0; i < next.count && best < limit; ++i) {
            int to = next.cells[static_cast<size_t>(i)];
            if (!(used & (std::uint64_t{1} << to)) && Usable(to))
                best = std::max(best, From(to, used | (std::uint64_t{1} << to), length + 1));
        }
        return best;
    }
    int Longest() const {
        int best = 0;
        for (int cell = 0; cell < BOARD_CELLS && best < limit; ++cell)
            if (Usable(cell)) best = std::max(best, From(cell, std::uint64_t{1} << cell, 1));
        return best;
    }
};

}  // namespace

// One board search: depth first over cells and trie nodes together, no allocation. A
// branch without unfound words is never entered.
struct WordIndex::Walk {
    const WordIndex& index;
    Scratch& s;
    std::string_view board;
    const Filter& filter;

    void Enter(std::uint32_t node, int cell, std::uint64_t used, int length) const {
        const Node& n = index.nodes_[node];
        ++s.steps_;
        if (!s.found_[node] && index.IsTarget(n, filter)) {
            s.found_[node] = 1;
            s.foundNodes_.push_back(node);
            index.Settle(s, node, 1);
            index.Keep(s, n, filter);
        }
        if (length >= filter.maxLength || !index.Open(s, node)) return;
        const CellNeighbours& next = Neighbours(cell);
        for (int i = 0; i < next.count; ++i) {
            int to = next.cells[static_cast<size_t>(i)];
            if (!(used & (std::uint64_t{1} << to))) Step(n, to, used, length);
            if (!index.Open(s, node)) return;
        }
    }

    // Follows every child that the board character at cell can stand for.
    void Step(const Node& from, int cell, std::uint64_t used, int length) const {
        unsigned char b = static_cast<unsigned char>(board[static_cast<size_t>(cell)]);
        used |= std::uint64_t{1} << cell;
        if (b == WILD_TILE && filter.wildAllowed) {
            for (std::uint32_t c = from.firstChild; c < from.firstChild + from.childCount; ++c)
                if (index.Open(s, c)) Enter(c, cell, used, length + 1);
            return;
        }
        int child = index.Child(from, b);
        if (child >= 0 && index.Open(s, static_cast<std::uint32_t>(child)))
            Enter(static_cast<std::uint32_t>(child), cell, used, length + 1);
    }
};

void WordIndex::Search(std::string_view board, const Filter& filter, Scratch& s,
                       std::vector<std::uint32_t>& positions) const {
    s.steps_ = 0;
    if (nodes_.empty() || board.size() < static_cast<size_t>(BOARD_CELLS) || filter.limit == 0) return;
    Prepare(s);
    Filter bounded = filter;
    bounded.maxLength = PathReach{board, filter, std::min(filter.maxLength, static_cast<int>(MAX_INDEXED))}.Longest();
    const bool plain = IsDefaultFilter(bounded);
    if (!plain) CountTargets(bounded, s.unfound_);
    s.limit_ = filter.limit;
    Walk walk{*this, s, board, bounded};
    for (int cell = 0; cell < BOARD_CELLS && Open(s, 0); ++cell) walk.Step(nodes_[0], cell, 0, 0);
    positions.insert(positions.end(), s.best_.begin(), s.best_.end());
    s.best_.clear();
    for (std::uint32_t node : s.foundNodes_) s.found_[node] = 0;
    s.foundNodes_.clear();
    if (plain)
        for (auto [node, count] : s.settled_) Unsettle(s, node, count);
    s.settled_.clear();
    if (!plain) s.unfound_ = defaultUnfound_;  // a copy, without reallocating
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
    return nodes_.capacity() * sizeof(Node) +
           (positions_.capacity() + defaultUnfound_.capacity()) * sizeof(std::uint32_t);
}

size_t WordIndex::Scratch::MemoryBytes() const {
    return found_.capacity() + (foundNodes_.capacity() + unfound_.capacity() + best_.capacity()) * sizeof(std::uint32_t) +
           settled_.capacity() * sizeof(settled_.front());
}

}  // namespace pz
