#pragma once
// The one entry point from the app into the game: registers the game's scenes
// with the world, given where the content lives and the services the game uses.
// The windowed app, the screenshot mode and the headless script runner all call
// it, each with its own platform services already bound to the world.

#include <filesystem>
#include <string>
#include <vector>

#include "scenes/game_content.h"
#include "services/outside_services.h"

namespace engine {
class World;
class PreferenceStore;
}  // namespace engine

namespace scenes {

struct SceneConfig {
    std::filesystem::path assetDir;            // the shipped assets folder
    std::filesystem::path levelsPath;          // empty: assetDir / "levels.json"
    std::filesystem::path settingsPath;        // empty: assetDir / "settings.json"
    engine::PreferenceStore* prefs = nullptr;  // not owned; must outlive the world
    services::OutsideServices outside;         // not owned; must outlive the world
    bool noAds = false;                        // the ad-free build at run time (--no-ads)
};

// Registers "Loading" (build order 0) and "GamePlay" (build order 1). Content
// that would crash or corrupt the game (a refused level document, missing art)
// is reported in error with the file and the rule, and false is returned; the
// caller exits with a non-zero status instead of starting.
bool RegisterScenes(engine::World& world, const SceneConfig& config, std::string& error);

// The content read from the config's files and checked, the slow part of
// registering (the level document's check alone takes about 10 ms). It
// touches no world and logs nothing (its warnings are kept for RegisterScenes
// to log), so the window loads it on a worker thread while SDL starts.
struct LoadedContent {
    bool ok = false;
    std::string error;
    std::vector<std::string> warnings;
    GameContent content;  // prefs and outside are set when registered
};
LoadedContent LoadContent(const SceneConfig& config);
// RegisterScenes with content LoadContent loaded for the same files.
bool RegisterScenes(engine::World& world, const SceneConfig& config, LoadedContent loaded,
                    std::string& error);

}  // namespace scenes
