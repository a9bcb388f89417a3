// The playing scene: its pieces, then the controllers wired to them.

#include "scenes/gameplay_scene.h"

#include <utility>

#include "economy/coin_roll.h"
#include "economy/shop_item.h"
#include "economy/shop_rows.h"
#include "economy/victory_bonus.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "play/booster_buttons.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/hint_guide.h"
#include "play/load_level.h"
#include "play/view_calls.h"
#include "scenes/board_templates.h"
#include "scenes/gameplay_parts.h"
#include "scenes/hide_when_covered.h"
#include "scenes/layout.h"
#include "scenes/reward_routing.h"
#include "scenes/screen_relayout.h"
#include "scenes/services_object.h"
#include "scenes/shop_panel.h"
#include "services/popup_rate.h"
#include "services/rate_manager.h"
#include "services/switch.h"
#include "services/switch_settings.h"
#include "state/theme_catalogue.h"
#include "ui/hack_lv.h"
#include "ui/how_to_page.h"
#include "ui/ui_manager.h"

namespace scenes {

namespace {

// Ties a press on a button to a plain function that takes the target. The listener holds a handle
// and tests it at each press, so a press with an unset handle does nothing. Callers put a unary
// plus before the lambda to turn it into a function pointer, because T cannot be deduced from a
// bare lambda.
template <class T>
void OnClick(engine::GameObject* button, engine::Handle<T> target, void (*press)(T&)) {
    // An absent object, or one without a Button, is skipped silently, so optional pieces need no
    // check at the call sites.
    if (button == nullptr) return;
    if (auto* b = button->GetComponent<engine::Button>()) {
        b->AddListener([target, press] {
            if (target) press(*target);
        });
    }
}

// The victory bonus: its roll on the button's text, its press and payout.
economy::VictoryBonus* WireVictoryBonus(play::LoadLevel& level, const GamePlayObjects& o) {
    auto* bonus = level.gameObject().AddComponent<economy::VictoryBonus>();
    bonus->level = &level;
    bonus->ads = &AdvertVideos();
    bonus->panelInput = o.victory;
    if (o.bonus != nullptr) {
        // The roll shows on the button's label.
        if (auto* label = o.bonus->GetComponentInChildren<engine::Text>(true)) {
            label->gameObject().AddComponent<economy::RandomDoubleCoin>();
        }
        OnClick(
            o.bonus, engine::Handle<economy::VictoryBonus>(bonus),
            +[](economy::VictoryBonus& b) { b.OnClickDoubleCoin(); });
    }
    return bonus;
}

void WireLevel(play::LoadLevel& level, const GameContent& content, const GamePlayObjects& o) {
    level.levelSources = content.levelDocument;
    level.prefs = content.prefs;
    level.videos = &AdvertVideos();
    level.particleLeft = o.particleLeft;
    level.particleRight = o.particleRight;
    level.particleTop = o.particleTop;
    level.parentOutScreen = &o.outScreen->transform();
    level.levelLabel = o.levelLabel;
    level.addBoughButton = o.addBough;
    level.hintButton = o.hint;
    level.reloadButton = o.reload;
    level.undoButton = o.undo;
    level.boughContent = BoughSkins(content.art);
    level.boughLeft = o.boughLeft;
    level.boughRight = o.boughRight;
    for (int i = 0; i < static_cast<int>(o.boughLeft.size()); ++i) {
        for (const auto* column : {&o.boughLeft, &o.boughRight}) {
            auto* bough =
                (*column)[static_cast<std::size_t>(i)]->GetComponent<play::BoughController>();
            level.listBough.push_back(bough);
        }
    }
    for (int code = 0; code < content.art.manifest->birdCount; ++code) {
        level.bird.push_back(BirdTemplate(content.art, code));
    }
    level.victory = {.panel = o.victory, .birdPlace = o.victoryBirdPlace, .next = o.nextLevel};
    level.handPrefab = HandTemplate(content.art);
    level.spawnCoin = o.spawnCoin;
    level.goldBar = o.goldBar;
    level.optionGraphicRaycaster = o.hud;
}

void WireScreens(ui::UIManager& screens, play::LoadLevel& level, const GameContent& content,
                 const GamePlayObjects& o) {
    screens.loadLevel = &level;
    screens.btnAddbough = o.addBough.button;
    screens.btnHint = o.hint.button;
    screens.btnUndo = o.undo.button;
    screens.btnReload = o.reload.button;
    screens.btnSetting = o.settings;
    screens.btnShop = o.shop;
    screens.background = o.background;
    screens.rateUS = o.rateUS;
    screens.setting = o.setting;
    screens.noInternet = o.noInternet;
    screens.howto = o.howto.panel;
    screens.bannerView = o.bannerView;
    screens.victory = o.victory;
    screens.goldBar = o.goldBar;
    screens.parts.settingAttention = o.settingAttention;
    screens.parts.settingCard = o.settingCard;
    screens.parts.rateCard = o.rateCard;
    screens.parts.victoryCard = o.victoryCard;
    screens.parts.rateNow = o.rateNow;
    screens.parts.howtoCard = o.howto.card;
    screens.toast = o.toast;
    screens.noMoreMove = o.noMoreMove;
    screens.messagePlace = o.messagePlace;
    screens.privacyUrl = content.settings.privacyUrl;
    screens.prefs = content.prefs;
    for (int theme = 0; theme < state::kThemeCount; ++theme) {
        screens.bgs.push_back(content.art.Ui(state::BackgroundRole(theme)));
    }
    for (const economy::ShopRow& row :
         economy::RowsOfType(content.settings.shopRows, economy::ShopItem::TYPE_THEME)) {
        screens.themePrices.push_back(row.price);
    }
}

void WireButtons(play::LoadLevel& level, ui::UIManager& screens, const GamePlayObjects& o) {
    const engine::Handle<play::LoadLevel> flow = &level;
    const engine::Handle<ui::UIManager> ui = &screens;
    OnClick(
        o.nextLevel, flow, +[](play::LoadLevel& l) { l.OnClickNextLevel(); });
    OnClick(
        o.reload.button, flow, +[](play::LoadLevel& l) { l.OnClickReload(); });
    OnClick(
        o.addBough.button, flow,
        +[](play::LoadLevel& l) { play::BoosterButtons::OnClickAddBough(l); });
    OnClick(
        o.undo.button, flow,
        +[](play::LoadLevel& l) { play::BoosterButtons::OnClickUndo(l, l.Prefs()); });
    OnClick(
        o.hint.button, flow,
        +[](play::LoadLevel& l) { play::BoosterButtons::OnClickHint(l, l.Prefs()); });
    OnClick(
        o.settings, ui, +[](ui::UIManager& u) { u.OnClickSetting(); });
    OnClick(
        o.shop, ui, +[](ui::UIManager& u) { u.OnClickShop(); });
    OnClick(
        o.goldBar, ui, +[](ui::UIManager& u) { u.OnGoldBarClick(); });
    OnClick(
        o.rateClose, ui, +[](ui::UIManager& u) { u.DisableRate(); });
    OnClick(
        o.settingClose, ui, +[](ui::UIManager& u) { u.DisableSetting(); });
    OnClick(
        o.victoryClose, ui, +[](ui::UIManager& u) { u.CloseVictoryAndGoOn(); });
    OnClick(
        o.privacy, ui, +[](ui::UIManager& u) { u.OnClickPrivacy(); });
    OnClick(
        o.hideUi, ui, +[](ui::UIManager& u) { u.HideUI(); });
    OnClick(
        o.howtoButton, ui, +[](ui::UIManager& u) { u.ShowHowTo(); });
    OnClick(
        o.howto.close, ui, +[](ui::UIManager& u) { u.DisableHowTo(); });
    OnClick(
        o.howto.back, ui, +[](ui::UIManager& u) { u.EndLesson(); });
    for (std::size_t i = 0; i < o.howto.lessons.size(); ++i) {
        const int lesson = static_cast<int>(i) + 1;
        o.howto.lessons[i]->GetComponent<engine::Button>()->AddListener([ui, lesson] {
            if (ui) ui->StartLesson(lesson);
        });
    }
    if (o.howto.panel != nullptr) {
        o.howto.panel->GetComponent<ui::HowToPage>()->level = &level;
    }
    for (engine::GameObject* close : o.noInternetClose) {
        OnClick(
            close, ui, +[](ui::UIManager& u) { u.DisableNoInternet(); });
    }
    for (engine::GameObject* object : o.switches) {
        const engine::Handle<services::Switch> control = object->GetComponent<services::Switch>();
        OnClick(
            object, control, +[](services::Switch& s) { s.OnClickButton(); });
        // The shop's moon and a level load change the theme too: the settings
        // switch must show the shade on screen, not the one it last read.
        if (control &&
            control->name == services::SwitchSettingFor(services::SwitchEffect::darkTheme).name) {
            screens.themeFollowers.push_back([control] {
                if (control) control->InitState();
            });
        }
    }
    if (o.developerField != nullptr) {
        const engine::Handle<ui::HackLV> field = o.developerField->GetComponent<ui::HackLV>();
        OnClick(
            o.developerField, field, +[](ui::HackLV& f) { f.OnClickField(); });
    }
}

// The popup's controller sits on the popup; each star rates with its number.
void WireRating(const GameContent& content, const GamePlayObjects& o) {
    if (o.rateUS == nullptr) return;
    auto* popup = o.rateUS->AddComponent<services::PopupRate>();
    popup->Stars = o.stars;
    popup->btnRate = o.rateNow;
    popup->mail = content.settings.feedbackMail;
    popup->subject = content.settings.feedbackSubject;
    popup->body = content.settings.feedbackBody;
    popup->storeUrl = content.settings.storeUrl;
    const engine::Handle<services::PopupRate> rate = popup;
    // Stars are stored left to right, so index 0 rates 1 and index 4 would rate 5. The number is
    // captured by value because each listener outlives its loop step. Each star must already carry
    // a Button.
    for (std::size_t i = 0; i < o.stars.size(); ++i) {
        const int star = static_cast<int>(i) + 1;
        o.stars[i]->GetComponent<engine::Button>()->AddListener([rate, star] {
            if (rate) rate->ClickRate(star);
        });
    }
    OnClick(
        o.rateNow, rate, +[](services::PopupRate& r) { r.OnClickRateNow(); });
}

}  // namespace

void BuildGamePlayScene(engine::World& world, const GameContent& content) {
    GamePlayObjects objects;
    const BoughArt bough = BoughArtOf(*content.art.manifest);
    objects.geometry = ComputeBoardGeometry(world.screen(), bough, layout::kRows);
    BuildServicesObject(world, content);
    BuildBoard(world, content, objects);
    BuildHud(world, content, objects);
    BuildPanels(world, content, objects);
    BuildScreens(world, content, objects);
    BuildHowTo(world, content, objects);
    engine::EventSystem::Ensure(world);

    engine::GameObject* uiObject = world.CreateObject("UIManager");
    auto* screens = uiObject->AddComponent<ui::UIManager>();
    uiObject->AddComponent<services::RateManager>()->review = content.outside.review;
    engine::GameObject* flowObject = world.CreateObject("GameController");
    auto* level = flowObject->AddComponent<play::LoadLevel>();
    auto* game = flowObject->AddComponent<play::GameManager>();
    auto* guide = flowObject->AddComponent<play::HintGuide>();
    guide->level = level;
    guide->trailLight = TrailLightTemplate(content.art);

    WireLevel(*level, content, objects);
    level->uiManager = screens;
    level->gameManager = game;
    WireScreens(*screens, *level, content, objects);
    WireButtons(*level, *screens, objects);
    WireRating(content, objects);
    economy::VictoryBonus* bonus = WireVictoryBonus(*level, objects);
    screens->shop = BuildShopPanel(world, content, objects, *screens, &AdvertVideos());
    // The level label steps aside for a panel laid over it.
    engine::GameObject& pill = objects.levelLabel->transform().parent()->gameObject();
    auto* covered = pill.AddComponent<HideWhenCovered>();
    covered->group = pill.AddComponent<engine::CanvasGroup>();
    const std::pair<engine::GameObject*, engine::GameObject*> panels[] = {
        {objects.setting, objects.settingCard},    {objects.noInternet, objects.noInternetCard},
        {objects.howto.panel, objects.howto.card}, {objects.rateUS, objects.rateCard},
        {objects.victory, objects.victoryCard},    {screens->shop, screens->parts.shopCard}};
    for (const auto& [root, card] : panels) {
        if (root != nullptr) covered->panels.push_back({root, card});
    }
    auto* routing = flowObject->AddComponent<RewardRouting>();
    routing->level = level;
    routing->bonus = bonus;
    auto* relayout = flowObject->AddComponent<ScreenRelayout>();
    relayout->Follow(objects, bough);
    relayout->game = game;
    level->boardLayout = relayout;

    game->loadLevel = level;
    game->uiManager = screens;
    game->setiingButton = objects.settings;
    game->TrueBough = MarkerTemplate(content.art, "TrueBough");
    game->FalseBough = MarkerTemplate(content.art, "FalseBough");
    for (const auto* column : {&objects.boughLeft, &objects.boughRight}) {
        for (engine::GameObject* boughObject : *column) {
            auto* bough = boughObject->GetComponent<play::BoughController>();
            bough->uiManager = screens;
            bough->loadLevel = level;
        }
    }
}

}  // namespace scenes
