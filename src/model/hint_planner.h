#pragma once
// The hint that shows the way: the first move of a shortest win from the
// player's board, found by the exact search of model/search. The search runs
// a slice at a time (Advance), so the playing scene gives it a bounded number
// of boards each frame and the game never stalls; nothing here uses a thread.
//
// Follow is told the board every frame. The same board changes nothing; a
// board further along the plan (the player, or the hint, played its next
// moves) moves the plan on without a search; any other board starts a new
// search. When the board cannot be won as it stands, a second search tells
// whether the extra bough would save it, if the level still offers one.

#include <cstddef>
#include <optional>
#include <vector>

#include "model/level_refs.h"
#include "model/search/solver.h"

namespace model {

class HintPlanner {
public:
    // Boards taken from the queue in one frame's slice; boards kept before
    // the search gives up (about 40 MB); and the room a search starts with,
    // more than the largest shipped level needs from its start, so no slice
    // pays for the table doubling (1 MB of it is touched at each start).
    static constexpr std::size_t kBoardsPerFrame = 500;
    static constexpr std::size_t kMaxBoards = 1'000'000;
    static constexpr std::size_t kRoomForBoards = 1 << 17;

    enum class Verdict {
        searching,        // not decided yet
        move,             // NextMove is the first move of a shortest win
        won,              // no bird is left to move
        needsExtraBough,  // lost as it stands, won with the extra bough
        lost,             // lost as it stands, and the extra bough does not save it
        tooLarge,         // the search reached its limit without an answer
    };

    explicit HintPlanner(std::size_t maxBoards = kMaxBoards) : maxBoards(maxBoards) {}

    // The boughs in play (rows 0 .. numBough-1) packed for the search. A
    // bough of four birds of one colour has left (between the launch of a
    // completing move's last bird and the clearing of its row it is still
    // on the map).
    static search::PackedBoard PlayerBoard(const LevelRefs::Board& map, int numBough);

    // `extraBoughOffered`: the extra bough could still be added in this level.
    void Follow(const search::PackedBoard& board, bool extraBoughOffered);
    // Takes up to `boards` boards from the running search; answers whether
    // the verdict is decided.
    bool Advance(std::size_t boards);

    Verdict verdict() const { return current; }
    // The move to play now, when the verdict is `move`.
    std::optional<search::Move> NextMove() const;
    // The board the verdict is about (after Follow).
    const search::PackedBoard& Board() const { return board; }
    // Boards expanded by the searches of the current board so far.
    std::size_t BoardsExpanded() const { return expanded; }

private:
    search::SolveOptions Options() const { return {maxBoards, kRoomForBoards}; }
    void Restart();
    void TakeResult(const search::Solution& solution);

    std::size_t maxBoards;
    search::PackedBoard board;
    bool extraOffered = false;
    bool started = false;
    Verdict current = Verdict::searching;
    std::optional<search::Search> running;
    bool searchingWithExtra = false;
    std::size_t expanded = 0;
    // The plan: the boards along the shortest win, path[0] the searched one,
    // and the move from each to the next; `at` is where the player is.
    std::vector<search::PackedBoard> path;
    std::vector<search::Move> moves;
    std::size_t at = 0;
};

}  // namespace model
