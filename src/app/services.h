#pragma once
// The one place the platform is bound to the game. Everything the scenes get
// from outside the engine comes through this struct of interface pointers:
// the windowed game fills it with the SDL, SQLite and system implementations,
// headless runs with in-memory ones, and nothing else in the game knows which.

#include <filesystem>

#include "engine/audio_backend.h"
#include "engine/preference_store.h"
#include "engine/system_services.h"
#include "engine/world.h"
#include "services/outside_services.h"

namespace app {

struct Services {
    engine::PreferenceStore* store = nullptr;
    // Clipboard, URL opener, network, local clock, vibrator, toast. Not owned.
    engine::SystemServices system;
    // nullptr: the engine's null backend.
    engine::AudioBackend* audio = nullptr;
    std::filesystem::path assetFolder;
    // The ad, analytics and attribution services. Not owned.
    services::OutsideServices outside;
    bool noAds = false;  // --no-ads
};

// Puts the services into the world: its system services (an empty pointer
// keeps the world's in-process default) and its audio backend.
void BindServices(engine::World& world, const Services& services);

}  // namespace app
