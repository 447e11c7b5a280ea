#include "PhaseMachine.h"

#include <cstdlib>

namespace {

// The holds are kept in milliseconds, as set, and never negative.
int64_t HoldInterval(int32_t pauseMs) { return int64_t{pauseMs} * 1000; }

}  // namespace

int64_t CPhaseMachine::Start(const CBreathTiming& timing, int32_t framePosition, uint32_t frameCount) {
  state_ = PhaseState::kInhale;
  // Past the last frame the ping-pong turns back; with fewer than three
  // frames there is no way back to show.
  runsBack_ = frameCount >= 3 && (framePosition < 0 || int64_t{framePosition} >= int64_t{frameCount});
  return timing.InhaleFrameUs();
}

std::optional<int64_t> CPhaseMachine::Step(int32_t framePosition, uint32_t frameCount,
                                           const CBreathTiming& timing) {
  // Frame 0 has just been drawn: the frames run forward again.
  if (runsBack_ && framePosition == 1) runsBack_ = false;
  switch (state_) {
    case PhaseState::kHoldAfterExhale:
      state_ = PhaseState::kInhale;
      return timing.InhaleFrameUs();
    case PhaseState::kInhale:
      // The position has stepped past the last frame: it was just drawn. Taken
      // in 64 bits so that the most negative position has a magnitude too.
      if (std::llabs(int64_t{framePosition}) != int64_t{frameCount}) return std::nullopt;
      state_ = PhaseState::kHoldAfterInhale;
      runsBack_ = false;
      return HoldInterval(timing.PauseAfterInhaleMs());
    case PhaseState::kHoldAfterInhale:
      state_ = PhaseState::kExhale;
      return timing.ExhaleFrameUs();
    case PhaseState::kExhale:
      // Position 0 follows the drawing of frame 1 on the way back.
      if (framePosition != 0) return std::nullopt;
      state_ = PhaseState::kHoldAfterExhale;
      return HoldInterval(timing.PauseAfterExhaleMs());
    case PhaseState::kIdle:
      break;
  }
  return std::nullopt;
}
