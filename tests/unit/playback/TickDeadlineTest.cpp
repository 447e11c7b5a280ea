#include "TickDeadline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "BreathTiming.h"
#include "TimedPlayback.h"

namespace {

using timed_playback::Scheduling;

TEST(TickDeadlineTest, EachTickIsDueAWholeIntervalAfterTheDeadlineBeforeIt) {
  CTickDeadline deadline;
  EXPECT_EQ(deadline.Start(1000000, 99000), 99u);
  struct Case {
    int64_t nowUs;
    int64_t intervalUs;
    uint32_t timerMs;
  };
  const std::vector<Case> ticks = {
      {1109375, 99000, 89},    // 10.375 ms late: due at 1.198 s, rounded up
      {1203125, 99000, 94},    // 5.125 ms late
      {1297000, 250000, 250},  // on time
      {1547001, 0, 0},         // a hold of 0 ms, due at once
      {1562500, 66000, 51},    // 15.5 ms behind after that hold
      {1612500, 66000, 66},    // 1 ms early
  };
  for (const Case& tick : ticks)
    EXPECT_EQ(deadline.Next(tick.nowUs, tick.intervalUs), tick.timerMs) << "at " << tick.nowUs << " us";
}

TEST(TickDeadlineTest, APartOfAMillisecondIsCarriedToTheNextDeadline) {
  CTickDeadline deadline;
  // 103.4 ms a frame: the timer waits whole milliseconds, rounded up, and the
  // ticks stay due 103.4 ms apart wherever they fire.
  EXPECT_EQ(deadline.Start(0, 103400), 104u);
  EXPECT_EQ(deadline.Next(104000, 103400), 103u);  // due at 206.8 ms
  EXPECT_EQ(deadline.Next(207000, 103400), 104u);  // due at 310.2 ms
  EXPECT_EQ(deadline.Next(311000, 103400), 103u);  // due at 413.6 ms
  EXPECT_EQ(deadline.Next(414000, 103400), 103u);  // due at 517.0 ms
}

TEST(TickDeadlineTest, AnIntervalBeyondTheTimersLongestWaitsTheLongest) {
  CTickDeadline deadline;
  EXPECT_EQ(deadline.Start(0, int64_t{UINT32_MAX} * 1000 + 5000), UINT32_MAX);
}

TEST(TickDeadlineTest, ATickLaterThanItsWaitAndTheTimersCoarsenessStartsANewDeadline) {
  CTickDeadline deadline;
  deadline.Start(0, 99000);
  // 99 ms late after a 99 ms wait is still made up for ...
  EXPECT_EQ(deadline.Next(198000, 99000), 0u);
  // ... a tick 2 s late after a 99 ms wait is not, and the next frame waits
  // its whole interval.
  EXPECT_EQ(deadline.Next(2297000, 99000), 99u);
  EXPECT_EQ(deadline.Next(2396000, 99000), 99u);
  // After a 0 ms hold, lateness within the coarseness is kept.
  EXPECT_EQ(deadline.Next(2495000, 0), 0u);
  EXPECT_EQ(deadline.Next(2495000 + CTickDeadline::kCoarsenessUs, 99000), 99u - 62u);
}

TEST(TickDeadlineTest, ATickAheadOfItsDeadlineWaitsNoMoreThanAWholeInterval) {
  CTickDeadline deadline;
  deadline.Start(0, 3000000);
  EXPECT_EQ(deadline.Next(10000, 99000), 99u);
  EXPECT_EQ(deadline.Next(109000, 99000), 99u);
}

struct BreathCase {
  uint32_t frameCount;
  float rate;
  float inhalePercent;
  int32_t pauseAfterExhaleMs;
  int32_t pauseAfterInhaleMs;
};

std::string Describe(const BreathCase& breath) {
  return std::to_string(breath.frameCount) + " frames at " + std::to_string(breath.rate) + " a minute, " +
         std::to_string(breath.inhalePercent) + " % in, holds " + std::to_string(breath.pauseAfterInhaleMs) +
         " and " + std::to_string(breath.pauseAfterExhaleMs) + " ms";
}

// Every rate the dialogs give, 5.0 to 12.0 in tenths, for each of the frame
// counts, at the inhale shares' ends and between, with no holds, short ones
// and long ones.
std::vector<BreathCase> BreathCases(std::initializer_list<uint32_t> frameCounts) {
  std::vector<BreathCase> cases;
  for (const uint32_t frames : frameCounts)
    for (int tenths = 50; tenths <= 120; ++tenths)
      for (const float inhalePercent : {20.0f, 50.0f, 60.0f, 80.0f})
        for (const auto& [afterExhaleMs, afterInhaleMs] : {std::pair{0, 0}, {250, 250}, {1000, 2000}})
          cases.push_back(
              {frames, static_cast<float>(tenths) / 10.0f, inhalePercent, afterExhaleMs, afterInhaleMs});
  return cases;
}

// The shipped pacers' frame counts.
constexpr std::initializer_list<uint32_t> kShippedFrameCounts = {40, 45, 50, 60};

CBreathTiming TimingFor(const BreathCase& breath) {
  CBreathTiming timing;
  timing.SetRate(breath.rate);
  timing.SetInhalePercent(breath.inhalePercent);
  timing.SetPauses(breath.pauseAfterExhaleMs, breath.pauseAfterInhaleMs);
  timing.ComputeFrameIntervals(breath.frameCount);
  return timing;
}

// The largest deviation of a measured length from the promised one, as a
// fraction of it.
double WorstDeviation(const std::vector<double>& lengthsMs, double promisedMs) {
  double worst = 0;
  for (const double lengthMs : lengthsMs)
    worst = std::max(worst, std::abs(lengthMs - promisedMs) / promisedMs);
  return worst;
}

// Fires when asked, but never sooner than the platform's shortest interval.
int64_t PunctualTimer(int64_t nowUs, uint32_t intervalMs) {
  return nowUs + int64_t{std::max(intervalMs, timed_playback::kShortestIntervalMs)} * 1000;
}

TEST(TickDeadlineTest, ABreathLastsThePeriodAndTheHoldsAndTheInhaleItsShare) {
  constexpr int kBreaths = 2;
  for (const BreathCase& breath : BreathCases({3, 4, 5, 10, 30, 40, 45, 50, 60})) {
    const CBreathTiming timing = TimingFor(breath);
    const timed_playback::Playback played =
        timed_playback::Play(breath.frameCount, timing, kBreaths, PunctualTimer, Scheduling::kDeadline);
    EXPECT_LE(WorstDeviation(played.breathLengthsMs, timed_playback::PromisedBreathMs(timing)), 0.005)
        << Describe(breath);
    // A hold of 0 ms still lasts the shortest interval, which the deadline
    // takes back from the inhale after it, so that the breath keeps its length.
    const double lentMs =
        breath.pauseAfterExhaleMs < static_cast<int32_t>(timed_playback::kShortestIntervalMs)
            ? timed_playback::kShortestIntervalMs
            : 0.0;
    const double inhaleMs = timed_playback::PromisedInhaleMs(timing);
    for (const double lengthMs : played.inhaleLengthsMs)
      EXPECT_NEAR(lengthMs, inhaleMs, inhaleMs * 0.005 + lentMs) << Describe(breath);
    // What the sounds of the phases are timed by is what plays.
    EXPECT_NEAR(played.inhaleLengthsMs.front(), timing.InhaleMs() - lentMs, 1.0) << Describe(breath);
  }
}

TEST(TickDeadlineTest, OnACoarseOrLateTimerEveryBreathKeepsItsLengthAndItsFrames) {
  constexpr int kBreaths = 3;
  for (const BreathCase& breath : BreathCases(kShippedFrameCounts)) {
    const CBreathTiming timing = TimingFor(breath);
    const double promisedMs = timed_playback::PromisedBreathMs(timing);
    const timed_playback::Playback punctual =
        timed_playback::Play(breath.frameCount, timing, kBreaths, PunctualTimer, Scheduling::kDeadline);
    const timed_playback::Playback coarse = timed_playback::Play(
        breath.frameCount, timing, kBreaths, timed_playback::CoarseTimer, Scheduling::kDeadline);
    const timed_playback::Playback late =
        timed_playback::Play(breath.frameCount, timing, kBreaths,
                             timed_playback::RandomlyLateTimer(breath.frameCount), Scheduling::kDeadline);
    const std::string name = Describe(breath);
    EXPECT_LE(WorstDeviation(coarse.breathLengthsMs, promisedMs), 0.005) << name << ", coarse timer";
    // Each end of an inhale is measured at a tick up to one system clock
    // tick after its deadline, and a hold of 0 ms lasts one tick of it.
    const double inhaleMs = timed_playback::PromisedInhaleMs(timing);
    for (const double lengthMs : coarse.inhaleLengthsMs)
      EXPECT_NEAR(lengthMs, inhaleMs, inhaleMs * 0.005 + 2 * timed_playback::kSystemClockTickUs / 1000.0)
          << name;
    // Each end of a breath is measured at a tick up to 20 ms late. A timer
    // that may fire 30 ms after it is asked for 10 cannot keep pace with
    // frames closer than that, as no scheduling could.
    if (std::min(timing.InhaleFrameUs(), timing.ExhaleFrameUs()) >= 30000)
      EXPECT_LE(WorstDeviation(late.breathLengthsMs, promisedMs), 0.01) << name << ", late timer";
    EXPECT_EQ(coarse.frames, punctual.frames) << name;
    const size_t drawn = std::min(late.frames.size(), punctual.frames.size());
    EXPECT_TRUE(std::equal(late.frames.begin(), late.frames.begin() + drawn, punctual.frames.begin()))
        << name;
  }
}

// What the deadline makes up for: the same coarse timer, with the phase's
// interval kept as it is, breathes slow by several per cent.
TEST(TickDeadlineTest, TheCoarseTimerStretchesFixedIntervals) {
  const BreathCase breath = {40, 12.0f, 60.0f, 250, 250};
  const CBreathTiming timing = TimingFor(breath);
  const timed_playback::Playback fixed = timed_playback::Play(
      breath.frameCount, timing, 2, timed_playback::CoarseTimer, Scheduling::kFixedIntervals);
  EXPECT_GT(WorstDeviation(fixed.breathLengthsMs, timed_playback::PromisedBreathMs(timing)), 0.05);
}

}  // namespace
