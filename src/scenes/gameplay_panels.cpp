// The playing scene's panels and effects: the victory panel (with the place of
// its decorative bird), the rating popup, the floating message templates and
// the victory confetti.

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scenes/gameplay_parts.h"
#include "scenes/layout.h"
#include "scenes/panel_parts.h"
#include "scenes/play_on_enable.h"
#include "scenes/ui_animations.h"
#include "scenes/ui_builder.h"
#include "ui/floating_message.h"

namespace scenes {

using namespace ui_builder;

PopupParts Popup(engine::World& world, const GamePlayObjects& objects, const GameContent& content,
                 const std::string& name, const std::string& closeState, Animated animated) {
    engine::Canvas* canvas = CameraCanvas(world, objects.camera, name, layout::kPopupOrder);
    Picture(canvas->gameObject(), "", layout::kBackdrop);  // stops taps to the board
    engine::GameObject* panel = Element(world, canvas->transform(), "panel", layout::kCentre,
                                        layout::kPanelPosition, layout::kPanelSize);
    Picture(*panel, content.art.Ui("ui/panel/frame"));
    engine::GameObject& moving = animated == Animated::card ? *panel : canvas->gameObject();
    moving.AddComponent<engine::Animator>()->SetController(PanelController(closeState));
    moving.AddComponent<PlayOnEnable>()->state = "open";
    return {.popup = &canvas->gameObject(), .card = panel};
}

// The text position is an offset from the button's centre, which lets a label stand beside
// something drawn in the button's picture, as with the bonus button.
engine::GameObject* WideButton(engine::World& world, const GameContent& content,
                               engine::Transform& parent, const std::string& name, const char* role,
                               engine::Vector2 position, const std::string& text,
                               engine::Vector2 textPosition) {
    engine::GameObject* button =
        Element(world, parent, name, layout::kCentre, position, layout::kWideButtonSize);
    Picture(*button, content.art.Ui(role));
    ButtonOn(*button, nullptr);
    engine::Text* label = Label(world, button->transform(), "text", text, layout::kButtonFontSize,
                                layout::kTextWhite, textPosition);
    label->outlineWidth = layout::kOutlineWidth;
    label->outlineColor = layout::kTextOutline;
    return button;
}

// The position is relative to whatever is passed as the card. A caller that passes another parent
// has to correct it afterwards, as the victory panel does.
engine::GameObject* CloseButton(engine::World& world, const GameContent& content,
                                engine::Transform& card, const std::string& name) {
    engine::GameObject* close = Element(world, card, name, layout::kCentre,
                                        layout::kCloseButtonPosition, layout::kCloseButtonSize);
    Picture(*close, content.art.Ui("ui/button/close"));
    ButtonOn(*close, nullptr);
    return close;
}

// Returns the ribbon so that the caller can add to it; the victory panel gives it a canvas of its
// own.
engine::GameObject* TitleRibbon(engine::World& world, const GameContent& content,
                                engine::Transform& card, const std::string& title) {
    engine::GameObject* ribbon = Element(world, card, "ribbon", layout::kCentre,
                                         layout::kRibbonPosition, layout::kRibbonSize);
    Picture(*ribbon, content.art.Ui("ui/panel/ribbon"));
    engine::Text* text = Label(world, ribbon->transform(), "text", title, layout::kRibbonFontSize,
                               layout::kTextWhite, layout::kRibbonTextPosition);
    text->outlineWidth = layout::kOutlineWidth;
    text->outlineColor = layout::kTextOutline;
    return ribbon;
}

namespace {

void BuildVictory(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    const PopupParts popup = Popup(world, objects, content, "victory", "victory_close");
    engine::GameObject* victory = popup.popup;
    objects.victoryCard = popup.card;
    engine::Transform& panel = popup.card->transform();

    // The bird's place: a world anchor holding the panel's burst picture; the
    // victory sequence puts its decorative bird there too.
    engine::GameObject* place = world.CreateObject("bird_place", &panel);
    objects.victoryBirdPlace = place;
    place->transform().SetPosition(objects.geometry.HudPoint(
        layout::kCentre, layout::kPanelPosition + layout::kVictoryBirdPlace));
    place->transform().SetLocalScale(
        {layout::kVictoryHolderScale, layout::kVictoryHolderScale, 1.0f});
    engine::GameObject* burst = world.CreateObject("picture", &place->transform());
    const float inverse = 1.0f / layout::kVictoryHolderScale;
    burst->transform().SetLocalScale({inverse, inverse, 1.0f});
    auto* burstSprite = burst->AddComponent<engine::SpriteRenderer>();
    burstSprite->sprite = content.art.Ui("ui/victory/burst");
    burstSprite->size = {layout::kVictoryBurstSize, layout::kVictoryBurstSize};
    burstSprite->sortingOrder = layout::kVictoryPictureOrder;

    engine::GameObject* laurel = Element(world, panel, "laurel", layout::kCentre,
                                         layout::kLaurelPosition, layout::kLaurelSize);
    Picture(*laurel, content.art.Ui("ui/victory/laurel"));
    // The title is drawn above the burst's rays, which would wash it out.
    NestedCanvas(*TitleRibbon(world, content, panel, "WELL DONE!"), layout::kVictoryTitleOrder);

    engine::GameObject* coin = Element(world, panel, "reward_coin", layout::kCentre,
                                       layout::kRewardCoinPosition, layout::kRewardCoinSize);
    Picture(*coin, content.art.Ui("ui/coin"));
    Label(world, panel, "reward", "+30", layout::kRewardFontSize, layout::kPanelText,
          layout::kRewardTextPosition, {240.0f, 100.0f});

    objects.spawnCoin = Element(world, panel, "spawn_coin", layout::kCentre,
                                layout::kSpawnCoinPosition, layout::kSpawnCoinSize);
    Picture(*objects.spawnCoin, content.art.Ui("ui/coin_stack"));
    objects.spawnCoin->AddComponent<engine::Animator>()->SetController(SpawnCoinController());
    objects.spawnCoin->SetActive(false);

    objects.bonus = WideButton(world, content, panel, "doublecoin", "ui/button/bonus",
                               layout::kBonusPosition, "+60", layout::kBonusTextPosition);
    objects.nextLevel =
        WideButton(world, content, panel, "next", "ui/button/green", layout::kNextPosition, "NEXT");
    // Shown with the next button (its child), at the card's corner.
    objects.victoryClose =
        CloseButton(world, content, objects.nextLevel->transform(), "close-victory");
    objects.victoryClose->GetComponent<engine::UIRect>()->anchoredPosition =
        layout::kCloseButtonPosition - layout::kNextPosition;
    objects.victory = victory;
    victory->SetActive(false);
}

engine::Template MessageTemplate(const GameContent& content, const std::string& name,
                                 const std::string& text) {
    const std::string panel = content.art.Ui("ui/panel/toast");
    return [name, text, panel](engine::World& world, engine::Transform* parent) {
        engine::GameObject* root = world.CreateObject(name, parent);
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->sortingOrder = layout::kMessageOrder;
        canvas->scaler.referenceResolution = layout::kUiReference;
        engine::GameObject* box = Element(world, root->transform(), "message", layout::kCentre,
                                          layout::kMessagePosition, layout::kMessageSize);
        Picture(*box, panel);
        box->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
        // It holds its place: rising, it would cover what the place keeps clear.
        box->AddComponent<ui::FloatingMessage>()->riseSpeed = 0.0f;
        engine::Text* label = Label(world, box->transform(), "text", text, layout::kMessageFontSize,
                                    layout::kTextWhite);
        label->outlineWidth = layout::kOutlineWidth;
        label->outlineColor = layout::kTextOutline;
        return root;
    };
}

// Sets what the three emitters have in common: pictures, colours, order, place and direction.
// Counts, speeds and shape are left to the caller. Directions are in degrees, with 0 pointing
// right and 90 up.
engine::GameObject* Confetti(engine::World& world, const GameContent& content,
                             const std::string& name, engine::Vector3 at, float direction) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform().SetPosition(at);
    auto* emitter = object->AddComponent<engine::ParticleEmitter>();
    for (int i = 0; i < 6; ++i) {
        // A picture missing from the manifest is skipped, so the list can hold fewer than six
        // entries, or none.
        if (const ArtPart* part = content.art.manifest->Find("confetti/" + std::to_string(i))) {
            emitter->images.push_back(part->path);
        }
    }
    // Replaces the emitter's colour list instead of adding to it.
    emitter->colors.assign(std::begin(layout::kConfettiColours),
                           std::end(layout::kConfettiColours));
    emitter->direction = direction;
    emitter->sortingOrder = layout::kConfettiOrder;
    return object;
}

void BuildConfetti(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    const float hw = objects.geometry.halfWidth;
    // The side emitters stand at the edges of the view and fire up and inwards. Their angles
    // mirror each other and add up to 180: 62 from the left, 118 from the right. Change one and
    // the other has to follow.
    objects.particleLeft =
        Confetti(world, content, "particleLeft", {-hw, layout::kConfettiSideY, 0.0f}, 62.0f);
    objects.particleRight =
        Confetti(world, content, "particleRight", {hw, layout::kConfettiSideY, 0.0f}, 118.0f);
    // One loop sets both sides, so they can't drift apart in count, spread, speed or gravity.
    for (engine::GameObject* side : {objects.particleLeft, objects.particleRight}) {
        auto* emitter = side->GetComponent<engine::ParticleEmitter>();
        emitter->count = layout::kConfettiSideCount;
        emitter->spread = 30.0f;
        emitter->minSpeed = 6.0f;
        emitter->maxSpeed = 9.0f;
        emitter->gravity = 7.0f;
    }
    // Placed relative to the top edge of the camera's view and aimed straight down at -90.
    objects.particleTop =
        Confetti(world, content, "particleTop",
                 {0.0f, layout::kCameraHalfHeight + layout::kConfettiTopInset, 0.0f}, -90.0f);
    auto* top = objects.particleTop->GetComponent<engine::ParticleEmitter>();
    top->count = layout::kConfettiTopCount;
    top->shape = engine::ParticleEmitter::Shape::Line;
    // The line covers the full width of the view, since halfWidth reaches from the middle to one
    // edge: a half width of 5 gives a line of 10.
    top->lineLength = 2.0f * hw;
    top->spread = 40.0f;
    top->minSpeed = 0.5f;
    top->maxSpeed = 2.0f;
    top->gravity = 2.0f;
    // The slow top confetti gets its own lifetime range; the side emitters keep the component's
    // defaults.
    top->minLifetime = 2.2f;
    top->maxLifetime = 3.0f;
}

}  // namespace

void BuildPanels(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    BuildVictory(world, content, objects);
    BuildRating(world, content, objects);
    BuildConfetti(world, content, objects);
    objects.noMoreMove = MessageTemplate(content, "no_more_move", "No More Move!");
    objects.toast = MessageTemplate(content, "toast", "Ads are not ready yet");
}

}  // namespace scenes
