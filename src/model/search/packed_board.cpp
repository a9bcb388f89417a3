#include "model/search/packed_board.h"

#include <algorithm>
#include <functional>

namespace model::search {
namespace {

constexpr int Nibble(std::uint32_t word, int perch) {
    return static_cast<int>((word >> (4 * perch)) & 0xFu);
}

constexpr BoughTop ComputeTop(std::uint32_t word) {
    BoughTop top;
    int k = kPerches - 1;
    while (k >= 0 && Nibble(word, k) == 0) --k;
    if (k < 0) return top;
    const int nibble = Nibble(word, k);
    top.code = static_cast<std::int8_t>(nibble - 1);
    top.filled = static_cast<std::int8_t>(k + 1);
    int run = 0;
    while (k >= 0 && Nibble(word, k) == nibble) {
        ++run;
        --k;
    }
    top.run = static_cast<std::int8_t>(run);
    top.bottom = static_cast<std::int8_t>(Nibble(word, 0) - 1);
    int blocks = 1;
    for (int p = 1; p < top.filled; ++p) {
        if (Nibble(word, p) != Nibble(word, p - 1)) ++blocks;
    }
    top.blocks = static_cast<std::int8_t>(blocks);
    return top;
}

// Every word the search meets is looked up here instead of being decoded.
const std::array<BoughTop, 1 << 16> kTops = [] {
    std::array<BoughTop, 1 << 16> tops{};
    for (std::uint32_t w = 0; w < tops.size(); ++w) tops[w] = ComputeTop(w);
    return tops;
}();

}  // namespace

std::uint16_t PackRow(std::span<const int> row) {
    std::uint16_t word = 0;
    for (int p = 0; p < kPerches && p < static_cast<int>(row.size()); ++p) {
        if (row[static_cast<std::size_t>(p)] < 0) break;
        word |= static_cast<std::uint16_t>((row[static_cast<std::size_t>(p)] + 1) << (4 * p));
    }
    return word;
}

PackedBoard PackedBoard::FromRows(const std::vector<std::vector<int>>& rows) {
    PackedBoard board;
    board.count = static_cast<int>(std::min<std::size_t>(rows.size(), kMaxBoughs));
    for (int b = 0; b < board.count; ++b)
        board.SetWord(b, PackRow(rows[static_cast<std::size_t>(b)]));
    return board;
}

PackedBoard PackedBoard::FromWords(std::span<const std::uint16_t> words) {
    PackedBoard board;
    board.count = static_cast<int>(std::min<std::size_t>(words.size(), kMaxBoughs));
    std::copy_n(words.begin(), board.count, board.words.begin());
    return board;
}

std::vector<std::vector<int>> PackedBoard::ToRows() const {
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(count));
    for (int b = 0; b < count; ++b) {
        for (int p = 0; p < kPerches && Nibble(Word(b), p) != 0; ++p) {
            rows[static_cast<std::size_t>(b)].push_back(Nibble(Word(b), p) - 1);
        }
    }
    return rows;
}

void PackedBoard::AddEmptyBough() {
    if (count < kMaxBoughs) SetWord(count++, 0);
}

const BoughTop& PackedBoard::Top(std::uint16_t word) {
    return kTops[word];
}

bool PackedBoard::IsCompleteWord(std::uint16_t word) {
    const int code = word & 0xF;
    return code != 0 && word == code * 0x1111;
}

bool PackedBoard::IsWon() const {
    for (int b = 0; b < count; ++b) {
        if (Word(b) != 0) return false;
    }
    return true;
}

int PackedBoard::BirdCount() const {
    int birds = 0;
    for (int b = 0; b < count; ++b) birds += TopOf(b).filled;
    return birds;
}

int PackedBoard::BirdsToMove(int src, int des) const {
    if (src == des) return 0;
    const BoughTop& from = TopOf(src);
    const BoughTop& to = TopOf(des);
    if (from.code < 0 || to.filled == kPerches) return 0;
    if (to.code >= 0 && to.code != from.code) return 0;
    return std::min<int>(from.run, kPerches - to.filled);
}

int PackedBoard::Play(int src, int des) {
    const int moved = BirdsToMove(src, des);
    if (moved == 0) return -1;
    const BoughTop from = TopOf(src);
    const BoughTop to = TopOf(des);
    const std::uint16_t nibble = static_cast<std::uint16_t>(from.code + 1);
    std::uint16_t srcWord = Word(src);
    std::uint16_t desWord = Word(des);
    for (int i = 0; i < moved; ++i) {
        srcWord &= static_cast<std::uint16_t>(~(0xFu << (4 * (from.filled - 1 - i))));
        desWord |= static_cast<std::uint16_t>(nibble << (4 * (to.filled + i)));
    }
    SetWord(src, srcWord);
    if (IsCompleteWord(desWord)) {
        SetWord(des, 0);
        return from.code;
    }
    SetWord(des, desWord);
    return -1;
}

StateKey PackedBoard::Key() const {
    std::array<std::uint16_t, kMaxBoughs> sorted{};
    std::copy_n(words.begin(), count, sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + count, std::greater<>());
    StateKey key{};
    for (int i = 0; i < kMaxBoughs; ++i) {
        key[static_cast<std::size_t>(i / 4)] |= std::uint64_t{sorted[static_cast<std::size_t>(i)]}
                                                << (16 * (i % 4));
    }
    return key;
}

PackedBoard PackedBoard::FromKey(const StateKey& key, int boughCount) {
    PackedBoard board;
    board.count = boughCount;
    for (int i = 0; i < std::min(boughCount, kMaxBoughs); ++i) {
        board.SetWord(
            i, static_cast<std::uint16_t>(key[static_cast<std::size_t>(i / 4)] >> (16 * (i % 4))));
    }
    return board;
}

std::vector<Move> LegalMoves(const PackedBoard& board) {
    std::vector<Move> moves;
    LegalMoves(board, moves);
    return moves;
}

void LegalMoves(const PackedBoard& board, std::vector<Move>& moves) {
    moves.clear();
    for (int s = 0; s < board.BoughCount(); ++s) {
        if (board.IsEmpty(s)) continue;
        for (int d = 0; d < board.BoughCount(); ++d) {
            if (const int n = board.BirdsToMove(s, d); n > 0) moves.push_back({s, d, n});
        }
    }
}

}  // namespace model::search
