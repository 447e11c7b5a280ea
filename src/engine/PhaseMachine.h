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
  // The phase the frames show: the state, except after a start whose frames
  // run back (a restart in the exhale or in the hold after the inhale). Those
  // frames finish an exhale at the inhale's pace, and the tick that draws the
  // first frame again turns them into the inhale.
  PhaseState Shown() const { return runsBack_ ? PhaseState::kExhale : state_; }

  // Playback always begins breathing in, whatever the frame position it goes
  // on from. Answers the first interval between ticks, in microseconds.
  int64_t Start(const CBreathTiming& timing, int32_t framePosition = 0, uint32_t frameCount = 0);

  // Run after a tick has drawn its frame. Answers the new interval between
  // ticks, in microseconds, when this tick ends the phase, and none while the
  // phase goes on (or while idle), when the ticks keep the interval they have.
  std::optional<int64_t> Step(int32_t framePosition, uint32_t frameCount, const CBreathTiming& timing);

 private:
  PhaseState state_ = PhaseState::kIdle;
  bool runsBack_ = false;
};
