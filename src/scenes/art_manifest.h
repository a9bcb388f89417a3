#pragma once
// The art manifest (assets/art/manifest.json): every picture with its role, and
// for world parts its size, pivot, offset and drawing rank; the bird colours,
// the bough skins and perches; and the keyframes of the rigs' clips.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/math_types.h"

namespace scenes {

struct ArtPart {
    std::string role;  // "bird/3/wing", "ui/coin", ...
    std::string path;  // picture, relative to the art folder
    bool ui = false;
    engine::Vector2 size;    // world units, or reference pixels for a UI picture
    engine::Vector2 pivot;   // fractions of the picture from its bottom-left corner
    engine::Vector2 offset;  // pivot position from the rig's origin
    int z = 0;
};

struct ArtKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct ArtClip {
    std::string name;  // "bird/fly", "finish 1", ...
    bool loop = false;
    float length = 1.0f;
    std::string next;  // clip that follows one played once; empty: hold
    // "wing.rotation" -> keys; a part name ending in '*' means every copy of it.
    std::map<std::string, std::vector<ArtKey>> tracks;
};

struct ArtManifest {
    std::vector<ArtPart> parts;
    int birdCount = 0;
    std::vector<std::string> skins;  // bough skin names by id
    std::vector<std::string> perchNames;
    std::vector<engine::Vector2> perchOffsets;
    engine::Vector2 effectAnchor;
    std::map<std::string, ArtClip> clips;

    const ArtPart* Find(const std::string& role) const;
    const ArtClip* Clip(const std::string& name) const;
};

// False with `error` naming the file and what is wrong.
bool ParseArtManifest(const std::string& text, const std::string& fileName, ArtManifest& out,
                      std::string& error);
bool LoadArtManifest(const std::filesystem::path& file, ArtManifest& out, std::string& error);

}  // namespace scenes
