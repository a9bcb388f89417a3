#include "scenes/board_templates.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "play/bird_controller.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"
#include "scenes/layout.h"
#include "scenes/marker_placement.h"
#include "scenes/play_on_enable.h"
#include "scenes/rig_builder.h"

namespace scenes {

namespace {

constexpr engine::Color kBoughHighlightTint{1.0f, 0.94f, 0.72f};

// Takes only the picture and size from the part. Its pivot and offset are not applied, so a caller
// that needs them works them into the position, as HandTemplate does.
engine::GameObject* PictureObject(engine::World& world, engine::Transform& parent,
                                  const std::string& name, const ArtPart& part,
                                  engine::Vector2 at) {
    engine::GameObject* object = world.CreateObject(name, &parent);
    object->transform().SetLocalPosition(engine::Vector3(at));
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = part.path;
    sprite->size = part.size;
    return object;
}

// Puts the parts of the visual's skin (its rig's dataset) in place of the old ones.
void RebuildBough(std::shared_ptr<const ArtManifest> manifest, play::RigRenderer& rig) {
    engine::GameObject& visual = rig.gameObject();
    engine::World& world = visual.world();
    engine::Transform& t = visual.transform();
    for (int i = t.childCount() - 1; i >= 0; --i) {
        engine::GameObject& old = t.GetChild(i)->gameObject();
        old.SetName("");  // the animator finds parts by name: the new ones must win
        // The old parts can still be around after the Destroy call, so they are hidden as well as
        // renamed and are not drawn along with the new skin.
        old.SetActive(false);
        world.Destroy(&old);
    }
    const RigParts parts =
        BuildRigParts(world, t, *manifest, rig.dataset, {"leaves_back", "leaves_front"});
    if (auto* highlight = visual.GetComponent<play::MaterialOverride>()) {
        // The list refers to the old skin's halo, so it is emptied before the new one goes in.
        highlight->highlightParts.clear();
        if (const auto it = parts.byName.find("highlight"); it != parts.byName.end()) {
            if (auto* halo = it->second->GetComponent<engine::SpriteRenderer>()) {
                halo->sortingLayer = layout::kHaloLayer;
            }
            highlight->highlightParts.emplace_back(it->second);
            // Follows the present state of the highlight, so a skin changed while the bough is
            // selected shows its halo at once.
            it->second->SetActive(highlight->enabled());
        }
    }
}

}  // namespace

// The returned template holds its own copies of the art and the code, so it can be run after the
// caller's arguments are gone.
engine::Template BirdTemplate(const SceneArt& art, int code) {
    return [art, code](engine::World& world, engine::Transform* parent) {
        const std::string dataset = "bird/" + std::to_string(code);
        engine::GameObject* bird = world.CreateObject(dataset, parent);
        auto* controller = bird->AddComponent<play::BirdController>();
        controller->birdType = code;
        controller->curve = engine::AnimationCurve::BirdFlight();
        bird->AddComponent<play::RigRenderer>()->dataset = dataset;

        engine::GameObject* body = world.CreateObject("art", &bird->transform());
        // The mirroring sits on the art child, leaving the bird's root with its own scale for
        // movement and parenting.
        body->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        engine::GameObject* glow = nullptr;
        if (const ArtPart* glowPart = art.manifest->Find("bird/glow")) {
            glow = PictureObject(world, body->transform(), "glow", *glowPart, glowPart->offset);
            glow->GetComponent<engine::SpriteRenderer>()->sortingLayer = layout::kHaloLayer;
            // The glow has its own animator, so its clip runs independently of the one the bird's
            // animator plays.
            glow->AddComponent<engine::Animator>()->SetController(art.glow);
        }
        const RigParts parts =
            BuildRigParts(world, body->transform(), *art.manifest, dataset,
                          {"tail", "body", "head", "wing", "blink"}, {{"blink", "head"}});
        if (const auto it = parts.byName.find("blink"); it != parts.byName.end()) {
            it->second->SetActive(false);  // eyes open until the idle clip blinks
        }
        auto* highlight = bird->AddComponent<play::MaterialOverride>();
        // Registered before the component is switched off below, so that switching off hides the
        // glow too.
        if (glow != nullptr) highlight->highlightParts.emplace_back(glow);
        highlight->SetEnabled(false);
        bird->AddComponent<engine::Animator>()->SetController(art.bird);
        return bird;
    };
}

engine::GameObject* BuildBoughVisual(engine::World& world, engine::Transform& slotRoot,
                                     const SceneArt& art, bool mirrored) {
    engine::GameObject* visual = world.CreateObject("visual", &slotRoot);
    if (mirrored) visual->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    auto* rig = visual->AddComponent<play::RigRenderer>();
    rig->dataset = "bough/0";
    std::shared_ptr<const ArtManifest> manifest = art.manifest;
    // The callback shares ownership of the manifest, so later skin changes still have it. Setting
    // a new dataset and calling ReloadDataAsset comes back through here.
    rig->rebuild = [manifest](play::RigRenderer& r) { RebuildBough(manifest, r); };
    // Must exist, and be disabled, before the first ReloadDataAsset: RebuildBough looks it up to
    // register the halo and copies its enabled state.
    auto* highlight = visual->AddComponent<play::MaterialOverride>();
    highlight->SetEnabled(false);
    const std::vector<play::BoughContent> skins = BoughSkins(art);
    // The first skin belongs to the dataset bough/0 set above, so the highlight tints the branch
    // picture being shown.
    if (!skins.empty()) highlight->SetFirstSubstitution(skins.front().overrideMaterial);
    rig->ReloadDataAsset();
    // The rig remembers this order, and later reloads give it to the new parts as well.
    rig->SetSortingOrder(layout::kBoughOrder);
    visual->AddComponent<engine::Animator>()->SetController(art.bough);
    return visual;
}

engine::GameObject* BuildCompletionEffect(engine::World& world, engine::Transform& slotRoot,
                                          const SceneArt& art) {
    engine::GameObject* effect = world.CreateObject("finish 1", &slotRoot);
    auto* rig = effect->AddComponent<play::RigRenderer>();
    rig->dataset = "effect/finish";
    for (const char* name : {"burst", "ring", "puff"}) {
        // A picture the manifest lacks is left out, and the effect is built from the rest.
        if (const ArtPart* part = art.manifest->Find(std::string("effect/finish/") + name)) {
            PictureObject(world, effect->transform(), name, *part, {});
        }
    }
    for (const EffectCopy& copy : art.finishCopies) {
        const ArtPart* part = art.manifest->Find("effect/finish/" + copy.role);
        if (part == nullptr) continue;
        // Copies sit on a circle around the effect, with angles in degrees, counterclockwise from
        // the right: 0 at radius 2 gives (2, 0), and 90 gives (0, 2).
        const float rad = copy.angle * engine::mathf::kDeg2Rad;
        PictureObject(world, effect->transform(), copy.name, *part,
                      {std::cos(rad) * copy.radius, std::sin(rad) * copy.radius});
    }
    // Reaches only sprites that already exist, so it comes after all the pictures.
    rig->SetSortingOrder(layout::kEffectOrder);
    effect->AddComponent<engine::Animator>()->SetController(art.finish);
    effect->AddComponent<PlayOnEnable>()->state = "finish 1";
    // Built hidden; the state to play is set beforehand, ready for when the effect is activated.
    effect->SetActive(false);
    return effect;
}

std::vector<play::BoughContent> BoughSkins(const SceneArt& art) {
    std::vector<play::BoughContent> skins;
    for (std::size_t id = 0; id < art.manifest->skins.size(); ++id) {
        play::BoughContent skin;
        // The id is the skin's place in the manifest, so the third skin gets bough/2. Reordering
        // the list changes which pictures a skin uses.
        skin.dataset = "bough/" + std::to_string(id);
        skin.animator = art.bough;
        const ArtPart* branch = art.manifest->Find(skin.dataset + "/branch");
        skin.overrideMaterial.originalMaterial = branch != nullptr ? branch->path : std::string();
        // Only the tint is given; replacementMaterial stays empty, so a highlighted branch keeps
        // its picture.
        skin.overrideMaterial.replacementTint = kBoughHighlightTint;
        skins.push_back(std::move(skin));
    }
    return skins;
}

engine::Template HandTemplate(const SceneArt& art) {
    return [art](engine::World& world, engine::Transform* parent) {
        engine::GameObject* hand = world.CreateObject("hand", parent);
        const ArtPart* part = art.manifest->Find("hand");
        // Without art the hand is still returned, just with no child, a case LoadLevel::PlaceHand
        // allows for.
        if (part == nullptr) return hand;
        // Moves the picture's centre so that its pivot lands on the hand's origin. For pivot (0,
        // 1) and size (2, 4) the centre is (1, -2), putting the top left corner at the origin.
        const engine::Vector2 centre{(0.5f - part->pivot.x) * part->size.x,
                                     (0.5f - part->pivot.y) * part->size.y};
        engine::GameObject* picture =
            PictureObject(world, hand->transform(), "picture", *part, centre);
        picture->GetComponent<engine::SpriteRenderer>()->sortingOrder = layout::kHandOrder;
        return hand;
    };
}

engine::Template TrailLightTemplate(const SceneArt& art) {
    return [art](engine::World& world, engine::Transform* parent) {
        engine::GameObject* light = world.CreateObject("trail light", parent);
        if (const ArtPart* part = art.manifest->Find("effect/finish/sparkle")) {
            auto* sprite = light->AddComponent<engine::SpriteRenderer>();
            sprite->sprite = part->path;
            sprite->size = part->size;
            sprite->sortingOrder = layout::kEffectOrder;
        }
        return light;
    };
}

engine::Template MarkerTemplate(const SceneArt& art, const std::string& role) {
    return [art, role](engine::World& world, engine::Transform* parent) {
        engine::GameObject* marker = world.CreateObject(role, parent);
        if (const ArtPart* part = art.manifest->Find("marker/" + role)) {
            engine::GameObject* picture = world.CreateObject("picture", &marker->transform());
            auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
            sprite->sprite = part->path;
            sprite->size = part->size;
            sprite->sortingOrder = layout::kMarkerOrder;
            marker->AddComponent<MarkerPlacement>()->picture = &picture->transform();
        }
        return marker;
    };
}

}  // namespace scenes
