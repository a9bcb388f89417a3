#include "play_scene.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/box_collider2d.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "model/level_refs.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"
#include "state/preferences.h"

namespace play::testing {

namespace {

constexpr float kColumnX = 2.0f;
constexpr float kTopRowY = 3.5f;
constexpr float kRowStep = 1.3f;

// Gives -0.9, -0.45, 0 and 0.45. BuildSlot multiplies this by the side, so the columns mirror each
// other: perch 0 lies at x -1.1 on the left and 1.1 on the right, perch 3 at -2.45 and 2.45.
float PerchX(int k) {
    return -0.9f + 0.45f * static_cast<float>(k);  // perch 0 nearest the trunk
}

engine::GameObject* Child(engine::World& world, const char* name, engine::Transform* parent,
                          engine::Vector3 localPosition = {}) {
    engine::GameObject* object = world.CreateObject(name, parent);
    object->transform().SetLocalPosition(localPosition);
    return object;
}

// Each state gets a clip of its own name lasting 0.3 s. An empty next means that no state is named
// to follow.
engine::AnimatorState State(const char* name, bool loop = true, const char* next = "") {
    engine::AnimatorState state;
    state.name = name;
    state.clip.name = name;
    state.clip.length = 0.3f;
    state.loop = loop;
    state.next = next;
    return state;
}

// "idle 1" by default; "fly" and "landing" from any state, landing once then idle.
engine::ControllerPtr BirdStates() {
    // Built once, on first use, and shared by each bird of every test in the process, so nothing
    // may modify it afterwards.
    static const engine::ControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "bird";
        c->AddState(State("idle 1")).AddState(State("fly"));
        c->AddState(State("landing", false, "idle 1"));
        c->AddAnyStateTransition("fly", "fly").AddAnyStateTransition("landing", "landing");
        return engine::ControllerPtr(c);
    }();
    return controller;
}

engine::ControllerPtr BoughStates(const char* name) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = name;
    c->AddState(State("idle")).AddState(State("animation")).AddState(State("rung"));
    c->AddAnyStateTransition("rung", "rung");
    return c;
}

// Puts "idle" ahead of the named states, so that an object has a neutral state besides those the
// play code asks for, such as "hide_gold_bar".
engine::ControllerPtr States(std::initializer_list<const char*> names) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState(State("idle"));
    for (const char* n : names) c->AddState(State(n));
    return c;
}

engine::Template BirdTemplate(int code) {
    // The code is captured by value, because the template runs long after the loop that made it
    // has ended, once for each bird wanted.
    return [code](engine::World& world, engine::Transform* parent) {
        engine::GameObject* bird = world.CreateObject("bird " + std::to_string(code), parent);
        bird->AddComponent<BirdController>()->birdType = code;
        bird->AddComponent<RigRenderer>()->dataset = "bird/" + std::to_string(code);
        engine::GameObject* glow = Child(world, "glow", &bird->transform());
        glow->AddComponent<engine::SpriteRenderer>()->sprite = "bird/glow";
        Child(world, "body", &bird->transform())->AddComponent<engine::SpriteRenderer>();
        // The glow has to exist before it can be listed as a highlight part. The override starts
        // disabled, so a new bird is not highlighted until it is selected.
        auto* highlight = bird->AddComponent<MaterialOverride>();
        highlight->highlightParts.push_back(glow);
        highlight->SetEnabled(false);
        bird->AddComponent<engine::Animator>()->SetController(BirdStates());
        return bird;
    };
}

engine::Template Named(const char* name, bool withPicture) {
    // Captures the pointer and not the text, so name must outlive the template; the callers pass
    // string literals.
    return [name, withPicture](engine::World& world, engine::Transform* parent) {
        engine::GameObject* object = world.CreateObject(name, parent);
        if (withPicture) {
            Child(world, "picture", &object->transform())->AddComponent<engine::SpriteRenderer>();
        }
        return object;
    };
}

}  // namespace

std::string LevelDocument(const std::vector<LevelRecord>& levels) {
    nlohmann::json doc;
    // Starting from an explicit array keeps "levels" a [] when there are no records, where an
    // untouched value would be null. The same goes for a record without rows.
    doc["levels"] = nlohmann::json::array();
    for (const LevelRecord& record : levels) {
        nlohmann::json map = nlohmann::json::array();
        // A braced list of pairs that start with a string becomes a JSON object, so the row {0, 0,
        // 0, 1} is written as {"values":[0,0,0,1]}. An empty row keeps its place as an empty list,
        // which matters because the position of a row is its bough number.
        for (const Codes& codes : record.rows) map.push_back({{"values", codes}});
        doc["levels"].push_back({{"no", record.no}, {"map", map}});
    }
    return doc.dump();
}

engine::GameObject* PlaySceneTest::BuildSlot(bool isLeft, int slot) {
    const float side = isLeft ? -1.0f : 1.0f;
    const std::string name = (isLeft ? "bough_left" : "bough_right") + std::to_string(slot + 1);
    engine::GameObject* root = world.CreateObject(name);
    root->transform().SetPosition({side * kColumnX, kTopRowY - kRowStep * slot, 0.0f});
    root->AddComponent<engine::BoxCollider2D>()->size = {2.6f, 1.0f};

    engine::GameObject* boughObject = Child(world, "bough", &root->transform());
    auto* bough = boughObject->AddComponent<BoughController>();
    bough->boughID = 2 * slot + (isLeft ? 0 : 1);
    bough->isLeft = isLeft;
    bough->parts.root = root;
    for (int k = 0; k < 4; ++k) {
        const std::string perch = "Slot" + std::to_string(k + 1);
        bough->parts.perches[static_cast<std::size_t>(k)] =
            &Child(world, perch.c_str(), &boughObject->transform(), {side * PerchX(k), 0.0f, 0.0f})
                 ->transform();
    }
    Child(world, "shadow", &root->transform());
    engine::GameObject* visual = Child(world, "visual", &root->transform());
    bough->parts.visual = visual;
    visual->AddComponent<RigRenderer>()->dataset = "bough/natural";
    visual->AddComponent<engine::Animator>()->SetController(BoughStates("natural"));
    engine::GameObject* halo = Child(world, "halo", &visual->transform());
    halo->AddComponent<engine::SpriteRenderer>();
    auto* highlight = visual->AddComponent<MaterialOverride>();
    highlight->highlightParts.push_back(halo);
    highlight->SetEnabled(false);
    engine::GameObject* effect = Child(world, "burst", &root->transform());
    effect->AddComponent<RigRenderer>()->dataset = "bough/burst";
    effect->SetActive(false);
    bough->parts.effect = effect;
    return boughObject;
}

// The position in each column is the slot number that Bough() relies on. The columns are appended
// to, so a second call would add duplicates.
void PlaySceneTest::BuildSlots() {
    for (int i = 0; i < kSlots; ++i) {
        left.push_back(BuildSlot(true, i));
        right.push_back(BuildSlot(false, i));
    }
}

engine::GameObject* PlaySceneTest::TextChild(const char* name, engine::Transform* parent) {
    engine::GameObject* object = Child(world, name, parent);
    object->AddComponent<engine::Text>();
    return object;
}

engine::GameObject* PlaySceneTest::ButtonObject(const char* name, engine::Transform* parent,
                                                engine::Vector3 position) {
    engine::GameObject* object = Child(world, name, parent, position);
    object->AddComponent<engine::Button>();
    return object;
}

// Undo and hint: a badge with its count text, then the watch-ad marker.
BoosterParts PlaySceneTest::CountedBooster(const char* name, engine::Transform* parent,
                                           engine::Vector3 position) {
    BoosterParts booster{.button = ButtonObject(name, parent, position)};
    booster.badge = Child(world, "badge", &booster.button->transform());
    booster.countText = TextChild("text", &booster.badge->transform());
    booster.adMarker = Child(world, "ad", &booster.button->transform());
    return booster;
}

void PlaySceneTest::BuildUi() {
    engine::GameObject* canvas = world.CreateObject("canvas");
    engine::Transform* c = &canvas->transform();
    boosters.undo = CountedBooster("undo", c, {-1.5f, -4.2f, 0.0f});
    boosters.hint = CountedBooster("hint", c, {0.0f, -4.2f, 0.0f});
    boosters.addBough.button = ButtonObject("add", c, {1.5f, -4.2f, 0.0f});
    boosters.addBough.adMarker = Child(world, "ad", &boosters.addBough.button->transform());
    boosters.reload.button = ButtonObject("reload", c, {2.2f, 4.4f, 0.0f});
    undoButton = boosters.undo.button;
    hintButton = boosters.hint.button;
    addBoughButton = boosters.addBough.button;
    reloadButton = boosters.reload.button;
    levelLabel = TextChild("level_label", c);

    victory = Child(world, "victory", c);
    engine::GameObject* frame = Child(world, "frame", &victory->transform());
    victoryBirdPlace = Child(world, "holder", &frame->transform());
    Child(world, "picture", &victoryBirdPlace->transform());
    nextLevel = ButtonObject("next", &victory->transform(), {});
    victory->SetActive(false);
    goldBar = Child(world, "gold_bar", c);
    goldBar->AddComponent<engine::Animator>()->SetController(
        States({"show_gold_bar", "hide_gold_bar"}));
    TextChild("gold", &goldBar->transform());
    spawnCoin = Child(world, "spawn_coin", c);
    spawnCoin->AddComponent<engine::Animator>()->SetController(States({"spawncoin"}));
    spawnCoin->SetActive(false);
    for (engine::GameObject** confetti : {&particleLeft, &particleRight, &particleTop}) {
        *confetti = Child(world, "confetti", c);
        (*confetti)->AddComponent<engine::ParticleEmitter>()->count = 4;
    }
}

void PlaySceneTest::BuildOnly(int startLevel, const std::vector<LevelRecord>& levels) {
    state::Write(prefs, state::Keys::currentLevel, startLevel);
    state::Write(prefs, state::Keys::darkTheme, false);
    engine::BuildScope scope(world);
    world.CreateObject("camera")->AddComponent<engine::Camera>();
    engine::GameObject* services = world.CreateObject("services");
    screens = services->AddComponent<FakeScreens>();
    ads = services->AddComponent<FakeAds>();
    analytics = services->AddComponent<FakeAnalytics>();
    audio = services->AddComponent<FakeAudio>();
    roll = services->AddComponent<FakeRoll>();
    outScreen = world.CreateObject("out_screen");
    BuildSlots();
    BuildUi();

    engine::GameObject* flow = world.CreateObject("level_flow");
    level = flow->AddComponent<LoadLevel>();
    game = flow->AddComponent<GameManager>();
    level->levelSources = LevelDocument(levels);
    level->prefs = &prefs;
    level->uiManager = screens;
    level->gameManager = game;
    level->parentOutScreen = &outScreen->transform();
    level->undoButton = boosters.undo;
    level->hintButton = boosters.hint;
    level->addBoughButton = boosters.addBough;
    level->reloadButton = boosters.reload;
    level->victory = {.panel = victory, .birdPlace = victoryBirdPlace, .next = nextLevel};
    level->spawnCoin = spawnCoin;
    level->goldBar = goldBar;
    level->levelLabel = levelLabel;
    level->particleLeft = particleLeft;
    level->particleRight = particleRight;
    level->particleTop = particleTop;
    for (const char* skin : {"natural", "birch", "blossom", "bamboo"}) {
        MaterialSubstitution highlight{
            false, std::string("bough/") + skin, {1.0f, 0.9f, 0.5f, 1.0f}, ""};
        level->boughContent.push_back({std::string("bough/") + skin, BoughStates(skin), highlight});
    }
    level->boughLeft = left;
    level->boughRight = right;
    for (int code = 0; code < 12; ++code) level->bird.push_back(BirdTemplate(code));
    level->handPrefab = Named("hand", true);
    game->loadLevel = level;
    game->uiManager = screens;
    game->TrueBough = Named("true_marker", false);
    game->FalseBough = Named("false_marker", false);
    for (engine::GameObject* b : left) b->GetComponent<BoughController>()->uiManager = screens;
    for (engine::GameObject* b : right) b->GetComponent<BoughController>()->uiManager = screens;
}

void PlaySceneTest::RunFrames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(clock.NextDeltaMicros());
}

// Rounds to the nearest frame. At 60 frames a second 0.31 s is 18.6 frames and runs 19; cutting it
// off would run 18, which is just 0.3 s.
void PlaySceneTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(seconds * clock.framesPerSecond() + 0.5));
}

// Stops after three idle frames in a row, since one quiet frame may fall between two steps of a
// sequence; a busy frame starts the count again. On reaching the limit it returns without failing,
// so a scene that never settles shows up in the caller's own checks.
void PlaySceneTest::RunUntilIdle(double limit) {
    const int frames = static_cast<int>(limit * clock.framesPerSecond());
    int quiet = 0;
    for (int i = 0; i < frames && quiet < 3; ++i) {
        RunFrames(1);
        // An unset list and an empty one both mean that no bough is waiting for birds.
        const bool awaited =
            BoughController::currentDesBough && !BoughController::currentDesBough->empty();
        const bool idle = BirdController::numBirdFlying == 0 && world.taskCount() == 0 &&
                          world.routines().activeCount() == 0 && !awaited;
        quiet = idle ? quiet + 1 : 0;
    }
}

// The press is handled in the frame run here, which is why tests can check the selection right
// after a tap. The release is merely queued and waits for the next frame, whoever runs it.
void PlaySceneTest::TapAt(engine::Vector3 worldPoint) {
    const engine::Vector2 screen = world.mainCamera()->WorldToScreen(worldPoint);
    world.input().PushPointerDown(screen);
    RunFrames(1);
    world.input().PushPointerUp(screen);
}

void PlaySceneTest::Tap(int boughID) {
    TapAt(SlotRoot(boughID)->transform().position());
}

// Bough 5 is entry 2 of the right column. The index is not checked, so the number must lie between
// 0 and 2 * kSlots - 1.
BoughController* PlaySceneTest::Bough(int boughID) const {
    const auto& column = boughID % 2 == 0 ? left : right;
    return column[static_cast<std::size_t>(boughID / 2)]->GetComponent<BoughController>();
}

engine::GameObject* PlaySceneTest::SlotRoot(int boughID) const {
    return &Bough(boughID)->transform().parent()->gameObject();
}

engine::Transform* PlaySceneTest::Perch(int boughID, int perch) const {
    return Bough(boughID)->transform().GetChild(perch);
}

// The seated bird: the perch's children that are not being destroyed.
BirdController* PlaySceneTest::BirdAt(int boughID, int perch) const {
    engine::Transform* p = Perch(boughID, perch);
    for (int i = 0; i < p->childCount(); ++i) {
        engine::GameObject& child = p->GetChild(i)->gameObject();
        // After a rebuild a perch can hold the old bird, still waiting to be destroyed, together
        // with the new one; taking the first child would return the wrong one.
        if (child.isPendingDestroy()) continue;
        if (auto* bird = child.GetComponent<BirdController>()) return bird;
    }
    return nullptr;
}

int PlaySceneTest::OutScreenCount() const {
    return outScreen->transform().childCount();
}

// This is the logical board, which changes as soon as a move is made, while the birds are still in
// the air. Use BirdAt to check where they have actually landed.
std::string PlaySceneTest::Map() const {
    return model::LevelRefs::ToString();
}

// Looks at the direct parent alone, so a hand placed deeper below the button does not count.
bool PlaySceneTest::HandUnder(const engine::GameObject* parent) const {
    engine::GameObject* hand = level->Hand();
    return hand != nullptr && hand->transform().parent() == &parent->transform();
}

// Counts birds wherever they are, including the decorative one on the victory panel, so a won
// level gives 1 and not 0.
int PlaySceneTest::BirdsInScene() const {
    std::vector<BirdController*> birds;
    world.FindObjectsOfType(birds);
    return static_cast<int>(birds.size());
}

}  // namespace play::testing
