/*
 * Drives one backend voice through four states, so that a source's own pause and the global audio
 * pause don't undo each other. Playing also covers a voice silenced by the global pause, marked by
 * pausedByListener, while Held is a start still waiting, with no voice yet. Enabling registers the
 * source with the audio system, whose pause changes then arrive through OnGlobalPause.
 */
#include "engine/audio_source.h"

#include <algorithm>

#include "engine/audio_system.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice != 0) world().audio().backend().SetVolume(voice, volume_);
}

void AudioSource::StartVoice() {
    AudioBackend& backend = world().audio().backend();
    // The old voice must go first: its id is overwritten below, and a looping sound could then no
    // longer be stopped.
    if (voice != 0) backend.Stop(voice);
    voice = backend.Play(clip.name, volume_, pitch_, loop);
    state = voice != 0 ? State::Playing : State::Stopped;
}

void AudioSource::Play() {
    if (clip.empty()) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play '" + clip.name + "': its source is disabled or inactive");
        return;
    }
    if (world().audio().paused()) {
        if (voice != 0) world().audio().backend().Stop(voice);
        voice = 0;
        state = State::Held;
        return;
    }
    StartVoice();
}

void AudioSource::Pause() {
    if (state == State::Held) {
        state = State::Stopped;  // held back and paused: nothing left to start
        return;
    }
    if (state != State::Playing) return;
    // Under the global pause the voice is already silent; clearing the flag keeps it paused when
    // that pause lifts.
    if (!pausedByListener) world().audio().backend().Pause(voice);
    pausedByListener = false;
    state = State::Paused;
}

void AudioSource::UnPause() {
    if (state != State::Paused) return;
    if (world().audio().paused()) {
        pausedByListener = true;  // resumes with everything else
        state = State::Playing;
        return;
    }
    world().audio().backend().Resume(voice);
    state = State::Playing;
}

void AudioSource::Stop() {
    if (voice != 0) world().audio().backend().Stop(voice);
    voice = 0;
    pausedByListener = false;
    state = State::Stopped;
}

bool AudioSource::isPlaying() const {
    if (state == State::Held) return true;
    if (state != State::Playing) return false;
    return pausedByListener || world().audio().backend().IsPlaying(voice);
}

void AudioSource::OnGlobalPause(bool paused) {
    AudioBackend& backend = world().audio().backend();
    if (paused) {
        // A finished clip still has state Playing, so the backend is asked; flagging it would make
        // isPlaying report true for a sound that has ended.
        if (state == State::Playing && !pausedByListener && backend.IsPlaying(voice)) {
            backend.Pause(voice);
            pausedByListener = true;
        }
        return;
    }
    if (state == State::Held) {
        StartVoice();
    } else if (pausedByListener) {
        backend.Resume(voice);
        pausedByListener = false;
    }
}

void AudioSource::OnEngineEnable() {
    world().audio().Register(this);
    if (playOnAwake) Play();
}

void AudioSource::OnEngineDisable() {
    Stop();
    world().audio().Unregister(this);
}

}  // namespace engine
