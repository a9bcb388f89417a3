#include "model/search/state_table.h"

#include <bit>

namespace model::search {
namespace {

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t HashKey(const StateKey& key) {
    return Mix(key[0] ^ Mix(key[1] ^ Mix(key[2])));
}

}  // namespace

StateTable::StateTable(std::size_t expected) {
    const std::size_t capacity = std::bit_ceil(expected * 2);
    slots.assign(capacity, kNone);
    mask = capacity - 1;
    nodes.reserve(expected);
}

std::size_t StateTable::SlotOf(const StateKey& key) const {
    std::size_t slot = HashKey(key) & mask;
    while (slots[slot] != kNone && nodes[slots[slot]].key != key) slot = (slot + 1) & mask;
    return slot;
}

std::uint32_t StateTable::Find(const StateKey& key) const {
    return slots[SlotOf(key)];
}

std::uint32_t StateTable::Insert(const SearchNode& node) {
    // Half full at most, so probe runs stay short.
    if ((nodes.size() + 1) * 2 > slots.size()) Grow();
    const auto index = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back(node);
    slots[SlotOf(node.key)] = index;
    return index;
}

void StateTable::Grow() {
    slots.assign(slots.size() * 2, kNone);
    mask = slots.size() - 1;
    for (std::uint32_t i = 0; i < nodes.size(); ++i) slots[SlotOf(nodes[i].key)] = i;
}

}  // namespace model::search
