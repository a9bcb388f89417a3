#pragma once
// The analytics event names of the shop. An empty name means the action logs
// nothing.

#include <string>

namespace economy {

// A video asked for toward an item; `video` is the number of this video
// (videos already watched + 1). Themes name the beach pair whatever their id.
std::string RewardEventName(int itemType, int itemID, int price, int video);
// A purchase with coins: skins by id, themes 4..9 by scenery and shade.
std::string BuyEventName(int itemType, int itemID);
// An item put in use; themes 0..9 only.
std::string UsedEventName(int itemType, int itemID);
// A daily gift taken, the count of today with at least two digits.
std::string FreeCoinEventName(int giftsToday);

}  // namespace economy
