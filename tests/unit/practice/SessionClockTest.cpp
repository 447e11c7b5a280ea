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

TEST(SessionClockTest, TellsTheCountedTimeLeftToTheSessionsEndAndABreathMore) {
  constexpr int64_t kBreath = 5000;
  CSessionClock clock(kMinute, 0, true);
  EXPECT_EQ(clock.MsLeft(20000, kBreath), kMinute + kBreath - 20000);
  clock.SetCounting(false, 20000);
  EXPECT_EQ(clock.MsLeft(5 * kMinute, kBreath), kMinute + kBreath - 20000) << "an unseen stretch counts not";
  clock.SetCounting(true, 5 * kMinute);
  EXPECT_EQ(clock.MsLeft(5 * kMinute + 40000, 0), 0);
  EXPECT_EQ(clock.MsLeft(5 * kMinute + 40000, kBreath), kBreath);
  EXPECT_EQ(clock.MsLeft(6 * kMinute, kBreath), 0) << "never below nothing";
}

TEST(SessionClockTest, ASessionStartedUnseenCountsNothingUntilSeen) {
  CSessionClock clock(kMinute, 0, false);
  EXPECT_EQ(clock.CountedMs(5 * kMinute), 0);
  clock.SetCounting(true, 5 * kMinute);
  EXPECT_EQ(clock.CountedMs(5 * kMinute + 20000), 20000);
  EXPECT_EQ(clock.CountedMs(5 * kMinute - 1), 0) << "a clock read from before adds nothing";
}

}  // namespace
