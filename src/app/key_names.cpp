#include "app/key_names.h"

#include <algorithm>

namespace app {
namespace {

const std::vector<std::string> kKeyNames = {"ctrl+z", "u",     "h",     "b", "r",
                                            "escape", "enter", "space", "m", "f11"};

}  // namespace

const std::vector<std::string>& KeyNames() {
    return kKeyNames;
}

bool IsKeyName(const std::string& name) {
    return std::find(kKeyNames.begin(), kKeyNames.end(), name) != kKeyNames.end();
}

}  // namespace app
