#pragma once
// What an ad service tells the game about one impression: enough for the
// revenue reports (the attribution record and the "ad_impression" event).

#include <cstdint>
#include <optional>
#include <string>

namespace services {

struct ImpressionData {
    std::string adUnit;
    std::string placement;
    std::string adNetwork;
    std::optional<double> revenue;  // US dollars; absent when the network could not price it
    std::string raw;                // the network's own text form, only logged
    std::string ToString() const;
};

// One paid event of an app-open ad: the value in micro-units of `currency`.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

}  // namespace services
