#include "ui/screens_snapshot.h"

#include <utility>

#include "engine/game_object.h"
#include "ui/ui_manager.h"

namespace ui {

std::optional<ScreensSnapshot> SnapshotScreens() {
    const UIManager* screens = UIManager::instance;
    if (screens == nullptr) return std::nullopt;
    ScreensSnapshot s;
    s.popupShowing = screens->PopupShowing();
    s.settingAttention = screens->parts.settingAttention;
    const std::pair<const char*, const engine::GameObject*> panels[] = {
        {"setting", screens->setting},     {"rate", screens->rateUS},
        {"victory", screens->victory},     {"shop", screens->shop},
        {"removeADS", screens->removeADS}, {"noInternet", screens->noInternet},
        {"howto", screens->howto}};
    for (const auto& [name, panel] : panels) {
        if (panel != nullptr && panel->activeInHierarchy()) s.panels.push_back(name);
    }
    return s;
}

}  // namespace ui
