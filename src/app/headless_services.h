#pragma once
// The system services of a headless run. There is no screen, speaker,
// browser or motor, so each one keeps what the game asked of it: that record
// is what a headless run shows (the state dump reads and empties it).

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/system_services.h"
#include "platform/system/toast_queue.h"

namespace app {

// Toasts wait in the desktop's queue, so screenshots show them, and are
// recorded for the dump.
class HeadlessToast final : public engine::Toast {
public:
    void Show(std::string_view message) override {
        queue.Show(message);
        shown.emplace_back(message);
    }
    platform::ToastQueue queue;
    std::vector<std::string> shown;
};

// Reachability as the script sets it (`network on|off`).
class HeadlessNetwork final : public engine::Network {
public:
    engine::NetworkReachability reachability() const override {
        return reachable ? engine::NetworkReachability::ReachableViaLocalArea
                         : engine::NetworkReachability::NotReachable;
    }
    bool reachable = true;
};

// Plays nothing and records every clip it was asked to start.
class RecordingAudioBackend final : public engine::AudioBackend {
public:
    engine::VoiceId Play(std::string_view clip, float volume, float pitch, bool loop) override {
        played.emplace_back(clip);
        return voices.Play(clip, volume, pitch, loop);
    }
    void Pause(engine::VoiceId voice) override { voices.Pause(voice); }
    void Resume(engine::VoiceId voice) override { voices.Resume(voice); }
    void Stop(engine::VoiceId voice) override { voices.Stop(voice); }
    void SetVolume(engine::VoiceId voice, float volume) override {
        voices.SetVolume(voice, volume);
    }
    bool IsPlaying(engine::VoiceId voice) const override { return voices.IsPlaying(voice); }

    std::vector<std::string> played;

private:
    engine::NullAudioBackend voices;
};

}  // namespace app
