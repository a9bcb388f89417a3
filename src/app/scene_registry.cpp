/*
 * Fills a world with the game's scenes, or with a single backdrop scene when the build has none.
 * Loading and registering are separate steps: PrepareScenes reads the content without needing a
 * world, and RegisterScenes consumes the result. The two-argument RegisterScenes does both in one
 * call.
 */
#include "app/scene_registry.h"

#include "app/startup_check.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"

namespace app {
namespace {

// The background art is drawn for a 1080x1920 canvas: at a height of 10
// world units it is 5.625 wide, enough to cover any portrait shape.
constexpr engine::Vector2 kBackdropSize{5.625f, 10.0f};

// Hours 6 to 17 are day, so 17:59 is still day and 18:00 is night. Without a clock the hour counts
// as 12, which is day.
bool IsNight(const engine::LocalClock* clock) {
    const int hour = clock != nullptr ? clock->Now().hour : 12;
    return hour < 6 || hour > 17;
}

}  // namespace

PreparedScenes PrepareScenes(const std::filesystem::path& assetFolder) {
    PreparedScenes prepared;
    prepared.assetFolder = assetFolder;
#if PLUMORA_HAVE_SCENES
    scenes::SceneConfig config;
    config.assetDir = assetFolder;
    prepared.loaded = scenes::LoadContent(config);
#endif
    return prepared;
}

SceneRegistration RegisterScenes(engine::World& world, const Services& services) {
    return RegisterScenes(world, services, PrepareScenes(services.assetFolder));
}

SceneRegistration RegisterScenes(engine::World& world, const Services& services,
                                 PreparedScenes prepared) {
    SceneRegistration out;
#if PLUMORA_HAVE_SCENES
    scenes::SceneConfig config;
    config.assetDir = prepared.assetFolder;
    config.prefs = services.store;
    config.outside = services.outside;
    config.noAds = services.noAds;
    // Every picture the manifest lists, as its loaded copy names them.
    std::vector<std::string> images;
    // The names are copied before prepared.loaded is moved into the scenes below; afterwards the
    // manifest can't be relied on. Content that failed to load yields no names.
    if (prepared.loaded.ok && prepared.loaded.content.art.manifest) {
        for (const scenes::ArtPart& part : prepared.loaded.content.art.manifest->parts) {
            images.push_back(part.path);
        }
    }
    out.ok = scenes::RegisterScenes(world, config, std::move(prepared.loaded), out.error);
    // The list is handed out only on success, so a refused registration returns an error and no
    // images.
    if (out.ok) out.images = std::move(images);
#else
    RegisterBackdropScene(world, services);
    out.ok = true;
    out.images = ImagesOfArtManifest(prepared.assetFolder / "art" / "manifest.json");
#endif
    return out;
}

// Day or night is decided here, at registration, and captured by value: the scene keeps that
// choice however late it is loaded, and the clock needn't outlive this call.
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
        // A low order puts the backdrop behind sprites with higher ones.
        sprite->sortingOrder = -100;
    });
}

}  // namespace app
