#include "services/audio_manager.h"

#include <algorithm>
#include <limits>

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "state/preferences.h"

namespace services {

void AudioManager::Awake() {
    if (instance != nullptr && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
    world().DontDestroyOnLoad(&gameObject());
    CreatePlayers();
    if (prefs != nullptr) {
        // The same reading the settings switches make.
        music = state::Read(*prefs, state::Keys::audioMusic) ? 1 : 0;
        sfx = state::Read(*prefs, state::Keys::audioSfx) ? 1 : 0;
        vibrate_ = state::Read(*prefs, state::Keys::audioVibrate) ? 1 : 0;
    } else {
        engine::Log::Warning("AudioManager: no preference store; music, effects and vibration on");
    }
}

void AudioManager::CreatePlayers() {
    listAudio.clear();
    for (const Sound& sound : sounds) {
        // With a template each player is a copy of it, otherwise a bare object; the step below
        // adds an audio source when the object came without one.
        engine::GameObject* player = audioObject ? world().Instantiate(audioObject, &transform())
                                                 : world().CreateObject(sound.name, &transform());
        auto* source = player != nullptr ? player->GetComponent<engine::AudioSource>() : nullptr;
        if (source == nullptr && player != nullptr) {
            source = player->AddComponent<engine::AudioSource>();
        }
        if (source == nullptr) {
            engine::Log::Error("AudioManager: no player for sound " + sound.name);
            // The empty handle keeps listAudio in step with sounds, entry for entry; Find skips
            // it.
            listAudio.emplace_back();
            continue;
        }
        // The object's name is the key Find compares with, so a template copy has to be renamed or
        // no lookup would reach it.
        player->SetName(sound.name);
        source->clip = engine::AudioClip{sound.clip};
        source->SetVolume(sound.volume);
        source->SetPitch(sound.pitch);
        source->loop = sound.loop;
        listAudio.emplace_back(player);
    }
}

void AudioManager::Start() {
    // A duplicate left Awake before making players, so it has no background to start.
    if (instance != this) return;
    if (music == 1) PlayBackground();
}

void AudioManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (instance == this) instance = nullptr;
}

// The first player of that name: with two entries of one name the second is never used.
engine::AudioSource* AudioManager::Find(std::string_view name) const {
    for (const auto& handle : listAudio) {
        engine::GameObject* player = handle.Get();
        if (player != nullptr && player->name() == name) {
            return player->GetComponent<engine::AudioSource>();
        }
    }
    return nullptr;
}

void AudioManager::PlayClip(std::string_view name) {
    if (sfx != 1) return;
    played.emplace_back(name);
    if (engine::AudioSource* source = Find(name)) {
        source->Play();
        return;
    }
    engine::Log::Info(std::string(name) + "null");
    engine::Log::Error("Sound:" + std::string(name) + "not found!");
}

void AudioManager::PlayBackground() {
    // The music switch is not tested here; a caller that must respect it tests it first, as Start
    // does.
    if (engine::AudioSource* source = Find("background")) {
        source->Play();
        return;
    }
    engine::Log::Warning("Sound:" + gameObject().name() + "not found!");
}

void AudioManager::PauseMusic(std::string_view name) {
    if (engine::AudioSource* source = Find(name)) {
        source->Pause();
        return;
    }
    engine::Log::Warning("Sound:" + std::string(name) + "not found!");
}

bool AudioManager::isPlaying(std::string_view name) {
    if (engine::AudioSource* source = Find(name)) return source->isPlaying();
    engine::Log::Warning("Sound:" + std::string(name) + "not found!");
    return false;
}

void Vibrator::Vibrate(engine::World& world, std::int64_t miliseconds) {
    engine::Vibrator* vibrator = world.services().vibrator;
    if (vibrator == nullptr) return;
    // Clamping comes before the narrowing cast so the value fits an int: -5 becomes 0 and
    // 3000000000 becomes 2147483647.
    const auto clamped = std::clamp<std::int64_t>(miliseconds, 0, std::numeric_limits<int>::max());
    vibrator->Vibrate(static_cast<int>(clamped));
}

}  // namespace services
