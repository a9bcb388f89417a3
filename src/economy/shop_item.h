#pragma once
// One row of the shop: a bough skin or a theme, paid with coins or by
// rewarded videos. Exactly one of its three buttons shows once it has started:
// buy (not owned), select (owned) or used (owned and in use). Its state is
// worked out from the store: "item" + type + "_" + id counts the videos
// watched, or holds the price once bought; owned when it reaches the price.

#include "engine/component.h"

namespace engine {
class PreferenceStore;
}

namespace economy {

class ShopManager;
class ShopScreens;

class ShopItem : public engine::Component {
public:
    static constexpr int TYPE_BOUGH = 0;
    static constexpr int TYPE_THEME = 1;
    static constexpr int VIEW_ADS = 0;
    static constexpr int GOLD = 1;

    engine::GameObject* buy = nullptr;
    engine::GameObject* select = nullptr;
    engine::GameObject* used = nullptr;
    int itemID = 0;
    int itemType = TYPE_BOUGH;
    int payMethod = GOLD;
    int price = 0;
    ShopManager* shop = nullptr;               // the controller of the panel
    engine::PreferenceStore* prefs = nullptr;  // not owned

    void Pay();
    void Select() { SetSelected(true); }
    // true: in use at once (saved, applied, logged); false: shown as selectable.
    void SetSelected(bool isSelected);
    // One more video watched toward the item; the last one puts it in use.
    void PayAdsEarned();
    void InitState();

    bool Owned() const;
    int Saved() const;

protected:
    void Start() override;

private:
    void TrackEvent(const std::string& name);
    // The screens the panel's controller was given, if any.
    ShopScreens* Screens() const;
    void ApplyBough();
    void ApplyTheme();

    bool bound = false;
};

}  // namespace economy
