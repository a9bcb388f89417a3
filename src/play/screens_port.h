#pragma once
// What the board asks of the screens controller (UIManager). The scene's
// UIManager component implements it; LoadLevel, GameManager and the bough and
// bird components reach it through their `uiManager` field, or find it in the
// scene. Without one, these calls are skipped and popups count as not showing.

#include <string_view>

namespace play {

class ScreensPort {
public:
    virtual ~ScreensPort() = default;

    // Booster, reload and settings buttons interactable or not.
    virtual void SetHelpButtonState(bool enabled) = 0;
    virtual void SetDarkTheme(bool dark) = 0;
    // The remove-adverts, rating, settings, victory or shop panel is active.
    virtual bool PopupShowing() const = 0;
    // The floating "No More Move!" message.
    virtual void ShowNoMoreMove(std::string_view message) = 0;
    // The short "No internet access!" message, and the no-internet panel.
    virtual void ShowNetworkError() = 0;
    virtual void NoInternet() = 0;
    virtual void ShowRate() = 0;
    // Canvas sorting order of the shop button (raised above the victory panel).
    virtual void SetShopButtonSortingOrder(int order) = 0;

    // Rating schedule.
    virtual int levelShowRate() const = 0;
    virtual void SetLevelShowRate(int level) = 0;
    virtual int timeShowRate() const = 0;
    virtual bool rateClicked() const = 0;
    virtual void SetRateClicked(bool value) = 0;
    // The player left for the store page from the rating popup.
    virtual bool outFromRate() const = 0;
    virtual void SetOutFromRate(bool value) = 0;
    virtual bool rateAuto() const = 0;
    virtual void SetRateAuto(bool value) = 0;
};

}  // namespace play
