/*
 * Turns the text of a JSON settings file into a SceneSettings and stops at the first value that
 * does not fit. LoadSceneSettings reads the file and hands its text to ParseSceneSettings, which
 * fills a local copy whose defaults stand in for members left out. The checks write their message
 * into the caller's error string and return false, so each level only has to pass that false on.
 * The caller's settings are assigned in the last step, so a failed parse leaves them as they were.
 */
#include "scenes/scene_settings.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/text_file.h"

namespace scenes {

namespace {

using Json = nlohmann::json;

// Reads one optional member of the expected JSON type; a member of another type
// is an error, since a quietly ignored typo would ship the wrong build.
class Reader {
public:
    Reader(const std::string& fileName, std::string& error) : fileName(fileName), error(error) {}

    bool Bool(const Json& object, const char* key, bool& out) {
        return Read(object, key, out, &Json::is_boolean, "true or false");
    }
    bool String(const Json& object, const char* key, std::string& out) {
        return Read(object, key, out, &Json::is_string, "a text");
    }
    // The range check also runs when the key is absent, and then it tests the default already held
    // in out. Zero passes.
    bool Seconds(const Json& object, const char* key, float& out) {
        if (!Read(object, key, out, &Json::is_number, "a number of seconds")) return false;
        if (out < 0.0f) return Fail(key, "must not be negative");
        return true;
    }
    bool Dollars(const Json& object, const char* key, double& out) {
        if (!Read(object, key, out, &Json::is_number, "a number of US dollars")) return false;
        if (out < 0.0) return Fail(key, "must not be negative");
        return true;
    }
    // The result is false every time, so a check can report and leave in one return statement.
    bool Fail(const std::string& key, const std::string& what) {
        error = fileName + ": \"" + key + "\" " + what;
        return false;
    }

private:
    // The type test comes in as a pointer to a Json member function, so one body serves every kind
    // of value. An absent key returns true with out untouched, which keeps the default. A JSON
    // null counts as present and fails the type test.
    template <class T>
    bool Read(const Json& object, const char* key, T& out, bool (Json::*isType)() const,
              const char* expected) {
        const auto it = object.find(key);
        if (it == object.end()) return true;
        if (!((*it).*isType)()) return Fail(key, std::string("must be ") + expected);
        out = it->template get<T>();
        return true;
    }

    // Both members refer to the caller's strings, so a Reader must not outlive the call that
    // created it.
    const std::string& fileName;
    std::string& error;
};

// One shop row: {"itemType": 0|1, "itemID": n, "payMethod": "VIEW_ADS"|"GOLD", "price": n}.
bool ReadShopRow(const Json& row, std::size_t index, economy::ShopRow& out,
                 const std::string& fileName, std::string& error) {
    // Messages count rows from 1, so index 0 is reported as row 1.
    const std::string name = fileName + ": \"shop\" row " + std::to_string(index + 1);
    if (!row.is_object()) {
        error = name + " must be an object";
        return false;
    }
    // A price written as 5.0 is a float to the JSON library and is refused, just like a missing
    // field. Getting through this loop is what lets the lambda below call at() without a throw.
    for (const char* field : {"itemType", "itemID", "price"}) {
        const auto it = row.find(field);
        if (it == row.end() || !it->is_number_integer()) {
            error = name + " needs a whole number \"" + field + "\"";
            return false;
        }
    }
    const auto pay = row.find("payMethod");
    if (pay == row.end() || !pay->is_string()) {
        error = name + " needs \"payMethod\": \"VIEW_ADS\" or \"GOLD\"";
        return false;
    }
    // Values outside 32 bits are pinned to the nearest end instead of wrapping: 3000000000 becomes
    // 2147483647.
    const auto number = [&row](const char* field) {
        const std::int64_t v = row.at(field).get<std::int64_t>();
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    out.itemType = number("itemType");
    out.itemID = number("itemID");
    out.price = number("price");
    const std::string method = pay->get<std::string>();
    // A text that is neither of the two becomes -1 and the function still returns true; the row
    // then goes to CheckShopRows with the others.
    out.payMethod = method == "VIEW_ADS" ? 0 : method == "GOLD" ? 1 : -1;
    return true;
}

// Rows gather in a local vector that is moved to out only after each one has parsed and
// CheckShopRows has returned an empty text for the whole list. Without a "shop" member out stays
// as it is and the result is true.
bool ReadShop(const Json& root, const std::string& fileName, std::vector<economy::ShopRow>& out,
              Reader& reader, std::string& error) {
    const auto shop = root.find("shop");
    if (shop == root.end()) return true;
    if (!shop->is_array()) return reader.Fail("shop", "must be a list of rows");
    std::vector<economy::ShopRow> rows(shop->size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!ReadShopRow((*shop)[i], i, rows[i], fileName, error)) return false;
    }
    const std::string broken = economy::CheckShopRows(rows);
    if (!broken.empty()) {
        error = fileName + ": \"shop\" " + broken;
        return false;
    }
    out = std::move(rows);
    return true;
}

}  // namespace

bool ParseSceneSettings(const std::string& text, const std::string& fileName, SceneSettings& out,
                        std::string& error) {
    // The last argument turns exceptions off, so broken text yields a discarded value to test for
    // instead of a throw.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = fileName + ": not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = fileName + ": the settings must be a JSON object";
        return false;
    }
    SceneSettings settings;
    Reader reader(fileName, error);
    if (!reader.Bool(root, "noAds", settings.noAds)) return false;
    if (!reader.Seconds(root, "interstitialPacingSeconds", settings.interstitialPacingSeconds)) {
        return false;
    }
    if (!reader.String(root, "privacyUrl", settings.privacyUrl)) return false;
    if (!reader.String(root, "storeUrl", settings.storeUrl)) return false;
    // The group is optional as a whole, and so is each member inside it. Error messages name the
    // inner key alone, for example "mail".
    if (const auto feedback = root.find("feedback"); feedback != root.end()) {
        if (!feedback->is_object()) return reader.Fail("feedback", "must be an object");
        if (!reader.String(*feedback, "mail", settings.feedbackMail)) return false;
        if (!reader.String(*feedback, "subject", settings.feedbackSubject)) return false;
        if (!reader.String(*feedback, "body", settings.feedbackBody)) return false;
    }
    if (const auto ads = root.find("ads"); ads != root.end()) {
        if (!ads->is_object()) return reader.Fail("ads", "must be an object");
        if (!reader.String(*ads, "sdkKey", settings.sdkKey)) return false;
        if (!reader.String(*ads, "appOpenUnit", settings.appOpenUnit)) return false;
        if (!reader.Seconds(*ads, "loadDelaySeconds", settings.adLoadDelaySeconds)) return false;
        if (!reader.Dollars(*ads, "houseAdRevenue", settings.houseAdRevenue)) return false;
    }
    if (!ReadShop(root, fileName, settings.shopRows, reader, error)) return false;
    out = settings;
    return true;
}

bool LoadSceneSettings(const std::filesystem::path& file, SceneSettings& out, std::string& error) {
    std::string text;
    if (!engine::ReadTextFile(file, text, error)) return false;
    return ParseSceneSettings(text, file.string(), out, error);
}

}  // namespace scenes
