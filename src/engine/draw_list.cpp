#include "engine/draw_list.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
constexpr std::size_t kBlockSize = 16 * 1024;

bool DrawsBefore(const DrawItem& x, const DrawItem& y) {
    if (x.key.space != y.key.space) return x.key.space < y.key.space;
    if (x.key.layer != y.key.layer) return x.key.layer < y.key.layer;
    if (x.key.order != y.key.order) return x.key.order < y.key.order;
    return x.sequence < y.sequence;
}
}  // namespace

DrawList::DrawList() {
    items_.reserve(256);
}

void DrawList::Clear() {
    items_.clear();
    blockIndex = 0;
    blockUsed = 0;
}

std::string_view DrawList::Store(std::string_view s) {
    if (s.empty()) return {};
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

void DrawList::AddImage(const DrawKey& key, const ImageDraw& image) {
    DrawItem& item = items_.emplace_back();
    item.kind = DrawKind::Image;
    item.key = key;
    item.sequence = static_cast<std::uint32_t>(items_.size());
    item.image = image;
    item.image.image = Store(image.image);
}

void DrawList::AddText(const DrawKey& key, const TextDraw& text) {
    DrawItem& item = items_.emplace_back();
    item.kind = DrawKind::Text;
    item.key = key;
    item.sequence = static_cast<std::uint32_t>(items_.size());
    item.text = text;
    item.text.text = Store(text.text);
    item.text.font = Store(text.font);
}

void DrawList::Sort() {
    std::sort(items_.begin(), items_.end(), DrawsBefore);
}

}  // namespace engine
