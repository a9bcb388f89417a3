/*
 * Sets up common layouts and asks the frame code for the resolved screen rectangle.
 */
#include "engine/ui/ui_rect.h"

#include "engine/game_object.h"
#include "engine/ui/ui_frame.h"

namespace engine {

UIRect& UIRect::Pin(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

UIRect& UIRect::Stretch(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    // With the pivot at 0.5 and unit 1, a margin of 10 in a 100-wide parent gives width 80, from
    // 10 to 90.
    sizeDelta = {-2.0f * margin, -2.0f * margin};
    return *this;
}

PixelRect UIRect::ScreenRect() const {
    UIFrame frame;
    // Off any canvas the answer is an empty rectangle at the origin.
    if (!ResolveFrame(gameObject(), frame)) return {};
    return frame.ScreenRect();
}

}  // namespace engine
