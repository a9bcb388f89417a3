#include "app/startup_check.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/text_file.h"

namespace app {

std::vector<std::string> ImagesOfArtManifest(const std::filesystem::path& manifest) {
    std::vector<std::string> images;
    std::string text;
    std::string error;
    const bool read = engine::ReadTextFile(manifest, text, error);
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!read || doc.is_discarded() || !doc.contains("entries") || !doc["entries"].is_array()) {
        engine::Log::Error("missing asset: " + manifest.string() + ": not a readable art manifest");
        return images;
    }
    for (const nlohmann::json& entry : doc["entries"]) {
        if (entry.is_object() && entry.contains("path") && entry["path"].is_string()) {
            images.push_back(entry["path"].get<std::string>());
        }
    }
    return images;
}

std::vector<platform::AssetError> StartAssetCheck(platform::ImageCache& images,
                                                  platform::TextCache& texts,
                                                  const std::vector<std::string>& imageNames) {
    std::vector<platform::AssetError> errors = images.Preload(imageNames);
    std::vector<platform::AssetError> fonts = texts.Preload();
    errors.insert(errors.end(), fonts.begin(), fonts.end());
    return errors;
}

std::vector<platform::AssetError> CheckAssets(platform::ImageCache& images,
                                              platform::TextCache& texts,
                                              const std::vector<std::string>& imageNames) {
    std::vector<platform::AssetError> errors = StartAssetCheck(images, texts, imageNames);
    std::vector<platform::AssetError> proof = images.DecodeProof(true).value_or(
        std::vector<platform::AssetError>{});
    errors.insert(errors.end(), proof.begin(), proof.end());
    return errors;
}

bool ReportDecodeProof(platform::ImageCache& images, bool finish) {
    const std::optional<std::vector<platform::AssetError>> proof = images.DecodeProof(finish);
    if (proof) ReportStartupProblems(*proof);
    return proof.has_value();
}

bool ReportStartupProblems(const std::vector<platform::AssetError>& errors) {
    for (const platform::AssetError& e : errors)
        engine::Log::Error("missing asset: " + e.Message());
    if (!errors.empty()) {
        engine::Log::Error(std::to_string(errors.size()) +
                           " asset(s) missing or unreadable; the game draws without them");
    }
    return errors.empty();
}

}  // namespace app
