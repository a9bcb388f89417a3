#include "scenes/scene_registry.h"

#include <memory>

#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/text_file.h"
#include "engine/world.h"
#include "model/level_validator.h"
#include "scenes/gameplay_scene.h"
#include "scenes/loading_scene.h"

namespace scenes {

namespace {

// The content and, when the caller gave no store, the one kept for the run.
struct Registered {
    GameContent content;
    // content.prefs points into this when it is set, so the two must stay together.
    std::unique_ptr<engine::PreferenceStore> ownStore;
};

bool LoadArt(const std::filesystem::path& assetDir, GameContent& content, std::string& error) {
    auto manifest = std::make_shared<ArtManifest>();
    const std::filesystem::path artDir = assetDir / "art";
    if (!LoadArtManifest(artDir / "manifest.json", *manifest, error)) return false;
    const std::vector<std::string> missing = MissingArt(*manifest, artDir.string());
    if (!missing.empty()) {
        // Only the first missing picture is named, so several missing ones come to light one run
        // at a time.
        error = missing.front() + ": missing (named by the art manifest)";
        return false;
    }
    if (manifest->birdCount < 2 || manifest->perchNames.size() != 4) {
        error = (artDir / "manifest.json").string() + ": needs at least two birds and four perches";
        return false;
    }
    content.art = MakeSceneArt(std::move(manifest));
    return true;
}

bool LoadLevels(const std::filesystem::path& file, LoadedContent& loaded, std::string& error) {
    GameContent& content = loaded.content;
    if (!engine::ReadTextFile(file, content.levelDocument, error, engine::kLevelDocumentLimit)) {
        return false;
    }
    const model::ValidationReport report =
        model::ValidateLevelDocument(content.levelDocument, content.art.manifest->birdCount);
    for (const model::LevelIssue& issue : report.Soft()) {
        loaded.warnings.push_back(file.string() + ": " + issue.message);
    }
    const std::vector<model::LevelIssue> hard = report.Hard();
    if (!hard.empty()) {
        error = file.string() + ": " + hard.front().message;
        return false;
    }
    return true;
}

// A missing sound list leaves the game silent (with a warning); a broken one is
// a fault in the shipped content.
bool LoadSounds(const std::filesystem::path& file, LoadedContent& loaded, std::string& error) {
    std::error_code ec;
    // A path that cannot be queried also counts as missing, giving a warning and not an error.
    if (!std::filesystem::exists(file, ec)) {
        loaded.warnings.push_back(file.string() + ": no sound list; the game plays no sound");
        return true;
    }
    return services::LoadSoundList(file, loaded.content.sounds, error);
}

bool Load(const SceneConfig& config, LoadedContent& loaded, std::string& error) {
    const std::filesystem::path levels =
        config.levelsPath.empty() ? config.assetDir / "levels.json" : config.levelsPath;
    const std::filesystem::path settings =
        config.settingsPath.empty() ? config.assetDir / "settings.json" : config.settingsPath;
    // The order matters: LoadLevels reads the manifest that LoadArt stores. The && chain stops at
    // the first failure, so error describes that one and later files are not read.
    return LoadArt(config.assetDir, loaded.content, error) && LoadLevels(levels, loaded, error) &&
           LoadSceneSettings(settings, loaded.content.settings, error) &&
           LoadSounds(config.assetDir / "sounds.json", loaded, error);
}

}  // namespace

LoadedContent LoadContent(const SceneConfig& config) {
    LoadedContent loaded;
    loaded.ok = Load(config, loaded, loaded.error);
    return loaded;
}

bool RegisterScenes(engine::World& world, const SceneConfig& config, std::string& error) {
    return RegisterScenes(world, config, LoadContent(config), error);
}

bool RegisterScenes(engine::World& world, const SceneConfig& config, LoadedContent loaded,
                    std::string& error) {
    // Comes before the check of ok, so a failed load still shows the warnings gathered up to that
    // point.
    for (const std::string& warning : loaded.warnings) engine::Log::Warning(warning);
    if (!loaded.ok) {
        error = std::move(loaded.error);
        return false;
    }
    // Shared because each builder below captures it and may run long after this function returns;
    // a reference to a local would dangle by then.
    auto registered = std::make_shared<Registered>();
    registered->content = std::move(loaded.content);
    GameContent& content = registered->content;
    // The flag can only switch adverts off; left false, it keeps the value from the settings file.
    if (config.noAds) content.settings.noAds = true;
    content.outside = config.outside;
    content.prefs = config.prefs;
    if (content.prefs == nullptr) {
        engine::Log::Warning("RegisterScenes: no preference store; progress is kept for this run");
        // Kept in memory only, so progress is shared between the scenes but lost when the program
        // ends.
        registered->ownStore = std::make_unique<engine::MemoryPreferenceStore>();
        content.prefs = registered->ownStore.get();
    }
    // The builder reads the content when the scene is built, not now, so each build sees the same
    // shared block.
    world.scenes().RegisterScene(kLoadingScene, [registered](engine::World& w) {
        BuildLoadingScene(w, registered->content);
    });
    world.scenes().RegisterScene(kGamePlayScene, [registered](engine::World& w) {
        BuildGamePlayScene(w, registered->content);
    });
    return true;
}

}  // namespace scenes
