#include "PhaseMachine.h"

#include <cstdlib>

namespace {

// The holds are kept in milliseconds, as set, and never negative.
int64_t HoldInterval(int32_t pauseMs) { return int64_t{pauseMs} * 1000; }

}  // namespace

int64_t CPhaseMachine::Start(const CBreathTiming& timing) {
  state_ = PhaseState::kInhale;
  return timing.InhaleFrameUs();
}

std::optional<int64_t> CPhaseMachine::Step(int32_t framePosition, uint32_t frameCount,
                                           const CBreathTiming& timing) {
  switch (state_) {
    case PhaseState::kHoldAfterExhale:
      state_ = PhaseState::kInhale;
      return timing.InhaleFrameUs();
    case PhaseState::kInhale:
      // The position has stepped past the last frame: it was just drawn. Taken
      // in 64 bits so that the most negative position has a magnitude too.
      if (std::llabs(int64_t{framePosition}) != int64_t{frameCount}) return std::nullopt;
      state_ = PhaseState::kHoldAfterInhale;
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
