/*
 * Checks a clock that adds up only the stretches in which counting is on and measures them against
 * a planned length. The current time is handed in as milliseconds, so the tests move it by passing
 * numbers.
 */
#include "SessionClock.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kMinute = 60000;

TEST(SessionClockTest, CountsOnlyTheStretchesInWhichThePacerPlaysInSight) {
  CSessionClock clock(10 * kMinute, 1000, true);
  clock.SetCounting(false, 1000 + 3 * kMinute);  // paused, locked or asleep
  EXPECT_EQ(clock.CountedMs(1000 + 50 * kMinute), 3 * kMinute);
  EXPECT_EQ(clock.MinutesLeft(1000 + 50 * kMinute), 7);
  clock.SetCounting(true, 1000 + 50 * kMinute);
  clock.SetCounting(true, 1000 + 51 * kMinute);  // told again: nothing changes
  // 3 minutes were counted before the pause, so the remaining 7, resumed at minute 50, run out at
  // minute 57.
  EXPECT_FALSE(clock.IsDue(1000 + 57 * kMinute - 1));
  EXPECT_EQ(clock.MinutesLeft(1000 + 57 * kMinute - 1), 1) << "part of a minute counts as one";
  EXPECT_TRUE(clock.IsDue(1000 + 57 * kMinute));
  EXPECT_EQ(clock.MinutesLeft(1000 + 60 * kMinute), 0);
}

TEST(SessionClockTest, ASessionStartedUnseenCountsNothingUntilSeen) {
  CSessionClock clock(kMinute, 0, false);
  EXPECT_EQ(clock.CountedMs(5 * kMinute), 0);
  clock.SetCounting(true, 5 * kMinute);
  EXPECT_EQ(clock.CountedMs(5 * kMinute + 20000), 20000);
  EXPECT_EQ(clock.CountedMs(5 * kMinute - 1), 0) << "a clock read from before adds nothing";
}

}  // namespace
