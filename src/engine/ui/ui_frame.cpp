/*
 * Works out where a UI element lies on screen. ResolveFrame climbs to the outermost enabled
 * canvas, builds its root frame, then applies ChildFrame once per level back down to the element.
 * Layout rectangles and the visual scale and offset are carried separately, so scaling a panel
 * never changes how its children are laid out. ScreenRect joins the two at the end and flips y.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>
#include <array>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/world.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Alpha multiplies down the tree and the two flags can only turn from true to false, so a group
// cannot undo what one above it switched off. A disabled group changes nothing.
void ApplyGroup(UIFrame& frame, const GameObject& object) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    if (group == nullptr || !group->enabled()) return;
    frame.alpha *= group->alpha;
    frame.interactable = frame.interactable && group->interactable;
    frame.blocksRaycasts = frame.blocksRaycasts && group->blocksRaycasts;
}

// Deep enough for any UI we author; a deeper element is treated as not on a canvas.
constexpr std::size_t kMaxDepth = 64;

// A world-space canvas: its own rect around its world position, through the camera.
bool WorldCanvasFrame(const Canvas& canvas, float screenHeight, UIFrame& out) {
    const Camera* camera = canvas.world().mainCamera();
    if (camera == nullptr) return false;
    const ScreenSize screen = canvas.world().screen();
    const Transform& t = canvas.transform();
    const Vector3 scale = t.lossyScale();
    const float unit = camera->PixelsPerUnit(screen) * canvas.worldUnitsPerPixel;
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    if (const UIRect* r = canvas.gameObject().GetComponent<UIRect>()) {
        size = r->sizeDelta;
        pivot = r->pivot;
    }
    const Vector2 centre = camera->WorldToScreen(t.position(), screen);
    out = RootFrame(0.0f, screenHeight, unit);
    out.size = size * unit;
    // The camera answers with y growing downward, while frames count upward from the bottom.
    const Vector2 pivotPoint{centre.x, screenHeight - centre.y};
    out.min = pivotPoint - Mul(out.size, pivot);
    // The object's world scale, about its position (negative flips the panel).
    out.mapScale = {scale.x, scale.y};
    // Chosen so the pivot maps to itself: at 300 with scale -1 the offset is 600, and 300 * -1 +
    // 600 is 300 again.
    out.mapOffset = pivotPoint - Mul(pivotPoint, out.mapScale);
    out.rotation = t.rotation();
    return true;
}

bool RootCanvasFrame(const Canvas& canvas, UIFrame& out) {
    const ScreenSize screen = canvas.world().screen();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    if (canvas.renderMode == RenderMode::WorldSpace) return WorldCanvasFrame(canvas, h, out);
    out = RootFrame(w, h, canvas.scaler.ScaleFactor(screen));
    return true;
}

}  // namespace

PixelRect UIFrame::ScreenRect() const {
    const Vector2 a = Mul(min, mapScale) + mapOffset;
    const Vector2 b = Mul(min + size, mapScale) + mapOffset;
    // A negative scale swaps the two corners, so they are put in order before a width or height is
    // taken.
    const float x0 = std::min(a.x, b.x);
    const float x1 = std::max(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float y1 = std::max(a.y, b.y);
    // The upper edge becomes the y-down top: on a 1920-high screen, 100 to 300 from the bottom
    // gives y 1620 and height 200.
    return {x0, screenHeight - y1, x1 - x0, y1 - y0};
}

UIFrame RootFrame(float screenWidth, float screenHeight, float unit) {
    UIFrame f;
    f.size = {screenWidth, screenHeight};
    f.unit = unit;
    f.screenHeight = screenHeight;
    return f;
}

UIFrame ChildFrame(const UIFrame& parent, const GameObject& child) {
    // Starts as a copy of the parent, so alpha, flags, unit and screen height are inherited. The
    // defaults below make an object without a UIRect fill its parent.
    UIFrame f = parent;
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 sizeDelta;
    if (const UIRect* r = child.GetComponent<UIRect>()) {
        anchorMin = r->anchorMin;
        anchorMax = r->anchorMax;
        pivot = r->pivot;
        position = r->anchoredPosition;
        sizeDelta = r->sizeDelta;
    }
    const Vector2 a0 = parent.min + Mul(parent.size, anchorMin);
    const Vector2 a1 = parent.min + Mul(parent.size, anchorMax);
    f.size = (a1 - a0) + sizeDelta * parent.unit;
    // For a parent from 0 to 200 at unit 2, with anchors and pivot at 0.5, position 10 and
    // sizeDelta 30: the size is 60, the pivot lands at 100 + 20 = 120, and min is 90.
    const Vector2 pivotPoint = a0 + Mul(a1 - a0, pivot) + position * parent.unit;
    f.min = pivotPoint - Mul(f.size, pivot);

    const Transform& t = child.transform();
    const Vector2 offset = t.localPosition().xy() * parent.unit;
    Vector2 scale = t.localScale().xy();
    const Button* button = child.GetComponent<Button>();
    // The press joins the local scale, so the children and the screen rectangle shrink with the
    // button.
    if (button != nullptr && button->isPressed()) scale = scale * button->pressedScale;
    // Scale about the pivot, then shift: L(p) = (p - pivot) * s + pivot + offset.
    f.mapScale = Mul(parent.mapScale, scale);
    // The parent's map is applied after L, so the shift passes through the parent's scale as well.
    f.mapOffset =
        Mul(parent.mapScale, pivotPoint - Mul(pivotPoint, scale) + offset) + parent.mapOffset;
    f.rotation = parent.rotation + t.localRotation();
    ApplyGroup(f, child);
    return f;
}

bool ResolveFrame(const GameObject& element, UIFrame& out) {
    std::array<const GameObject*, kMaxDepth> chain{};
    std::size_t depth = 0;
    std::size_t rootAt = kMaxDepth;
    for (const Transform* t = &element.transform(); t != nullptr; t = t->parent()) {
        // The climb goes on past the canvas to the top of the hierarchy, so objects above the
        // canvas count towards the limit.
        if (depth == kMaxDepth) return false;
        const GameObject& o = t->gameObject();
        chain[depth] = &o;
        const Canvas* c = o.GetComponent<Canvas>();
        // Overwritten by each enabled canvas higher up, so the outermost wins and nested ones are
        // laid out as ordinary elements.
        if (c != nullptr && c->enabled()) rootAt = depth;
        ++depth;
    }
    if (rootAt == kMaxDepth) return false;
    const Canvas& root = *chain[rootAt]->GetComponent<Canvas>();
    UIFrame frame;
    if (!RootCanvasFrame(root, frame)) return false;
    // The loop below starts under the canvas, so the canvas's own group has to be applied here.
    ApplyGroup(frame, *chain[rootAt]);
    for (std::size_t i = rootAt; i-- > 0;) frame = ChildFrame(frame, *chain[i]);
    out = frame;
    return true;
}

}  // namespace engine
