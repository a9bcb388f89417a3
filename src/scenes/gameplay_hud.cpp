// The playing screen's HUD: settings and shop buttons, the wallet, the level
// label and the four booster buttons with their badges and markers.

#include <string>

#include "engine/anim/animator.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/gameplay_parts.h"
#include "scenes/layout.h"
#include "scenes/ui_animations.h"
#include "scenes/ui_builder.h"
#include "state/preferences.h"

namespace scenes {

namespace {

using namespace ui_builder;

// Builds a button from an anchor and an offset. The size defaults to the common corner size, which
// the hide-UI button overrides.
engine::GameObject* Corner(engine::World& world, const GameContent& content, engine::Transform& hud,
                           const std::string& name, const char* role, engine::Vector2 anchor,
                           engine::Vector2 position,
                           engine::Vector2 size = layout::kCornerButtonSize) {
    engine::GameObject* button = Element(world, hud, name, anchor, position, size);
    Picture(*button, content.art.Ui(role));
    ButtonOn(*button, nullptr);
    return button;
}

engine::Text* OutlinedLabel(engine::World& world, engine::Transform& parent,
                            const std::string& text, float size, engine::Vector2 position,
                            engine::Vector2 box) {
    engine::Text* label =
        Label(world, parent, "text", text, size, layout::kTextWhite, position, box);
    label->outlineWidth = layout::kOutlineWidth;
    label->outlineColor = layout::kTextOutline;
    return label;
}

// A count badge or a watch-ad marker on a booster.
engine::GameObject* Badge(engine::World& world, const GameContent& content,
                          engine::Transform& button, const std::string& name, const char* role) {
    // The count and the watch-ad marker share this position and size, so the marker appears in the
    // same place as the count.
    engine::GameObject* badge =
        Element(world, button, name, layout::kCentre, layout::kBadgePosition, layout::kBadgeSize);
    Picture(*badge, content.art.Ui(role));
    return badge;
}

play::BoosterParts Booster(engine::World& world, const GameContent& content,
                           GamePlayObjects& objects, engine::Transform& hud,
                           const std::string& name, const char* role, int index) {
    const engine::Vector2 position{(static_cast<float>(index) - 1.5f) * layout::kBoosterSpacing,
                                   layout::kBoosterRowY};
    engine::GameObject* button =
        Element(world, hud, name, layout::kBottom, position, layout::kBoosterSize);
    Picture(*button, content.art.Ui(role));
    ButtonOn(*button, nullptr);
    // World objects parented here (the hand) find the button where it is drawn.
    PlaceInWorld(*button, objects.geometry.HudPoint(layout::kBottom, position));
    return {.button = button};
}

// Undo and hint: the count badge with its text, then the watch-ad marker.
void CountedBooster(engine::World& world, const GameContent& content, play::BoosterParts& booster,
                    const state::IntKey& key) {
    engine::Transform& button = booster.button->transform();
    booster.badge = Badge(world, content, button, "count", "ui/badge/count");
    const int count = content.prefs != nullptr ? state::Read(*content.prefs, key) : 0;
    booster.countText = &Label(world, booster.badge->transform(), "text", std::to_string(count),
                               layout::kBadgeFontSize, layout::kTextWhite)
                             ->gameObject();
    booster.adMarker = Badge(world, content, button, "watch_ad", "ui/badge/watch_ad");
    booster.adMarker->SetActive(false);
}

void BuildGoldBar(engine::World& world, const GameContent& content, GamePlayObjects& objects,
                  engine::Transform& hud) {
    engine::GameObject* bar = Element(world, hud, "gold_bar", layout::kTopRight,
                                      layout::kGoldBarPosition, layout::kGoldBarSize);
    NestedCanvas(*bar, layout::kGoldBarOrder);
    engine::Image* picture = Picture(*bar, content.art.Ui("ui/wallet/gold_bar"));
    picture->preserveAspect = true;
    picture->nativeSize = layout::kGoldBarPicture;
    ButtonOn(*bar, nullptr);
    bar->AddComponent<engine::Animator>()->SetController(GoldBarController());
    const int gold =
        content.prefs != nullptr ? state::Read(*content.prefs, state::Keys::currentGold) : 0;
    engine::Text* text =
        Label(world, bar->transform(), "text", std::to_string(gold), layout::kGoldFontSize,
              layout::kTextWhite, layout::kGoldTextPosition, layout::kGoldTextSize);
    text->outlineWidth = layout::kOutlineWidth;
    text->outlineColor = layout::kGoldOutline;
    text->shrinkToFit = true;
    objects.goldBar = bar;
}

}  // namespace

void BuildHud(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    engine::Canvas* canvas = CameraCanvas(world, objects.camera, "hud", layout::kHudOrder);
    objects.hud = &canvas->gameObject();
    engine::Transform& hud = objects.hud->transform();

    objects.settings = Corner(world, content, hud, "setting", "ui/button/settings",
                              layout::kTopLeft, layout::kSettingsPosition);
    objects.settingAttention =
        Element(world, objects.settings->transform(), "attention", layout::kCentre,
                layout::kAttentionPosition, layout::kAttentionSize);
    Picture(*objects.settingAttention, content.art.Ui("ui/badge/attention"));

    objects.hideUi = Corner(world, content, hud, "hideui", "ui/button/hide_ui", layout::kTopLeft,
                            layout::kHideUiPosition, layout::kHideUiSize);

    engine::GameObject* pill = Element(world, hud, "level", layout::kTop,
                                       layout::kLevelPillPosition, layout::kLevelPillSize);
    Picture(*pill, content.art.Ui("ui/panel/level_pill"));
    engine::Text* level = OutlinedLabel(world, pill->transform(), "LEVEL 1", layout::kLevelFontSize,
                                        layout::kLevelTextPosition, layout::kLevelTextSize);
    level->shrinkToFit = true;
    objects.levelLabel = &level->gameObject();
    // An empty rect: only its place counts.
    objects.messagePlace = Element(world, hud, "message_place", layout::kTop,
                                   layout::kMessagePlacePosition, layout::kMessageSize);

    BuildGoldBar(world, content, objects, hud);
    objects.shop = Corner(world, content, hud, "shop", "ui/button/shop", layout::kTopRight,
                          layout::kShopPosition);
    NestedCanvas(*objects.shop, layout::kHudOrder);

    objects.undo = Booster(world, content, objects, hud, "undo", "ui/booster/undo", 0);
    CountedBooster(world, content, objects.undo, state::Keys::undo);
    objects.hint = Booster(world, content, objects, hud, "hint", "ui/booster/hint", 1);
    CountedBooster(world, content, objects.hint, state::Keys::hint);
    objects.addBough =
        Booster(world, content, objects, hud, "add_bough", "ui/booster/add_bough", 2);
    objects.addBough.adMarker = Badge(world, content, objects.addBough.button->transform(),
                                      "watch_ad", "ui/badge/watch_ad");
    objects.reload = Booster(world, content, objects, hud, "reload", "ui/booster/reload", 3);
}

}  // namespace scenes
