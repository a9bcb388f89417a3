// The names the game's code asks the sound player for, against the
// synthesiser's list, and the sound list the game reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

#include "model/level_refs.h"
#include "model/move_rule.h"
#include "services/sound_list.h"
#include "sound_support.h"

namespace {

namespace fs = std::filesystem;
using sound_test::FindSound;
using sound_test::kAssets;

struct SourceFile {
    fs::path path;
    std::string text;
};

// Walks the tree afresh on each call, in whatever order the directory iterator yields, so the
// tests must not depend on the order of the files.
std::vector<SourceFile> GameSources() {
    std::vector<SourceFile> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(PLUMORA_SOURCE_DIR) / "src")) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) {
            files.push_back({e.path(), sound_test::ReadText(e.path())});
        }
    }
    return files;
}

// The text between the parenthesis at `open` and its partner.
std::string Argument(const std::string& text, std::size_t open) {
    // The depth count keeps nested calls whole: in `PlayClip(FlyBirdSound(n))` it runs 1, 2, 1, 0,
    // and the result is `FlyBirdSound(n)`, not a cut at the first closing parenthesis.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    // Reached when the text ends before the parenthesis closes; the caller then gets the whole
    // remainder.
    return text.substr(open + 1);
}

TEST(SoundNames, EveryNameTheCodeSpellsOutIsListed) {
    const auto sounds = sound::GameSounds();
    // Matches a call whose only argument is one string literal, with the function in group 1 and
    // the sound name in group 2. The `re` delimiter is needed because the pattern itself contains
    // `)"`, which would end a plain raw string.
    const std::regex call(R"re(\b(PlayClip|PauseMusic|isPlaying|Find)\(\s*"([^"]*)"\s*\))re");
    std::set<std::string> asked;
    for (const SourceFile& f : GameSources()) {
        for (std::sregex_iterator it(f.text.begin(), f.text.end(), call), end; it != end; ++it) {
            // Find(...) names a sound only inside the sound player itself.
            if ((*it)[1] == "Find" && f.path.filename() != "audio_manager.cpp") continue;
            asked.insert((*it)[2]);
            EXPECT_NE(FindSound(sounds, (*it)[2]), nullptr)
                << f.path.filename() << " asks for \"" << (*it)[2] << "\"";
        }
    }
    // If the pattern stopped matching, the loop above would check nothing and still pass. These
    // four names prove that it finds calls; a set holds a name once, so the count is 1 however
    // often the code asks for it.
    for (const char* name : {"background", "victory", "done bough", "fly 3 bird"}) {
        EXPECT_EQ(asked.count(name), 1u) << "the scan no longer finds \"" << name << "\"";
    }
}

// Names built at run time must come from a form checked below; a new form
// fails here until the list covers it.
TEST(SoundNames, EveryNameTheCodeBuildsHasAKnownForm) {
    // A lone literal is skipped here because the test above already looks it up in the list.
    const std::regex literal(R"(^\s*"[^"]*"\s*$)");
    const std::regex flight(R"(^\s*(model::)?FlyBirdSound\()");
    const std::regex birdCall(R"(^\s*"Bird "\s*\+\s*std::to_string\()");
    // An argument that mentions the type is PlayClip's own declaration or definition, not a call.
    // `std::to_string` does not match, so a built bird name is not skipped by mistake.
    const std::regex declaration(R"(std::string(_view)?\b)");
    const std::regex forwarded(R"(^\s*[A-Za-z_]\w*\s*$)");
    int flights = 0;
    int birdCalls = 0;
    for (const SourceFile& f : GameSources()) {
        // A plain text search: `at` is the start of the word, and adding the length of "PlayClip"
        // gives the opening parenthesis that Argument expects.
        for (std::size_t at = f.text.find("PlayClip("); at != std::string::npos;
             at = f.text.find("PlayClip(", at + 1)) {
            const std::string arg = Argument(f.text, at + std::string("PlayClip").size());
            if (std::regex_search(arg, literal) || std::regex_search(arg, declaration)) continue;
            if (std::regex_search(arg, flight)) {
                ++flights;
            } else if (std::regex_search(arg, birdCall)) {
                ++birdCalls;
            } else if (std::regex_search(arg, forwarded)) {
                // A pass-through: the file must take it as a PlayClip parameter.
                const std::regex parameter("PlayClip\\(std::string(_view)? " + arg + "\\)");
                // The pattern is built from the identifier itself: `name` needs
                // `PlayClip(std::string name)` or the string_view form in the same file. A
                // parameter taken by const reference would not match.
                EXPECT_TRUE(std::regex_search(f.text, parameter))
                    << f.path.filename() << ": PlayClip(" << arg << ")";
            } else {
                ADD_FAILURE() << f.path.filename() << " builds a sound name: PlayClip(" << arg
                              << ")";
            }
        }
    }
    // Both counts must move, or the two forms could vanish from the code, or from the patterns'
    // reach, without a failure.
    EXPECT_GT(flights, 0) << "no flight sound found in the code";
    EXPECT_GT(birdCalls, 0) << "no bird call found in the code";
}

// The upper bound is inclusive, so a flight that fills all the perches of a bough needs its own
// sound as well.
TEST(SoundNames, EveryFlightOfOneToAFullBoughIsListed) {
    const auto sounds = sound::GameSounds();
    for (int n = 1; n <= model::LevelRefs::kPerches; ++n) {
        EXPECT_NE(FindSound(sounds, model::FlyBirdSound(n)), nullptr) << model::FlyBirdSound(n);
    }
}

// Checks both directions: a colour with code 4 needs a sound named "Bird 4", and a listed "Bird 4"
// needs a colour with that code. A manifest without these keys throws and so fails the test.
TEST(SoundNames, EveryBirdColourHasACallAndEveryCallAColour) {
    const auto manifest =
        nlohmann::json::parse(sound_test::ReadText(kAssets / "art/manifest.json"));
    const auto sounds = sound::GameSounds();
    std::set<std::string> colours;
    for (const auto& colour : manifest.at("bird").at("colours")) {
        const std::string name = "Bird " + std::to_string(colour.at("code").get<int>());
        colours.insert(name);
        EXPECT_NE(FindSound(sounds, name), nullptr) << name;
    }
    // With no colours the loop above would pass without checking anything.
    ASSERT_FALSE(colours.empty());
    for (const sound::GameSound& s : sounds) {
        // rfind from position 0 can match only at the start, so this is a prefix test.
        if (s.entry.name.rfind("Bird ", 0) == 0) {
            EXPECT_EQ(colours.count(s.entry.name), 1u) << s.entry.name;
        }
    }
}

TEST(SoundList, ShippedListIsExactlyWhatTheToolWrites) {
    // Compares the whole text, and ReadText opens in binary mode, so spacing and line endings
    // count too.
    EXPECT_EQ(sound_test::ReadText(kAssets / "sounds.json"),
              sound::SoundListJson(sound::GameSounds()))
        << "run plumora-sounds --assets assets";
}

TEST(SoundList, GameReadsTheShippedListAsTheToolMeansIt) {
    std::vector<services::Sound> read;
    std::string error;
    ASSERT_TRUE(services::LoadSoundList(kAssets / "sounds.json", read, error)) << error;
    const auto sounds = sound::GameSounds();
    // Must stop the test on a mismatch, because the loop indexes both lists with the same `i`.
    // That also makes the order of the sounds part of what is checked.
    ASSERT_EQ(read.size(), sounds.size());
    std::set<std::string> names;
    std::set<std::string> files;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const sound::SoundEntry& want = sounds[i].entry;
        EXPECT_EQ(read[i].name, want.name);
        EXPECT_EQ(read[i].clip, want.file);
        // The tool's value is narrowed to float first, and the comparison allows for rounding on
        // the way through decimal text.
        EXPECT_FLOAT_EQ(read[i].volume, static_cast<float>(want.volume));
        EXPECT_FLOAT_EQ(read[i].pitch, static_cast<float>(want.pitch));
        EXPECT_EQ(read[i].loop, want.loop);
        // Only the music loops; an effect that looped would never stop.
        EXPECT_EQ(read[i].loop, read[i].name == "background") << read[i].name;
        EXPECT_GT(read[i].volume, 0.0f);
        EXPECT_LE(read[i].volume, 1.0f);
        // insert reports false in `second` for a value already present, which is how a repeated
        // name or clip shows up.
        EXPECT_TRUE(names.insert(read[i].name).second) << "twice: " << read[i].name;
        EXPECT_TRUE(files.insert(read[i].clip).second) << "twice: " << read[i].clip;
    }
}

}  // namespace
