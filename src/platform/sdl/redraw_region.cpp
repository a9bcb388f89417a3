#include "platform/sdl/redraw_region.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// Beyond this share of the screen, one whole pass is cheaper than the parts.
constexpr double kWholeShare = 0.6;

// The key is not compared, so an item whose key alone changed is not drawn again.
bool SameDrawing(const engine::DrawItem& a, const engine::DrawItem& b) {
    if (a.kind != b.kind) return false;
    return a.kind == engine::DrawKind::Image ? a.image == b.image : a.text == b.text;
}

RedrawRect Union(const RedrawRect& a, const RedrawRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

RedrawRect Intersect(const RedrawRect& a, const RedrawRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Parts that touch are drawn as one: two passes over a shared edge cost more.
bool Touch(const RedrawRect& a, const RedrawRect& b) {
    // With <= a shared edge counts: x ranges [0, 10) and [10, 20) touch.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

const std::vector<RedrawRect>& RedrawRegion::Update(const engine::DrawList& list,
                                                    const std::vector<RedrawRect>& bounds,
                                                    engine::ScreenSize screen) {
    screenRect = {0, 0, screen.width, screen.height};
    parts.clear();
    const auto& items = list.items();
    wholeScreen = !known || screen != previousScreen || bounds.size() != items.size();
    if (!wholeScreen) {
        const auto& before = previous.items();
        const std::size_t n = std::max(items.size(), before.size());
        for (std::size_t i = 0; i < n; ++i) {
            const bool inNew = i < items.size();
            const bool inOld = i < before.size();
            if (inNew && inOld && SameDrawing(items[i], before[i]) &&
                bounds[i] == previousBounds[i]) {
                continue;
            }
            if (inOld) Add(previousBounds[i]);
            if (inNew) Add(bounds[i]);
        }
        long long area = 0;
        for (const RedrawRect& part : parts) area += part.area();
        wholeScreen =
            static_cast<double>(area) > kWholeShare * static_cast<double>(screenRect.area());
    }
    if (wholeScreen) {
        parts.assign(1, screenRect);
    }

    previous.Clear();
    for (const engine::DrawItem& item : items) {
        if (item.kind == engine::DrawKind::Image) {
            previous.AddImage(item.key, item.image);
        } else {
            previous.AddText(item.key, item.text);
        }
    }
    previousBounds = bounds;
    previousScreen = screen;
    known = true;
    return parts;
}

// Keeps the parts non-empty, inside the screen, apart from each other and at most kMaxParts in
// number. screenRect must be set before.
void RedrawRegion::Add(RedrawRect r) {
    r = Intersect(r, screenRect);
    if (r.empty()) return;
    for (std::size_t i = 0; i < parts.size();) {
        if (Touch(parts[i], r)) {
            r = Union(parts[i], r);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // the grown part may now touch one passed before
        } else {
            ++i;
        }
    }
    parts.push_back(r);
    while (parts.size() > kMaxParts) MergeClosest();
}

// The pair whose union adds the least area becomes one part.
void RedrawRegion::MergeClosest() {
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            const long long growth =
                Union(parts[a], parts[b]).area() - parts[a].area() - parts[b].area();
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    }
    const RedrawRect merged = Union(parts[bestA], parts[bestB]);
    // bestB is the larger index, so erasing it leaves bestA valid.
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    parts[bestA] = merged;
    // The merged part may now overlap others; fold them in as Add does.
    const RedrawRect grown = parts[bestA];
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestA));
    // This recursion ends because two parts leave and at most one returns: 9 become 7, then 8 or
    // fewer.
    Add(grown);
}

}  // namespace platform
