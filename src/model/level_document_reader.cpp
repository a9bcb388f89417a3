#include "model/level_document_reader.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#include <simdjson.h>

namespace model {
namespace {

namespace od = simdjson::ondemand;
using simdjson::SUCCESS;

// simdjson's on-demand API checks only what is read, so every value is read:
// the fields this game knows into records, any other field walked through.
// Each step answers false for anything not vouched for.
class Reader {
public:
    explicit Reader(std::optional<int> wanted) : wanted(wanted) {}

    bool Document(od::document& document, LevelManager& manager) {
        od::object fields;
        if (document.get_object().get(fields) != SUCCESS) return false;
        for (auto result : fields) {
            od::field field;
            if (std::move(result).get(field) != SUCCESS) return false;
            if (field.key() == "levels") {
                // The general parser keeps the last of repeated keys.
                manager.levels.clear();
                if (!Levels(field.value(), manager)) return false;
            } else if (!Other(field)) {
                return false;
            }
        }
        // Nothing may follow the document's object.
        return document.current_location().error() == simdjson::OUT_OF_BOUNDS;
    }

private:
    bool Levels(od::value value, LevelManager& manager) {
        od::array records;
        if (value.get_array().get(records) != SUCCESS) return false;
        manager.levels.reserve(kUsualLevels);
        bool taken = false;
        for (auto result : records) {
            od::object fields;
            if (result.get_object().get(fields) != SUCCESS) return false;
            LevelData& level = manager.levels.emplace_back();
            if (!Level(fields, level, taken)) return false;
        }
        return true;
    }

    // The map is built while the number read so far (or none yet) is the one
    // wanted; a later repeated `no` that changes that is left to the general
    // parser.
    bool Level(od::object fields, LevelData& level, bool& taken) {
        bool numbered = false;
        bool skipped = false;
        for (auto result : fields) {
            od::field field;
            if (std::move(result).get(field) != SUCCESS) return false;
            const od::raw_json_string key = field.key();
            if (key == "no") {
                if (!Int(field.value(), level.no)) return false;
                numbered = true;
            } else if (key == "map") {
                level.map.clear();
                const bool build = !wanted || (!taken && (!numbered || level.no == *wanted));
                skipped = !build;
                if (!Map(field.value(), build ? &level.map : nullptr)) return false;
            } else if (!Other(field)) {
                return false;
            }
        }
        if (!wanted) return true;
        if (taken || level.no != *wanted) {
            level.map.clear();
            return true;
        }
        taken = true;
        return !skipped;
    }

    bool Map(od::value value, std::vector<Bough>* boughs) {
        od::array records;
        if (value.get_array().get(records) != SUCCESS) return false;
        if (boughs != nullptr) boughs->reserve(kUsualBoughs);
        for (auto result : records) {
            od::object fields;
            if (result.get_object().get(fields) != SUCCESS) return false;
            Bough* bough = boughs != nullptr ? &boughs->emplace_back() : nullptr;
            for (auto fieldResult : fields) {
                od::field field;
                if (std::move(fieldResult).get(field) != SUCCESS) return false;
                if (field.key() == "values") {
                    if (!Codes(field.value(), bough)) return false;
                } else if (!Other(field)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Gathered on the stack first, so that each bough allocates once.
    bool Codes(od::value value, Bough* bough) {
        od::array codes;
        if (value.get_array().get(codes) != SUCCESS) return false;
        int gathered[kUsualPerches];
        std::size_t count = 0;
        std::vector<int> more;
        for (auto result : codes) {
            od::value code;
            int read = 0;
            if (result.get(code) != SUCCESS || !Int(code, read)) return false;
            if (count < kUsualPerches) {
                gathered[count++] = read;
            } else if (bough != nullptr) {
                more.push_back(read);
            }
        }
        if (bough == nullptr) return true;
        bough->values.assign(gathered, gathered + count);
        bough->values.insert(bough->values.end(), more.begin(), more.end());
        return true;
    }

    // Only a plain integer within int range: the general parser converts
    // floats, booleans and larger numbers its own way, so those are left to it.
    static bool Int(od::value value, int& out) {
        std::int64_t read = 0;
        if (value.get_int64().get(read) != SUCCESS) return false;
        if (read < INT_MIN || read > INT_MAX) return false;
        out = static_cast<int>(read);
        return true;
    }

    bool Other(od::field& field) {
        std::string_view key;
        return field.unescaped_key().get(key) == SUCCESS && Walk(field.value(), 0);
    }

    // Reads a field this game does not use, so that simdjson checks it.
    bool Walk(od::value value, int depth) {
        if (depth > kMaxDepth) return false;
        od::json_type type;
        if (value.type().get(type) != SUCCESS) return false;
        switch (type) {
            case od::json_type::object: {
                od::object fields;
                if (value.get_object().get(fields) != SUCCESS) return false;
                for (auto result : fields) {
                    od::field field;
                    std::string_view key;
                    if (std::move(result).get(field) != SUCCESS ||
                        field.unescaped_key().get(key) != SUCCESS ||
                        !Walk(field.value(), depth + 1)) {
                        return false;
                    }
                }
                return true;
            }
            case od::json_type::array: {
                od::array elements;
                if (value.get_array().get(elements) != SUCCESS) return false;
                for (auto result : elements) {
                    od::value element;
                    if (result.get(element) != SUCCESS || !Walk(element, depth + 1)) return false;
                }
                return true;
            }
            case od::json_type::string: {
                std::string_view text;
                return value.get_string().get(text) == SUCCESS;
            }
            case od::json_type::number: {
                double number = 0;
                return value.get_double().get(number) == SUCCESS;
            }
            case od::json_type::boolean: {
                bool flag = false;
                return value.get_bool().get(flag) == SUCCESS;
            }
            case od::json_type::null: {
                bool null = false;
                return value.is_null().get(null) == SUCCESS && null;
            }
        }
        return false;
    }

    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kUsualLevels = 2048;
    static constexpr std::size_t kUsualBoughs = 12;
    static constexpr std::size_t kUsualPerches = 8;
    std::optional<int> wanted;  // empty: every map is built
};

std::optional<LevelManager> Read(std::string_view text, std::optional<int> wanted) {
    // The two parsers disagree on some unpaired surrogates; level documents
    // have no escapes, so the general parser decides those rare texts.
    if (text.find("\\u") != std::string_view::npos) return std::nullopt;
    // Kept between calls: the parser's buffers and the padded copy simdjson
    // reads from are sized to the document once.
    thread_local od::parser parser;
    thread_local std::vector<char> padded;
    padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::memcpy(padded.data(), text.data(), text.size());
    std::memset(padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    od::document document;
    if (parser.iterate(padded.data(), text.size(), padded.size()).get(document) != SUCCESS) {
        return std::nullopt;
    }
    LevelManager manager;
    if (!Reader(wanted).Document(document, manager)) return std::nullopt;
    return manager;
}

}  // namespace

std::optional<LevelManager> ReadLevelDocumentFast(std::string_view text) {
    return Read(text, std::nullopt);
}

std::optional<LevelManager> ReadLevelNumbersFast(std::string_view text, int levelID) {
    return Read(text, levelID);
}

}  // namespace model
