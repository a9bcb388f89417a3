#pragma once
// The scene settings of assets/settings.json: values fixed per build that the
// scenes hand to their controllers (the ad-free switch, ad keys, the
// interstitial pacing, addresses). A file that is missing or malformed is an
// error that names the file; a setting left out keeps its default.

#include <filesystem>
#include <string>
#include <vector>

#include "economy/shop_rows.h"

namespace scenes {

struct SceneSettings {
    bool noAds = false;
    std::string sdkKey;       // the mediation service's application key
    std::string appOpenUnit;  // the app-open ad unit (AOAId)
    float interstitialPacingSeconds = 45.0f;
    std::string privacyUrl;
    std::string storeUrl;  // the game's store page (review, house banner)
    // The local house ads: how long a load takes and what an impression earns.
    float adLoadDelaySeconds = 0.5f;
    double houseAdRevenue = 0.0015;  // US dollars per impression
    // The shop's rows, in the order the file lists them ("shop"); checked
    // against the shop's rules when read.
    std::vector<economy::ShopRow> shopRows;
    // Where a rating of one to four stars goes: a feedback mail.
    std::string feedbackMail;
    std::string feedbackSubject = "Feedback about Plumora";
    std::string feedbackBody = "Tell us the problems that you are facing?";
};

// False with `error` naming the file and the setting at fault (for a shop row,
// the row and the rule it breaks).
bool ParseSceneSettings(const std::string& text, const std::string& fileName, SceneSettings& out,
                        std::string& error);
bool LoadSceneSettings(const std::filesystem::path& file, SceneSettings& out, std::string& error);

}  // namespace scenes
