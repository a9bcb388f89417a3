/*
 * Turns the JSON text of a sound list into Sound records. LoadSoundList reads the file and passes
 * its text to ParseSoundList, which finds the array and runs ReadEntry on its elements in order.
 * The first bad entry ends the parse with a message, and the caller's list is replaced only after
 * the last entry has passed.
 */
#include "services/sound_list.h"

#include <nlohmann/json.hpp>

#include "engine/text_file.h"

namespace services {

namespace {

using Json = nlohmann::json;

// On failure `what` gets just the end of a sentence; ParseSoundList puts the file name and the
// entry's index in front of it.
bool ReadEntry(const Json& entry, Sound& sound, std::string& what) {
    const auto fail = [&what](std::string reason) {
        what = std::move(reason);
        return false;
    };
    if (!entry.is_object()) return fail("is not an object");
    const auto name = entry.find("name");
    const auto file = entry.find("file");
    if (name == entry.end() || !name->is_string()) return fail("has no \"name\" text");
    if (file == entry.end() || !file->is_string()) return fail("has no \"file\" text");
    sound.name = name->get<std::string>();
    sound.clip = file->get<std::string>();
    // Both numbers are optional: an absent key leaves the default of 1.0 that Sound starts with,
    // while a present key of another type fails the entry.
    for (const auto& [key, target] :
         {std::pair{"volume", &sound.volume}, std::pair{"pitch", &sound.pitch}}) {
        const auto it = entry.find(key);
        if (it == entry.end()) continue;
        if (!it->is_number()) return fail(std::string("\"") + key + "\" is not a number");
        *target = it->get<float>();
    }
    if (const auto loop = entry.find("loop"); loop != entry.end()) {
        if (!loop->is_boolean()) return fail("\"loop\" is not true or false");
        sound.loop = loop->get<bool>();
    }
    return true;
}

}  // namespace

bool ParseSoundList(const std::string& text, const std::string& fileName, std::vector<Sound>& out,
                    std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next test catches.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = fileName + ": not valid JSON";
        return false;
    }
    const Json* list = &root;
    if (root.is_object()) {
        const auto it = root.find("sounds");
        if (it == root.end()) {
            error = fileName + ": no \"sounds\" list";
            return false;
        }
        list = &*it;
    }
    if (!list->is_array()) {
        error = fileName + ": the sounds must be a JSON array";
        return false;
    }
    std::vector<Sound> sounds;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Sound sound;
        std::string what;
        if (!ReadEntry((*list)[i], sound, what)) {
            // Indexes count from 0: a second entry without a file reads "sound 1 has no "file"
            // text" after the file name.
            error = fileName + ": sound " + std::to_string(i) + " " + what;
            return false;
        }
        sounds.push_back(std::move(sound));
    }
    // Reached with no entries too, so an empty array succeeds and empties `out`; on the failing
    // returns above `out` keeps its old content.
    out = std::move(sounds);
    return true;
}

bool LoadSoundList(const std::filesystem::path& file, std::vector<Sound>& out, std::string& error) {
    std::string text;
    if (!engine::ReadTextFile(file, text, error)) return false;
    return ParseSoundList(text, file.string(), out, error);
}

}  // namespace services
