#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "BreathTiming.h"
#include "PhaseMachine.h"
#include "PingPong.h"
#include "TickDeadline.h"

// The pacer window's playback against a simulated system timer: when each
// tick arrives, which frame it draws, and how long each breath lasts, from
// the end of one hold after the exhale to the next.
namespace timed_playback {

// When a timer set at nowUs for intervalMs fires.
using SystemTimer = std::function<int64_t(int64_t nowUs, uint32_t intervalMs)>;

// The platform's shortest timer interval, which a shorter one is taken as.
constexpr uint32_t kShortestIntervalMs = 10;
constexpr int64_t kSystemClockTickUs = 15625;

// Fires at the first tick of a 15.625 ms system clock at or after the
// interval, as a window timer does.
inline int64_t CoarseTimer(int64_t nowUs, uint32_t intervalMs) {
  const int64_t waitUs = int64_t{std::max(intervalMs, kShortestIntervalMs)} * 1000;
  return nowUs + (waitUs + kSystemClockTickUs - 1) / kSystemClockTickUs * kSystemClockTickUs;
}

// Fires 0 to 20 ms after the interval, at random (a fixed seed).
inline SystemTimer RandomlyLateTimer(uint32_t seed) {
  return [random = std::mt19937(seed)](int64_t nowUs, uint32_t intervalMs) mutable {
    std::uniform_int_distribution<int64_t> latenessUs(0, 20000);
    return nowUs + int64_t{std::max(intervalMs, kShortestIntervalMs)} * 1000 + latenessUs(random);
  };
}

enum class Scheduling {
  // The timer keeps the phase's interval, set again only when the phase ends.
  kFixedIntervals,
  // Each tick sets the timer to the next deadline.
  kDeadline,
};

struct Playback {
  std::vector<uint32_t> frames;
  std::vector<double> breathLengthsMs;
  // From the tick that ends the hold after the exhale to the one that ends
  // the inhale, which draws the last frame.
  std::vector<double> inhaleLengthsMs;
};

// Plays frameCount frames until `breaths` whole breaths have been measured.
inline Playback Play(uint32_t frameCount, const CBreathTiming& timing, int breaths, const SystemTimer& timer,
                     Scheduling scheduling) {
  Playback playback;
  CPhaseMachine machine;
  CTickDeadline deadline;
  int32_t position = 0;
  const auto draw = [&] {
    if (const std::optional<uint32_t> frame = StepPingPong(position, frameCount))
      playback.frames.push_back(*frame);
  };
  // The timer's own whole milliseconds when each phase keeps its interval.
  const auto timerFor = [&](int64_t nowUs, int64_t nominalUs, bool starting) {
    if (scheduling == Scheduling::kFixedIntervals) return static_cast<uint32_t>(nominalUs / 1000);
    return starting ? deadline.Start(nowUs, nominalUs) : deadline.Next(nowUs, nominalUs);
  };
  int64_t nowUs = 0;
  draw();
  int64_t nominalUs = machine.Start(timing);
  uint32_t timerMs = timerFor(nowUs, nominalUs, true);
  std::optional<int64_t> breathStartUs;
  while (playback.breathLengthsMs.size() < static_cast<size_t>(breaths)) {
    nowUs = timer(nowUs, timerMs);
    const PhaseState before = machine.State();
    draw();
    if (const std::optional<int64_t> next = machine.Step(position, frameCount, timing)) nominalUs = *next;
    timerMs = timerFor(nowUs, nominalUs, false);
    if (before == PhaseState::kInhale && machine.State() == PhaseState::kHoldAfterInhale && breathStartUs)
      playback.inhaleLengthsMs.push_back(static_cast<double>(nowUs - *breathStartUs) / 1000.0);
    if (before != PhaseState::kHoldAfterExhale) continue;
    if (breathStartUs)
      playback.breathLengthsMs.push_back(static_cast<double>(nowUs - *breathStartUs) / 1000.0);
    breathStartUs = nowUs;
  }
  return playback;
}

// What the rate promises: the breath period, 60000 / rate ms, with the two
// holds on top.
inline double PromisedBreathMs(const CBreathTiming& timing) {
  return 60000.0 / timing.Rate() + timing.PauseAfterInhaleMs() + timing.PauseAfterExhaleMs();
}

// The inhale's share of the breath period.
inline double PromisedInhaleMs(const CBreathTiming& timing) {
  return 60000.0 / timing.Rate() * timing.InhalePercent() / 100.0;
}

}  // namespace timed_playback
