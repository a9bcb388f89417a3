#pragma once
// The economy as it stands, read-only, for the headless state dump: the
// amounts the two bonus rolls show, and the daily gift.

#include <optional>
#include <string>

namespace economy {

struct GiftSnapshot {
    int dots = 0;           // today's gifts taken
    std::string countdown;  // the cooldown clock's text; empty while it shows none
    bool interactable = false;
};

struct EconomySnapshot {
    std::optional<int> victoryRoll;    // while the victory roll exists
    std::optional<int> giftRoll;       // while the gift roll exists
    std::optional<GiftSnapshot> gift;  // once the shop has been shown in this scene
};

EconomySnapshot SnapshotEconomy();

}  // namespace economy
