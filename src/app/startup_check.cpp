#include "app/startup_check.h"

#include "engine/log.h"

namespace app {

std::vector<platform::AssetError> CheckAssets(platform::ImageCache& images,
                                              platform::TextCache& texts,
                                              const std::vector<std::string>& imageNames) {
    std::vector<platform::AssetError> errors = images.Preload(imageNames);
    std::vector<platform::AssetError> fonts = texts.Preload();
    errors.insert(errors.end(), fonts.begin(), fonts.end());
    return errors;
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
