#include "app/scene_registry.h"

namespace app {

PreparedScenes PrepareScenes(const std::filesystem::path& assetFolder) {
    PreparedScenes prepared;
    prepared.assetFolder = assetFolder;
    scenes::SceneConfig config;
    config.assetDir = assetFolder;
    prepared.loaded = scenes::LoadContent(config);
    return prepared;
}

SceneRegistration RegisterScenes(engine::World& world, const Services& services) {
    return RegisterScenes(world, services, PrepareScenes(services.assetFolder));
}

SceneRegistration RegisterScenes(engine::World& world, const Services& services,
                                 PreparedScenes prepared) {
    SceneRegistration out;
    scenes::SceneConfig config;
    config.assetDir = prepared.assetFolder;
    config.prefs = services.store;
    config.outside = services.outside;
    config.noAds = services.noAds;
    // Every picture the manifest lists, as its loaded copy names them.
    std::vector<std::string> images;
    if (prepared.loaded.ok && prepared.loaded.content.art.manifest) {
        for (const scenes::ArtPart& part : prepared.loaded.content.art.manifest->parts) {
            images.push_back(part.path);
        }
    }
    out.ok = scenes::RegisterScenes(world, config, std::move(prepared.loaded), out.error);
    if (out.ok) out.images = std::move(images);
    return out;
}

}  // namespace app
