/*
 * Checks that adding seconds to a local date carries correctly into minutes, days, months and
 * years, and that the script clock follows played time, given in microseconds, from the moment it
 * was last set.
 */
#include "app/script_clock.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::LocalDateTime;

TEST(ScriptClock, AddsSecondsAcrossCalendarBoundaries) {
    struct Case {
        LocalDateTime from;
        std::int64_t seconds;
        LocalDateTime to;
    };
    const Case cases[] = {
        {{2026, 12, 31, 23, 59, 59}, 2, {2027, 1, 1, 0, 0, 1}},
        {{2024, 2, 28, 23, 0, 0}, 3600, {2024, 2, 29, 0, 0, 0}},  // leap day
        {{2026, 2, 28, 23, 0, 0}, 3600, {2026, 3, 1, 0, 0, 0}},
        {{2026, 6, 30, 12, 30, 0}, 0, {2026, 6, 30, 12, 30, 0}},
        {{2026, 1, 1, 0, 0, 0}, 86400LL * 365, {2027, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddSeconds(c.from, c.seconds), c.to)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.seconds;
    }
}

// Only whole seconds show: 2.5 s played gives 08:00:02. Set() starts counting again from the time
// played so far, so at 3.6 s just 1.1 s have passed since it, and 23:59:59 becomes midnight of the
// next day.
TEST(ScriptClock, AdvancesWithPlayedTimeFromWhenItWasSet) {
    ScriptClock clock({2026, 5, 1, 8, 0, 0});
    clock.SetElapsed(2'500'000);
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 5, 1, 8, 0, 2}));
    clock.Set({2026, 12, 23, 23, 59, 59});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 12, 23, 23, 59, 59}));
    clock.SetElapsed(3'600'000);  // 1.1 s after the set
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 12, 24, 0, 0, 0}));
    clock.SetElapsed(1'000'000);  // time never runs back
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 12, 24, 0, 0, 0}));
}

}  // namespace
}  // namespace app
