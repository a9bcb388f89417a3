#pragma once
// What must hold on the playing board after every frame, whatever the player
// did: each colour's birds all accounted for (on the map, or four per
// completion marker), every row filled from perch 0, the birds seated on each
// bough matching the map once nothing flies, the flying count never negative
// and 0 on a freshly built board, a standing selection still describing its
// bough, and a wallet that never goes negative and moves only by the game's
// own coin sources and purchases (both may land in one frame; a payout that
// would pass the wallet's limit is held there).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace soak {

// Every amount a single payout adds to the wallet, as the game defines them.
// A new source of coins joins here.
std::vector<std::int32_t> CoinSources();

class BoardInvariants {
public:
    // Empty while everything holds, else the first thing that broke.
    std::string AfterFrame(const engine::PreferenceStore& store);

private:
    std::string Board();
    std::string Wallet(const engine::PreferenceStore& store);

    int lastGeneration = -1;
    // The seated birds are looked at when the board settles or changes, and
    // every so often between: reading them costs more than the frame.
    std::vector<std::array<int, 4>> settledMap;
    int settledFlying = -1;
    int framesSinceSeated = 0;
    bool walletSeen = false;
    std::int32_t lastWallet = 0;
    // Shop item values when the wallet last moved: a purchase writes the
    // item's price there in the same step as it takes the coins.
    std::map<std::string, std::int32_t, std::less<>> items;
};

}  // namespace soak
