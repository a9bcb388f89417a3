#include "economy/shop_rows.h"

namespace economy {

namespace {

std::string RowName(std::size_t index, const ShopRow& row) {
    return "row " + std::to_string(index + 1) + " (itemType " + std::to_string(row.itemType) +
           ", itemID " + std::to_string(row.itemID) + ")";
}

}  // namespace

std::string CheckShopRows(const std::vector<ShopRow>& rows, const ShopRowLimits& limits) {
    int next[2] = {0, 0};
    const int limit[2] = {limits.boughSkins, limits.themes};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ShopRow& row = rows[i];
        const std::string name = RowName(i, row);
        if (row.itemType != 0 && row.itemType != 1) {
            return name + ": unknown item type (0 bough skin, 1 theme)";
        }
        if (row.payMethod != 0 && row.payMethod != 1) {
            return name + ": unknown pay method (VIEW_ADS or GOLD)";
        }
        if (row.price < 0) return name + ": the price must not be negative";
        int& expected = next[row.itemType];
        if (row.itemID != expected) {
            return name + ": the id must be its index among the " +
                   (row.itemType == 0 ? "bough skins" : "themes") + ", " + std::to_string(expected);
        }
        if (row.itemID >= limit[row.itemType]) {
            return name + ": there are only " + std::to_string(limit[row.itemType]) +
                   (row.itemType == 0 ? " bough skins" : " themes");
        }
        ++expected;
    }
    if (next[1] != 0 && next[1] != limits.themes) {
        return "the shop lists " + std::to_string(next[1]) + " themes; it must list all " +
               std::to_string(limits.themes) + " or none";
    }
    return {};
}

std::vector<ShopRow> RowsOfType(const std::vector<ShopRow>& rows, int itemType) {
    std::vector<ShopRow> out;
    for (const ShopRow& row : rows) {
        if (row.itemType == itemType) out.push_back(row);
    }
    return out;
}

}  // namespace economy
