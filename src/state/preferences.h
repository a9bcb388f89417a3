#pragma once
// Typed access to the preference store through the keys of preference_keys.h.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/preference_store.h"
#include "state/preference_keys.h"

namespace state {

// Integer reads are brought into the key's range, with a warning naming the key.
std::int32_t Read(const engine::PreferenceStore& store, const IntKey& key);
// The same key with another default (the rating schedule's level).
std::int32_t Read(const engine::PreferenceStore& store, const IntKey& key,
                  std::int32_t defaultValue);
void Write(engine::PreferenceStore& store, const IntKey& key, std::int32_t value);

// a + b held at the int32 bounds: sums of saved values never wrap.
std::int32_t AddSaturated(std::int32_t a, std::int32_t b);

// On only when the stored integer is 1, as every switch of the game reads it;
// any other stored value (a store edited by hand) reads as off, with a warning.
bool Read(const engine::PreferenceStore& store, const BoolKey& key);
void Write(engine::PreferenceStore& store, const BoolKey& key, bool value);

std::string Read(const engine::PreferenceStore& store, const StringKey& key);
void Write(engine::PreferenceStore& store, const StringKey& key, std::string_view value);

bool Has(const engine::PreferenceStore& store, std::string_view keyName);
bool Has(const engine::PreferenceStore& store, const MarkerKey& key);
// Writes the marker: 1, or for a text marker the given text.
void Mark(engine::PreferenceStore& store, const MarkerKey& key,
          std::string_view text = Keys::firstOpenAdDone);

std::int32_t ReadItem(const engine::PreferenceStore& store, std::int32_t itemType,
                      std::int32_t itemId);
void WriteItem(engine::PreferenceStore& store, std::int32_t itemType, std::int32_t itemId,
               std::int32_t value);
// Owned once the stored value reaches the item's price.
bool IsItemOwned(const engine::PreferenceStore& store, std::int32_t itemType, std::int32_t itemId,
                 std::int32_t price);

}  // namespace state
