#pragma once
// Every key of the store with its value, in key order; looked up by
// string_view without building a string.

#include "engine/preference_store.h"

#include <functional>
#include <map>
#include <string>

namespace platform {

using PreferenceValues = std::map<std::string, engine::PreferenceStore::Value, std::less<>>;

}  // namespace platform
