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

// Where each record of a document lies: its number and its bytes.
struct LevelIndex {
    std::vector<int> numbers;
    std::vector<std::string_view> records;
};

// simdjson's on-demand API checks only what is read, so every value is read:
// the fields this game knows into records, any other field walked through.
// Each step answers false for anything not vouched for.
class Reader {
public:
    // With an index, the records are located and numbered but no map is built.
    explicit Reader(LevelIndex* index = nullptr) : index(index) {}

    bool Document(od::document& document, LevelManager& manager) {
        if (index != nullptr) *index = {};
        od::object fields;
        if (document.get_object().get(fields) != SUCCESS) return false;
        for (auto result : fields) {
            od::field field;
            if (std::move(result).get(field) != SUCCESS) return false;
            if (field.key() == "levels") {
                // The general parser keeps the last of repeated keys.
                manager.levels.clear();
                if (index != nullptr) *index = {};
                if (!Levels(document, field.value(), manager)) return false;
            } else if (!Other(field)) {
                return false;
            }
        }
        // Nothing may follow the document's object.
        return document.current_location().error() == simdjson::OUT_OF_BOUNDS;
    }

    // One record alone (its bytes as located by an index), map included.
    bool Record(od::document& document, LevelData& level) {
        od::object fields;
        return document.get_object().get(fields) == SUCCESS && Level(fields, level) &&
               document.current_location().error() == simdjson::OUT_OF_BOUNDS;
    }

private:
    bool Levels(od::document& document, od::value value, LevelManager& manager) {
        od::array records;
        if (value.get_array().get(records) != SUCCESS) return false;
        manager.levels.reserve(kUsualLevels);
        for (auto result : records) {
            od::value record;
            if (result.get(record) != SUCCESS) return false;
            const char* start = nullptr;
            if (record.current_location().get(start) != SUCCESS) return false;
            od::object fields;
            if (record.get_object().get(fields) != SUCCESS) return false;
            LevelData& level = manager.levels.emplace_back();
            if (!Level(fields, level)) return false;
            if (index != nullptr) {
                const char* end = nullptr;
                if (document.current_location().get(end) != SUCCESS) return false;
                index->numbers.push_back(level.no);
                index->records.emplace_back(start, static_cast<std::size_t>(end - start));
            }
        }
        return true;
    }

    bool Level(od::object fields, LevelData& level) {
        for (auto result : fields) {
            od::field field;
            if (std::move(result).get(field) != SUCCESS) return false;
            const od::raw_json_string key = field.key();
            if (key == "no") {
                if (!Int(field.value(), level.no)) return false;
            } else if (key == "map") {
                level.map.clear();
                if (!Map(field.value(), index == nullptr ? &level.map : nullptr)) return false;
            } else if (!Other(field)) {
                return false;
            }
        }
        return true;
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
    LevelIndex* index;
};

// Copies the text where simdjson may read past its end, then parses it.
bool Iterate(od::parser& parser, std::vector<char>& padded, std::string_view text,
             od::document& document) {
    padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    std::memcpy(padded.data(), text.data(), text.size());
    std::memset(padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    return parser.iterate(padded.data(), text.size(), padded.size()).get(document) == SUCCESS;
}

// The two parsers disagree on some unpaired surrogates; level documents have
// no escapes, so the general parser decides those rare texts.
bool HasUnicodeEscape(std::string_view text) {
    return text.find("\\u") != std::string_view::npos;
}

// The last document read for getLevelData, located record by record: while
// its bytes are unchanged, a call reads only the record asked for. Kept per
// thread with the parser, whose buffers are sized to the document once.
struct LevelCache {
    od::parser parser;
    std::vector<char> bytes;  // the document, padded for simdjson
    std::size_t size = 0;
    bool indexed = false;
    LevelIndex index;
    od::parser recordParser;
    std::vector<char> recordBytes;

    bool Holds(std::string_view text) const {
        return indexed && size == text.size() && std::memcmp(bytes.data(), text.data(), size) == 0;
    }

    bool Index(std::string_view text) {
        indexed = false;
        size = text.size();
        od::document document;
        LevelManager numbered;
        if (HasUnicodeEscape(text) || !Iterate(parser, bytes, text, document) ||
            !Reader(&index).Document(document, numbered)) {
            return false;
        }
        indexed = true;
        return true;
    }

    std::optional<LevelManager> Numbers(int levelID) {
        LevelManager manager;
        manager.levels.resize(index.numbers.size());
        bool taken = false;
        for (std::size_t i = 0; i < index.numbers.size(); ++i) {
            LevelData& level = manager.levels[i];
            level.no = index.numbers[i];
            if (taken || level.no != levelID) continue;
            taken = true;
            od::document document;
            if (!Iterate(recordParser, recordBytes, index.records[i], document) ||
                !Reader().Record(document, level)) {
                return std::nullopt;  // cannot happen for bytes the index has read
            }
        }
        return manager;
    }
};

}  // namespace

std::optional<LevelManager> ReadLevelDocumentFast(std::string_view text) {
    if (HasUnicodeEscape(text)) return std::nullopt;
    thread_local od::parser parser;
    thread_local std::vector<char> padded;
    od::document document;
    LevelManager manager;
    if (!Iterate(parser, padded, text, document) || !Reader().Document(document, manager)) {
        return std::nullopt;
    }
    return manager;
}

namespace {

LevelCache& ThisThreadsCache() {
    thread_local LevelCache cache;
    return cache;
}

}  // namespace

bool LocateLevelRecords(std::string_view text) {
    LevelCache& cache = ThisThreadsCache();
    return cache.Holds(text) || cache.Index(text);
}

bool LevelRecordsLocated(std::string_view text) {
    return ThisThreadsCache().Holds(text);
}

std::optional<LevelManager> ReadLevelNumbersFast(std::string_view text, int levelID) {
    if (!LocateLevelRecords(text)) return std::nullopt;
    return ThisThreadsCache().Numbers(levelID);
}

}  // namespace model
