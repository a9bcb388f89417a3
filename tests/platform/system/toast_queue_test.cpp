/*
 * Drives the toast queue with hand-fed microseconds, so the timing is exact and needs no real
 * clock. Show puts a message in, Current gives the text and opacity of the one on display, and
 * Advance moves time on until the queue is no longer active. The cases cover one message's fade
 * and end, waiting messages, a long jump in time and empty text.
 */
#include "platform/system/toast_queue.h"

#include <gtest/gtest.h>

namespace {

using platform::ToastQueue;

TEST(ToastQueue, AMessageFadesInShowsAndIsGoneAfterTwoSeconds) {
    ToastQueue toasts;
    toasts.Show("Please choose number of star before!");
    ASSERT_TRUE(toasts.Current().has_value());
    EXPECT_EQ(toasts.Current()->text, "Please choose number of star before!");
    EXPECT_FLOAT_EQ(toasts.Current()->opacity, 0.0f);
    toasts.Advance(ToastQueue::kFadeMicros / 2);
    EXPECT_NEAR(toasts.Current()->opacity, 0.5f, 0.01f);
    toasts.Advance(1'000'000);
    EXPECT_FLOAT_EQ(toasts.Current()->opacity, 1.0f);
    // The steps so far add up to kShowMicros - 1, so one microsecond is left, nearly transparent,
    // and the next Advance(1) ends it.
    toasts.Advance(ToastQueue::kShowMicros - 1'000'000 - ToastQueue::kFadeMicros / 2 - 1);
    EXPECT_TRUE(toasts.active());
    EXPECT_LT(toasts.Current()->opacity, 0.01f);
    toasts.Advance(1);
    EXPECT_FALSE(toasts.active());
    EXPECT_FALSE(toasts.Current().has_value());
}

TEST(ToastQueue, MessagesWaitTheirTurnAndABurstIsCut) {
    ToastQueue toasts;
    for (const char* m : {"one", "two", "three", "four", "five", "six"}) toasts.Show(m);
    std::vector<std::string> seen;
    while (toasts.active()) {
        seen.emplace_back(toasts.Current()->text);
        toasts.Advance(ToastQueue::kShowMicros);
    }
    // The first shows, then at most kMaxWaiting more; the newest is never lost.
    ASSERT_EQ(seen.size(), ToastQueue::kMaxWaiting + 1);
    EXPECT_EQ(seen.front(), "one");
    EXPECT_EQ(seen.back(), "six");
}

TEST(ToastQueue, ALongPauseDoesNotReplayMissedMessagesOneFrameEach) {
    ToastQueue toasts;
    toasts.Show("a");
    toasts.Show("b");
    toasts.Advance(60'000'000);
    EXPECT_FALSE(toasts.active());
    toasts.Show("c");
    EXPECT_FLOAT_EQ(toasts.Current()->opacity, 0.0f);  // starts fresh
}

TEST(ToastQueue, EmptyMessagesAreNotShown) {
    ToastQueue toasts;
    toasts.Show("");
    EXPECT_FALSE(toasts.active());
}

}  // namespace
