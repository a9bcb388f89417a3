// What RegisterScenes refuses, and the scene settings reader: every error names
// the file it comes from.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "scene_fixture.h"
#include "scenes/scene_registry.h"
#include "scenes/scene_settings.h"
#include "support/temp_folder.h"

namespace scenes::testing {
namespace {

// Tests the settings reader on its own, then registration of the whole content folder. The
// registration tests work on a private copy of the shipped assets: a test overwrites or removes
// one file, calls Register on that folder, and checks the result, the error text and in some cases
// the number of scenes registered. The last test splits the same work into LoadContent followed by
// RegisterScenes and compares what each step logs.
TEST(SceneSettingsTest, TheShippedSettingsRead) {
    SceneSettings settings;
    std::string error;
    ASSERT_TRUE(
        LoadSceneSettings(std::string(PLUMORA_ASSET_DIR) + "/settings.json", settings, error))
        << error;
    EXPECT_FALSE(settings.noAds);
    EXPECT_FLOAT_EQ(settings.interstitialPacingSeconds, 45.0f);
}

TEST(SceneSettingsTest, ErrorsNameTheFileAndTheSetting) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text breaks one thing: the syntax, the root type, a value's type or range, or a value
    // inside the nested ads object. The second column is the part of the message that tells the
    // reader what to correct.
    const Case cases[] = {
        {"{\"noAds\": tru", "not valid JSON"},
        {"[1, 2]", "JSON object"},
        {R"({"noAds": "no"})", "\"noAds\""},
        {R"({"interstitialPacingSeconds": -3})", "\"interstitialPacingSeconds\""},
        {R"({"privacyUrl": 7})", "\"privacyUrl\""},
        {R"({"ads": []})", "\"ads\""},
        {R"({"ads": {"sdkKey": false}})", "\"sdkKey\""},
    };
    for (const Case& c : cases) {
        SceneSettings settings;
        // A marker in the output: a parser that resets or fills the settings before accepting the
        // whole text would lose it.
        settings.privacyUrl = "kept";
        std::string error;
        // The path is only a label for the message here, since the text is passed in directly.
        EXPECT_FALSE(ParseSceneSettings(c.text, "assets/settings.json", settings, error)) << c.text;
        EXPECT_NE(error.find("assets/settings.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(settings.privacyUrl, "kept") << "a refused file changes nothing";
    }
}

TEST(SceneSettingsTest, AMissingFileIsAnErrorNamingIt) {
    SceneSettings settings;
    std::string error;
    EXPECT_FALSE(LoadSceneSettings("no/such/settings.json", settings, error));
    EXPECT_NE(error.find("no/such/settings.json"), std::string::npos);
}

// A copy of the shipped assets folder's small files, in a fresh temporary
// folder, that each test breaks in its own way.
class RegisterScenesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A folder of its own: two runs of the suite at once must not share it.
        folder = std::make_unique<test_support::TempFolder>();
        dir = folder->path();
        const std::filesystem::path assets = PLUMORA_ASSET_DIR;
        // The recursive option is needed because the art sits in subfolders such as birds, which a
        // plain copy would not descend into.
        std::filesystem::copy(assets / "art", dir / "art",
                              std::filesystem::copy_options::recursive);
        // The sound list is left out of the copy, so every test here starts as a game without one.
        std::filesystem::copy_file(assets / "settings.json", dir / "settings.json");
        std::filesystem::copy_file(assets / "levels.json", dir / "levels.json");
    }
    // Undoes SetUp in reverse order, dropping the folder before the base fixture is torn down.
    void TearDown() override {
        folder.reset();
        SceneTest::TearDown();
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next call reads it; binary mode keeps line ends as given.
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << text;
    }
    bool Register(std::string& error) {
        SceneConfig config;
        config.assetDir = dir;
        config.prefs = &prefs;
        return RegisterScenes(*world, config, error);
    }

    std::unique_ptr<test_support::TempFolder> folder;
    std::filesystem::path dir;
};

TEST_F(RegisterScenesTest, TheShippedContentRegistersBothScenesInOrder) {
    std::string error;
    ASSERT_TRUE(Register(error)) << error;
    EXPECT_EQ(world->scenes().BuildIndexOf("Loading"), 0);
    EXPECT_EQ(world->scenes().BuildIndexOf("GamePlay"), 1);
}

TEST_F(RegisterScenesTest, MissingArtIsRefusedNamingTheFile) {
    std::filesystem::remove(dir / "art" / "birds" / "05_teal_wing.svg");
    std::string error;
    EXPECT_FALSE(Register(error));
    EXPECT_NE(error.find("05_teal_wing.svg"), std::string::npos) << error;
    // A refusal must leave no scene behind, not even the one that comes first.
    EXPECT_EQ(world->scenes().sceneCountInBuildSettings(), 0);
}

TEST_F(RegisterScenesTest, AHardBreachOfTheLevelDocumentIsRefusedWithItsRule) {
    Write("levels.json", R"({"levels": [{"no": 1, "map": [{"values": [0, 0, 0, 12]}]}]})");
    std::string error;
    EXPECT_FALSE(Register(error));
    EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
    // The file name alone would not help in a long level list, so the message must also say which
    // level broke the rule.
    EXPECT_NE(error.find("level 1"), std::string::npos) << error;
}

TEST_F(RegisterScenesTest, SoftBreachesAreWarningsAndTheScenesStillRegister) {
    Write("levels.json",
          R"({"levels": [{"no": 1, "map": [{"values": [0, 0, 0]}, {"values": []}]}]})");
    std::string error;
    EXPECT_TRUE(Register(error)) << error;
}

TEST_F(RegisterScenesTest, ABrokenSettingsFileIsRefusedNamingIt) {
    // A number is no more a valid noAds than the string in the parser's table; here the refusal
    // must stop the whole registration.
    Write("settings.json", "{\"noAds\": 1}");
    std::string error;
    EXPECT_FALSE(Register(error));
    EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
}

TEST_F(RegisterScenesTest, ABrokenSoundListIsRefusedButAMissingOneIsNot) {
    std::string error;
    ASSERT_TRUE(Register(error)) << "no sound list: a silent game";
    // The first call already registered its scenes in the old world, so the second attempt gets an
    // empty one.
    world = std::make_unique<engine::World>();
    Write("sounds.json", "[{\"name\": 1}]");
    EXPECT_FALSE(Register(error));
    EXPECT_NE(error.find("sounds.json"), std::string::npos) << error;
}

// The window loads the content on a worker thread: loading logs nothing, and
// registering logs the warnings and refuses what the combined call refuses.
TEST_F(RegisterScenesTest, ContentLoadedAheadLogsNothingUntilItIsRegistered) {
    struct Lines final : engine::LogSink {
        void Write(engine::LogLevel, std::string_view message) override {
            // The message is a view that may not outlive the call, so its text is copied.
            lines.emplace_back(message);
        }
        std::vector<std::string> lines;
    } log;
    // Declared after the sink, so it is destroyed first and the sink outlives its use.
    engine::ScopedLogSink scope(log);
    SceneConfig config;
    config.assetDir = dir;
    config.prefs = &prefs;

    Write("levels.json",
          R"({"levels": [{"no": 1, "map": [{"values": [0, 0, 0]}, {"values": []}]}]})");
    // Loading takes the config but no world; problems come back in the result instead of going to
    // the log.
    LoadedContent soft = LoadContent(config);
    EXPECT_TRUE(soft.ok) << soft.error;
    EXPECT_TRUE(log.lines.empty());
    ASSERT_EQ(soft.warnings.size(), 2u) << "the soft breach and the missing sound list";
    // Copied before the content is moved into RegisterScenes, after which soft.warnings can no
    // longer be relied on.
    const std::vector<std::string> warnings = soft.warnings;
    std::string error;
    ASSERT_TRUE(RegisterScenes(*world, config, std::move(soft), error)) << error;
    // Equality checks more than presence: each warning is logged once, in order, with nothing else
    // beside it.
    EXPECT_EQ(log.lines, warnings);
    EXPECT_EQ(world->scenes().BuildIndexOf("GamePlay"), 1);

    world = std::make_unique<engine::World>();
    Write("levels.json", R"({"levels": [{"no": 1, "map": [{"values": [0, 0, 0, 12]}]}]})");
    LoadedContent hard = LoadContent(config);
    EXPECT_FALSE(hard.ok);
    // Failed content is handed over on purpose: RegisterScenes must notice it, pass on the level
    // error and register nothing.
    EXPECT_FALSE(RegisterScenes(*world, config, std::move(hard), error));
    EXPECT_NE(error.find("level 1"), std::string::npos) << error;
    EXPECT_EQ(world->scenes().sceneCountInBuildSettings(), 0);
}

}  // namespace
}  // namespace scenes::testing
