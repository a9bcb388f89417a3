#pragma once
// The screens as they stand, read-only, for the headless state dump: whether a
// panel covers the board, which ones do, and the settings button's marker.

#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace ui {

struct ScreensSnapshot {
    bool popupShowing = false;
    // "setting", "rate", "victory", "shop", "removeADS", "noInternet",
    // "howto": those shown, in that order.
    std::vector<const char*> panels;
    const engine::GameObject* settingAttention = nullptr;
};

// Nothing while the playing scene's screens controller does not exist.
std::optional<ScreensSnapshot> SnapshotScreens();

}  // namespace ui
