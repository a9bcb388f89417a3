// The playing scene's world: camera, background, the twelve bough slots and the
// container of birds that have left the board.

#include <string>

#include "engine/box_collider2d.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "play/bough_controller.h"
#include "scenes/board_templates.h"
#include "scenes/gameplay_parts.h"
#include "scenes/layout.h"
#include "state/preferences.h"
#include "state/theme_catalogue.h"

namespace scenes {

namespace {

struct SlotPlace {
    bool isLeft;
    int slot;
};

// Names count from one while slots count from zero, so the left slot 0 is "bough_left1".
std::string SlotName(SlotPlace place) {
    return (place.isLeft ? "bough_left" : "bough_right") + std::to_string(place.slot + 1);
}

// Slot root: its collider is what taps hit; under it the bough (with its
// perches), an unused child, the visual and the effect, all the bough's parts.
engine::GameObject* BuildSlot(engine::World& world, const GameContent& content,
                              const BoardGeometry& g, engine::Transform& board, SlotPlace place) {
    const float side = place.isLeft ? -1.0f : 1.0f;
    const ArtManifest& manifest = *content.art.manifest;
    engine::GameObject* root = world.CreateObject(SlotName(place), &board);
    root->transform().SetLocalPosition(
        {place.isLeft ? g.leftRootX : g.rightRootX, g.RowY(place.slot), 0.0f});
    root->transform().SetLocalScale({g.slotScale, g.slotScale, 1.0f});
    auto* collider = root->AddComponent<engine::BoxCollider2D>();
    collider->size = layout::kSlotColliderSize;
    collider->offset = layout::kSlotColliderOffset;

    engine::GameObject* boughObject = world.CreateObject("bough", &root->transform());
    auto* bough = boughObject->AddComponent<play::BoughController>();
    bough->boughID = 2 * place.slot + (place.isLeft ? 0 : 1);
    bough->isLeft = place.isLeft;
    bough->parts.root = root;
    const float lift = layout::kPerchLift / g.slotScale;
    for (std::size_t k = 0; k < manifest.perchNames.size(); ++k) {
        engine::GameObject* perch =
            world.CreateObject(manifest.perchNames[k], &boughObject->transform());
        const float along = manifest.perchOffsets[k].x - g.perchMiddle;
        perch->transform().SetLocalPosition({-side * along, lift, 0.0f});
        if (k < bough->parts.perches.size()) bough->parts.perches[k] = &perch->transform();
    }

    world.CreateObject("unused", &root->transform());

    engine::GameObject* visual =
        BuildBoughVisual(world, root->transform(), content.art, !place.isLeft);
    visual->transform().SetLocalPosition({side * g.perchMiddle, 0.0f, 0.0f});
    bough->parts.visual = visual;

    engine::GameObject* effect = BuildCompletionEffect(world, root->transform(), content.art);
    const engine::Vector2 anchor = manifest.effectAnchor;
    effect->transform().SetLocalPosition({-side * (anchor.x - g.perchMiddle), anchor.y, 0.0f});
    bough->parts.effect = effect;
    return boughObject;
}

}  // namespace

void BuildBoard(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    objects.camera = cameraObject->AddComponent<engine::Camera>();
    objects.camera->orthographicSize = layout::kCameraHalfHeight;
    objects.camera->backgroundColor = layout::kCameraClear;

    const BoardGeometry& g = objects.geometry;
    objects.background = world.CreateObject("background");
    auto* picture = objects.background->AddComponent<engine::SpriteRenderer>();
    picture->size = layout::kBackgroundSize * g.BackgroundScale();
    picture->sortingOrder = layout::kBackgroundOrder;
    picture->sortingLayer = layout::kBackgroundLayer;
    const int theme =
        content.prefs != nullptr ? state::Read(*content.prefs, state::Keys::currentThemeType) : 0;
    if (const ArtPart* part = content.art.manifest->Find(state::BackgroundRole(theme))) {
        picture->sprite = part->path;
    }

    engine::GameObject* board = world.CreateObject("board");
    for (int slot = 0; slot < layout::kRows; ++slot) {
        objects.boughLeft.push_back(BuildSlot(world, content, g, board->transform(), {true, slot}));
        objects.boughRight.push_back(
            BuildSlot(world, content, g, board->transform(), {false, slot}));
    }
    objects.outScreen = world.CreateObject("out_screen");
}

}  // namespace scenes
