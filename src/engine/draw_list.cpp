#include "engine/draw_list.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
constexpr std::size_t kBlockSize = 16 * 1024;

// Copies a name of up to 32 bytes with fixed-size moves (two that may
// overlap), which the compiler inlines; image names are 10 to 30 bytes, and a
// call to memcpy for each costs more than the copy.
void CopyName(char* to, const char* from, std::size_t n) {
    if (n >= 16 && n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else {
        std::memcpy(to, from, n);
    }
}

// Maps a signed value onto unsigned ones in the same order.
std::uint64_t Biased(std::int32_t v) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(v) + 0x80000000LL);
}
}  // namespace

DrawList::DrawList() {
    items_.reserve(256);
}

void DrawList::Clear() {
    items_.clear();
    drawOrder.clear();
    blockIndex = 0;
    blockUsed = 0;
}

std::string_view DrawList::Store(std::string_view s) {
    if (s.empty()) return {};
    // Nearly always: room left in the current block.
    if (blockIndex < blocks.size() && blockUsed + s.size() <= blockSizes[blockIndex]) {
        char* at = blocks[blockIndex].get() + blockUsed;
        CopyName(at, s.data(), s.size());
        blockUsed += s.size();
        return {at, s.size()};
    }
    // Find a block with room, reusing the ones kept from earlier frames.
    while (blockIndex < blocks.size() && blockUsed + s.size() > blockSizes[blockIndex]) {
        ++blockIndex;
        blockUsed = 0;
    }
    if (blockIndex == blocks.size()) {
        const std::size_t size = std::max(kBlockSize, s.size());
        blocks.push_back(std::make_unique<char[]>(size));
        blockSizes.push_back(size);
        blockUsed = 0;
    }
    char* at = blocks[blockIndex].get() + blockUsed;
    std::memcpy(at, s.data(), s.size());
    blockUsed += s.size();
    return {at, s.size()};
}

void DrawList::PutInDrawingOrder() {
    // Added to after a sort: the sorted items come first, as they are drawn.
    sorted.resize(drawOrder.size());
    DrawItem* to = sorted.data();
    for (const std::uint32_t i : drawOrder) *to++ = items_[i];
    items_.swap(sorted);
    drawOrder.clear();
}

void DrawList::AddImage(const DrawKey& key, const ImageDraw& image) {
    if (!drawOrder.empty()) PutInDrawingOrder();
    DrawItem& item = items_.emplace_back(key, static_cast<std::uint32_t>(items_.size() + 1), image);
    item.image.image = Store(image.image);
}

void DrawList::AddText(const DrawKey& key, const TextDraw& text) {
    if (!drawOrder.empty()) PutInDrawingOrder();
    DrawItem& item = items_.emplace_back(key, static_cast<std::uint32_t>(items_.size() + 1), text);
    item.text.text = Store(text.text);
    item.text.font = Store(text.font);
}

bool DrawList::SortByFewKeys() {
    // A board uses a handful of (space, layer, order) keys over hundreds of
    // items: counting them sorts in one pass, and placing the items in the
    // order they were added keeps equal keys in insertion order.
    constexpr std::size_t kMaxKeys = 64;
    distinct.clear();
    std::size_t last = 0;
    for (const SortEntry& e : keys) {
        const SortEntry k{e.major, e.minor >> 32};
        if (!distinct.empty() && distinct[last].key == k) {
            ++distinct[last].count;
            continue;
        }
        last = 0;
        while (last < distinct.size() && !(distinct[last].key == k)) ++last;
        if (last == distinct.size()) {
            if (distinct.size() == kMaxKeys) return false;
            distinct.push_back({k, 0});
        }
        ++distinct[last].count;
    }
    std::sort(distinct.begin(), distinct.end(),
              [](const KeyCount& a, const KeyCount& b) { return Before(a.key, b.key); });
    std::size_t at = 0;
    for (KeyCount& d : distinct) {
        const std::size_t n = d.count;
        d.count = at;  // from here on: where the next item with this key goes
        at += n;
    }
    order.resize(keys.size());
    for (const SortEntry& e : keys) {
        const SortEntry k{e.major, e.minor >> 32};
        auto it = std::lower_bound(
            distinct.begin(), distinct.end(), k,
            [](const KeyCount& d, const SortEntry& key) { return Before(d.key, key); });
        order[it->count++] = e;
    }
    return true;
}

void DrawList::Sort() {
    const std::size_t n = items_.size();
    keys.resize(n);
    const DrawItem* item = items_.data();
    SortEntry* key = keys.data();
    bool ordered = true;  // a list added in drawing order stays as it is
    for (std::size_t i = 0; i < n; ++i) {
        const DrawKey& k = item[i].key;
        const std::uint64_t space = k.space == DrawSpace::World ? 0 : 1;
        key[i] = {(space << 32) | Biased(k.layer), (Biased(k.order) << 32) | i};
        if (i > 0 && Before(key[i], key[i - 1])) ordered = false;
    }
    if (ordered) {
        drawOrder.clear();
        return;
    }
    // Frame after frame the same renderers add the same keys: the order found
    // last time still holds. (Two plain integers each: compared as bytes.)
    static_assert(sizeof(SortEntry) == 2 * sizeof(std::uint64_t));
    if (lastKeys.size() != n || std::memcmp(lastKeys.data(), key, n * sizeof(SortEntry)) != 0) {
        lastKeys = keys;
        if (!SortByFewKeys()) {
            order = keys;
            std::sort(order.begin(), order.end(),
                      [](const SortEntry& a, const SortEntry& b) { return Before(a, b); });
        }
    }
    drawOrder.resize(order.size());
    std::uint32_t* to = drawOrder.data();
    for (const SortEntry& e : order) *to++ = static_cast<std::uint32_t>(e.minor & 0xffffffffu);
}

}  // namespace engine
