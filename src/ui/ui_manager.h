#pragma once
// The screens controller of the playing scene: the buttons of the playing
// screen and their interactivity while moves are played, the panels that
// cover the board (which make PopupShowing true) and their closing animations,
// floating messages, the rating schedule kept as plain state, the clean view,
// and the background theme, switched by the theme catalogue's light/dark rule.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/shop_screens.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/world.h"
#include "play/screens_port.h"
#include "ui/screen_parts.h"

namespace engine {
class PreferenceStore;
}

namespace play {
class LoadLevel;
}

namespace ui {

class UIManager : public engine::Component, public play::ScreensPort, public economy::ShopScreens {
public:
    static inline UIManager* instance = nullptr;

    static constexpr float kPanelCloseDelay = 0.2f;
    static constexpr float kAfterClose = 0.05f;  // a frame or so after the panel hid
    // A floating message shows in full at least this long, longer for a
    // longer text, then fades out.
    static constexpr float kMessageLife = 1.5f;
    static constexpr float kMessageReadStart = 0.5f;  // seconds before reading starts
    static constexpr float kMessageReadRate = 12.0f;  // characters read per second
    static constexpr float kMessageFade = 0.4f;
    static constexpr float kShopCloseDelay = 0.3f;
    static constexpr int kShopButtonOrder = 1;
    static constexpr int kShopButtonOverPanel = 14;
    static constexpr float kCleanViewGearAlpha = 0.45f;  // the gear, badge included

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
    engine::GameObject* howto = nullptr;  // "How to play", over the settings panel
    engine::GameObject* goldBar = nullptr;
    ScreenParts parts;            // inside the buttons and panels above
    engine::Template toast;       // short error message
    engine::Template noMoreMove;  // floating message
    // Where floating messages show (their centre goes on these elements'):
    // above the board, or over the shop's list while the shop shows.
    engine::GameObject* messagePlace = nullptr;
    engine::GameObject* shopMessagePlace = nullptr;
    std::vector<std::string> bgs;  // background pictures by theme id
    // The shop's theme prices by id (the scene settings' rows), by which the
    // dark-theme switch judges whether the other shade is owned.
    std::vector<std::int32_t> themePrices;
    std::string privacyUrl;
    engine::PreferenceStore* prefs = nullptr;  // not owned
    // Set by the shop controller while it is registered (SelectThemesThrough):
    // selects the theme through its row (logged, saved, shown on the rows and
    // the shop's switch).
    std::function<bool(int themeId)> selectThemeInShop;
    // Called after every theme shown (the settings' dark-theme switch reads
    // its key again there, whoever changed the theme).
    std::vector<std::function<void()>> themeFollowers;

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

    // economy::ShopScreens
    void ShowToast(std::string_view message) override;
    void SelectThemesThrough(std::function<bool(int themeId)> select) override {
        selectThemeInShop = std::move(select);
    }

    void ShowNoMoreMove();
    void ShowNetworkError() override;
    void DisableSetting();
    void DisableRate();
    void DisableVictory();
    void DisableNoInternet();
    // The victory panel's close control: closed, then on to the next level.
    void CloseVictoryAndGoOn();
    void NoInternet() override;
    // "How to play": opened from the settings panel, closed by its cross.
    void ShowHowTo();
    void DisableHowTo();
    // A lesson played again from "How to play" (its buttons), and the way back
    // to the player's level: both panels go at once, the board changes under them.
    void StartLesson(int lesson);
    void EndLesson();
    void OnClickSetting();
    void OnClickShop();
    void OnGoldBarClick();
    void OnClickPrivacy();
    void ShowBannerView();
    void HideBannerView();
    void HideUI();
    // How long a floating message with this text shows in full.
    static float MessageLife(std::string_view text);
    // Shows bgs[themeId] on the background and tells the theme followers
    // (economy::ShopScreens, and the theme switches).
    void ShowTheme(int themeId) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A copy of `message` with `text` (or the template's own text), at the
    // message place, gone after its life.
    void PlaceMessage(const engine::Template& message, std::optional<std::string_view> text);
    void PutAtMessagePlace(engine::GameObject& copy, engine::GameObject* box) const;
    void ClosePanel(engine::GameObject* panel, engine::GameObject* animated, std::string_view state,
                    bool isRate);
    engine::Routine ClosePanelLater(engine::Handle<engine::GameObject> panel, bool isRate);
    // Opens the shop, or closes it with its animation (the shop button and the
    // gold bar both run it).
    engine::Routine ShopBehavior();
    void TrackEvent(std::string_view name);
};

}  // namespace ui
