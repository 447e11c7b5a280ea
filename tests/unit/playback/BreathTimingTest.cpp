/*
 * Checks how a breathing rate and an inhale share become a display time for each frame. A breath
 * lasts 60000 ms divided by the rate; each phase's share is cut to whole milliseconds, then
 * divided over the intervals that phase shows. Setting the rate or share alone changes no
 * interval: ComputeFrameIntervals must follow, and the phase lengths are read from its result.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "BreathTiming.h"

namespace {

// The expected times are microseconds for one frame, not for the phase.
struct IntervalCase {
  float rate;
  float inhalePercent;
  uint32_t frames;
  int64_t inhaleFrameUs;
  int64_t exhaleFrameUs;
};

void PrintTo(const IntervalCase& c, std::ostream* out) {
  *out << c.rate << " a minute, " << c.inhalePercent << " % in, " << c.frames << " frames";
}

class FrameIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(FrameIntervalTest, EachShareIsSpreadOverTheIntervalsItsPhaseShows) {
  const IntervalCase& c = GetParam();
  CBreathTiming timing;
  timing.SetRate(c.rate);
  timing.SetInhalePercent(c.inhalePercent);
  timing.ComputeFrameIntervals(c.frames);
  EXPECT_EQ(timing.InhaleFrameUs(), c.inhaleFrameUs);
  EXPECT_EQ(timing.ExhaleFrameUs(), c.exhaleFrameUs);
}

// For the first row, 60000 / 12 is 5000 ms and 2999 ms go to the inhale: 2999000 / 29 gives 103413
// after the fraction is dropped. The exhale gets 1999000 / 27, which is 74037.
INSTANTIATE_TEST_SUITE_P(Cases, FrameIntervalTest,
                         ::testing::Values(
                             // 2999.99993 and 1999.99996 truncate to 2999 and 1999 ms,
                             // over 29 inhale and 27 exhale intervals.
                             IntervalCase{12.0f, 60.0f, 30, 103413, 74037},
                             // 3999 ms both ways.
                             IntervalCase{7.5f, 50.0f, 30, 137896, 148111},
                             // The Extra Calming shares: 2399 and 5599 ms.
                             IntervalCase{7.5f, 30.0f, 30, 82724, 207370},
                             // Three frames: the exhale goes round once more, 4 intervals.
                             IntervalCase{12.0f, 60.0f, 3, 1499500, 499750},
                             // Two frames and one: one interval carries each whole share.
                             IntervalCase{12.0f, 60.0f, 2, 2999000, 1999000},
                             IntervalCase{5.0f, 80.0f, 1, 9599000, 2399000}));

TEST(BreathTimingTest, TheIntervalsShownFollowTheFrameCount) {
  using Shown = std::pair<uint32_t, uint32_t>;
  // From four frames up, the inhale shows one interval fewer than there are frames and the exhale
  // three fewer. Three frames would leave the exhale none, hence 4, and one or two frames give 1
  // each so that nothing is divided by zero. The largest count must not wrap.
  for (const auto& [frames, shown] : {std::pair{0u, Shown{0, 0}},
                                      {1u, Shown{1, 1}},
                                      {2u, Shown{1, 1}},
                                      {3u, Shown{2, 4}},
                                      {4u, Shown{3, 1}},
                                      {60u, Shown{59, 57}},
                                      {UINT32_MAX, Shown{UINT32_MAX - 1, UINT32_MAX - 3}}}) {
    const CBreathTiming::PhaseIntervals intervals = CBreathTiming::IntervalsShown(frames);
    EXPECT_EQ(Shown(intervals.inhale, intervals.exhale), shown) << frames << " frames";
  }
}

TEST(BreathTimingTest, ThePhasesPlayTheirShares) {
  CBreathTiming timing;
  timing.SetRate(7.5f);
  timing.SetInhalePercent(40.0f);
  // No intervals are computed yet, so the phase has no length.
  EXPECT_EQ(timing.InhaleMs(), 0.0);
  // With 1000 frames the inhale has 999 intervals, each losing under a microsecond, so the loss
  // stays below the 1 ms allowed.
  for (const uint32_t frames : {1u, 2u, 3u, 4u, 40u, 45u, 50u, 60u, 1000u}) {
    timing.ComputeFrameIntervals(frames);
    // 3199.99993 and 4799.99989 ms, less at most a microsecond per interval.
    EXPECT_NEAR(timing.InhaleMs(), 3199.0, 1.0) << frames << " frames";
    EXPECT_NEAR(timing.ExhaleMs(), 4799.0, 1.0) << frames << " frames";
  }
  timing.ClearFrameIntervals();
  EXPECT_EQ(timing.InhaleMs(), 0.0);
  EXPECT_EQ(timing.ExhaleMs(), 0.0);
}

TEST(BreathTimingTest, StartsAtTwelveBreathsSixtyPercentAndQuarterSecondHolds) {
  const CBreathTiming timing;
  EXPECT_FLOAT_EQ(timing.Rate(), 12.0f);
  EXPECT_FLOAT_EQ(timing.InhalePercent(), 60.0f);
  EXPECT_EQ(timing.PauseAfterExhaleMs(), 250);
  EXPECT_EQ(timing.PauseAfterInhaleMs(), 250);
  EXPECT_EQ(timing.InhaleFrameUs(), 0);
  EXPECT_EQ(timing.ExhaleFrameUs(), 0);
}

TEST(BreathTimingTest, InhaleShareIsClampedToTwentyAndEighty) {
  CBreathTiming timing;
  // Values on and just inside the limits must come through unchanged.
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
  // The first argument is the hold after the exhale, so only the hold after the inhale changes
  // here.
  timing.SetPauses(CBreathTiming::kKeepPause, 3000);
  EXPECT_EQ(timing.PauseAfterExhaleMs(), 250);
  EXPECT_EQ(timing.PauseAfterInhaleMs(), 3000);
  timing.SetPauses(0, CBreathTiming::kKeepPause);
  EXPECT_EQ(timing.PauseAfterExhaleMs(), 0);
  EXPECT_EQ(timing.PauseAfterInhaleMs(), 3000);
}

TEST(BreathTimingTest, ANegativeHoldFromAnyCallerIsRefused) {
  CBreathTiming timing;
  // Only -1 asks to keep a hold, but other negative values leave it unchanged as well.
  timing.SetPauses(-2, INT32_MIN);
  EXPECT_EQ(timing.PauseAfterExhaleMs(), 250);
  EXPECT_EQ(timing.PauseAfterInhaleMs(), 250);
}

TEST(BreathTimingTest, WithoutFramesTheIntervalsStayAsTheyWere) {
  CBreathTiming timing;
  timing.ComputeFrameIntervals(0);
  EXPECT_EQ(timing.InhaleFrameUs(), 0);
  timing.ComputeFrameIntervals(30);
  // The new rate would about double the intervals, so the old numbers below show that a count of
  // zero computed nothing.
  timing.SetRate(6.0f);
  timing.ComputeFrameIntervals(0);
  EXPECT_EQ(timing.InhaleFrameUs(), 103413);
  EXPECT_EQ(timing.ExhaleFrameUs(), 74037);
  timing.ClearFrameIntervals();
  EXPECT_EQ(timing.InhaleFrameUs(), 0);
  EXPECT_EQ(timing.ExhaleFrameUs(), 0);
}

TEST(BreathTimingTest, ARateTooSmallForAnyTimerSaturatesInsteadOfOverflowing) {
  CBreathTiming timing;
  // A breath would last about 6e34 ms, far beyond 32 bits. Each share stops at UINT32_MAX ms, and
  // the microseconds need 64 bits.
  timing.SetRate(1e-30f);
  timing.ComputeFrameIntervals(1);
  EXPECT_EQ(timing.InhaleFrameUs(), int64_t{UINT32_MAX} * 1000);
  EXPECT_EQ(timing.ExhaleFrameUs(), int64_t{UINT32_MAX} * 1000);
  EXPECT_EQ(timing.InhaleMs(), double{UINT32_MAX});
}

}  // namespace

namespace {

// The phases' own lengths, as the sound reads them: the share of one period,
// whatever the frames, to within the microseconds the frames share.
TEST(BreathTimingTest, ThePhasesLastTheirShareOfThePeriod) {
  // Four frames leave the exhale a single interval, while 60 give the inhale 59. Rounding then
  // costs less than 59 microseconds, within the 0.1 ms allowed.
  for (const uint32_t frames : {4u, 30u, 60u}) {
    CBreathTiming timing;
    timing.SetRate(12.0f);
    timing.SetInhalePercent(60.0f);
    timing.ComputeFrameIntervals(frames);
    // 5000 ms a breath; the single-precision hundredth lands just below.
    EXPECT_NEAR(timing.InhaleMs(), 2999.0, 0.1) << frames << " frames";
    EXPECT_NEAR(timing.ExhaleMs(), 1999.0, 0.1) << frames << " frames";
    // The same object is used again: 12000 ms a breath, a quarter of it in and the rest out.
    timing.SetRate(5.0f);
    timing.SetInhalePercent(25.0f);
    timing.ComputeFrameIntervals(frames);
    EXPECT_NEAR(timing.InhaleMs(), 2999.0, 0.1) << frames << " frames";
    EXPECT_NEAR(timing.ExhaleMs(), 8999.0, 0.1) << frames << " frames";
  }
}
}  // namespace
