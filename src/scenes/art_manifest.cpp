/*
 * Turns the manifest's JSON into an ArtManifest and looks up parts and clips in it.
 * LoadArtManifest reads the file and hands its text to ParseArtManifest, which fills the structure
 * through the small readers. Those readers let JSON exceptions escape, and ParseArtManifest turns
 * them into an error message and a false result.
 */
#include "scenes/art_manifest.h"

#include <nlohmann/json.hpp>

#include "engine/text_file.h"

namespace scenes {

namespace {

using Json = nlohmann::json;

// Throws if the value is not an array, has fewer than two elements or holds something other than
// numbers; further elements are ignored.
engine::Vector2 Pair(const Json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

ArtPart ReadPart(const Json& entry) {
    ArtPart part;
    part.role = entry.at("role").get<std::string>();
    part.path = entry.at("path").get<std::string>();
    // The presence of ui_size alone makes a part a UI picture. It returns early, so such an entry
    // needs no size, pivot or offset.
    if (const auto ui = entry.find("ui_size"); ui != entry.end()) {
        part.ui = true;
        part.size = Pair(*ui);
        return part;
    }
    part.size = Pair(entry.at("size"));
    part.pivot = Pair(entry.at("pivot"));
    part.offset = Pair(entry.at("offset"));
    part.z = entry.value("z", 0);
    return part;
}

ArtClip ReadClip(const std::string& name, const Json& clip) {
    ArtClip out;
    out.name = name;
    out.loop = clip.value("loop", false);
    out.length = clip.value("length", 1.0f);
    out.next = clip.value("next", std::string());
    for (const auto& [track, keys] : clip.at("tracks").items()) {
        // Created before the keys are read, so a track with an empty key list still appears in the
        // clip.
        std::vector<ArtKey>& list = out.tracks[track];
        for (const Json& key : keys)
            list.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
    }
    return out;
}

}  // namespace

// The first part wins if a role occurs twice. The pointer refers into parts, so it must not be
// kept across a change to that vector.
const ArtPart* ArtManifest::Find(const std::string& role) const {
    for (const ArtPart& part : parts) {
        if (part.role == role) return &part;
    }
    return nullptr;
}

const ArtClip* ArtManifest::Clip(const std::string& name) const {
    const auto it = clips.find(name);
    return it != clips.end() ? &it->second : nullptr;
}

bool ParseArtManifest(const std::string& text, const std::string& fileName, ArtManifest& out,
                      std::string& error) {
    // Exceptions are off for this call: bad syntax gives a discarded value, tested below, while
    // missing keys and wrong types throw inside the try block.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = fileName + ": not a JSON object";
        return false;
    }
    try {
        ArtManifest manifest;
        for (const Json& entry : root.at("entries")) manifest.parts.push_back(ReadPart(entry));
        manifest.birdCount = static_cast<int>(root.at("bird").at("colours").size());
        for (const Json& skin : root.at("bough").at("skins")) {
            manifest.skins.push_back(skin.at("name").get<std::string>());
        }
        for (const Json& perch : root.at("bough").at("perches")) {
            // Name and offset are added together, so one index serves both lists.
            manifest.perchNames.push_back(perch.at("name").get<std::string>());
            manifest.perchOffsets.push_back(Pair(perch.at("offset")));
        }
        manifest.effectAnchor = Pair(root.at("bough").at("effect_anchor"));
        for (const auto& [name, clip] : root.at("clips").items()) {
            manifest.clips[name] = ReadClip(name, clip);
        }
        // Handed over only once everything has been read; a failure halfway leaves the caller's
        // manifest as it was.
        out = std::move(manifest);
        return true;
    } catch (const Json::exception& e) {
        error = fileName + ": " + e.what();
        return false;
    }
}

bool LoadArtManifest(const std::filesystem::path& file, ArtManifest& out, std::string& error) {
    std::string text;
    if (!engine::ReadTextFile(file, text, error)) return false;
    return ParseArtManifest(text, file.string(), out, error);
}

}  // namespace scenes
