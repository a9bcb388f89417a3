// Audio sources over a recording backend, and the global pause the engine enforces.

#include <gtest/gtest.h>

#include <map>

#include "engine/audio_source.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

// Records what audio sources ask of their backend, so tests can check playback without making
// sound. Sources and the world's audio object call RecordingAudio, which keeps one Voice per
// started clip and never removes it; tests then compare those records with what the sources
// report. Two kinds of pause are kept apart throughout: the global one on the world's audio, and
// each source's own. AudioTest installs the backend before creating its sources and detaches it
// before it is destroyed.
class RecordingAudio : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        bool paused = false;
        bool stopped = false;
    };

    VoiceId Play(std::string_view clip, float volume, float, bool loop) override {
        // This name plays the part of a clip that cannot start. It returns 0 without using up an
        // id, so real voices are numbered 1, 2 and so on.
        if (clip == "missing") return 0;
        voices[++last] = {std::string(clip), volume, loop};
        return last;
    }
    // at() throws for an unknown id, so a call with an id that was never handed out fails the
    // test.
    void Pause(VoiceId v) override { voices.at(v).paused = true; }
    void Resume(VoiceId v) override { voices.at(v).paused = false; }
    void Stop(VoiceId v) override { voices.at(v).stopped = true; }
    void SetVolume(VoiceId v, float volume) override { voices.at(v).volume = volume; }
    bool IsPlaying(VoiceId v) const override {
        auto it = voices.find(v);
        // A paused voice still counts as playing. With finishOneShots set, a voice that does not
        // loop is reported as ended although nobody stopped it.
        return it != voices.end() && !it->second.stopped && !(finishOneShots && !it->second.loop);
    }

    // Voices audible right now.
    int audible() const {
        int n = 0;
        for (const auto& [id, v] : voices) n += (!v.stopped && !v.paused) ? 1 : 0;
        return n;
    }

    std::map<VoiceId, Voice> voices;
    VoiceId last = 0;
    bool finishOneShots = false;
};

class AudioTest : public WorldTest {
protected:
    void SetUp() override {
        world.audio().SetBackend(&backend);
        music = MakeSource("music", true);
        click = MakeSource("click", false);
    }
    // The backend dies before the world (a base member): detach it first.
    void TearDown() override { world.audio().SetBackend(nullptr); }
    AudioSource* MakeSource(const char* clip, bool loop) {
        auto* s = world.CreateObject(clip)->AddComponent<AudioSource>();
        s->clip = AudioClip{clip};
        s->loop = loop;
        return s;
    }

    RecordingAudio backend;
    AudioSource* music = nullptr;
    AudioSource* click = nullptr;
};

TEST_F(AudioTest, GlobalPausePausesPlayingSourcesAndResumesThem) {
    music->Play();
    click->Play();
    ASSERT_EQ(backend.audible(), 2);
    world.audio().SetPaused(true);
    EXPECT_EQ(backend.audible(), 0);
    // The source still counts as playing during the global pause, even though its voice is silent.
    EXPECT_TRUE(music->isPlaying());
    world.audio().SetPaused(false);
    EXPECT_EQ(backend.audible(), 2);
    EXPECT_EQ(backend.voices.size(), 2u);  // resumed, not restarted
}

TEST_F(AudioTest, PlayWhilePausedWaitsForThePauseToLift) {
    world.audio().SetPaused(true);
    music->Play();
    EXPECT_EQ(backend.voices.size(), 0u);  // a mixer would have started it at once
    EXPECT_TRUE(music->isPlaying());
    // A one-shot requested during the pause is dropped, not queued: after the pause lifts, the
    // music is the only voice.
    EXPECT_EQ(world.audio().PlayOneShot("coin"), 0);
    world.audio().SetPaused(false);
    ASSERT_EQ(backend.voices.size(), 1u);
    EXPECT_EQ(backend.voices.begin()->second.clip, "music");
    EXPECT_EQ(backend.audible(), 1);
    EXPECT_NE(world.audio().PlayOneShot("coin"), 0);
}

TEST_F(AudioTest, SourcePausedByItselfStaysPausedWhenTheGlobalPauseLifts) {
    music->Play();
    music->Pause();
    world.audio().SetPaused(true);
    world.audio().SetPaused(false);
    EXPECT_EQ(backend.audible(), 0);
    // The source's own pause outlasts the global one; only UnPause ends it.
    EXPECT_TRUE(music->isPaused());
    music->UnPause();
    EXPECT_EQ(backend.audible(), 1);
}

TEST_F(AudioTest, UnPauseDuringTheGlobalPauseWaitsForIt) {
    music->Play();
    music->Pause();
    world.audio().SetPaused(true);
    music->UnPause();
    // UnPause lifts just the source's own pause here; the voice stays silent until the global
    // pause goes too.
    EXPECT_EQ(backend.audible(), 0);
    world.audio().SetPaused(false);
    EXPECT_EQ(backend.audible(), 1);
}

TEST_F(AudioTest, StopDisableAndDestroySilenceTheSource) {
    music->Play();
    click->Play();
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    // Disabling silences the source at once, with no frame in between.
    click->SetEnabled(false);
    EXPECT_EQ(backend.audible(), 0);
    auto* third = MakeSource("third", true);
    third->Play();
    world.Destroy(&third->gameObject());
    // Destruction waits for the end of the frame, so one frame has to run before the voice is
    // stopped.
    RunFrames(1);
    EXPECT_EQ(backend.audible(), 0);
}

TEST_F(AudioTest, PlayRestartsAndReportsTheEndOfOneShots) {
    click->Play();
    click->Play();
    EXPECT_EQ(backend.voices.size(), 2u);
    // The second Play stops voice 1 and starts voice 2, rather than leaving both sounding.
    EXPECT_TRUE(backend.voices.at(1).stopped);
    backend.finishOneShots = true;
    // The source has to notice that the backend's voice ended by itself; no Stop was called.
    EXPECT_FALSE(click->isPlaying());
    click->clip = AudioClip{"missing"};
    click->Play();
    // The backend returned 0, so the source must not claim to be playing.
    EXPECT_FALSE(click->isPlaying());
}

TEST_F(AudioTest, VolumeIsClampedAndReachesThePlayingVoice) {
    music->Play();
    // Out of range: 1.7 is clamped to 1 before it reaches the voice that is already playing.
    music->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(backend.voices.at(1).volume, 1.0f);
    music->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(backend.voices.at(1).volume, 0.25f);
}

}  // namespace
}  // namespace engine::testing
