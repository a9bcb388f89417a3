#include "ui/ui_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "model/level_core.h"
#include "play/analytics_port.h"
#include "play/bird_controller.h"
#include "play/collaborators.h"
#include "play/load_level.h"
#include "state/preferences.h"
#include "state/theme_catalogue.h"
#include "ui/floating_message.h"

namespace ui {

namespace {

// A missing object or one without a Button is passed over, so callers need not check which buttons
// the scene has.
void SetInteractable(engine::GameObject* object, bool interactable) {
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->interactable = interactable;
}

bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void UIManager::Awake() {
    if (instance != nullptr && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
    const int saved = prefs != nullptr ? state::Read(*prefs, state::Keys::currentLevel,
                                                     state::Keys::currentLevelRatingDefault)
                                       : state::Keys::currentLevelRatingDefault;
    // With a saved level of 10 this gives 16; with no saved level or no store it gives 6. The
    // saturated sum keeps a huge stored level from wrapping to a negative number.
    levelShowRate_ = state::AddSaturated(saved, 6);
}

void UIManager::OnDestroy() {
    // A duplicate destroyed by Awake must leave the surviving manager's pointer in place.
    if (instance == this) instance = nullptr;
}

void UIManager::Start() {
    if (instance != this) return;
    if (prefs == nullptr) {
        engine::Log::Error("UIManager: no preference store; the default theme is shown");
        ShowTheme(0);
        return;
    }
    ShowTheme(state::Read(*prefs, state::Keys::currentThemeType));
    if (state::Has(*prefs, state::Keys::firstClickSetting)) Show(parts.settingAttention, false);
}

void UIManager::TrackEvent(std::string_view name) {
    play::Analytics(world()).TrackEvent(name);
}

void UIManager::ShowTheme(int themeId) {
    if (themeId < 0 || static_cast<std::size_t>(themeId) >= bgs.size() || background == nullptr) {
        engine::Log::Warning("UIManager: no background for theme " + std::to_string(themeId));
        return;
    }
    if (auto* sprite = background->GetComponent<engine::SpriteRenderer>()) {
        sprite->sprite = bgs[static_cast<std::size_t>(themeId)];
    } else if (auto* image = background->GetComponent<engine::Image>()) {
        image->sprite = bgs[static_cast<std::size_t>(themeId)];
    }
    for (const auto& follow : themeFollowers) {
        if (follow) follow();
    }
}

void UIManager::SetHelpButtonState(bool isInteractable) {
    // A restart's wait keeps them all off, whatever lands meanwhile.
    const bool reloading = loadLevel != nullptr && loadLevel->IsReloading();
    if (reloading) isInteractable = false;
    // While birds fly the call changes nothing, not even to switch buttons off, so a caller has to
    // ask again after they land. A reload goes past this test, because it must disable the buttons
    // at once.
    if (play::BirdController::numBirdFlying != 0 && !reloading) return;
    SetInteractable(btnAddbough, isInteractable);
    SetInteractable(btnHint, isInteractable);
    if (isInteractable) {
        // Undo needs at least one recorded step; without a level flow there is none.
        const bool hasMove = loadLevel != nullptr && !loadLevel->Steps().empty();
        SetInteractable(btnUndo, hasMove);
        // A full board has no slot left: the button would only cost a video.
        const bool slotLeft =
            loadLevel == nullptr ||
            (!loadLevel->isAddBough && loadLevel->numBough < model::LevelCore::kMaxBoughs);
        // Replaces the value set a few lines up: the button goes off when isAddBough is set or the
        // board has reached kMaxBoughs.
        SetInteractable(btnAddbough, slotLeft);
    } else {
        SetInteractable(btnUndo, false);
    }
    SetInteractable(btnReload, isInteractable);
    SetInteractable(btnSetting, isInteractable);
}

// With the shop registered the target is selected through its row; before the
// shop has been shown the switch only shows the target and saves its id.
void UIManager::SetDarkTheme(bool isDark) {
    if (prefs == nullptr) return;
    const int current = state::Read(*prefs, state::Keys::currentThemeType);
    // A theme already of the asked shade stays: stepping to its neighbour
    // would change the scenery and give the other shade.
    if (state::IsDarkTheme(current) == isDark) {
        ShowTheme(current);
        return;
    }
    const int target = state::ThemeTarget(*prefs, themePrices, current, isDark);
    if (selectThemeInShop && selectThemeInShop(target)) return;
    ShowTheme(target);
    state::Write(*prefs, state::Keys::currentThemeType, target);
}

bool UIManager::PopupShowing() const {
    return Shown(removeADS) || Shown(rateUS) || Shown(setting) || Shown(victory) || Shown(shop) ||
           Shown(howto);
}

float UIManager::MessageLife(std::string_view text) {
    const float reading = kMessageReadStart + static_cast<float>(text.size()) / kMessageReadRate;
    return std::max(kMessageLife, reading);
}

void UIManager::PlaceMessage(const engine::Template& message,
                             std::optional<std::string_view> text) {
    if (!message) return;
    engine::GameObject* copy = world().Instantiate(message, &transform());
    if (copy == nullptr) return;
    if (auto* canvas = copy->GetComponent<engine::Canvas>()) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = world().mainCamera();
    }
    auto* label = copy->GetComponentInChildren<engine::Text>(true);
    if (label != nullptr && text) label->text = *text;
    const float life = MessageLife(label != nullptr ? std::string_view(label->text) : "");
    auto* floating = copy->GetComponentInChildren<FloatingMessage>(true);
    if (floating != nullptr) {
        floating->holdTime = life;
        floating->fadeTime = kMessageFade;
    }
    PutAtMessagePlace(*copy, floating != nullptr ? &floating->gameObject() : nullptr);
    engine::Handle<engine::GameObject> placed = copy;
    Invoke(
        [this, placed] {
            if (placed) world().Destroy(placed.Get());
        },
        life + kMessageFade);
}

// The message's box (the part that fades) takes the place's centre, so the
// scene decides where messages may cover what lies below.
void UIManager::PutAtMessagePlace(engine::GameObject& copy, engine::GameObject* box) const {
    const engine::GameObject* place =
        Shown(shop) && shopMessagePlace != nullptr ? shopMessagePlace : messagePlace;
    const auto* target = place != nullptr ? place->GetComponent<engine::UIRect>() : nullptr;
    auto* rect = box != nullptr ? box->GetComponent<engine::UIRect>() : nullptr;
    const auto* canvas = copy.GetComponent<engine::Canvas>();
    if (target == nullptr || rect == nullptr || canvas == nullptr) return;
    const engine::ScreenSize screen = world().screen();
    const float scale = canvas->scaler.ScaleFactor(screen);
    const engine::Vector2 centre = target->ScreenRect().center();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {(centre.x - static_cast<float>(screen.width) * 0.5f) / scale,
                              (static_cast<float>(screen.height) * 0.5f - centre.y) / scale};
}

void UIManager::ShowNoMoreMove(std::string_view message) {
    PlaceMessage(noMoreMove, message);
}

void UIManager::ShowNoMoreMove() {
    ShowNoMoreMove(model::kNoMoreMoveMessage);
}

void UIManager::ShowToast(std::string_view message) {
    // Uses the no-more-move template and its lifetime, not the `toast` template that the network
    // and ad errors use.
    ShowNoMoreMove(message);
}

void UIManager::ShowNetworkError() {
    PlaceMessage(toast, std::string_view("No internet access!"));
}

void UIManager::ShowRate() {
    rateAuto_ = true;
    SetInteractable(parts.rateNow, false);
    Show(rateUS, true);
    ++timeShowRate_;
}

// Raised over a panel only when pressing it opens the shop there; without a
// shop it stays under the panel's backdrop, dimmed like the rest.
void UIManager::SetShopButtonSortingOrder(int order) {
    if (btnShop == nullptr) return;
    if (shop == nullptr && order > kShopButtonOrder) order = kShopButtonOrder;
    if (auto* canvas = btnShop->GetComponent<engine::Canvas>()) canvas->sortingOrder = order;
}

// The panel stays active while the closing animation plays; the coroutine hides it afterwards.
// Without an animator it still closes after the same delay.
void UIManager::ClosePanel(engine::GameObject* panel, engine::GameObject* animated,
                           std::string_view state, bool isRate) {
    if (panel == nullptr) return;
    if (animated != nullptr) {
        if (auto* animator = animated->GetComponent<engine::Animator>()) animator->Play(state);
    }
    StartCoroutine(ClosePanelLater(panel, isRate));
}

engine::Routine UIManager::ClosePanelLater(engine::Handle<engine::GameObject> panel, bool isRate) {
    co_await engine::Wait::Seconds(kPanelCloseDelay);
    if (panel) panel->SetActive(false);
    if (isRate && rateAuto_) {
        // Cleared before moving on: if the panel was closed twice, two routines are waiting, and
        // the second must not skip another level.
        rateAuto_ = false;
        if (loadLevel != nullptr) loadLevel->OnClickNextLevel();
    }
}

void UIManager::DisableSetting() {
    ClosePanel(setting, parts.settingCard, "setting_pop_close", false);
}

void UIManager::DisableRate() {
    ClosePanel(rateUS, parts.rateCard, "rate_close", true);
}

void UIManager::DisableVictory() {
    ClosePanel(victory, parts.victoryCard, "victory_close", false);
}

// The won level's board is empty behind the panel: once it has closed, the
// next level starts, as its next button would.
void UIManager::CloseVictoryAndGoOn() {
    if (!Shown(victory)) return;
    DisableVictory();
    const engine::Handle<engine::GameObject> panel = victory;
    Invoke(
        [this, panel] {
            if (loadLevel != nullptr && panel && !panel->activeSelf())
                loadLevel->OnClickNextLevel();
        },
        kPanelCloseDelay + kAfterClose);
}

void UIManager::DisableNoInternet() {
    ClosePanel(noInternet, noInternet, "noInternet_close", false);
}

void UIManager::NoInternet() {
    Show(noInternet, true);
}

void UIManager::ShowHowTo() {
    Show(howto, true);
}

void UIManager::DisableHowTo() {
    ClosePanel(howto, parts.howtoCard, "howto_close", false);
}

void UIManager::StartLesson(int lesson) {
    if (loadLevel == nullptr || loadLevel->IsReloading()) return;
    Show(howto, false);
    Show(setting, false);
    loadLevel->ReplayLesson(lesson);
}

void UIManager::EndLesson() {
    if (loadLevel == nullptr || loadLevel->IsReloading()) return;
    Show(howto, false);
    Show(setting, false);
    loadLevel->EndLessonReplay();
}

void UIManager::OnClickSetting() {
    TrackEvent("BTN_SETTING");
    if (prefs != nullptr && !state::Has(*prefs, state::Keys::firstClickSetting)) {
        Show(parts.settingAttention, false);
        state::Mark(*prefs, state::Keys::firstClickSetting);
    }
    if (setting != nullptr) Show(setting, true);
}

void UIManager::OnClickShop() {
    if (shop == nullptr) {
        engine::Log::Warning("UIManager: this scene has no shop panel");
        return;
    }
    // The routine works as a toggle: it closes a shop that is showing and opens one that is not.
    StartCoroutine(ShopBehavior());
}

void UIManager::OnGoldBarClick() {
    // An open shop is left alone, because OnClickShop would close it.
    if (shop == nullptr || Shown(shop)) return;
    TrackEvent("BTN_COIN");
    OnClickShop();
}

// Over the victory panel the victory sequence has already raised the shop
// button and shown the gold bar, so the shop leaves both alone there.
engine::Routine UIManager::ShopBehavior() {
    const bool overVictory = Shown(victory);
    if (Shown(shop)) {
        // The panel's animation sits on the shop object or, under a canvas, on its card.
        engine::Animator* animator = shop->GetComponent<engine::Animator>();
        if (animator == nullptr && parts.shopCard != nullptr) {
            animator = parts.shopCard->GetComponent<engine::Animator>();
        }
        if (animator != nullptr) animator->Play("close_shop");
        if (!overVictory && goldBar != nullptr) {
            if (auto* bar = goldBar->GetComponent<engine::Animator>()) bar->Play("hide_gold_bar");
        }
        const engine::Handle<engine::GameObject> panel = shop;
        co_await engine::Wait::Seconds(kShopCloseDelay);
        if (panel) panel->SetActive(false);
        if (!Shown(victory)) SetShopButtonSortingOrder(kShopButtonOrder);
        co_return;
    }
    TrackEvent("BTN_SHOP");
    Show(shop, true);
    SetShopButtonSortingOrder(kShopButtonOverPanel);
    if (!overVictory && goldBar != nullptr) {
        if (auto* bar = goldBar->GetComponent<engine::Animator>()) bar->Play("show_gold_bar");
    }
}

// Only a page that really opened sends the player out of the app.
void UIManager::OnClickPrivacy() {
    const engine::Network* network = world().services().network;
    if (network != nullptr &&
        network->reachability() == engine::NetworkReachability::NotReachable) {
        NoInternet();
        return;
    }
    engine::UrlOpener* opener = world().services().urlOpener;
    if (opener == nullptr || privacyUrl.empty() || !opener->OpenURL(privacyUrl)) {
        engine::Log::Warning("UIManager: the privacy page could not be opened");
        return;
    }
    outFromRate_ = true;
}

void UIManager::ShowBannerView() {
    Show(bannerView, true);
}

void UIManager::HideBannerView() {
    Show(bannerView, false);
}

void UIManager::HideUI() {
    const bool show = ishideUI;
    const std::array<engine::GameObject*, kCleanViewButtons> buttons = {
        btnAddbough, btnHint, btnReload, btnShop, btnUndo};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == nullptr) continue;
        // Only what the clean view hid comes back: the first levels keep the
        // boosters they have not introduced yet out of sight.
        if (!show) hiddenByCleanView[i] = buttons[i]->activeSelf();
        if (!show || hiddenByCleanView[i]) Show(buttons[i], show);
    }
    // The gear stays in sight, see-through with its attention marker: a
    // control that can still be pressed is never invisible.
    if (btnSetting != nullptr) {
        auto* group = btnSetting->GetComponent<engine::CanvasGroup>();
        if (group == nullptr) group = btnSetting->AddComponent<engine::CanvasGroup>();
        group->alpha = show ? 1.0f : kCleanViewGearAlpha;
    }
    ishideUI = !ishideUI;
}

}  // namespace ui
