#include <gtest/gtest.h>

#include <ostream>

#include "BreathTiming.h"

namespace {

struct IntervalCase {
  float rate;
  float inhalePercent;
  uint32_t frames;
  uint32_t inhaleFrameMs;
  uint32_t exhaleFrameMs;
};

void PrintTo(const IntervalCase& c, std::ostream* out) {
  *out << c.rate << " a minute, " << c.inhalePercent << " % in, " << c.frames << " frames";
}

class FrameIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(FrameIntervalTest, ProductsLandJustBelowAWholeMillisecond) {
  const IntervalCase& c = GetParam();
  CBreathTiming timing;
  timing.SetRate(c.rate);
  timing.SetInhalePercent(c.inhalePercent);
  timing.ComputeFrameIntervals(c.frames);
  EXPECT_EQ(timing.InhaleFrameMs(), c.inhaleFrameMs);
  EXPECT_EQ(timing.ExhaleFrameMs(), c.exhaleFrameMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameIntervalTest,
                         ::testing::Values(
                             // 2999.99993 and 1999.99996 truncate to 2999 and 1999.
                             IntervalCase{12.0f, 60.0f, 30, 99, 66},
                             // 3999 both ways.
                             IntervalCase{7.5f, 50.0f, 30, 133, 133},
                             // The Extra Calming shares: 2399 and 5599.
                             IntervalCase{7.5f, 30.0f, 30, 79, 186},
                             // One frame carries the whole share.
                             IntervalCase{5.0f, 80.0f, 1, 9599, 2399}));

TEST(BreathTimingTest, StartsAtTwelveBreathsSixtyPercentAndQuarterSecondHolds) {
  const CBreathTiming timing;
  EXPECT_FLOAT_EQ(timing.Rate(), 12.0f);
  EXPECT_FLOAT_EQ(timing.InhalePercent(), 60.0f);
  EXPECT_EQ(timing.PauseAfterExhaleMs(), 250);
  EXPECT_EQ(timing.PauseAfterInhaleMs(), 250);
  EXPECT_EQ(timing.InhaleFrameMs(), 0u);
  EXPECT_EQ(timing.ExhaleFrameMs(), 0u);
}

TEST(BreathTimingTest, InhaleShareIsClampedToTwentyAndEighty) {
  CBreathTiming timing;
  for (const auto& [given, stored] : {std::pair{10.0f, 20.0f},
                                      {20.0f, 20.0f},
                                      {55.5f, 55.5f},
                                      {79.9f, 79.9f},
                                      {80.0f, 80.0f},
                                      {95.0f, 80.0f}}) {
    timing.SetInhalePercent(given);
    EXPECT_FLOAT_EQ(timing.InhalePercent(), stored) << given;
  }
}

TEST(BreathTimingTest, MinusOneKeepsAHoldAndTheHoldAfterTheExhaleComesFirst) {
  CBreathTiming timing;
  timing.SetPauses(CBreathTiming::kKeepPause, 3000);
  EXPECT_EQ(timing.PauseAfterExhaleMs(), 250);
  EXPECT_EQ(timing.PauseAfterInhaleMs(), 3000);
  timing.SetPauses(0, CBreathTiming::kKeepPause);
  EXPECT_EQ(timing.PauseAfterExhaleMs(), 0);
  EXPECT_EQ(timing.PauseAfterInhaleMs(), 3000);
}

TEST(BreathTimingTest, ANegativeHoldFromAnyCallerIsRefused) {
  CBreathTiming timing;
  timing.SetPauses(-2, INT32_MIN);
  EXPECT_EQ(timing.PauseAfterExhaleMs(), 250);
  EXPECT_EQ(timing.PauseAfterInhaleMs(), 250);
}

TEST(BreathTimingTest, WithoutFramesTheIntervalsStayAsTheyWere) {
  CBreathTiming timing;
  timing.ComputeFrameIntervals(0);
  EXPECT_EQ(timing.InhaleFrameMs(), 0u);
  timing.ComputeFrameIntervals(30);
  timing.SetRate(6.0f);
  timing.ComputeFrameIntervals(0);
  EXPECT_EQ(timing.InhaleFrameMs(), 99u);
  EXPECT_EQ(timing.ExhaleFrameMs(), 66u);
  timing.ClearFrameIntervals();
  EXPECT_EQ(timing.InhaleFrameMs(), 0u);
  EXPECT_EQ(timing.ExhaleFrameMs(), 0u);
}

TEST(BreathTimingTest, ARateTooSmallForAnyTimerSaturatesInsteadOfOverflowing) {
  CBreathTiming timing;
  timing.SetRate(1e-30f);
  timing.ComputeFrameIntervals(1);
  EXPECT_EQ(timing.InhaleFrameMs(), UINT32_MAX);
  EXPECT_EQ(timing.ExhaleFrameMs(), UINT32_MAX);
}

}  // namespace

namespace {

// The phases' own lengths: the share of one period, whatever the frames.
TEST(BreathTimingTest, ThePhasesLastTheirShareOfThePeriod) {
  CBreathTiming timing;
  timing.SetRate(12.0f);
  timing.SetInhalePercent(60.0f);
  // 5000 ms a breath; the single-precision hundredth lands just below.
  EXPECT_EQ(timing.InhaleMs(), 2999u);
  EXPECT_EQ(timing.ExhaleMs(), 1999u);
  timing.SetRate(5.0f);
  timing.SetInhalePercent(25.0f);
  EXPECT_EQ(timing.InhaleMs(), 2999u);
  EXPECT_EQ(timing.ExhaleMs(), 8999u);
}

}  // namespace
