// The shipped clips: each is exactly what the synthesiser renders, decodes as
// the mixer expects, is audible without clipping, plays through the game's own
// audio backend; the music loops without a seam; calls and flights differ as
// the game needs them to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/sdl/mixer_audio_backend.h"
#include "services/sound_list.h"
#include "sound_support.h"

namespace {

using sound_test::kAssets;

constexpr double kFullScale = 32767.0;

double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count)) / kFullScale;
}

int PeakOf(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (const std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

class ShippedClips : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sounds_ = new std::vector<sound::GameSound>(sound::GameSounds());
        decoded_ = new std::map<std::string, sound_test::Decoded>();
        for (const auto& s : *sounds_)
            (*decoded_)[s.entry.name] = sound_test::DecodeWithSdl(kAssets / s.entry.file);
    }
    static void TearDownTestSuite() {
        delete sounds_;
        delete decoded_;
        sounds_ = nullptr;
        decoded_ = nullptr;
    }
    static const std::vector<sound::GameSound>& Sounds() { return *sounds_; }
    static const sound_test::Decoded& Decoded(const std::string& name) {
        return decoded_->at(name);
    }

private:
    static inline std::vector<sound::GameSound>* sounds_ = nullptr;
    static inline std::map<std::string, sound_test::Decoded>* decoded_ = nullptr;
};

// Also proves the synthesiser deterministic: the files were rendered by
// another process, possibly another build type.
TEST_F(ShippedClips, EveryClipIsTheToolsOutputByteForByte) {
    for (const auto& s : Sounds()) {
        const auto rendered = sound::EncodeWav(sound::ToPcm16(s.render()));
        EXPECT_TRUE(sound_test::ReadBytes(kAssets / s.entry.file) == rendered)
            << s.entry.file << " differs from what plumora-sounds renders";
    }
}

TEST_F(ShippedClips, EveryClipDecodesAsMono16BitAt44100Hz) {
    for (const auto& s : Sounds()) {
        const auto& d = Decoded(s.entry.name);
        ASSERT_TRUE(d.ok) << d.error;
        EXPECT_EQ(d.rate, 44100) << s.entry.file;
        EXPECT_EQ(d.channels, 1) << s.entry.file;
        EXPECT_TRUE(d.signed16) << s.entry.file;
        EXPECT_GT(d.samples.size(), 4000u) << s.entry.file;
    }
}

TEST_F(ShippedClips, EffectsAreAudibleUnclippedAndStartAndEndInSilence) {
    for (const auto& s : Sounds()) {
        if (s.entry.loop) continue;
        const auto& d = Decoded(s.entry.name);
        ASSERT_TRUE(d.ok && !d.samples.empty()) << d.error;
        const auto& x = d.samples;
        const double peak = PeakOf(x) / kFullScale;
        EXPECT_NEAR(20.0 * std::log10(peak), -3.0, 0.3) << s.entry.file;
        EXPECT_GT(Rms(x, 0, x.size()), sound::Dbfs(-30.0)) << s.entry.file;
        // A sound that starts or stops away from zero clicks.
        EXPECT_LE(std::abs(x.front()), 64) << s.entry.file;
        EXPECT_LE(std::abs(x.back()), 64) << s.entry.file;
        double mean = 0.0;
        for (const std::int16_t v : x) mean += v;
        EXPECT_LT(std::abs(mean / static_cast<double>(x.size())), 0.005 * kFullScale)
            << s.entry.file << " carries a DC offset";
    }
}

TEST_F(ShippedClips, MusicIsAQuieterLoopWithoutASeam) {
    const auto* music = sound_test::FindSound(Sounds(), "background");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->entry.loop);
    const auto& d = Decoded("background");
    ASSERT_TRUE(d.ok) << d.error;
    const auto& x = d.samples;
    const double seconds = static_cast<double>(x.size()) / d.rate;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
    const double peakDb = 20.0 * std::log10(PeakOf(x) / kFullScale);
    EXPECT_LE(peakDb, -5.5);
    EXPECT_GE(peakDb, -12.0);

    // Played in a loop, the last sample is followed by the first: that step
    // must be no larger than the steps the music itself takes nearby.
    const std::size_t edge = static_cast<std::size_t>(d.rate / 20);
    int largestNearby = 0;
    for (std::size_t i = 1; i < edge; ++i) {
        largestNearby = std::max(largestNearby, std::abs(x[i] - x[i - 1]));
        largestNearby = std::max(largestNearby, std::abs(x[x.size() - i] - x[x.size() - i - 1]));
    }
    EXPECT_LE(std::abs(x.front() - x.back()), largestNearby);
    // No fade at the loop point: the music is as full at its end as at its start.
    const std::size_t half = static_cast<std::size_t>(d.rate / 2);
    const double startLevel = Rms(x, 0, half);
    const double endLevel = Rms(x, x.size() - half, half);
    EXPECT_GT(startLevel, sound::Dbfs(-36.0));
    EXPECT_GT(endLevel, sound::Dbfs(-36.0));
    EXPECT_LT(std::max(startLevel, endLevel) / std::min(startLevel, endLevel), 2.0);
}

TEST_F(ShippedClips, EverySoundPlaysThroughTheGamesMixer) {
    std::vector<services::Sound> list;
    std::string error;
    ASSERT_TRUE(services::LoadSoundList(kAssets / "sounds.json", list, error)) << error;
    platform::MixerAudioBackend backend(kAssets);
    if (!backend.hasDevice()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    for (const auto& s : list) {
        const engine::VoiceId voice = backend.Play(s.clip, s.volume, s.pitch, s.loop);
        EXPECT_NE(voice, 0) << s.name << " (" << s.clip << ") does not play";
        backend.Stop(voice);
    }
}

// The strongest frequency between 300 Hz and 6 kHz, scanned in 1% steps.
double DominantHz(const sound::Buffer& x) {
    double best = 0.0;
    double bestPower = -1.0;
    for (double hz = 300.0; hz < 6000.0; hz *= 1.01) {
        const double w = 2.0 * sound::kPi * hz / sound::kSampleRate;
        const double c = 2.0 * std::cos(w);
        double s1 = 0.0, s2 = 0.0;
        for (const double v : x) {
            const double s0 = v + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    return best;
}

TEST(BirdCalls, EveryColourCallsAtAPitchOfItsOwn) {
    std::vector<double> pitches;
    for (int c = 0; c < sound::kBirdColours; ++c)
        pitches.push_back(DominantHz(sound::RenderBirdCall(c)));
    std::vector<double> sorted = pitches;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_GT(sorted[i] / sorted[i - 1], 1.03)
            << "two calls share a pitch near " << sorted[i] << " Hz";
    }
    // Chirps, not growls or whistles out of hearing comfort.
    EXPECT_GT(sorted.front(), 500.0);
    EXPECT_LT(sorted.back(), 4500.0);
}

// Seconds during which the 4 ms loudness is above a fifth of its maximum:
// more wings beating out of step fill more of the flight with sound.
double SoundingSeconds(const sound::Buffer& x) {
    const std::size_t window = static_cast<std::size_t>(sound::kSampleRate / 250);
    std::vector<double> level;
    for (std::size_t at = 0; at + window <= x.size(); at += window) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + window; ++i) sum += x[i] * x[i];
        level.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    const double top = *std::max_element(level.begin(), level.end());
    const auto loud =
        std::count_if(level.begin(), level.end(), [top](double l) { return l > 0.2 * top; });
    return static_cast<double>(loud) * static_cast<double>(window) / sound::kSampleRate;
}

TEST(Flights, MoreBirdsFlutterLongerAndDenser) {
    std::size_t lastLength = 0;
    double lastSounding = 0.0;
    for (int n = 1; n <= sound::kMaxBirdsPerMove; ++n) {
        const sound::Buffer flight = sound::RenderFlight(n);
        const double sounding = SoundingSeconds(flight);
        EXPECT_GT(flight.size(), lastLength) << n << " birds";
        EXPECT_GT(sounding, lastSounding * 1.1) << n << " birds";
        lastLength = flight.size();
        lastSounding = sounding;
    }
}

}  // namespace
