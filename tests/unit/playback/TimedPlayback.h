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
  int64_t nowUs = 0;
  draw();
  uint32_t nominalMs = machine.Start(timing);
  uint32_t timerMs = scheduling == Scheduling::kDeadline ? deadline.Start(nowUs, nominalMs) : nominalMs;
  std::optional<int64_t> breathStartUs;
  while (playback.breathLengthsMs.size() < static_cast<size_t>(breaths)) {
    nowUs = timer(nowUs, timerMs);
    const bool endsTheHoldAfterExhale = machine.State() == PhaseState::kHoldAfterExhale;
    draw();
    if (const std::optional<uint32_t> next = machine.Step(position, frameCount, timing)) nominalMs = *next;
    timerMs = scheduling == Scheduling::kDeadline ? deadline.Next(nowUs, nominalMs) : nominalMs;
    if (!endsTheHoldAfterExhale) continue;
    if (breathStartUs)
      playback.breathLengthsMs.push_back(static_cast<double>(nowUs - *breathStartUs) / 1000.0);
    breathStartUs = nowUs;
  }
  return playback;
}

// (N - 1) x inhale + hold + (N - 3) x exhale + hold, from the frame intervals.
inline double FormulaBreathMs(uint32_t frameCount, const CBreathTiming& timing) {
  return static_cast<double>((frameCount - 1) * timing.InhaleFrameMs() +
                             (frameCount - 3) * timing.ExhaleFrameMs()) +
         timing.PauseAfterInhaleMs() + timing.PauseAfterExhaleMs();
}

}  // namespace timed_playback
