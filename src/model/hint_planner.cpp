#include "model/hint_planner.h"

#include <algorithm>
#include <array>

namespace model {

search::PackedBoard HintPlanner::PlayerBoard(const LevelRefs::Board& map, int numBough) {
    std::array<std::uint16_t, search::kMaxBoughs> words{};
    const std::size_t count =
        std::min({static_cast<std::size_t>(std::max(numBough, 0)), map.size(), words.size()});
    for (std::size_t b = 0; b < count; ++b) {
        const std::uint16_t word = search::PackRow(map[b]);
        words[b] = search::PackedBoard::IsCompleteWord(word) ? 0 : word;
    }
    return search::PackedBoard::FromWords({words.data(), count});
}

void HintPlanner::Follow(const search::PackedBoard& next, bool extraBoughOffered) {
    if (started && next == board && extraBoughOffered == extraOffered) return;
    const bool sameOffer = started && extraBoughOffered == extraOffered;
    board = next;
    extraOffered = extraBoughOffered;
    started = true;
    if (sameOffer && (current == Verdict::move || current == Verdict::won)) {
        const auto later =
            std::find(path.begin() + static_cast<std::ptrdiff_t>(at), path.end(), next);
        if (later != path.end()) {
            at = static_cast<std::size_t>(later - path.begin());
            current = at < moves.size() ? Verdict::move : Verdict::won;
            return;
        }
    }
    Restart();
}

void HintPlanner::Restart() {
    path.clear();
    moves.clear();
    at = 0;
    expanded = 0;
    searchingWithExtra = false;
    current = Verdict::searching;
    running.emplace(board, Options());
}

bool HintPlanner::Advance(std::size_t boards) {
    if (!running) return current != Verdict::searching;
    const std::size_t before = running->Result().statesExplored;
    const bool finished = running->Advance(boards);
    expanded += running->Result().statesExplored - before;
    if (!finished) return false;
    const search::Solution solution = running->Result();
    running.reset();
    TakeResult(solution);
    return current != Verdict::searching;
}

void HintPlanner::TakeResult(const search::Solution& solution) {
    if (searchingWithExtra) {
        current = solution.Solved() ? Verdict::needsExtraBough : Verdict::lost;
        return;
    }
    switch (solution.status) {
        case search::SolveStatus::Solved: {
            moves = solution.moves;
            path.assign(1, board);
            for (const search::Move& move : moves) {
                search::PackedBoard after = path.back();
                after.Play(move.src, move.des);
                path.push_back(after);
            }
            current = moves.empty() ? Verdict::won : Verdict::move;
            return;
        }
        case search::SolveStatus::Unsolvable:
            if (extraOffered && board.BoughCount() < search::kMaxBoughs) {
                search::PackedBoard helped = board;
                helped.AddEmptyBough();
                searchingWithExtra = true;
                running.emplace(helped, Options());
                return;
            }
            current = Verdict::lost;
            return;
        case search::SolveStatus::LimitReached:
            current = Verdict::tooLarge;
            return;
    }
}

std::optional<search::Move> HintPlanner::NextMove() const {
    if (current != Verdict::move || at >= moves.size()) return std::nullopt;
    return moves[at];
}

}  // namespace model
