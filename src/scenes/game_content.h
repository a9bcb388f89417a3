#pragma once
// What the scenes are built from, read and checked once when they are
// registered: the art, the scene settings, the level document and the sounds.

#include <string>
#include <vector>

#include "scenes/scene_art.h"
#include "scenes/scene_settings.h"
#include "services/outside_services.h"
#include "services/sound_list.h"

namespace engine {
class PreferenceStore;
}

namespace scenes {

struct GameContent {
    SceneArt art;
    SceneSettings settings;
    std::string levelDocument;
    std::vector<services::Sound> sounds;
    engine::PreferenceStore* prefs = nullptr;  // not owned
    services::OutsideServices outside;         // not owned
};

}  // namespace scenes
