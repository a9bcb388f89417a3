#pragma once
// The key-value preference store the game keeps its progress in. Keys map to
// a 32-bit signed integer or to a string; every write is visible to every
// later read of the same run. Backings: MemoryPreferenceStore (tests, and the
// fallback when no file can be used) and the SQLite store in src/platform/store.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, std::string>;

    struct IntWrite {
        std::string_view key;
        std::int32_t value;
    };

    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // The stored integer, or defaultValue when the key is absent or holds a string.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    // The stored string, or the empty string when the key is absent or holds an int.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // Several integers as one change (a purchase: the item and the wallet). A
    // store with a file behind it saves all of them or none; in memory every
    // write is whole anyway.
    virtual void SetInts(std::initializer_list<IntWrite> writes) {
        for (const IntWrite& w : writes) SetInt(w.key, w.value);
    }

    // Every key with its value, in key order (for diagnostics and state dumps).
    virtual std::map<std::string, Value, std::less<>> Snapshot() const = 0;
};

class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return values.find(key) != values.end(); }

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override {
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
        return defaultValue;
    }

    void SetInt(std::string_view key, std::int32_t value) override {
        values.insert_or_assign(std::string(key), value);
    }

    std::string GetString(std::string_view key) const override {
        auto it = values.find(key);
        if (it == values.end()) return {};
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
        return {};
    }

    void SetString(std::string_view key, std::string_view value) override {
        values.insert_or_assign(std::string(key), std::string(value));
    }

    std::map<std::string, Value, std::less<>> Snapshot() const override { return values; }

private:
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace engine
