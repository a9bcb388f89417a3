#include "scenes/services_object.h"

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "services/admob_inittilizer.h"
#include "services/app_lovin_initializer.h"
#include "services/audio_manager.h"
#include "services/crashlytics_init.h"
#include "services/dont_destroy_services.h"
#include "services/log_event_manager.h"
#include "services/wait_for_inters.h"

namespace scenes {

namespace {

// Handed to AudioManager as a plain function: each call makes a new object with its own
// AudioSource under the given parent.
engine::GameObject* AudioPlayer(engine::World& world, engine::Transform* parent) {
    engine::GameObject* player = world.CreateObject("sound", parent);
    player->AddComponent<engine::AudioSource>();
    return player;
}

}  // namespace

engine::GameObject* BuildServicesObject(engine::World& world, const GameContent& content) {
    engine::GameObject* object = world.CreateObject("Services");
    object->AddComponent<services::DontDestroyServices>();
    object->AddComponent<services::LogEventManager>()->analytics = content.outside.analytics;
    object->AddComponent<services::CrashlyticsInit>()->analytics = content.outside.analytics;
    auto* audio = object->AddComponent<services::AudioManager>();
    audio->sounds = content.sounds;
    audio->audioObject = AudioPlayer;
    audio->prefs = content.prefs;
    auto* ads = object->AddComponent<services::AppLovinInitializer>();
    ads->sdkKey = content.settings.sdkKey;
    ads->AOAId = content.settings.appOpenUnit;
    ads->SetNoAds(content.settings.noAds);
    ads->prefs = content.prefs;
    ads->mediation = content.outside.mediation;
    ads->attribution = content.outside.attribution;
    auto* appOpen = object->AddComponent<services::AdmobInittilizer>();
    appOpen->applovin = ads;
    appOpen->service = content.outside.appOpen;
    appOpen->attribution = content.outside.attribution;
    // Set this late because appOpen did not exist yet when the other fields of ads were filled.
    ads->admob = appOpen;
    object->AddComponent<services::WaitForInters>()->desTime =
        content.settings.interstitialPacingSeconds;
    return object;
}

}  // namespace scenes
