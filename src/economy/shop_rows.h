#pragma once
// The shop's rows as the scene settings give them, and the rules a row must
// keep for the shop to work: rewards and the theme switch find an item by
// indexing its kind's list with its id, so the ids of each kind are 0, 1, 2...
// in order.

#include <string>
#include <vector>

#include "state/theme_catalogue.h"

namespace economy {

struct ShopRow {
    int itemType = 0;   // 0 bough skin, 1 theme
    int itemID = 0;     // its index among the rows of its kind
    int payMethod = 1;  // 0 rewarded videos, 1 coins
    int price = 0;      // coins, or videos to watch; 0 is free
};

struct ShopRowLimits {
    int boughSkins = 6;               // skins the board can show
    int themes = state::kThemeCount;  // backgrounds
};

// An empty text when the rows keep every rule; else "row N (...): rule".
// Rows are numbered from 1 in the order given.
std::string CheckShopRows(const std::vector<ShopRow>& rows, const ShopRowLimits& limits = {});

// The rows of one kind, in id order (after CheckShopRows passed).
std::vector<ShopRow> RowsOfType(const std::vector<ShopRow>& rows, int itemType);

}  // namespace economy
