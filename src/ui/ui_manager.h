#pragma once
// The screens controller of the playing scene: the buttons of the playing
// screen and their interactivity while moves are played, the panels that
// cover the board (which make PopupShowing true) and their closing animations,
// floating messages, the rating schedule kept as plain state, the clean view,
// and the background theme with the light/dark switching rule.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/world.h"
#include "play/screens_port.h"

namespace engine {
class PreferenceStore;
}

namespace play {
class LoadLevel;
}

namespace ui {

class UIManager : public engine::Component, public play::ScreensPort {
public:
    static inline UIManager* instance = nullptr;
    // Mirror of the selected theme id.
    static inline int currentThemeType = 0;

    static constexpr float kPanelCloseDelay = 0.2f;
    static constexpr float kAfterClose = 0.05f;  // a frame or so after the panel hid
    static constexpr float kMessageLife = 1.5f;
    static constexpr float kToastLife = 0.5f;
    static constexpr float kShopCloseDelay = 0.3f;
    static constexpr int kShopButtonOrder = 1;
    static constexpr int kShopButtonOverPanel = 14;

    play::LoadLevel* loadLevel = nullptr;
    engine::GameObject* btnAddbough = nullptr;
    engine::GameObject* btnHint = nullptr;
    engine::GameObject* btnUndo = nullptr;
    engine::GameObject* btnReload = nullptr;
    engine::GameObject* btnSetting = nullptr;
    engine::GameObject* btnShop = nullptr;
    engine::GameObject* background = nullptr;  // its SpriteRenderer shows bgs[theme]
    engine::GameObject* removeADS = nullptr;
    engine::GameObject* rateUS = nullptr;
    engine::GameObject* setting = nullptr;
    engine::GameObject* victory = nullptr;
    engine::GameObject* shop = nullptr;
    engine::GameObject* bannerView = nullptr;
    engine::GameObject* noInternet = nullptr;
    engine::GameObject* goldBar = nullptr;
    engine::Template toast;        // short error message
    engine::Template noMoreMove;   // floating message
    std::vector<std::string> bgs;  // background pictures by theme id
    std::string privacyUrl;
    engine::PreferenceStore* prefs = nullptr;  // not owned
    // Set by the shop controller while it is registered: selects the theme
    // through its row (logged, saved, shown on the rows and the shop's switch).
    std::function<bool(int themeId)> selectThemeInShop;

    int levelShowRate_ = 0;
    int timeShowRate_ = 0;
    bool rateClicked_ = false;
    bool outFromRate_ = false;
    bool rateAuto_ = false;
    bool ishideUI = false;
    // Which of the extra-bough, hint, reload, shop and undo buttons the clean
    // view hid (they were shown when it began).
    static constexpr std::size_t kCleanViewButtons = 5;
    std::array<bool, kCleanViewButtons> hiddenByCleanView{};

    // play::ScreensPort
    void SetHelpButtonState(bool isInteractable) override;
    void SetDarkTheme(bool isDark) override;
    bool PopupShowing() const override;
    void ShowNoMoreMove(std::string_view message) override;
    void ShowRate() override;
    void SetShopButtonSortingOrder(int order) override;
    int levelShowRate() const override { return levelShowRate_; }
    void SetLevelShowRate(int level) override { levelShowRate_ = level; }
    int timeShowRate() const override { return timeShowRate_; }
    bool rateClicked() const override { return rateClicked_; }
    void SetRateClicked(bool value) override { rateClicked_ = value; }
    bool outFromRate() const override { return outFromRate_; }
    void SetOutFromRate(bool value) override { outFromRate_ = value; }
    bool rateAuto() const override { return rateAuto_; }
    void SetRateAuto(bool value) override { rateAuto_ = value; }

    void ShowNoMoreMove();
    void ShowToast(std::string_view message);
    void ShowNetworkError() override;
    void ShowErrorAds();
    void DisableSetting();
    void DisableRate();
    void DisableVictory();
    void DisableNoInternet();
    // The victory panel's close control: closed, then on to the next level.
    void CloseVictoryAndGoOn();
    void NoInternet() override;
    void OnClickSetting();
    void OnClickShop();
    void OnGoldBarClick();
    void OnClickPrivacy();
    void ShowBannerView();
    void HideBannerView();
    void HideUI();
    // Shows bgs[themeId] on the background.
    void ShowTheme(int themeId);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* PlaceMessage(const engine::Template& message, float life);
    void ClosePanel(engine::GameObject* panel, engine::GameObject* animated, std::string_view state,
                    bool isRate);
    engine::Routine ClosePanelLater(engine::Handle<engine::GameObject> panel, bool isRate);
    // Opens the shop, or closes it with its animation (the shop button and the
    // gold bar both run it).
    engine::Routine ShopBehavior();
    void TrackEvent(std::string_view name);
};

}  // namespace ui
