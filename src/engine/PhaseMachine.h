#pragma once

#include <cstdint>
#include <optional>

#include "BreathTiming.h"

// The phases of one breath; the values are those the pacer window keeps.
enum class PhaseState : int32_t {
  kIdle = 0,
  kHoldAfterExhale = 1,
  kInhale = 2,
  kHoldAfterInhale = 3,
  kExhale = 4,
};

// Decides, after each tick of the pacer's timer has drawn its frame, whether
// the phase is over and how long the timer waits from then on. The animation
// plays forward while breathing in and back while breathing out, so the frame
// position says when each run of frames has reached its end.
class CPhaseMachine {
 public:
  PhaseState State() const { return state_; }

  // Playback always begins breathing in, whatever the frame position. Answers
  // the first interval between ticks, in microseconds.
  int64_t Start(const CBreathTiming& timing);

  // Run after a tick has drawn its frame. Answers the new interval between
  // ticks, in microseconds, when this tick ends the phase, and none while the
  // phase goes on (or while idle), when the ticks keep the interval they have.
  std::optional<int64_t> Step(int32_t framePosition, uint32_t frameCount, const CBreathTiming& timing);

 private:
  PhaseState state_ = PhaseState::kIdle;
};
