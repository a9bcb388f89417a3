#pragma once
// Which parts of the game's screen a frame changes, found by comparing its
// draw list with the last one item by item. On a renderer that keeps its
// pixels between frames (the software one) the backend then draws only those
// parts again: while a few birds breathe, a frame touches a tenth of the
// screen. Whatever is drawn differently (moved, turned, tinted, faded,
// another picture or text, added, removed or drawn in another order) marks
// both where it was and where it is, so nothing stale is left.

#include <cstddef>
#include <vector>

#include "engine/draw_list.h"
#include "engine/render_backend.h"

namespace platform {

// Pixels of the game's screen, [x0, x1) x [y0, y1).
struct RedrawRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : 1LL * (x1 - x0) * (y1 - y0); }
    bool Overlaps(const RedrawRect& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    bool operator==(const RedrawRect&) const = default;
};

class RedrawRegion {
public:
    // Beyond this many separate parts, the two closest are drawn as one.
    static constexpr std::size_t kMaxParts = 8;

    // The parts of the screen to draw again for `list`, given each item's
    // pixels (`bounds[i]` for `list.items()[i]`, as drawn). Empty when
    // nothing changed; the whole screen as one part on the first frame,
    // after Invalidate, on a new screen size, or when the parts would cover
    // most of it anyway.
    const std::vector<RedrawRect>& Update(const engine::DrawList& list,
                                          const std::vector<RedrawRect>& bounds,
                                          engine::ScreenSize screen);

    // The next Update answers the whole screen (the pixels were lost, or
    // something not in the list changed them).
    void Invalidate() { known = false; }

    bool whole() const { return wholeScreen; }

private:
    void Add(RedrawRect r);
    void MergeClosest();

    engine::DrawList previous;  // a copy of the last list, strings included
    std::vector<RedrawRect> previousBounds;
    std::vector<RedrawRect> parts;
    engine::ScreenSize previousScreen;
    RedrawRect screenRect;
    bool known = false;
    bool wholeScreen = true;
};

}  // namespace platform
