#pragma once
// Where the preference store reports what went wrong. The engine's log will
// take this over; until then the default writes to stderr. Lines name keys and
// file names only, never values: a log must not leak a player's data.

#include <functional>
#include <string_view>

namespace platform {

enum class StoreLogLevel { Info, Warning, Error };

using StoreLog = std::function<void(StoreLogLevel, std::string_view)>;

std::string_view StoreLogLevelName(StoreLogLevel level);

// Writes "plumora store <level>: <message>" lines to stderr.
StoreLog StderrStoreLog();

// The same log, with anything it throws swallowed: a failing log must not
// take the store down with it.
StoreLog NothrowStoreLog(StoreLog log);

}  // namespace platform
