/*
 * Supplies the default stderr log and a wrapper that lets no exception out of whichever log it is
 * given.
 */
#include "platform/store/store_log.h"

#include <cstdio>
#include <utility>

namespace platform {

std::string_view StoreLogLevelName(StoreLogLevel level) {
    switch (level) {
        case StoreLogLevel::Info:
            return "info";
        case StoreLogLevel::Warning:
            return "warning";
        case StoreLogLevel::Error:
            return "error";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

StoreLog StderrStoreLog() {
    return [](StoreLogLevel level, std::string_view message) {
        const std::string_view name = StoreLogLevelName(level);
        // A string_view need not end in NUL, so the lengths are passed explicitly.
        std::fprintf(stderr, "plumora store %.*s: %.*s\n", static_cast<int>(name.size()),
                     name.data(), static_cast<int>(message.size()), message.data());
    };
}

StoreLog NothrowStoreLog(StoreLog log) {
    // An empty StoreLog is covered too: calling it throws bad_function_call, which is swallowed.
    return [log = std::move(log)](StoreLogLevel level, std::string_view message) noexcept {
        try {
            log(level, message);
        } catch (...) {
        }
    };
}

}  // namespace platform
