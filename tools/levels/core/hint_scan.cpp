/*
 * Finds the move the hint gives on a board, and can press it again and again to see whether it
 * wins. ScanGroups lays out the order of bough pairs, PairCandidate gives a pair its direction,
 * and HintMove takes the first usable one or falls back on an empty bough. PressHintUntilWon plays
 * that move and passes it back as `last`. The first match wins, so reordering groups or pairs
 * changes the hint.
 */
#include "levels/core/hint_scan.h"

namespace levels {
namespace {

using Pair = std::pair<int, int>;

// The candidate of one pair, or a move of 0 birds when the pair gives none.
Move PairCandidate(const PackedBoard& board, int a, int b) {
    const BoughTop& ta = board.TopOf(a);
    const BoughTop& tb = board.TopOf(b);
    if (ta.code != tb.code) return {};
    const auto fullOrEmpty = [&](int bough) { return board.IsFull(bough) || board.IsEmpty(bough); };
    if (fullOrEmpty(a)) {
        if (fullOrEmpty(b)) return {};
        // The 1 only marks the pair as usable; HintMove replaces it with the real number of birds.
        return {a, b, 1};
    }
    // When `a` is neither full nor empty it receives: partly filled boughs 0 and 1 with the same
    // top give 1 into 0.
    return {b, a, 1};
}

}  // namespace

// For 5 boughs the groups are 0-1, then 0-2 1-3 0-3 1-2, then 2-3, and last the odd bough 4 with
// 1, 0, 3 and 2.
std::vector<std::vector<Pair>> ScanGroups(int numBough) {
    std::vector<std::vector<Pair>> groups;
    const int c = numBough / 2;
    for (int i = 0; i < c; ++i) {
        for (int j = i; j < c; ++j) {
            if (j == i) {
                groups.push_back({{2 * i, 2 * i + 1}});
            } else {
                groups.push_back({{2 * i, 2 * j},
                                  {2 * i + 1, 2 * j + 1},
                                  {2 * i, 2 * j + 1},
                                  {2 * i + 1, 2 * j}});
            }
        }
    }
    if (numBough % 2 == 1) {
        std::vector<Pair> last;
        for (int j = 0; j < c; ++j) {
            last.push_back({2 * j + 1, 2 * c});
            last.push_back({2 * j, 2 * c});
        }
        groups.push_back(last);
    }
    return groups;
}

std::optional<Move> HintMove(const PackedBoard& board, const std::optional<Move>& last) {
    for (const auto& group : ScanGroups(board.BoughCount())) {
        for (const auto& [a, b] : group) {
            Move candidate = PairCandidate(board, a, b);
            if (candidate.count == 0) continue;
            const BoughTop& from = board.TopOf(candidate.src);
            const int freePerches = kPerches - board.TopOf(candidate.des).filled;
            // A run of 3 facing 2 free perches moves 2.
            candidate.count = std::min<int>(from.run, freePerches);
            if (last && last->src == candidate.des && last->des == candidate.src &&
                last->count == candidate.count) {
                break;
            }
            return candidate;
        }
    }
    int empty = -1;
    int occupied = -1;
    // Counting down makes the last write to each variable the lowest bough of its kind.
    for (int b = board.BoughCount() - 1; b >= 0; --b) {
        (board.IsEmpty(b) ? empty : occupied) = b;
    }
    if (empty < 0 || occupied < 0) return std::nullopt;
    return Move{occupied, empty, board.TopOf(occupied).run};
}

// The board is a copy, so the caller's own stays as it was.
std::optional<int> PressHintUntilWon(PackedBoard board, int maxPresses) {
    std::optional<Move> last;
    for (int press = 1; press <= maxPresses; ++press) {
        const std::optional<Move> move = HintMove(board, last);
        if (!move || move->count == 0) return std::nullopt;
        const bool completed = board.Play(move->src, move->des) >= 0;
        if (board.IsWon()) return press;
        // A completion marker follows a completing move, so nothing is a
        // duplicate of it.
        last = completed ? std::nullopt : move;
    }
    return std::nullopt;
}

}  // namespace levels
