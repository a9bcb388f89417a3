#include "state/preference_keys.h"

#include <cstdio>

namespace state {
namespace {

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::string ItemKey(std::int32_t itemType, std::int32_t itemId) {
    return std::string(Keys::itemPrefix) + std::to_string(itemType) + "_" + std::to_string(itemId);
}

std::string GiftDayText(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, month, day);
    return text;
}

std::string AoaDayText(int year, int month, int day) {
    // The double remainder keeps the year within 0 to 99 even for negative input: 2024 gives 24,
    // and -1 gives 99.
    return TwoDigits(day) + "/" + TwoDigits(month) + "/" + TwoDigits(((year % 100) + 100) % 100);
}

}  // namespace state
