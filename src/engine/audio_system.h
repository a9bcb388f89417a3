#pragma once
// The world's audio: the backend in use, every enabled AudioSource, and the
// global pause. The pause is enforced here, not left to the mixer (a mixer pauses
// what plays but happily starts a new sound): while paused, playing sources are
// paused, Play is held back until the pause lifts, and one-shots are dropped.

#include "engine/audio_backend.h"
#include "engine/registered_list.h"

namespace engine {

class AudioSource;

class AudioSystem {
public:
    AudioSystem() : backend_(&nullBackend) {}

    // nullptr restores the null backend. Not owned: it must outlive the world or be
    // detached first (sources stop their voices when the world is torn down).
    void SetBackend(AudioBackend* backend) {
        backend_ = backend != nullptr ? backend : &nullBackend;
    }
    AudioBackend& backend() const { return *backend_; }

    bool paused() const { return paused_; }
    void SetPaused(bool paused);

    // A fire-and-forget sound not tied to a source; refused while paused.
    VoiceId PlayOneShot(std::string_view clip, float volume = 1.0f, float pitch = 1.0f);

    void Register(AudioSource* source) { sources.Add(source); }
    void Unregister(AudioSource* source) { sources.Remove(source); }
    void Compact() { sources.Compact(); }

private:
    NullAudioBackend nullBackend;
    AudioBackend* backend_;
    RegisteredList<AudioSource> sources;
    bool paused_ = false;
};

}  // namespace engine
