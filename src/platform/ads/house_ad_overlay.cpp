#include "platform/ads/house_ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kReference{1080.0f, 1920.0f};
constexpr Color kBackdrop{0.06f, 0.08f, 0.17f, 1.0f};
constexpr Color kLabelYellow{0.98f, 0.82f, 0.20f, 1.0f};
constexpr Color kInk{0.10f, 0.12f, 0.22f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The scene card fills the screen but for a band at the top for the label,
// the countdown and the close control, whatever the screen's shape.
constexpr Vector2 kCardPosition{0.0f, -90.0f};
constexpr Vector2 kCardInset{-180.0f, -300.0f};
constexpr float kBirdScale = 260.0f;  // reference pixels per world unit of the rig
constexpr float kFlockSpan = 760.0f;  // inside the card; birds fade at its edges
constexpr float kFlightSeconds = 4.0f;

// One bird's parts as the rigs lay them out (world units, pivot as fractions).
struct Part {
    // Serves both as the object's name and as the end of the sprite's file name, so it has to
    // match the art.
    const char* role;
    Vector2 size, pivot, offset;
};
constexpr Part kTail{"tail", {0.24f, 0.33f}, {0.8333f, 0.7273f}, {-0.13f, 0.17f}};
constexpr Part kBody{"body", {0.44f, 0.49f}, {0.5227f, 0.0816f}, {0.0f, 0.0f}};
constexpr Part kHead{"head", {0.5f, 0.54f}, {0.44f, 0.1111f}, {0.04f, 0.27f}};
constexpr Part kWing{"wing", {0.33f, 0.35f}, {0.6364f, 0.7429f}, {-0.05f, 0.31f}};
constexpr const char* kFlockColours[3] = {"00_red", "06_sky", "02_yellow"};
// The first two fly across above the branch (their lowest feathers stay over
// its top); the last one sits on it, on its third perch.
constexpr int kFliers = 2;
constexpr float kFlockHeights[kFliers] = {380.0f, 80.0f};  // from the card's centre
// The branch at its picture's shape (2.94 x 1.3 units), from the card's left
// edge; its perch line lies 0.446 of its height from its bottom, its origin
// 0.116 of its width from its left, and its third perch 1.52 units from there.
constexpr Vector2 kBranchPosition{330.0f, -150.0f};
constexpr Vector2 kBranchSize{660.0f, 292.0f};
constexpr float kBranchPerchLine = 0.446f;
constexpr float kBranchOrigin = 0.116f;
constexpr float kBranchUnits = 2.94f;
constexpr float kThirdPerch = 1.52f;
constexpr float kCardWidth = kReference.x + kCardInset.x;

// Both anchors sit on one point, so `size` is the element's real size in reference pixels and
// doesn't grow with the parent.
engine::GameObject* Element(engine::World& world, engine::Transform& parent, const char* name,
                            Vector2 anchor, Vector2 position, Vector2 size) {
    engine::GameObject* o = world.CreateObject(name, &parent);
    o->AddComponent<engine::UIRect>()->Pin(anchor, position, size);
    return o;
}

engine::Image* Picture(engine::GameObject& o, const std::string& sprite, Color color) {
    auto* image = o.AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

engine::Text* Label(engine::GameObject& o, const std::string& text, float size, Color color) {
    auto* label = o.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    return label;
}

// World units become reference pixels here: the wing, 0.33 by 0.35, comes out 85.8 by 91 and sits
// at (-13, 80.6) from the bird's middle. Its pivot is the point it later turns about when
// flapping.
engine::GameObject* PartOf(engine::World& world, engine::GameObject& bird, const std::string& art,
                           const Part& part) {
    engine::GameObject* o = world.CreateObject(part.role, &bird.transform());
    auto* rect = o->AddComponent<engine::UIRect>();
    rect->Pin({0.5f, 0.5f}, part.offset * kBirdScale, part.size * kBirdScale);
    rect->pivot = part.pivot;
    Picture(*o, "birds/" + art + "_" + part.role + ".svg", kWhite)->raycastTarget = false;
    return o;
}

}  // namespace

// The caller sets its callbacks on the returned overlay. Nothing in the build calls them, and each
// is tested before use, so either may stay unset.
HouseAdOverlay* HouseAdOverlay::Show(engine::World& world, HouseAdFormat format,
                                     const HouseAdSettings& settings) {
    engine::EventSystem::Ensure(world);
    world.BeginBuild();
    engine::GameObject* root = world.CreateObject("HouseAd");
    world.DontDestroyOnLoad(root);
    auto* overlay = root->AddComponent<HouseAdOverlay>();
    // Format and settings must be in place before Build, which reads them for the tagline, the
    // close control and the first countdown text.
    overlay->format = format;
    overlay->settings = settings;
    overlay->Build();
    world.EndBuild();
    world.RequestRedraw();
    return overlay;
}

void HouseAdOverlay::Build() {
    engine::World& w = world();
    engine::GameObject& root = gameObject();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->scaler.referenceResolution = kReference;
    canvas->scaler.matchWidthOrHeight = 0.0f;
    root.AddComponent<engine::GraphicRaycaster>();

    // Opaque and a tap target: nothing of the game shows through or hears a tap.
    engine::GameObject* backdrop = w.CreateObject("backdrop", &root.transform());
    backdrop->AddComponent<engine::UIRect>()->Stretch();
    Picture(*backdrop, "", kBackdrop);

    engine::GameObject* card = w.CreateObject("scene", &root.transform());
    auto* cardRect = card->AddComponent<engine::UIRect>();
    cardRect->anchorMin = {0.0f, 0.0f};
    cardRect->anchorMax = {1.0f, 1.0f};
    cardRect->anchoredPosition = kCardPosition;
    cardRect->sizeDelta = kCardInset;
    Picture(*card, "backgrounds/0_default_light.svg", kWhite);
    engine::GameObject* branch =
        Element(w, card->transform(), "branch", {0.0f, 0.5f}, kBranchPosition, kBranchSize);
    Picture(*branch, "boughs/0_natural_branch.svg", kWhite)->raycastTarget = false;

    // From the card's centre: the perch on the branch the sitting bird takes.
    const float unit = kBranchSize.x / kBranchUnits;
    const Vector2 perch{kBranchPosition.x - kBranchSize.x * 0.5f - kCardWidth * 0.5f +
                            kBranchSize.x * kBranchOrigin + kThirdPerch * unit,
                        kBranchPosition.y + kBranchSize.y * (kBranchPerchLine - 0.5f)};
    for (int i = 0; i < 3; ++i) {
        const Vector2 at = i < kFliers ? Vector2{0.0f, kFlockHeights[i]} : perch;
        engine::GameObject* bird =
            Element(w, card->transform(), "bird", {0.5f, 0.5f}, at, {1.0f, 1.0f});
        PartOf(w, *bird, kFlockColours[i], kTail);
        PartOf(w, *bird, kFlockColours[i], kBody);
        PartOf(w, *bird, kFlockColours[i], kHead);
        wings[i] = PartOf(w, *bird, kFlockColours[i], kWing);
        flock[i] = bird;
    }

    engine::GameObject* title =
        Element(w, card->transform(), "title", {0.5f, 0.0f}, {0.0f, 330.0f}, {820.0f, 130.0f});
    Label(*title, "Plumora", 112.0f, kWhite)->outlineWidth = 6.0f;
    title->GetComponent<engine::Text>()->outlineColor = kInk;
    engine::GameObject* tagline =
        Element(w, card->transform(), "tagline", {0.5f, 0.0f}, {0.0f, 200.0f}, {820.0f, 80.0f});
    auto* tag = Label(*tagline,
                      format == HouseAdFormat::Rewarded ? "Watch to the end for your reward"
                                                        : "Sort the flock. Play free!",
                      50.0f, kWhite);
    tag->outlineWidth = 4.0f;
    tag->outlineColor = kInk;

    engine::GameObject* ad =
        Element(w, root.transform(), "adLabel", {0.0f, 1.0f}, {110.0f, -90.0f}, {120.0f, 70.0f});
    Picture(*ad, "", kLabelYellow)->raycastTarget = false;
    engine::GameObject* adText = w.CreateObject("text", &ad->transform());
    adText->AddComponent<engine::UIRect>()->Stretch();
    Label(*adText, "Ad", 46.0f, kInk);

    engine::GameObject* count =
        Element(w, root.transform(), "countdown", {1.0f, 1.0f}, {-370.0f, -90.0f}, {420.0f, 70.0f});
    countdown = Label(*count, "", 44.0f, kWhite);
    countdown->alignment = engine::TextAlign::Right;

    closeButton = Element(w, root.transform(), kCloseName, {1.0f, 1.0f}, {-90.0f, -90.0f},
                          {130.0f, 130.0f});  // a 48 dp target
    Picture(*closeButton, "ui/button_close.svg", kWhite);
    closeButton->AddComponent<engine::Button>()->AddListener([this] { Close(); });
    closeButton->SetActive(closable());
    Animate();
}

// Rounding keeps float error out of the limits: 0.7f times a million is about 699,999.99, which
// truncation would turn into 699,999 instead of 700,000.
std::int64_t HouseAdOverlay::Micros(float seconds) const {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1.0e6));
}

bool HouseAdOverlay::closable() const {
    switch (format) {
        case HouseAdFormat::Rewarded:
            return true;  // early, at the price of the reward
        case HouseAdFormat::AppOpen:
            return elapsedMicros >= Micros(settings.appOpenCloseSeconds);
        default:
            return elapsedMicros >= Micros(settings.interstitialCloseSeconds);
    }
}

void HouseAdOverlay::Update() {
    if (closed) return;
    // Unscaled time keeps the advert running even if the game's own time is slowed or stopped.
    elapsedMicros += world().time().unscaledDeltaMicros();
    if (format == HouseAdFormat::Rewarded && !rewardDue_ &&
        elapsedMicros >= Micros(settings.rewardedSeconds)) {
        // Set before the callback so that the reward is raised once. The advert stays open
        // afterwards, and Close passes the same flag on to onClosed.
        rewardDue_ = true;
        if (onRewardDue) onRewardDue();
    }
    if (closeButton != nullptr && !closeButton->activeSelf() && closable())
        closeButton->SetActive(true);
    Animate();
    world().RequestRedraw();
}

void HouseAdOverlay::Animate() {
    const double t = elapsedSeconds();
    // The sitting bird breathes and now and then lifts its wing.
    if (flock[kFliers] != nullptr) {
        const float breath = static_cast<float>(1.0 + 0.03 * std::sin(t * 2.6));
        flock[kFliers]->transform().SetLocalScale({1.0f, breath, 1.0f});
        wings[kFliers]->transform().SetLocalRotation(
            static_cast<float>(std::max(0.0, std::sin(t * 1.7)) * 18.0));
    }
    for (int i = 0; i < kFliers; ++i) {
        if (flock[i] == nullptr) continue;
        // Each bird crosses the card at its own phase, bobbing as it flaps.
        const double phase = std::fmod(t / kFlightSeconds + i * 0.33, 1.0);
        const float x = static_cast<float>(phase) * kFlockSpan - kFlockSpan * 0.5f;
        const float y = static_cast<float>(std::sin(t * 5.0 + i) * 26.0);
        flock[i]->transform().SetLocalPosition({x, y, 0.0f});
        const float fade = static_cast<float>(std::min(1.0, std::min(phase, 1.0 - phase) * 8.0));
        const engine::Transform& bird = flock[i]->transform();
        for (int c = 0; c < bird.childCount(); ++c) {
            if (auto* image = bird.GetChild(c)->gameObject().GetComponent<engine::Image>())
                image->color.a = fade;
        }
        const float flap = static_cast<float>(std::sin(t * 14.0 + i * 1.7) * 32.0);
        wings[i]->transform().SetLocalRotation(flap);
    }
    if (countdown == nullptr) return;
    const auto left = [&](float seconds) {
        const std::int64_t rest = Micros(seconds) - elapsedMicros;
        return static_cast<int>((rest + 999'999) / 1'000'000);
    };
    if (format == HouseAdFormat::Rewarded) {
        countdown->text = rewardDue_
                              ? std::string("Reward earned")
                              : "Reward in " + std::to_string(left(settings.rewardedSeconds));
    } else if (!closable()) {
        const float wait = format == HouseAdFormat::AppOpen ? settings.appOpenCloseSeconds
                                                            : settings.interstitialCloseSeconds;
        countdown->text = "Close in " + std::to_string(left(wait));
    } else {
        countdown->text.clear();
    }
}

void HouseAdOverlay::Close() {
    if (closed || !closable()) return;
    // Set before Destroy, so that OnDestroy finds the advert already closed and doesn't report a
    // second time.
    closed = true;
    const bool rewarded = rewardDue_;
    // The callback and the reward flag are taken into locals first, so the report, made last,
    // touches no member of an overlay already given up for destruction.
    auto report = std::move(onClosed);
    world().Destroy(&gameObject());
    if (report) report(rewarded);
}

// The silent way out: the callback is dropped, so whoever removes the advert gets no report, not
// even of a reward already due.
void HouseAdOverlay::Remove() {
    if (closed) return;
    closed = true;
    onClosed = nullptr;
    world().Destroy(&gameObject());
}

void HouseAdOverlay::OnDestroy() {
    // Gone with the world or a scene change: the service must still hear of it.
    if (!closed) {
        // Reached when neither Close nor Remove came first. A reward already due is still reported
        // as earned.
        closed = true;
        if (auto report = std::move(onClosed)) report(rewardDue_);
    }
}

}  // namespace platform
