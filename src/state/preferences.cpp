#include "state/preferences.h"

namespace state {

std::int32_t Read(const engine::PreferenceStore& store, const IntKey& key) {
    return store.GetInt(key.name, key.defaultValue);
}

std::int32_t Read(const engine::PreferenceStore& store, const IntKey& key,
                  std::int32_t defaultValue) {
    return store.GetInt(key.name, defaultValue);
}

void Write(engine::PreferenceStore& store, const IntKey& key, std::int32_t value) {
    store.SetInt(key.name, value);
}

bool Read(const engine::PreferenceStore& store, const BoolKey& key) {
    return store.GetInt(key.name, key.defaultValue ? 1 : 0) != 0;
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
    if (key.kind == KeyKind::text) {
        store.SetString(key.name, text);
    } else {
        store.SetInt(key.name, 1);
    }
}

std::int32_t ReadItem(const engine::PreferenceStore& store, std::int32_t itemType,
                      std::int32_t itemId) {
    return store.GetInt(ItemKey(itemType, itemId), Keys::itemDefault);
}

void WriteItem(engine::PreferenceStore& store, std::int32_t itemType, std::int32_t itemId,
               std::int32_t value) {
    store.SetInt(ItemKey(itemType, itemId), value);
}

bool IsItemOwned(const engine::PreferenceStore& store, std::int32_t itemType, std::int32_t itemId,
                 std::int32_t price) {
    return ReadItem(store, itemType, itemId) >= price;
}

}  // namespace state
