#pragma once
// A board packed for search: one 16-bit word per bough, perch p in nibble p,
// holding the bird code + 1 (0 is an empty perch). Birds fill perches from 0
// upward, so a bough's word is below 16^k exactly when it holds k birds.
//
// Boughs keep their identifiers (index = boughID); the canonical key sorts
// them, so boards that differ only by the order of their boughs share a key.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace model::search {

inline constexpr int kPerches = 4;
inline constexpr int kMaxBoughs = 12;      // slots on the board
inline constexpr int kBirdTemplates = 12;  // bird codes 0..11

// One move as the game records it: source, destination, birds carried.
struct Move {
    int src = 0;
    int des = 0;
    int count = 0;

    bool operator==(const Move&) const = default;
};

// All twelve words of a board, sorted. The extra bough only joins levels of at
// most 11 boughs, so no board the game can show has more than 12.
using StateKey = std::array<std::uint64_t, 3>;

struct BoughTop {
    std::int8_t code = -1;    // top bird code, -1 when empty
    std::int8_t run = 0;      // birds in the top run
    std::int8_t filled = 0;   // birds on the bough
    std::int8_t blocks = 0;   // maximal runs of one code, bottom to top
    std::int8_t bottom = -1;  // code on perch 0, -1 when empty
};

class PackedBoard {
public:
    PackedBoard() = default;
    // Rows of bird codes, perch 0 first (the level document's `values`).
    static PackedBoard FromRows(const std::vector<std::vector<int>>& rows);
    // Words in boughID order; boughs past the twelfth are left out.
    static PackedBoard FromWords(std::span<const std::uint16_t> words);
    std::vector<std::vector<int>> ToRows() const;

    int BoughCount() const { return count; }
    std::uint16_t Word(int bough) const { return words[static_cast<std::size_t>(bough)]; }
    void SetWord(int bough, std::uint16_t word) { words[static_cast<std::size_t>(bough)] = word; }
    // Appends an empty bough (the extra bough takes the spare row); a board of
    // 12 boughs has no room for it and stays as it is.
    void AddEmptyBough();

    static const BoughTop& Top(std::uint16_t word);
    // Four birds of one code: the bough is complete and leaves the board.
    static bool IsCompleteWord(std::uint16_t word);
    BoughTop TopOf(int bough) const { return Top(Word(bough)); }
    bool IsEmpty(int bough) const { return Word(bough) == 0; }
    bool IsFull(int bough) const { return Word(bough) >= 0x1000; }
    bool IsWon() const;
    int BirdCount() const;

    // The move rule: src not empty, des another bough, des not full, and des
    // empty or topped with src's code. The carried count is the smaller of
    // src's top run and des's free perches; 0 when the move is not allowed.
    int BirdsToMove(int src, int des) const;
    // Plays a move of BirdsToMove birds (at least one) and clears the
    // destination when it has become four birds of one code. Answers the
    // code that completed, or -1.
    int Play(int src, int des);

    StateKey Key() const;
    static PackedBoard FromKey(const StateKey& key, int boughCount);

    bool operator==(const PackedBoard&) const = default;

private:
    std::array<std::uint16_t, kMaxBoughs> words{};
    int count = 0;
};

// One bough's word from its bird codes, perch 0 first; the first empty perch
// (a negative code) ends the row.
std::uint16_t PackRow(std::span<const int> row);

// Legal moves of a board, one per (src, des), in identifier order.
std::vector<Move> LegalMoves(const PackedBoard& board);
// The same into `moves`, reusing its storage (hot loops).
void LegalMoves(const PackedBoard& board, std::vector<Move>& moves);

}  // namespace model::search
