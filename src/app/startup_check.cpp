#include "app/startup_check.h"

#include "engine/log.h"

namespace app {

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
    std::vector<platform::AssetError> proof =
        images.DecodeProof(true).value_or(std::vector<platform::AssetError>{});
    errors.insert(errors.end(), proof.begin(), proof.end());
    return errors;
}

bool ReportDecodeProof(platform::ImageCache& images, bool finish) {
    const std::optional<std::vector<platform::AssetError>> proof = images.DecodeProof(finish);
    // An empty optional means pictures are still unproved: nothing is logged and the caller must
    // call again.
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
