#include "state/preferences.h"

#include <limits>

#include "engine/log.h"

namespace state {

namespace {

std::int32_t Bounded(std::string_view name, std::int32_t value, std::int32_t low,
                     std::int32_t high) {
    if (value >= low && value <= high) return value;
    const std::int32_t bounded = value < low ? low : high;
    engine::Log::Warning("preferences: stored '" + std::string(name) +
                         "' = " + std::to_string(value) + " is outside " + std::to_string(low) +
                         ".." + std::to_string(high) + "; read as " + std::to_string(bounded));
    return bounded;
}

// The default is the caller's own choice (the rating schedule reads the level
// with 0); only a stored value is bounded.
std::int32_t ReadBounded(const engine::PreferenceStore& store, const IntKey& key,
                         std::int32_t defaultValue) {
    const std::int32_t value = store.GetInt(key.name, defaultValue);
    // GetInt alone cannot tell an absent key from a stored value equal to the default, so HasKey
    // decides. For the level key with default 0 and minimum 1, an absent key returns 0, while a
    // stored 0 is raised to 1 with a warning.
    if (value == defaultValue && !store.HasKey(key.name)) return value;
    return Bounded(key.name, value, key.minValue, key.maxValue);
}

}  // namespace

std::int32_t Read(const engine::PreferenceStore& store, const IntKey& key) {
    return ReadBounded(store, key, key.defaultValue);
}

std::int32_t Read(const engine::PreferenceStore& store, const IntKey& key,
                  std::int32_t defaultValue) {
    return ReadBounded(store, key, defaultValue);
}

std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both numbers have the same sign, so the sign of `b` tells which
    // bound was passed: the maximum plus 1 stays at the maximum.
    return b > 0 ? std::numeric_limits<std::int32_t>::max()
                 : std::numeric_limits<std::int32_t>::min();
}

void Write(engine::PreferenceStore& store, const IntKey& key, std::int32_t value) {
    // The value is not checked against the key's range here; one outside it is stored as given and
    // corrected when read.
    store.SetInt(key.name, value);
}

bool Read(const engine::PreferenceStore& store, const BoolKey& key) {
    const std::int32_t value = store.GetInt(key.name, key.defaultValue ? 1 : 0);
    if (value != 0 && value != 1) {
        engine::Log::Warning("preferences: stored '" + std::string(key.name) +
                             "' = " + std::to_string(value) + " is neither 0 nor 1; read as off");
    }
    return value == 1;
}

void Write(engine::PreferenceStore& store, const BoolKey& key, bool value) {
    store.SetInt(key.name, value ? 1 : 0);
}

std::string Read(const engine::PreferenceStore& store, const StringKey& key) {
    return store.GetString(key.name);
}

void Write(engine::PreferenceStore& store, const StringKey& key, std::string_view value) {
    store.SetString(key.name, value);
}

bool Has(const engine::PreferenceStore& store, std::string_view keyName) {
    return store.HasKey(keyName);
}

bool Has(const engine::PreferenceStore& store, const MarkerKey& key) {
    return store.HasKey(key.name);
}

void Mark(engine::PreferenceStore& store, const MarkerKey& key, std::string_view text) {
    // An integer marker ignores `text` and stores 1; Has looks at presence alone, so the content
    // does not affect it.
    if (key.kind == KeyKind::text) {
        store.SetString(key.name, text);
    } else {
        store.SetInt(key.name, 1);
    }
}

std::int32_t ReadItem(const engine::PreferenceStore& store, std::int32_t itemType,
                      std::int32_t itemId) {
    const std::string name = ItemKey(itemType, itemId);
    const std::int32_t value = store.GetInt(name, Keys::itemDefault);
    // An absent item reads as 0 and so does a negative stored value. The upper bound is the
    // largest int32, so large prices pass unchanged.
    return Bounded(name, value, Keys::itemMin, kStoredMax);
}

void WriteItem(engine::PreferenceStore& store, std::int32_t itemType, std::int32_t itemId,
               std::int32_t value) {
    store.SetInt(ItemKey(itemType, itemId), value);
}

bool IsItemOwned(const engine::PreferenceStore& store, std::int32_t itemType, std::int32_t itemId,
                 std::int32_t price) {
    // A price of 0 is met with nothing stored, because an absent item reads as 0. With a price of
    // 3, a stored 2 is not owned and a stored 3 is.
    return ReadItem(store, itemType, itemId) >= price;
}

}  // namespace state
