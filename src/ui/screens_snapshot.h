#pragma once
// The screens as they stand, read-only, for the headless state dump: whether a
// panel covers the board, and which ones do.

#include <optional>
#include <vector>

namespace ui {

struct ScreensSnapshot {
    bool popupShowing = false;
    // "setting", "rate", "victory", "shop", "removeADS", "noInternet",
    // "howto": those shown, in that order.
    std::vector<const char*> panels;
};

// Nothing while the playing scene's screens controller does not exist.
std::optional<ScreensSnapshot> SnapshotScreens();

}  // namespace ui
