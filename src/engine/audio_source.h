#pragma once
// One sound on an object: clip, volume, pitch, loop; Play, Pause, UnPause, Stop.
// Disabling or destroying the source stops its sound.

#include "engine/audio_backend.h"
#include "engine/audio_clip.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1, applied to a playing sound
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch > 0.0f ? pitch : 0.01f; }

    // From the start; while the global audio pause is on, it starts when the pause lifts.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing, or held back by the global pause; false once a one-time clip ended.
    bool isPlaying() const;
    // Paused by Pause (not by the global pause).
    bool isPaused() const { return state == State::Paused; }

    // Called by AudioSystem when the global pause changes.
    void OnGlobalPause(bool paused);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    enum class State { Stopped, Playing, Paused, Held };
    void StartVoice();

    VoiceId voice = 0;
    State state = State::Stopped;
    bool pausedByListener = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
};

}  // namespace engine
