// Sounds by name through the engine's audio sources, under the saved switches.

#include <string>
#include <vector>

#include "engine/audio_backend.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/system_services.h"
#include "services/sound_list.h"
#include "services_fixture.h"
#include "state/preferences.h"

namespace services::testing {
namespace {

// Stands in for the sound device and keeps the clip name and loop flag of each Play. Clip n of
// plays belongs to flag n of loops only until a test clears plays, since loops is left as it was.
// IsPlaying says true for each voice, so no source ever sees its clip end.
class RecordingBackend final : public engine::AudioBackend {
public:
    engine::VoiceId Play(std::string_view clip, float, float, bool loop) override {
        plays.emplace_back(clip);
        loops.push_back(loop);
        // The name is pushed first, so the first voice gets id 1, not 0.
        return static_cast<engine::VoiceId>(plays.size());
    }
    void Pause(engine::VoiceId) override {}
    void Resume(engine::VoiceId) override {}
    void Stop(engine::VoiceId) override {}
    void SetVolume(engine::VoiceId, float) override {}
    bool IsPlaying(engine::VoiceId) const override { return true; }

    std::vector<std::string> plays;
    std::vector<bool> loops;
};

class AudioManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The backend belongs to a world, not to the process, so each new world needs this call
        // before its sounds can be counted.
        world->audio().SetBackend(&backend);
    }
    // The sounds and the store are handed over while the build scope is still open; the tests run
    // a frame only after that.
    AudioManager* Build(std::vector<Sound> sounds) {
        engine::BuildScope scope(*world);
        engine::GameObject* object = world->CreateObject("Services");
        auto* audio = object->AddComponent<AudioManager>();
        audio->sounds = std::move(sounds);
        audio->prefs = &prefs;
        return audio;
    }
    // Two entries share the name "victory" but not the file, so the recorded file tells which
    // entry a lookup by name took.
    static std::vector<Sound> GameSounds() {
        return {{"background", "sounds/background.ogg", 0.6f, 1.0f, true},
                {"victory", "sounds/victory.wav", 1.0f, 1.0f, false},
                {"victory", "sounds/other.wav", 1.0f, 1.0f, false}};
    }

    // The world holds a pointer to this member. The base TearDown drops the world before the
    // fixture's members are destroyed.
    RecordingBackend backend;
};

TEST_F(AudioManagerTest, MusicStartsLoopingAndEffectsPlayByName) {
    AudioManager* audio = Build(GameSounds());
    RunFrames(1);
    audio->PlayClip("victory");
    ASSERT_EQ(backend.plays.size(), 2u);
    EXPECT_EQ(backend.plays[0], "sounds/background.ogg");
    EXPECT_TRUE(backend.loops[0]);
    EXPECT_EQ(backend.plays[1], "sounds/victory.wav") << "the first of two same names";
    // The background music was played too, but this list holds only what was asked for through
    // PlayClip.
    EXPECT_EQ(audio->playedClips(), std::vector<std::string>{"victory"});
}

TEST_F(AudioManagerTest, TheSavedSwitchesDecideWhatPlays) {
    struct Case {
        bool music, sfx, vibrate;
        std::size_t plays;
    };
    // Music alone gives one play, the background; effects alone give one, "victory"; with both off
    // nothing plays, though vibration is still read as on.
    for (const Case c :
         {Case{true, false, true, 1}, Case{false, true, false, 1}, Case{false, false, true, 0}}) {
        // Each case needs a manager that reads its switches afresh. The old world goes and the
        // instance is cleared, because a manager still registered would keep its place; SetUp then
        // attaches the backend to the new world.
        TearDown();
        world = std::make_unique<engine::World>();
        SetUp();
        prefs = engine::MemoryPreferenceStore();
        state::Write(prefs, state::Keys::audioMusic, c.music);
        state::Write(prefs, state::Keys::audioSfx, c.sfx);
        state::Write(prefs, state::Keys::audioVibrate, c.vibrate);
        AudioManager* audio = Build(GameSounds());
        RunFrames(1);
        audio->PlayClip("victory");
        EXPECT_EQ(backend.plays.size(), c.plays);
        EXPECT_EQ(audio->vibrate(), c.vibrate ? 1 : 0);
        // The backend outlives the worlds of this loop; without the clear the second case would
        // count 1 + 1 = 2 plays.
        backend.plays.clear();
    }
}

TEST_F(AudioManagerTest, AnUnknownNameIsLoggedAndThePlayGoesOn) {
    AudioManager* audio = Build(GameSounds());
    RunFrames(1);
    // Drops the background music started by the first frame, so an empty list means the unknown
    // name played nothing.
    backend.plays.clear();
    audio->PlayClip("fly 4 bird");
    EXPECT_TRUE(backend.plays.empty());
    // The name is joined to the text on both sides without a space, and the test pins that exact
    // wording.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Sound:fly 4 birdnot found!"));
}

TEST_F(AudioManagerTest, ASecondManagerMakesNoSecondSetOfPlayers) {
    AudioManager* first = Build(GameSounds());
    Build(GameSounds());
    RunFrames(2);
    EXPECT_EQ(AudioManager::instance, first);
    std::vector<engine::AudioSource*> sources;
    world->FindObjectsOfType(sources);
    // One source for each of the three list entries, the repeated name included; a second set
    // would make six.
    EXPECT_EQ(sources.size(), 3u);
    EXPECT_EQ(backend.plays.size(), 1u) << "one background music";
}

TEST_F(AudioManagerTest, VibrationGoesToTheSystemVibrator) {
    engine::RecordingVibrator vibrator;
    world->services().vibrator = &vibrator;
    // No manager is built here: the call is static and finds the device through the world's
    // services.
    Vibrator::Vibrate(*world, 75);
    EXPECT_EQ(vibrator.pulses, std::vector<int>{75});
}

TEST(SoundListTest, ErrorsNameTheFileAndTheEntry) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The texts fail one stage after another: the syntax, the missing list, then a field of an
    // entry. Entries are counted from 0, so the bad volume of the second one is reported as "sound
    // 1". The list may stand bare or under a "sounds" key.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"other": []})", "no \"sounds\""},
        {R"([{"file": "a.wav"}])", "sound 0 has no \"name\""},
        {R"([{"name": "a", "file": "a.wav"}, {"name": "b", "file": "b.wav", "volume": "x"}])",
         "sound 1 \"volume\""},
        {R"({"sounds": [{"name": "a", "file": "a.wav", "loop": 1}]})", "\"loop\""},
    };
    for (const Case& c : cases) {
        std::vector<Sound> sounds;
        std::string error;
        EXPECT_FALSE(ParseSoundList(c.text, "assets/sounds.json", sounds, error)) << c.text;
        EXPECT_NE(error.find("assets/sounds.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    std::vector<Sound> sounds;
    std::string error;
    ASSERT_TRUE(ParseSoundList(R"([{"name": "victory", "file": "v.wav", "loop": true}])", "f",
                               sounds, error));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds[0].loop);
    // The accepted entry gives no volume, so this is the default.
    EXPECT_FLOAT_EQ(sounds[0].volume, 1.0f);
}

}  // namespace
}  // namespace services::testing
