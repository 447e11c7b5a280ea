#include "TickDeadline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "BreathTiming.h"
#include "TimedPlayback.h"

namespace {

using timed_playback::Scheduling;

TEST(TickDeadlineTest, EachTickIsDueAWholeIntervalAfterTheDeadlineBeforeIt) {
  CTickDeadline deadline;
  EXPECT_EQ(deadline.Start(1000000, 99), 99u);
  struct Case {
    int64_t nowUs;
    uint32_t intervalMs;
    uint32_t timerMs;
  };
  const std::vector<Case> ticks = {
      {1109375, 99, 89},    // 10.375 ms late: due at 1.198 s, rounded up
      {1203125, 99, 94},    // 5.125 ms late
      {1297000, 250, 250},  // on time
      {1547001, 0, 0},      // a hold of 0 ms, due at once
      {1562500, 66, 51},    // 15.5 ms behind after that hold
      {1612500, 66, 66},    // 1 ms early
  };
  for (const Case& tick : ticks)
    EXPECT_EQ(deadline.Next(tick.nowUs, tick.intervalMs), tick.timerMs) << "at " << tick.nowUs << " us";
}

TEST(TickDeadlineTest, ATickLaterThanItsWaitAndTheTimersCoarsenessStartsANewDeadline) {
  CTickDeadline deadline;
  deadline.Start(0, 99);
  // 99 ms late after a 99 ms wait is still made up for ...
  EXPECT_EQ(deadline.Next(198000, 99), 0u);
  // ... a tick 2 s late after a 99 ms wait is not, and the next frame waits
  // its whole interval.
  EXPECT_EQ(deadline.Next(2297000, 99), 99u);
  EXPECT_EQ(deadline.Next(2396000, 99), 99u);
  // After a 0 ms hold, lateness within the coarseness is kept.
  EXPECT_EQ(deadline.Next(2495000, 0), 0u);
  EXPECT_EQ(deadline.Next(2495000 + CTickDeadline::kCoarsenessUs, 99), 99u - 62u);
}

TEST(TickDeadlineTest, ATickAheadOfItsDeadlineWaitsNoMoreThanAWholeInterval) {
  CTickDeadline deadline;
  deadline.Start(0, 3000);
  EXPECT_EQ(deadline.Next(10000, 99), 99u);
  EXPECT_EQ(deadline.Next(109000, 99), 99u);
}

struct BreathCase {
  uint32_t frameCount;
  float rate;
  int32_t holdMs;
};

// The shipped pacers' frame counts at 5 to 12 breaths a minute, with and
// without holds.
std::vector<BreathCase> ShippedBreathCases() {
  std::vector<BreathCase> cases;
  for (const uint32_t frames : {40u, 45u, 50u, 60u})
    for (int rate = 5; rate <= 12; ++rate)
      for (const int32_t holdMs : {0, 250, 1500}) cases.push_back({frames, static_cast<float>(rate), holdMs});
  return cases;
}

CBreathTiming TimingFor(const BreathCase& breath) {
  CBreathTiming timing;
  timing.SetRate(breath.rate);
  timing.SetPauses(breath.holdMs, breath.holdMs);
  timing.ComputeFrameIntervals(breath.frameCount);
  return timing;
}

// The largest deviation of a measured breath from the formula, as a fraction.
double WorstDeviation(const timed_playback::Playback& playback, double formulaMs) {
  double worst = 0;
  for (const double lengthMs : playback.breathLengthsMs)
    worst = std::max(worst, std::abs(lengthMs - formulaMs) / formulaMs);
  return worst;
}

TEST(TickDeadlineTest, OnACoarseOrLateTimerEveryBreathKeepsTheFormulasLengthAndItsFrames) {
  constexpr int kBreaths = 4;
  for (const BreathCase& breath : ShippedBreathCases()) {
    const CBreathTiming timing = TimingFor(breath);
    const double formulaMs = timed_playback::FormulaBreathMs(breath.frameCount, timing);
    const timed_playback::Playback exact = timed_playback::Play(
        breath.frameCount, timing, kBreaths,
        [](int64_t nowUs, uint32_t intervalMs) { return nowUs + int64_t{intervalMs} * 1000; },
        Scheduling::kFixedIntervals);
    const timed_playback::Playback coarse = timed_playback::Play(
        breath.frameCount, timing, kBreaths, timed_playback::CoarseTimer, Scheduling::kDeadline);
    const timed_playback::Playback late =
        timed_playback::Play(breath.frameCount, timing, kBreaths,
                             timed_playback::RandomlyLateTimer(breath.frameCount), Scheduling::kDeadline);
    const std::string name = std::to_string(breath.frameCount) + " frames at " + std::to_string(breath.rate) +
                             " a minute, holds " + std::to_string(breath.holdMs) + " ms";
    EXPECT_LE(WorstDeviation(coarse, formulaMs), 0.01) << name << ", coarse timer";
    EXPECT_LE(WorstDeviation(late, formulaMs), 0.01) << name << ", late timer";
    EXPECT_EQ(coarse.frames, exact.frames) << name;
    const size_t drawn = std::min(late.frames.size(), exact.frames.size());
    EXPECT_TRUE(std::equal(late.frames.begin(), late.frames.begin() + drawn, exact.frames.begin())) << name;
  }
}

// What the deadline makes up for: the same coarse timer, with the phase's
// interval kept as it is, breathes slow by several per cent.
TEST(TickDeadlineTest, TheCoarseTimerStretchesFixedIntervals) {
  const BreathCase breath = {40, 12.0f, 250};
  const CBreathTiming timing = TimingFor(breath);
  const timed_playback::Playback fixed = timed_playback::Play(
      breath.frameCount, timing, 2, timed_playback::CoarseTimer, Scheduling::kFixedIntervals);
  EXPECT_GT(WorstDeviation(fixed, timed_playback::FormulaBreathMs(breath.frameCount, timing)), 0.05);
}

}  // namespace
