#pragma once
// The game's one sound player: a player object (an audio source) per entry of
// the sound list, effects played by name, the background music, and the three
// audio switches read from the store at start-up. Lives on the process-wide
// services object; the first one is `instance`, a later duplicate destroys
// its whole object so players are never created twice.

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/world.h"
#include "play/audio_port.h"
#include "services/sound_list.h"

namespace engine {
class AudioSource;
class PreferenceStore;
}  // namespace engine

namespace services {

class AudioManager : public engine::Component, public play::AudioPort {
public:
    static inline AudioManager* instance = nullptr;

    std::vector<Sound> sounds;
    // Instantiated once per sound; it must carry an AudioSource.
    engine::Template audioObject;
    std::vector<engine::Handle<engine::GameObject>> listAudio;
    // Switches, 1 on and 0 off, compared with 1 like every reader does.
    int music = 1;
    int sfx = 1;
    engine::PreferenceStore* prefs = nullptr;  // not owned; without one the switches stay on

    void PlayClip(std::string_view name) override;
    int vibrate() const override { return vibrate_; }
    void SetVibrate(int value) { vibrate_ = value; }

    void PlayBackground();
    void PauseMusic(std::string_view name);
    bool isPlaying(std::string_view name);

    // Names the game asked to play while effects were on, oldest first (for the
    // headless state dump); a name without a player is listed and logged.
    const std::vector<std::string>& playedClips() const { return played; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::AudioSource* Find(std::string_view name) const;
    void CreatePlayers();

    int vibrate_ = 1;
    std::vector<std::string> played;
};

// Asks the system vibrator (the world's) to vibrate; callers check the switch.
class Vibrator {
public:
    static void Vibrate(engine::World& world, std::int64_t miliseconds);
};

}  // namespace services
