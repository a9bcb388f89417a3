#pragma once
// The boards a search has met, by canonical key: open addressing over an
// array of node indices, with the nodes themselves kept in insertion order.

#include <cstdint>
#include <vector>

#include "model/search/packed_board.h"

namespace model::search {

struct SearchNode {
    StateKey key{};
    std::uint32_t parent = 0;
    std::uint16_t g = 0;  // moves from the start
    bool closed = false;
};

class StateTable {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    explicit StateTable(std::size_t expected = 1 << 12);

    // The node of `key`, or kNone.
    std::uint32_t Find(const StateKey& key) const;
    // Adds a node for a key that Find does not know.
    std::uint32_t Insert(const SearchNode& node);

    SearchNode& Node(std::uint32_t index) { return nodes[index]; }
    const SearchNode& Node(std::uint32_t index) const { return nodes[index]; }
    std::size_t Size() const { return nodes.size(); }

private:
    std::size_t SlotOf(const StateKey& key) const;
    void Grow();

    std::vector<SearchNode> nodes;
    std::vector<std::uint32_t> slots;
    std::size_t mask = 0;
};

}  // namespace model::search
