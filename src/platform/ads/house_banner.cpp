/*
 * Builds the banner as one object tree: a canvas root, a tappable strip under it, and a bird, a
 * line of text and a mark on the strip. Show creates it all in one build block, asks for a redraw
 * and returns the component on the root. The caller sets onTap afterwards and removes the banner
 * by destroying that root object.
 */
#include "platform/ads/house_banner.h"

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

HouseBanner* HouseBanner::Show(engine::World& world) {
    engine::EventSystem::Ensure(world);
    world.BeginBuild();
    engine::GameObject* root = world.CreateObject("HouseBannerCanvas");
    // Keeps the banner up across scene loads, so it stays until its owner destroys it.
    world.DontDestroyOnLoad(root);
    auto* banner = root->AddComponent<HouseBanner>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->scaler.referenceResolution = {1080.0f, 1920.0f};
    canvas->scaler.matchWidthOrHeight = 0.0f;
    root->AddComponent<engine::GraphicRaycaster>();

    engine::GameObject* strip = world.CreateObject(kName, &root->transform());
    auto* rect = strip->AddComponent<engine::UIRect>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    // The anchors already span the full width, so the size adds nothing sideways and sets only the
    // height.
    rect->sizeDelta = {0.0f, kHeight};
    auto* back = strip->AddComponent<engine::Image>();
    back->sprite = "ui/panel_banner.svg";
    // onTap is looked up at the moment of the tap, so a handler set after Show returns still
    // works, and a tap before that does nothing.
    strip->AddComponent<engine::Button>()->AddListener([banner] {
        if (banner->onTap) banner->onTap();
    });

    engine::GameObject* bird = world.CreateObject("bird", &strip->transform());
    bird->AddComponent<engine::UIRect>()->Pin({0.0f, 0.5f}, {60.0f, 0.0f}, {52.0f, 52.0f});
    bird->AddComponent<engine::Image>()->sprite = "birds/06_sky_head.svg";
    // The picture lies over the strip; with raycasts off, a tap on it goes to the strip's button.
    // The mark's background does the same.
    bird->GetComponent<engine::Image>()->raycastTarget = false;

    engine::GameObject* line = world.CreateObject("text", &strip->transform());
    line->AddComponent<engine::UIRect>()->Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 56.0f});
    auto* text = line->AddComponent<engine::Text>();
    text->text = "Plumora: new flocks every day";
    text->fontSize = 36.0f;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    text->outlineWidth = 3.0f;
    text->outlineColor = {0.10f, 0.12f, 0.22f, 1.0f};

    engine::GameObject* mark = world.CreateObject("adLabel", &strip->transform());
    mark->AddComponent<engine::UIRect>()->Pin({1.0f, 0.5f}, {-60.0f, 0.0f}, {70.0f, 42.0f});
    auto* markBack = mark->AddComponent<engine::Image>();
    markBack->color = {0.98f, 0.82f, 0.20f, 1.0f};
    markBack->raycastTarget = false;
    engine::GameObject* markText = world.CreateObject("text", &mark->transform());
    markText->AddComponent<engine::UIRect>()->Stretch();
    auto* ad = markText->AddComponent<engine::Text>();
    ad->text = "Ad";
    ad->fontSize = 30.0f;
    ad->color = {0.10f, 0.12f, 0.22f, 1.0f};
    world.EndBuild();
    world.RequestRedraw();
    return banner;
}

}  // namespace platform
