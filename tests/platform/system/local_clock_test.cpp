/*
 * Checks the conversion from a UTC instant to local date and time in zones the test picks, and
 * that the clock reports the current time. TZ belongs to the whole process, so the fixture saves
 * it before each test and restores it afterwards. The zones are POSIX strings that carry their own
 * offset, so no zone database is needed.
 */
#include "platform/system/system_local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Sets TZ for a test and puts the old one back.
class ZoneTest : public testing::Test {
protected:
    void SetZone(const char* zone) {
        // The 1 replaces an existing TZ; tzset then makes the C library take up the new value.
        setenv("TZ", zone, 1);
        tzset();
    }
    void SetUp() override {
        // Copied into a string, because a later setenv may invalidate the pointer from getenv.
        if (const char* tz = std::getenv("TZ")) previous = tz;
    }
    void TearDown() override {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            // A TZ that was not set has to be removed again, since an empty TZ is not the same as
            // none.
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> previous;
};

// Builds the instant by calendar arithmetic alone, so the input does not depend on TZ or on the
// conversion being tested.
std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi, int s) {
    using namespace std::chrono;
    return sys_days{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}} +
           hours{h} + minutes{mi} + seconds{s};
}

TEST_F(ZoneTest, LocalTimeFollowsTheMachinesZone) {
    struct Case {
        const char* zone;
        engine::LocalDateTime expected;
    };
    // 2026-12-31 23:59:30 UTC
    const Case cases[] = {
        {"UTC0", {2026, 12, 31, 23, 59, 30}},
        {"XYZ-2", {2027, 1, 1, 1, 59, 30}},     // two hours east: a new year
        {"XYZ+6", {2026, 12, 31, 17, 59, 30}},  // the last light hour
    };
    // POSIX offsets are what must be added to local time to reach UTC, so the sign looks reversed:
    // XYZ-2 is two hours ahead, turning 23:59:30 into 01:59:30 the next day, and XYZ+6 is six
    // behind, giving 17:59:30.
    for (const Case& c : cases) {
        SetZone(c.zone);
        EXPECT_EQ(platform::ToLocalDateTime(Utc(2026, 12, 31, 23, 59, 30)), c.expected) << c.zone;
    }
}

TEST_F(ZoneTest, TheHoursAroundTheThemeSwitchReadExactly) {
    SetZone("UTC0");
    // One second before six must still read as hour 5, with no rounding up.
    EXPECT_EQ(platform::ToLocalDateTime(Utc(2026, 6, 1, 5, 59, 59)).hour, 5);
    EXPECT_EQ(platform::ToLocalDateTime(Utc(2026, 6, 1, 6, 0, 0)).hour, 6);
    EXPECT_EQ(platform::ToLocalDateTime(Utc(2026, 6, 1, 18, 0, 0)).hour, 18);
}

TEST_F(ZoneTest, NowIsTheSystemClocksLocalTime) {
    SetZone("UTC0");
    const platform::SystemLocalClock clock;
    const std::time_t before = std::time(nullptr);
    const engine::LocalDateTime now = clock.Now();
    const std::time_t after = std::time(nullptr);
    // The month may turn between the two readings; now is in one of them.
    const auto sameMonth = [&](std::time_t t) {
        std::tm utc{};
        gmtime_r(&t, &utc);
        // tm_year counts from 1900 and tm_mon from 0. UTC fields can be compared directly because
        // the zone was set to UTC0.
        return now.year == utc.tm_year + 1900 && now.month == utc.tm_mon + 1;
    };
    EXPECT_TRUE(sameMonth(before) || sameMonth(after)) << now.year << "-" << now.month;
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
}

}  // namespace
