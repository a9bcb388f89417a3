/*
 * Walks the pairs of boughs in an order built at compile time and hands usable pairs, with a
 * direction, to a small callback that decides when to stop. The three public scans share this one
 * loop, Run, and differ in their callback and in the board they read: a policy struct supplies
 * either the map snapshot or the clone one. Run ends in one of three ways, and the callers turn
 * that ending into their answer.
 */
#include "model/move_scan.h"

#include <algorithm>
#include <array>

#include "model/bough_core.h"
#include "model/level_refs.h"
#include "model/move_rule.h"

namespace model {
namespace {

constexpr int kMaxBoughs = 12;
// Twelve boughs make 12 * 11 / 2 = 66 pairs, exactly as many as MakeOrder adds for them.
constexpr int kMaxPairs = kMaxBoughs * (kMaxBoughs - 1) / 2;

struct Order {
    std::array<ScanPair, kMaxPairs> pairs{};
    int size = 0;
};

// Row by row down the two columns (left 2i, right 2i + 1), then the odd last
// bough against every row, right bough first.
constexpr Order MakeOrder(int numBough) {
    Order order;
    // The group number rises in the loop headers, so the `continue` below closes a group too. Five
    // boughs give (0,1) as group 0, (0,2) (1,3) (0,3) (1,2) as group 1, (2,3) as 2, (1,4) (0,4) as
    // 3 and (3,4) (2,4) as 4.
    int group = 0;
    auto add = [&order](int a, int b, int g) { order.pairs[order.size++] = ScanPair{a, b, g}; };
    const int c = numBough / 2;
    for (int i = 0; i < c; ++i) {
        for (int j = i; j < c; ++j, ++group) {
            const int li = 2 * i, ri = 2 * i + 1, lj = 2 * j, rj = 2 * j + 1;
            if (j == i) {
                add(li, ri, group);
                continue;
            }
            add(li, lj, group);
            add(ri, rj, group);
            add(li, rj, group);
            add(ri, lj, group);
        }
    }
    if (numBough % 2 == 1) {
        const int x = 2 * c;
        for (int j = 0; j < c; ++j, ++group) {
            add(2 * j + 1, x, group);
            add(2 * j, x, group);
        }
    }
    return order;
}

constexpr auto kOrders = [] {
    std::array<Order, kMaxBoughs + 1> orders{};
    for (int n = 0; n <= kMaxBoughs; ++n) orders[static_cast<std::size_t>(n)] = MakeOrder(n);
    return orders;
}();

// The two boards a scan can read.
struct MapBoard {
    static void Refresh(BoughCore& b) { b.GetTopBird(); }
    static int Top(const BoughCore& b) { return b.topBirdType; }
    static bool Empty(const BoughCore& b) { return b.isEmpty(); }
    static bool Full(const BoughCore& b) { return b.isFull(); }
    static int Carry(const BoughCore& src, const BoughCore& des) {
        return std::min(src.numBirdInTop, des.numEmptySlot);
    }
};

struct CloneBoard {
    static void Refresh(BoughCore& b) { b.GetTopBirdClone(); }
    static int Top(const BoughCore& b) { return b.topBirdTypeClone; }
    static bool Empty(const BoughCore& b) { return b.isEmptyClone(); }
    static bool Full(const BoughCore& b) { return b.isFullClone(); }
    static int Carry(const BoughCore& src, const BoughCore& des) {
        return std::min(src.numBirdInTopClone, des.numEmptySlotClone);
    }
};

enum class ScanEnd { stopped, emptyRule, nothing };

BoughCore* At(std::span<BoughCore* const> boughs, int id) {
    return static_cast<std::size_t>(id) < boughs.size() ? boughs[static_cast<std::size_t>(id)]
                                                        : nullptr;
}

template <class Board>
bool EmptyRuleApplies(std::span<BoughCore* const> boughs) {
    // The rule needs one bough of each kind, so a board that is entirely empty gives false.
    bool anyEmpty = false;
    bool anyHolding = false;
    for (BoughCore* b : boughs) {
        if (b == nullptr) continue;
        (Board::Empty(*b) ? anyEmpty : anyHolding) = true;
    }
    return anyEmpty && anyHolding;
}

// `act(src, des)` answers true to stop the scan.
template <class Board, class Act>
ScanEnd Run(std::span<BoughCore* const> boughs, const MoveStep* last, Act&& act) {
    const std::span<const ScanPair> order = ScanOrder(static_cast<int>(boughs.size()));
    for (std::size_t p = 0; p < order.size(); ++p) {
        BoughCore* a = At(boughs, order[p].a);
        BoughCore* b = At(boughs, order[p].b);
        if (a == nullptr || b == nullptr) continue;
        Board::Refresh(*a);
        Board::Refresh(*b);
        if (Board::Top(*a) != Board::Top(*b)) continue;
        // With a full and b partly filled, a moves onto b; with neither at an end, b moves onto a.
        // When both are at an end the pair is dropped: two full boughs, for example, have no room
        // for each other's birds.
        const bool aEnds = Board::Full(*a) || Board::Empty(*a);
        if (aEnds && (Board::Full(*b) || Board::Empty(*b))) continue;
        BoughCore& src = aEnds ? *a : *b;
        BoughCore& des = aEnds ? *b : *a;
        // The count must match too: carrying 2 birds back after a move of 3 is no reversal, and
        // the pair stays. On a match p stops at the group's last pair, and the loop's own step
        // then leaves the group.
        if (last != nullptr && IsReverseOf(*last, src, des, Board::Carry(src, des))) {
            while (p + 1 < order.size() && order[p + 1].group == order[p].group) ++p;
            continue;
        }
        if (act(src, des)) return ScanEnd::stopped;
    }
    return EmptyRuleApplies<Board>(boughs) ? ScanEnd::emptyRule : ScanEnd::nothing;
}

}  // namespace

std::span<const ScanPair> ScanOrder(int numBough) {
    const Order& order = kOrders[static_cast<std::size_t>(std::clamp(numBough, 0, kMaxBoughs))];
    return {order.pairs.data(), static_cast<std::size_t>(order.size)};
}

CollectResult MoveScan::Collect(std::span<BoughCore* const> boughs, const MoveStep* lastMove) {
    CollectResult result;
    result.candidates.reserve(3);
    const ScanEnd end = Run<MapBoard>(boughs, lastMove, [&](BoughCore& src, BoughCore& des) {
        result.candidates.emplace_back(&src, &des);
        return result.candidates.size() == 3;
    });
    // One or two candidates without the empty-bough rule leave this false, and the caller has to
    // judge them.
    result.moveExists = end != ScanEnd::nothing;
    return result;
}

int MoveScan::Count(std::span<BoughCore* const> boughs) {
    int count = 0;
    const MoveStep* last = LevelRefs::stepClone ? &*LevelRefs::stepClone : nullptr;
    const ScanEnd end =
        Run<CloneBoard>(boughs, last, [&](BoughCore&, BoughCore&) { return ++count == 2; });
    // The empty-bough rule counts as 2 even if the pairs gave 0 or 1.
    return end == ScanEnd::nothing ? count : 2;
}

std::optional<MoveStep> MoveScan::FindPlay(std::span<BoughCore* const> boughs,
                                           const MoveStep* lastMove) {
    std::optional<MoveStep> move;
    const ScanEnd end = Run<MapBoard>(boughs, lastMove, [&](BoughCore& src, BoughCore& des) {
        move.emplace(&src, &des);
        return true;
    });
    if (end != ScanEnd::emptyRule) return move;
    // The lowest index of each kind wins. Both pointers end up set, because the rule that led here
    // has just found an empty and a holding bough.
    BoughCore* empty = nullptr;
    BoughCore* holding = nullptr;
    for (BoughCore* b : boughs) {
        if (b == nullptr) continue;
        BoughCore*& slot = b->isEmpty() ? empty : holding;
        if (slot == nullptr) slot = b;
    }
    // BirdsToMove needs a fresh source snapshot; an empty destination it resets by itself.
    holding->GetTopBird();
    return MoveStep(holding, empty);
}

}  // namespace model
