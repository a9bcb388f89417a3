#include "app/scene_registry.h"

#include "app/startup_check.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"

#if PLUMORA_HAVE_SCENES
#include "scenes/scene_registry.h"
#endif

namespace app {
namespace {

// The background art is drawn for a 1080x1920 canvas: at a height of 10
// world units it is 5.625 wide, enough to cover any portrait shape.
constexpr engine::Vector2 kBackdropSize{5.625f, 10.0f};

bool IsNight(const engine::LocalClock* clock) {
    const int hour = clock != nullptr ? clock->Now().hour : 12;
    return hour < 6 || hour > 17;
}

}  // namespace

SceneRegistration RegisterScenes(engine::World& world, const Services& services) {
    SceneRegistration out;
#if PLUMORA_HAVE_SCENES
    scenes::SceneConfig config;
    config.assetDir = services.assetFolder;
    config.prefs = services.store;
    config.outside = services.outside;
    config.noAds = services.noAds;
    out.ok = scenes::RegisterScenes(world, config, out.error);
#else
    RegisterBackdropScene(world, services);
    out.ok = true;
#endif
    if (out.ok) out.images = ImagesOfArtManifest(services.assetFolder / "art" / "manifest.json");
    return out;
}

void RegisterBackdropScene(engine::World& world, const Services& services) {
    const bool night = IsNight(services.system.localClock);
    world.scenes().RegisterScene("Backdrop", [night](engine::World& w) {
        engine::GameObject* cameraObject = w.CreateObject("Main Camera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->backgroundColor =
            night ? engine::Color{0.10f, 0.13f, 0.22f} : engine::Color{0.62f, 0.84f, 0.93f};
        engine::GameObject* background = w.CreateObject("background");
        auto* sprite = background->AddComponent<engine::SpriteRenderer>();
        sprite->sprite =
            night ? "backgrounds/1_default_dark.svg" : "backgrounds/0_default_light.svg";
        sprite->size = kBackdropSize;
        sprite->sortingOrder = -100;
    });
}

}  // namespace app
