#include "model/search/solver.h"

#include <algorithm>
#include <array>

#include "model/search/state_table.h"

namespace model::search {
namespace {

// The moves worth searching. A bough's whole contents onto an empty bough
// only renames boughs, and all empty boughs are alike, so only the first one
// is offered.
template <typename Visit>
void ForEachSearchMove(const PackedBoard& board, Visit&& visit) {
    int firstEmpty = -1;
    for (int d = 0; d < board.BoughCount() && firstEmpty < 0; ++d) {
        if (board.IsEmpty(d)) firstEmpty = d;
    }
    for (int s = 0; s < board.BoughCount(); ++s) {
        const BoughTop& from = board.TopOf(s);
        if (from.code < 0) continue;
        for (int d = 0; d < board.BoughCount(); ++d) {
            if (d == s) continue;
            const BoughTop& to = board.TopOf(d);
            if (to.code < 0) {
                if (d != firstEmpty || from.run == from.filled) continue;
            } else if (to.code != from.code || to.filled == kPerches) {
                continue;
            }
            visit(s, d);
        }
    }
}

// Queue of open nodes by f = g + h; within one f the newest comes first,
// which dives towards a goal instead of widening the frontier.
class BucketQueue {
public:
    struct Entry {
        std::uint32_t node;
        std::uint16_t g;
    };

    void Push(int f, Entry entry) {
        if (static_cast<std::size_t>(f) >= buckets.size()) buckets.resize(f + 1);
        buckets[static_cast<std::size_t>(f)].push_back(entry);
        current = std::min(current, static_cast<std::size_t>(f));
    }
    bool Pop(Entry& entry) {
        while (current < buckets.size() && buckets[current].empty()) ++current;
        if (current >= buckets.size()) return false;
        entry = buckets[current].back();
        buckets[current].pop_back();
        return true;
    }

private:
    std::vector<std::vector<Entry>> buckets;
    std::size_t current = 0;
};

std::vector<Move> RecoverMoves(const StateTable& table, std::uint32_t goal,
                               const PackedBoard& start) {
    std::vector<StateKey> path;
    for (std::uint32_t at = goal; table.Node(at).g > 0; at = table.Node(at).parent) {
        path.push_back(table.Node(at).key);
    }
    std::reverse(path.begin(), path.end());
    // The search ran on sorted boards; replaying from the dealt board finds
    // the move between each pair of boards in the level's own boughIDs.
    std::vector<Move> moves;
    PackedBoard board = start;
    for (const StateKey& next : path) {
        for (const Move& move : LegalMoves(board)) {
            PackedBoard trial = board;
            trial.Play(move.src, move.des);
            if (trial.Key() == next) {
                moves.push_back(move);
                board = trial;
                break;
            }
        }
    }
    return moves;
}

}  // namespace

int LowerBound(const PackedBoard& board) {
    std::array<int, 16> birds{};
    std::array<int, 16> bottoms{};
    int blocks = 0;
    int total = 0;
    for (int b = 0; b < board.BoughCount(); ++b) {
        const std::uint16_t word = board.Word(b);
        if (word == 0) continue;
        const BoughTop& top = PackedBoard::Top(word);
        blocks += top.blocks;
        total += top.filled;
        ++bottoms[static_cast<std::size_t>(top.bottom)];
        for (int p = 0; p < top.filled; ++p) ++birds[((word >> (4 * p)) & 0xF) - 1u];
    }
    int bound = blocks - total / kPerches;
    for (std::size_t c = 0; c < birds.size(); ++c) {
        bound += std::max(0, birds[c] / kPerches - bottoms[c]);
    }
    return bound;
}

struct Search::State {
    PackedBoard start;
    SolveOptions options;
    StateTable table;
    BucketQueue queue;
    std::size_t successors = 0;
};

Search::Search(const PackedBoard& start, const SolveOptions& options)
    : state(std::make_unique<State>(
          State{start, options, StateTable(options.expectedStates), BucketQueue(), 0})) {
    state->queue.Push(LowerBound(start), {state->table.Insert({start.Key(), 0, 0, false}), 0});
}

Search::~Search() = default;
Search::Search(Search&&) noexcept = default;
Search& Search::operator=(Search&&) noexcept = default;

bool Search::Advance(std::size_t boards) {
    if (done) return true;
    StateTable& table = state->table;
    BucketQueue& queue = state->queue;
    const int n = state->start.BoughCount();
    BucketQueue::Entry entry{};
    for (std::size_t taken = 0; taken < boards; ++taken) {
        if (!queue.Pop(entry)) {
            Finish();
            return true;
        }
        SearchNode& node = table.Node(entry.node);
        if (node.closed || node.g != entry.g) continue;  // superseded by a shorter path
        const PackedBoard board = PackedBoard::FromKey(node.key, n);
        if (board.IsWon()) {
            result.status = SolveStatus::Solved;
            result.minMoves = node.g;
            result.moves = RecoverMoves(table, entry.node, state->start);
            Finish();
            return true;
        }
        node.closed = true;
        ++result.statesExplored;
        const std::uint16_t g = entry.g + 1;
        int children = 0;
        ForEachSearchMove(board, [&](int s, int d) {
            ++children;
            PackedBoard child = board;
            child.Play(s, d);
            const StateKey key = child.Key();
            const std::uint32_t known = table.Find(key);
            if (known == StateTable::kNone) {
                queue.Push(g + LowerBound(child), {table.Insert({key, entry.node, g, false}), g});
            } else if (SearchNode& other = table.Node(known); !other.closed && g < other.g) {
                other.g = g;
                other.parent = entry.node;
                queue.Push(g + LowerBound(child), {known, g});
            }
        });
        state->successors += static_cast<std::size_t>(children);
        if (children == 0) ++result.deadEnds;
        if (table.Size() > state->options.maxStates) {
            Finish();
            return true;
        }
    }
    result.statesSeen = table.Size();
    return false;
}

// The figures of a finished search; its boards are let go at once, since a
// finished search in the game can wait a long time before it is replaced.
void Search::Finish() {
    const StateTable& table = state->table;
    if (result.status != SolveStatus::Solved && table.Size() <= state->options.maxStates) {
        result.status = SolveStatus::Unsolvable;
    }
    result.statesSeen = table.Size();
    if (result.statesExplored > 0) {
        result.branching = static_cast<double>(state->successors) / result.statesExplored;
    }
    state.reset();
    done = true;
}

Solution Solve(const PackedBoard& start, const SolveOptions& options) {
    Search search(start, options);
    while (!search.Advance(static_cast<std::size_t>(-1))) {
    }
    return search.Result();
}

LevelVerdict SolveLevel(const PackedBoard& level, bool compareExtra, const SolveOptions& options) {
    LevelVerdict verdict;
    verdict.plain = Solve(level, options);
    const bool roomForExtra = level.BoughCount() < kMaxBoughs;
    if (roomForExtra && (compareExtra || !verdict.plain.Solved())) {
        PackedBoard helped = level;
        helped.AddEmptyBough();
        verdict.withExtra = Solve(helped, options);
    }
    verdict.extraBoughNeeded =
        verdict.plain.status == SolveStatus::Unsolvable && verdict.withExtra.Solved();
    verdict.extraBoughHelps =
        verdict.withExtra.Solved() &&
        (!verdict.plain.Solved() || verdict.withExtra.minMoves < verdict.plain.minMoves);
    return verdict;
}

}  // namespace model::search
