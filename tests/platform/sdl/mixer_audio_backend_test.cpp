/*
 * Plays clips through the mixer backend on SDL's disk driver, or with a driver name that cannot be
 * opened, so no sound hardware is needed. The fixture sets the driver's environment and writes a
 * sine clip before a test builds its backend, which reads those settings when it opens the device.
 * Tests that measure sound wait for the voice to end, destroy the backend and then read the raw
 * file. The others look at voice ids, pausing, deferred opening and the log.
 */
#include "platform/sdl/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "sdl_test_support.h"
#include "support/wait_until.h"

namespace {

using sdl_test::ScopedEnv;

// The 16-bit samples the disk driver wrote (native byte order, as the mixer opened it).
std::vector<std::int16_t> SamplesOf(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    // The vector is sized from the file's byte count, two bytes a sample, so the single read below
    // fills it.
    std::vector<std::int16_t> samples(std::filesystem::file_size(raw) / sizeof(std::int16_t));
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    return samples;
}

int PeakOf(const std::filesystem::path& raw) {
    int peak = 0;
    // Widening to int first lets the lowest sample, -32768, give 32768, which an int16_t cannot
    // hold. A file without samples leaves the peak at 0.
    for (const std::int16_t v : SamplesOf(raw))
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// Counts nonzero samples rather than the file's length, so silence written before or after the
// clip does not add to its measured duration.
long SoundingSamples(const std::filesystem::path& raw) {
    const std::vector<std::int16_t> samples = SamplesOf(raw);
    return static_cast<long>(
        std::count_if(samples.begin(), samples.end(), [](std::int16_t v) { return v != 0; }));
}

// Sound written to a file by SDL's disk driver: as fast as it can go with no
// delay, in real time with the driver's own (for tests that watch voices end;
// their clip is long enough that a busy machine's stall cannot end it early).
class DiskAudioTest : public testing::Test {
protected:
    explicit DiskAudioTest(bool realTime = false)
        : driver("SDL_AUDIODRIVER", "disk"),
          file("SDL_DISKAUDIOFILE", (folder / "out.raw").string()),
          delay("SDL_DISKAUDIODELAY", realTime ? std::nullopt : std::optional<std::string>("0")) {
        sdl_test::WriteSineWav(folder / "sounds/chirp.wav", 880.0, realTime ? 1.0 : 0.25);
    }

    // Lets the mixer thread play the voice to its end (none: nothing to wait
    // for), then closes the device so the file is complete.
    int PeakAfterPlaying(std::unique_ptr<platform::MixerAudioBackend>& backend,
                         engine::VoiceId voice = 0) {
        EXPECT_TRUE(test_support::WaitUntil([&] { return !backend->IsPlaying(voice); }))
            << "the mixer thread never finished the clip";
        backend.reset();
        return PeakOf(folder / "out.raw");
    }

    // Must stay ahead of the environment members: they are initialised in declaration order, and
    // the output file's path is taken from this folder.
    sdl_test::TempFolder folder;
    ScopedEnv driver;
    ScopedEnv file;
    ScopedEnv delay;
};

TEST_F(DiskAudioTest, APlayedClipWritesSoundAndSilenceWritesNone) {
    auto quiet = std::make_unique<platform::MixerAudioBackend>(folder.path());
    ASSERT_TRUE(quiet->hasDevice());
    // The silent run shows that an open device adds no sound of its own, so the peak measured
    // below comes from the clip.
    EXPECT_EQ(PeakAfterPlaying(quiet), 0);

    auto backend = std::make_unique<platform::MixerAudioBackend>(folder.path());
    const engine::VoiceId voice = backend->Play("chirp", 1.0f, 1.0f, false);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(backend->IsPlaying(voice));
    // 16-bit samples reach 32767, so 5000 asks for about 15% of full scale, well clear of stray
    // noise.
    EXPECT_GT(PeakAfterPlaying(backend, voice), 5000);
}

TEST_F(DiskAudioTest, ADoubledPitchPlaysTheClipInHalfTheTime) {
    auto normal = std::make_unique<platform::MixerAudioBackend>(folder.path());
    const engine::VoiceId once = normal->Play("chirp", 1.0f, 1.0f, false);
    ASSERT_NE(once, 0);
    PeakAfterPlaying(normal, once);
    // Has to be counted before the second backend runs, because both write to the same out.raw.
    const long atPitch1 = SoundingSamples(folder / "out.raw");

    auto high = std::make_unique<platform::MixerAudioBackend>(folder.path());
    const engine::VoiceId fast = high->Play("chirp", 1.0f, 2.0f, false);
    ASSERT_NE(fast, 0);
    EXPECT_GT(PeakAfterPlaying(high, fast), 5000);
    const long atPitch2 = SoundingSamples(folder / "out.raw");
    ASSERT_GT(atPitch2, 0);
    // Accepts ratios from 1.8 to 2.2: with 20,000 sounding samples at normal pitch, about 9,100 to
    // 11,100 at double pitch would pass.
    EXPECT_NEAR(static_cast<double>(atPitch1) / static_cast<double>(atPitch2), 2.0, 0.2);
}

// Keeps the disk driver's own delay, for tests that must catch voices while they still sound.
class RealTimeAudioTest : public DiskAudioTest {
protected:
    RealTimeAudioTest() : DiskAudioTest(true) {}
};

TEST_F(RealTimeAudioTest, EffectsOverlapOnVoicesOfTheirOwn) {
    platform::MixerAudioBackend backend(folder.path());
    // The path with its extension and the bare name below both reach the one clip in the folder.
    const engine::VoiceId a = backend.Play("sounds/chirp.wav", 1.0f, 1.0f, false);
    const engine::VoiceId b = backend.Play("chirp", 0.5f, 1.5f, false);
    const engine::VoiceId music = backend.Play("chirp", 1.0f, 1.0f, true);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    // With the delay set to zero the one-shots could be over before this line is reached.
    EXPECT_TRUE(backend.IsPlaying(a) && backend.IsPlaying(b) && backend.IsPlaying(music));
    backend.Stop(a);
    EXPECT_FALSE(backend.IsPlaying(a));
    EXPECT_TRUE(backend.IsPlaying(b));
    // One-shots end by themselves; the loop goes on.
    EXPECT_TRUE(test_support::WaitUntil([&] { return !backend.IsPlaying(b); }));
    EXPECT_TRUE(backend.IsPlaying(music));
}

TEST_F(RealTimeAudioTest, AMissingClipIsAWarningNamingItAndPlaysNothing) {
    sdl_test::RecordingLog log;
    engine::ScopedLogSink scope(log);
    platform::MixerAudioBackend backend(folder.path());
    EXPECT_EQ(backend.Play("fly 4 bird", 1.0f, 1.0f, false), 0);
    EXPECT_EQ(backend.Play("fly 4 bird", 1.0f, 1.0f, false), 0);
    // Two failed plays give one warning, so a sound asked for again and again does not flood the
    // log.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "fly 4 bird"), 1);
    // Zero is what a failed Play returns, and asking about it must be harmless.
    EXPECT_FALSE(backend.IsPlaying(0));
}

TEST_F(RealTimeAudioTest, TheGlobalPauseHoldsAPlayBackUntilItLifts) {
    platform::MixerAudioBackend backend(folder.path());
    engine::World world;
    world.audio().SetBackend(&backend);
    auto* source = world.CreateObject("victory")->AddComponent<engine::AudioSource>();
    source->clip = {"chirp"};
    world.Tick(16'667);

    world.audio().SetPaused(true);
    source->Play();
    EXPECT_EQ(world.audio().PlayOneShot("chirp"), 0);  // refused outright
    // Given -1, SDL_mixer returns the number of channels playing, so this covers every voice at
    // once.
    EXPECT_EQ(Mix_Playing(-1), 0);                     // nothing reached the mixer

    world.audio().SetPaused(false);
    // One, not two: the source's Play was held and starts now, while the refused one-shot is not
    // made up for.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(source->isPlaying());
    // The world was given a plain pointer to a local object, so the backend is detached while both
    // are still alive.
    world.audio().SetBackend(nullptr);
}

// The window opens the device on a worker while it makes its first frame; a
// backend whose opening was never started opens at the first call needing it.
TEST_F(DiskAudioTest, OpenedAsideTheDevicePlaysAsOneOpenedAtOnce) {
    for (const bool begun : {true, false}) {
        auto backend = std::make_unique<platform::MixerAudioBackend>(
            folder.path(), platform::MixerAudioBackend::Opening::Aside);
        if (begun) backend->OpenAside();
        // May come while the worker is still opening the device. The peak check below shows that
        // the clip is not lost in that case.
        const engine::VoiceId voice = backend->Play("chirp", 1.0f, 1.0f, false);
        ASSERT_NE(voice, 0) << begun;
        EXPECT_TRUE(backend->hasDevice());
        EXPECT_GT(PeakAfterPlaying(backend, voice), 5000) << begun;
    }
}

TEST(NoAudioDevice, OpenedAsideTheWarningComesFromTheThreadThatNeedsTheDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    sdl_test::RecordingLog log;
    engine::ScopedLogSink scope(log);
    platform::MixerAudioBackend backend(".", platform::MixerAudioBackend::Opening::Aside);
    backend.OpenAside();
    // Read before hasDevice is called, since that call is what brings the warning out on this
    // thread.
    EXPECT_TRUE(log.lines.empty()) << "the worker logs nothing";
    EXPECT_FALSE(backend.hasDevice());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "silently"), 1);
    const engine::VoiceId music = backend.Play("chirp", 1.0f, 1.0f, true);
    // A looping voice counts as playing even with no device, so game code that asks gets the usual
    // answer.
    EXPECT_TRUE(backend.IsPlaying(music));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "silently"), 1) << "once";
}

TEST(NoAudioDevice, IsAWarningAndASilentGameThatStillRuns) {
    sdl_test::TempFolder folder;
    // The clip is really there, so the missing device is the only thing that can keep it from
    // sounding.
    sdl_test::WriteSineWav(folder / "sounds/chirp.wav", 440.0, 0.1);
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    sdl_test::RecordingLog log;
    engine::ScopedLogSink scope(log);
    platform::MixerAudioBackend backend(folder.path());
    EXPECT_FALSE(backend.hasDevice());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "silently"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
    // Voices behave as the null backend's: a loop plays until stopped.
    const engine::VoiceId music = backend.Play("chirp", 1.0f, 1.0f, true);
    EXPECT_NE(music, 0);
    EXPECT_TRUE(backend.IsPlaying(music));
    // Pause, Resume and SetVolume need only be accepted without a device; the effect checked is
    // that of Stop, which ends the loop.
    backend.Pause(music);
    backend.Resume(music);
    backend.SetVolume(music, 0.2f);
    backend.Stop(music);
    EXPECT_FALSE(backend.IsPlaying(music));
}

}  // namespace
