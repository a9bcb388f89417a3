#include "scenes/screen_relayout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/anim/particle_emitter.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/screen_ratio.h"
#include "scenes/gameplay_parts.h"
#include "scenes/layout.h"
#include "scenes/ui_builder.h"

namespace scenes {
namespace {

// Apply evaluates this for the old and the new geometry; the difference is how far the victory
// bird's place has to move.
engine::Vector3 VictoryBirdPoint(const BoardGeometry& g) {
    return g.HudPoint(layout::kCentre, layout::kPanelPosition + layout::kVictoryBirdPlace);
}

// Makes one handle per pointer in the same order, so an index into a bough column is still its
// slot number.
std::vector<engine::Handle<engine::GameObject>> Handles(
    const std::vector<engine::GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

void ScreenRelayout::Follow(const GamePlayObjects& objects, BoughArt bough) {
    current = objects.geometry;
    art = std::move(bough);
    rows = current.rowsInUse;
    background = objects.background;
    boughLeft = Handles(objects.boughLeft);
    boughRight = Handles(objects.boughRight);
    boosters = Handles(
        {objects.undo.button, objects.hint.button, objects.addBough.button, objects.reload.button});
    victoryBirdPlace = objects.victoryBirdPlace;
    particleLeft = objects.particleLeft;
    particleRight = objects.particleRight;
    particleTop = objects.particleTop;
}

// The other handles are left alone, so if nothing else was followed, Apply resizes the picture and
// finds no boughs or buttons to place.
void ScreenRelayout::FollowBackground(engine::GameObject* picture, const BoardGeometry& built) {
    current = built;
    background = picture;
}

void ScreenRelayout::PlaceRows(int wanted) {
    rows = wanted;
    if (!BirdsInFlight()) Apply(ComputeBoardGeometry(world().screen(), art, rows));
}

void ScreenRelayout::Update() {
    const engine::ScreenSize screen = world().screen();
    if ((screen == current.screen && rows == current.rowsInUse) || BirdsInFlight()) return;
    Apply(ComputeBoardGeometry(screen, art, rows));
}

// The class-wide count keeps birds destroyed mid-flight (a win clears the
// board while its last birds fly off) until the next level loads; only a
// bird still there can be in the air. The victory panel's bird never flies.
bool ScreenRelayout::BirdsInFlight() const {
    if (play::BirdController::numBirdFlying <= 0) return false;
    std::vector<play::BirdController*> birds;
    world().FindObjectsOfType(birds);
    const engine::GameObject* panelBird = victoryBirdPlace.Get();
    return std::any_of(birds.begin(), birds.end(), [panelBird](const play::BirdController* b) {
        return panelBird == nullptr || !b->transform().IsChildOf(panelBird->transform());
    });
}

void ScreenRelayout::Apply(const BoardGeometry& g) {
    if (engine::GameObject* b = background.Get()) {
        if (auto* picture = b->GetComponent<engine::SpriteRenderer>()) {
            picture->size = layout::kBackgroundSize * g.BackgroundScale();
        }
    }
    PlaceSlots(g);
    for (const auto& handle : boosters) {
        engine::GameObject* button = handle.Get();
        auto* rect = button != nullptr ? button->GetComponent<engine::UIRect>() : nullptr;
        if (rect == nullptr) continue;
        // Back to the authored place in the HUD, then pinned to its new world point.
        rect->anchoredPosition += button->transform().localPosition().xy();
        ui_builder::PlaceInWorld(*button, g.HudPoint(rect->anchorMin, rect->anchoredPosition));
    }
    if (engine::GameObject* place = victoryBirdPlace.Get()) {
        engine::Transform& t = place->transform();
        t.SetLocalPosition(t.localPosition() + VictoryBirdPoint(g) - VictoryBirdPoint(current));
    }
    if (engine::GameObject* left = particleLeft.Get()) {
        left->transform().SetPosition({-g.halfWidth, layout::kConfettiSideY, 0.0f});
    }
    if (engine::GameObject* right = particleRight.Get()) {
        right->transform().SetPosition({g.halfWidth, layout::kConfettiSideY, 0.0f});
    }
    if (engine::GameObject* top = particleTop.Get()) {
        if (auto* emitter = top->GetComponent<engine::ParticleEmitter>()) {
            emitter->lineLength = 2.0f * g.halfWidth;
        }
    }
    // The level-2 markers' offset follows the screen's shape; it is worked out again.
    if (play::GameManager* manager = game.Get())
        manager->addPos = engine::Vector3(0.0f, 0.0f, 0.0f);
    current = g;
}

// The same places BuildSlot gives a slot, and the same per-shape shift of the
// bough pictures the level flow applies when the scene starts.
void ScreenRelayout::PlaceSlots(const BoardGeometry& g) const {
    const float shift = play::VisualShift(g.screen);
    for (const auto* column : {&boughLeft, &boughRight}) {
        const bool isLeft = column == &boughLeft;
        for (std::size_t slot = 0; slot < column->size(); ++slot) {
            engine::GameObject* object = (*column)[slot].Get();
            const auto* bough =
                object != nullptr ? object->GetComponent<play::BoughController>() : nullptr;
            if (bough == nullptr || bough->Root() == nullptr) continue;
            const play::BoughParts& parts = bough->parts;
            // What else hangs on the bough (the tutorial hand, the level-2
            // markers) keeps its world offset from it, not a local one the
            // new scale would stretch.
            engine::Transform& boughTransform = object->transform();
            std::vector<std::pair<engine::Transform*, engine::Vector3>> riders;
            for (int k = 0; k < boughTransform.childCount(); ++k) {
                engine::Transform* child = boughTransform.GetChild(k);
                if (std::find(parts.perches.begin(), parts.perches.end(), child) ==
                    parts.perches.end()) {
                    riders.emplace_back(child, child->position() - boughTransform.position());
                }
            }
            engine::Transform& root = parts.root->transform();
            root.SetLocalPosition(
                {isLeft ? g.leftRootX : g.rightRootX, g.RowY(static_cast<int>(slot)), 0.0f});
            root.SetLocalScale({g.slotScale, g.slotScale, 1.0f});
            const float lift = layout::kPerchLift / g.slotScale;
            for (engine::Transform* perch : parts.perches) {
                if (perch == nullptr) continue;
                const engine::Vector3 at = perch->localPosition();
                perch->SetLocalPosition({at.x, lift, at.z});
            }
            for (const auto& [rider, offset] : riders)
                rider->SetPosition(boughTransform.position() + offset);
            if (parts.visual != nullptr) {
                engine::Transform& visual = parts.visual->transform();
                const engine::Vector3 at = visual.localPosition();
                visual.SetLocalPosition({at.x, -shift / g.slotScale, at.z});
            }
        }
    }
}

}  // namespace scenes
